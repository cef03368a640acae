#pragma once
// Base of every screen of the game scene. The menu manager holds one of each and drives it
// only through the five virtuals below, in this order: Show, Hide, OnUpdate,
// OnBackButtonPressed, StartCameraTransition. A screen never shows itself.
//
// A screen is two objects: the screen's own object (this component; always active, so the
// manager can reach it) and its `Panel`, a copy of the screen's UI template
// (resources/UI/Screens/<ClassName>.json) holding everything visible. "Shown" means the
// panel is active.
//
// Hide stops every routine started on this component: a slide or countdown never carries on
// behind a hidden screen, and the pop or push waiting at the end of a slide-out is dropped
// with it. Work that must outlive the screen runs on csVelmor::Instance.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine::ui {
class Button;
}

class IMenu : public engine::Component {
public:
    // Every slide of a screen part lasts this long (seconds); scale animations the other.
    static constexpr float TweenPositionTime = 0.4f;
    static constexpr float TweenScaleTime = 0.35f;

    // Copied from the screen's row of MenuFlags when the manager takes the screen in.
    bool requiresTopBar = false;
    bool ShowsBannerAd = false;
    bool ShouldPlayMusic = true;
    engine::GameObject* Panel = nullptr;
    // Set while a slide-out runs: buttons and the back key do nothing until it ends.
    bool animating = false;

    virtual void Show();
    virtual void Hide();
    virtual void OnUpdate() {}
    virtual void OnBackButtonPressed();
    virtual void StartCameraTransition() {}

    // The panel's own active flag, not whether its parents are active.
    bool IsPanelShowing() const { return Panel && Panel->activeSelf(); }

    // The class name, which names the screen's template and its row of flags.
    virtual const char* MenuName() const = 0;

    // A part of the panel by its path in the template ("Buttons/Play"); a missing one is
    // logged with the screen and the path, and comes back as nullptr.
    template <typename T>
    T* Find(const std::string& path) const {
        engine::Transform* t = !Panel ? nullptr : path.empty() ? &Panel->transform() : Panel->transform().find(path);
        T* part = t ? t->gameObject().template getComponent<T>() : nullptr;
        if (!part) ReportMissing(path);
        return part;
    }
    // Binds the button at the path to a handler; false (logged) when there is none.
    bool Bind(const std::string& path, std::function<void()> handler) const;

protected:
    IMenu() = default;
    IMenu(const IMenu& other);

private:
    void ReportMissing(const std::string& path) const;
    // The banner advert follows the screen in front: asked for, or taken away.
    void ApplyBannerRule() const;
};

// Screens derive from MenuT<Self> and name themselves with a static kMenuName: copies come
// from the copy constructor.
template <typename Derived>
class MenuT : public IMenu {
public:
    std::unique_ptr<engine::Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    const char* MenuName() const override { return Derived::kMenuName; }
};
