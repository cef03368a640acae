/*
 * Builds the advert and consent screens from UI objects and hands the player's answer to the
 * caller's callback. A request may come from another thread, so it only posts a task, and the main
 * thread makes the objects when it runs that task. Each screen is a canvas root with one panel,
 * and its closing code finds the root again by id, hides it, queues its destruction and then calls
 * the callback. A hidden root counts as answered, which is what keeps the callback from being
 * called twice.
 */
#include "platform/core/WindowOverlay.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShapeSprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenScale.h"

namespace platform {

using namespace engine;
using namespace engine::ui;

namespace {
ui::Image* fillWith(RectTransform* rt, const char* hex, bool rounded) {
    auto* img = rt->gameObject().addComponent<ui::Image>();
    if (rounded) {
        // Built on first use and shared by the rounded images from then on.
        static std::shared_ptr<Sprite> shape = ShapeSprites::roundedRect();
        img->setSprite(shape);
        img->setType(ui::Image::Type::Sliced);
    }
    img->setColor(Color::hex(hex));
    return img;
}

Text* label(RectTransform* rt, const std::string& text, float size, bool bold) {
    auto* t = rt->gameObject().addComponent<Text>();
    t->setFontSize(size);
    t->setAlignment(TextAnchor::MiddleCenter);
    t->setFontStyle(bold ? Text::FontStyle::Bold : Text::FontStyle::Normal);
    t->setWrap(true);
    t->setText(text);
    // The text lies over its button, so it must let the touch through to it.
    t->setRaycastTarget(false);
    return t;
}

// The label box of 220 by 80 is centred on a plate of 240 by 96, which leaves 10 free at each side
// and 8 above and below for wrapped text.
Button* button(GameObject& parent, const char* name, glm::vec2 pos, const char* text, const char* hex) {
    RectTransform* rt = RectTransform::createChild(parent, name, {0.5f, 0.5f}, pos, {240, 96});
    fillWith(rt, hex, true);
    label(RectTransform::createChild(rt->gameObject(), "Label", {0.5f, 0.5f}, {0, 0}, {220, 80}), text, 34, true);
    return rt->gameObject().addComponent<Button>();
}

// Hides the overlay at once and frees it in the next frame: the tap that closes it is still
// being delivered by the button that goes with it.
void dismiss(GameObject& root) {
    root.setActive(false);
    // The id is captured instead of a reference: the object may already be gone when the task
    // runs, and the lookup then finds nothing to destroy.
    MainThreadQueue::post([id = root.id()] {
        if (GameObject* r = GameObject::fromId(id)) GameObject::destroy(r);
    });
}

// A full-screen canvas that swallows every touch, with a panel that grows in.
GameObject& screen(GameObject*& panelOut, glm::vec2 panelSize) {
    GameObject* root = GameObject::create(WindowOverlay::kObjectName);
    // A scene change must not take the screen away, or the caller waiting for its answer would
    // never get one.
    GameObject::dontDestroyOnLoad(root);
    root->addComponent<Canvas>()->setSortingOrder(WindowOverlay::kSortingOrder);
    RectTransform* shade = RectTransform::createChild(*root, "Shade", {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Anchored to opposite corners of the canvas with no extra size, so the shade follows the
    // window at any size.
    shade->setAnchors({0, 0}, {1, 1});
    fillWith(shade, "#000000B4", false);
    RectTransform* panel = RectTransform::createChild(*root, "Panel", {0.5f, 0.5f}, {0, 0}, panelSize);
    fillWith(panel, "#1D2D44E6", true);
    panel->transform().setLocalScale(glm::vec3(0.85f));
    TweenScale::begin(panel->gameObject(), 0.25f, glm::vec3(1.0f));
    panelOut = &panel->gameObject();
    return *root;
}

// Counts the advert down in real time and says when it may pay. The back key is the advert's
// while it is in front, as on the phone: it closes the advert as its button does.
class AdvertCountdown : public ComponentT<AdvertCountdown> {
public:
    // Seconds left. It runs on below zero after the end, so finished() tests for zero or less.
    double remaining = 0;
    bool rewarded = false;
    Text* status = nullptr;
    // Stays empty until the screen is built; update() checks it before it looks at the key.
    std::function<void()> onBack;

    bool finished() const { return remaining <= 0; }

protected:
    void update() override {
        if (onBack && Input::getKeyDown(KeyCode::Escape)) {
            const std::function<void()> back = onBack;  // the close frees this component
            back();
            return;
        }
        // Unscaled time, so the countdown runs on even when the game's own time is slowed or
        // stopped.
        remaining -= Time::unscaledDeltaTime();
        if (!status) return;
        // The seconds are rounded up: 4.2 left shows 5 and 0.1 left still shows 1, so the text
        // doesn't read 0 before the advert has really ended.
        if (finished())
            status->setText(rewarded ? "Reward earned - close the advert" : "Close the advert to go on");
        else
            status->setText((rewarded ? "Reward in " : "Advert ends in ") + std::to_string(int(std::ceil(remaining))) + " s");
    }
};
}  // namespace

void WindowOverlay::presentAdvert(AdvertKind kind, double seconds, std::function<void(bool)> done) {
    MainThreadQueue::post([kind, seconds, done = std::move(done)] {
        GameObject* panel = nullptr;
        GameObject& root = screen(panel, {560, 760});
        const bool rewarded = kind == AdvertKind::Rewarded;
        label(RectTransform::createChild(*panel, "Title", {0.5f, 1}, {0, -70}, {520, 60}), rewarded ? "REWARDED ADVERT" : "ADVERT", 40, true);
        label(RectTransform::createChild(*panel, "Body", {0.5f, 0.5f}, {0, 90}, {500, 260}),
              "A stand-in for the phone's advert network: no real advert is shown here.", 28, false);
        auto* countdown = panel->addComponent<AdvertCountdown>();
        countdown->remaining = seconds;
        countdown->rewarded = rewarded;
        countdown->status = label(RectTransform::createChild(*panel, "Status", {0.5f, 0.5f}, {0, -90}, {500, 60}), "", 30, true);
        Button* close = button(*panel, "Close", {0, -270}, "Close", "#EF476F");
        const uint64_t rootId = root.id();
        // `countdown` is a plain pointer to a component under the root, so it may be used only
        // after the id lookup has shown that the root still exists.
        auto closeAdvert = [rootId, countdown, done] {
            GameObject* r = GameObject::fromId(rootId);
            if (!r || !r->activeSelf()) return;
            // A 10 s advert closed after 6 s has 4 left and gives false; closed after 10 s or more
            // it gives true.
            const bool watched = countdown->finished();
            // Hidden before `done` runs, so a close set off from inside `done` finds an inactive
            // root and returns.
            dismiss(*r);
            done(watched);
        };
        close->onClick.addListener(closeAdvert);
        // The button and the back key run the same code; whichever comes first closes the advert
        // and the other then does nothing.
        countdown->onBack = closeAdvert;
    });
}

void WindowOverlay::presentConsentForm(std::function<void(bool)> done) {
    MainThreadQueue::post([done = std::move(done)] {
        GameObject* panel = nullptr;
        GameObject& root = screen(panel, {580, 700});
        label(RectTransform::createChild(*panel, "Title", {0.5f, 1}, {0, -70}, {520, 60}), "Your privacy", 40, true);
        label(RectTransform::createChild(*panel, "Body", {0.5f, 0.5f}, {0, 60}, {510, 330}),
              "Kerbside Rush shows adverts. With your consent they can be chosen to suit you; without it "
              "you still see adverts, just not personalised ones. You can change this later in the options.",
              28, false);
        const uint64_t rootId = root.id();
        // The form has no close button and no back key of its own, so `done` is called only when
        // one of the two buttons is pressed. The first press hides the root, and a second one
        // stops at the active check.
        auto answer = [rootId, done](bool accepted) {
            GameObject* r = GameObject::fromId(rootId);
            if (!r || !r->activeSelf()) return;
            dismiss(*r);
            done(accepted);
        };
        button(*panel, "Decline", {-135, -250}, "Decline", "#7E8FA6")->onClick.addListener([answer] { answer(false); });
        button(*panel, "Accept", {135, -250}, "Accept", "#06D6A0")->onClick.addListener([answer] { answer(true); });
    });
}

}  // namespace platform
