#pragma once
// A row of coins on a tile or an obstacle, straight or bent into an arc, from its first
// coin to a last one that the global coin length (plus the set's offsets) puts ahead of
// it. Its views are told of every real change, in the order they subscribed.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/editor/SGSubscribers.h"

#include "engine/core/Result.h"
#include "engine/json/JsonValue.h"
#include "game/editor/SGCoinSettings.h"

class SGCoinSetData : public SGCoinSettings::Listener {
public:
    // What a coin-set view hears. RebuildCoinMeshes comes first when the number of coins
    // may have changed: a view with its coins in the scene takes them out and adds them
    // again at the set's position, so it shows one mesh per coin.
    class Observer {
    public:
        virtual void OnCoinSetDataPositionChanged(const glm::vec3& position) { (void)position; }
        virtual void OnCoinSetDataCurveChanged(bool curved) { (void)curved; }
        virtual void OnCoinSetDataLaneOffsetChanged(float xOffset) { (void)xOffset; }
        virtual void OnCoinSetDataYOffsetChanged(float yOffset) { (void)yOffset; }
        virtual void OnCoinSetDataZOffsetChanged(float zOffset) { (void)zOffset; }
        virtual void RebuildCoinMeshes() {}

    protected:
        ~Observer() = default;
    };

    SGCoinSetData();
    SGCoinSetData(const SGCoinSetData& source);  // every parameter, no views
    SGCoinSetData& operator=(const SGCoinSetData&) = delete;
    ~SGCoinSetData();
    // A coin-set object of a document; a malformed "Position" is an error.
    using Ref = std::shared_ptr<SGCoinSetData>;
    static engine::Result<Ref> FromJSON(const engine::JsonValue& node);

    const glm::vec3& Position() const { return m_Position; }
    bool Curved() const { return m_Curved; }
    float XOffset() const { return m_LaneXOffset; }
    float YOffset() const { return m_LaneYOffset; }
    float ZOffset() const { return m_LaneZOffset; }
    int CoinNumOffset() const { return m_CoinNumOffset; }
    // Equal values (vectors closer than 0.00001) and numbers that are not finite are
    // ignored; anything else lays the coins out again and tells the views.
    void SetPosition(const glm::vec3& value);
    void SetCurved(bool value);
    void SetXOffset(float value);
    void SetYOffset(float value);
    void SetZOffset(float value);
    // An offset that would leave the set with no coin at all is stored as 0.
    void SetCoinNumOffset(int value);

    // The coins' positions, relative to the set's parent.
    const std::vector<glm::vec3>& CoinPositions();
    int CoinCount() const;  // never below 0, whatever the offset and the global count

    void OnGlobalCoinSettingsChanged() override;

    // The positions as vector texts joined by commas, no brackets.
    std::string ConstructJSONString();
    // The parameters object, every value quoted.
    std::string ConstructEditorJSONString() const;

    SGSubscribers<Observer> SubscribedEditorCoinSets;

private:
    void Init(const glm::vec3& position, bool curved, float xOffset, float yOffset, float zOffset, int countOffset);
    void UpdateCoinPositions();

    glm::vec3 m_Position{0.0f, 0.5f, 0.0f};
    bool m_Curved = false;
    float m_LaneXOffset = 0.0f;
    float m_LaneYOffset = 0.0f;
    float m_LaneZOffset = 0.0f;
    int m_CoinNumOffset = 0;
    std::vector<glm::vec3> m_CoinPositions;
};
