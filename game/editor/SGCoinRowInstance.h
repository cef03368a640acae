#pragma once
// What the coin-set and coin-curve views share: one coin mesh per position the data lays
// out, parented to the owning tile's or obstacle's mesh so the coins ride with it; the keys
// that move, lane-snap and duplicate the row while it is selected; and the row's label.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/editor/SGBaseInstance.h"

namespace engine {
class GameObject;
}

class SGCoinRowInstance : public SGBaseInstance {
public:
    explicit SGCoinRowInstance(SGBaseInstance& parent) : Parent(parent) {}
    ~SGCoinRowInstance() override;

    SGBaseInstance& Parent;
    size_t CoinMeshCount() const { return meshIds_.size(); }
    engine::GameObject* CoinMesh(size_t i) const;

    void _AddToScene(engine::Transform* parent, const glm::vec3& position) override;
    void _SetPosition(const glm::vec3& position) override;
    void _RemoveFromScene() override;
    void _RefreshPositions() override {}
    glm::vec3 _GetWorldPosition() override;
    void _OnPostRender() override { Parent._OnPostRender(); }
    void _OnClickedInHeirarchy() override;
    void _DrawGUIInHierarchy(int level) override;
    void _Update(float dt) override;

protected:
    virtual const std::vector<glm::vec3>& Positions() = 0;
    virtual glm::vec3 DataPosition() const = 0;
    virtual void SetDataPosition(const glm::vec3& position) = 0;
    virtual void DuplicateInParent() = 0;
    // "Coin Set (1.5, 0.0, 8.0)"
    std::string LabelWith(const char* kind) const;
    // What every data report does: coins to the new positions, fields renewed, unsaved.
    void FollowData();
    // The coin count may have changed: the meshes are made again if they were shown.
    void Rebuild();

private:
    std::vector<uint64_t> meshIds_;
    bool inScene_ = false;
};
