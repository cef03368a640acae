#pragma once
// Base of everything the level editor lists in its hierarchy and can select: segments, tile
// views and the element views (coin sets, curves, coins, obstacles, power-ups). The
// controller (SGMain) and an object's parents drive it only through the operations below;
// each has a default, so a subclass replaces only what it needs.
//
// An object may go away while the controller, pickers on its colliders or queued GUI
// operations still know it: its destructor takes it out of the controller's selection and
// workspace, and pickers and queued actions hold a Ref, which reads null from then on.
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Transform;
}
class SGCoinSetData;
class SGCoinCurveData;

class SGBaseInstance {
public:
    // A reference that reads null once its object is destroyed.
    class Ref {
    public:
        Ref() = default;
        SGBaseInstance* get() const { return cell_ ? *cell_ : nullptr; }
        explicit operator bool() const { return get() != nullptr; }

    private:
        friend class SGBaseInstance;
        explicit Ref(std::shared_ptr<SGBaseInstance*> cell) : cell_(std::move(cell)) {}
        std::shared_ptr<SGBaseInstance*> cell_;
    };

    SGBaseInstance();
    virtual ~SGBaseInstance();
    SGBaseInstance(const SGBaseInstance&) = delete;
    SGBaseInstance& operator=(const SGBaseInstance&) = delete;

    Ref ref() const { return Ref(m_Alive); }

    bool _Expanded = false;        // the hierarchy row shows the children
    bool _Selected = false;        // set and cleared only by the controller
    int _PolyCount = 0;            // triangles of the object's own meshes
    glm::vec2 _InspectorScrollVector{0};

    // Hierarchy and inspector, drawn inside the controller's GUI pass. level: indentation.
    virtual void _DrawGUIInHierarchy(int level);
    virtual void _DrawExpandedGUI(int level);
    // True while the mouse is over the inspector.
    virtual bool _DrawInspectorWindow();
    // Lays the inspector out for the current screen; gaining focus runs it too.
    virtual void _OnScreenSizeChanged();
    // The header over every inspector: the title and "_", which unselects the object at the
    // next frame. Sits right against the hierarchy, InspectorHeight above the bottom edge.
    void _DrawInspectorHeader(const std::string& title);
    virtual std::string _GetHeirarchyName();
    virtual void _UpdateGUIWidgets();

    // Selection hooks: a row click queues the selection (Control or Command held when the
    // queue runs toggles it); the controller calls the focus hooks as the selection changes.
    virtual void _OnClickedInHeirarchy();
    virtual void _OnGainedFocusInHeirarchy();
    virtual void _OnLostFocusInHeirarchy();

    // Presence in the 3D scene.
    virtual void _AddToScene(engine::Transform* parent, const glm::vec3& position);
    virtual void _SetPosition(const glm::vec3& position);
    virtual void _RemoveFromScene();
    virtual void _RefreshPositions();
    // Where the camera looks when this object is selected.
    virtual glm::vec3 _GetWorldPosition();
    // After the main camera has drawn, while selected: grid, paths and bounds through the
    // engine's debug-line pass.
    virtual void _OnPostRender();
    virtual engine::Transform* GetCurrentTransform();
    virtual void RemoveChild(SGBaseInstance* child);
    virtual int _GetPolyCountIncludingChildren();
    // A coin set or curve view asks its parent to duplicate its data.
    virtual void Duplicate(SGCoinSetData* data);
    virtual void Duplicate(SGCoinCurveData* data);
    // Rebuild after data changes (the workspace relayout).
    virtual void _Refresh();
    // Each frame while selected and the GUI does not have the keyboard: keyboard editing.
    // dt: seconds.
    virtual void _Update(float dt);
    virtual void _SetDirty();

    bool _IsSelectedInHierarchy() const;

protected:
    // The object's own row in the hierarchy, indented by level: with expandButton a "+" or
    // "-" before the label that opens or closes the children, then the label, in the
    // selected style while selected; a press on the label runs _OnClickedInHeirarchy.
    // The children's rows are the caller's to draw.
    void _DrawHierarchyRow(int level, const std::string& label, bool expandButton);
    // The first line of the segment and tile inspectors: the name, its poly count and
    // "Rename", which opens the rename dialog on that name (isTile: a tile's, else a segment's).
    void _DrawInspectorNameRow(const std::string& name, int polys, bool isTile);

private:
    std::shared_ptr<SGBaseInstance*> m_Alive;
};
