#pragma once
// The level editor's floating windows: a registry with at most one window of each class,
// drawn every GUI pass while open, kept on screen when opened, and told when the screen
// size changes or the editor's data must be read again. Rectangles are in GUI units.
//
// Windows are plain objects owned by the registry; DestroyAllWindows (before a test play)
// forgets them all, and the next GetWindow builds a fresh one.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/Rect.h"

namespace Segwright {

class BaseWindow {
public:
    static constexpr int CloseButtonWidth = 20;
    static constexpr int CloseButtonHeight = 20;

    virtual ~BaseWindow() = default;

    // The registered window of class T, else a new one (which registers itself).
    template <typename T>
    static T* GetWindow() {
        for (const auto& w : windows())
            if (T* t = dynamic_cast<T*>(w.get())) return t;
        auto made = std::make_unique<T>();
        T* raw = made.get();
        windows().push_back(std::move(made));
        return raw;
    }
    static size_t WindowCount() { return windows().size(); }
    static void DrawAllWindows();
    static void ReportResolutionChange();
    static void ReportRefreshRequired();
    static void DestroyAllWindows();

    // Draws the window while it is open; index: its place in the registry (its GUI id).
    void OnGUI(int index);
    // The window's contents; subclasses draw theirs after calling this.
    virtual void DrawWindow(int index);
    // Shows the window, moved back onto the screen when it lies off it.
    virtual void Open();
    // Hidden at the next frame update, like every other press in the editor.
    void Close();
    virtual void OnScreenSizeChanged() {}
    virtual void OnRequiresRefresh() {}

    bool isOpen = false;
    std::string windowName;
    engine::ui::Rect windowRect;  // GUI units, y down from the top
    glm::vec2 scrollVector{0};

protected:
    BaseWindow() = default;
    // windowRect at size (GUI units), centred on the current screen: where a dialog opens.
    void PlaceCentred(glm::vec2 size);

private:
    static std::vector<std::unique_ptr<BaseWindow>>& windows();
    bool placeOnNextDraw_ = false;  // Open moved it: the next draw puts it there
    std::string id_;
    std::string idName_;
    int idIndex_ = -1;
};

}  // namespace Segwright
