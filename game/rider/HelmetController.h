#pragma once
// The character's hoverboard and magnet-helmet gear. A board ridden (isActive) protects the
// rider from one crash; it lasts 30 s from when it is taken. The magnet helmet is worn while
// the magnet runs, hiding the character's hat or hair. Every scene part may be missing (a
// model without a head bone, hat or helmet models): the flags still work and the visuals are
// skipped.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class HelmetController : public engine::ComponentT<HelmetController> {
public:
    static constexpr float BoardSeconds = 30.0f;

    // --- set on the model ---
    engine::Transform* HelmetBone = nullptr;
    engine::GameObject* HatHair = nullptr;
    // A template names the bone and hat by their paths under the model, because a pointer
    // copied with the model would still point into the template; waking looks them up.
    std::string HelmetBonePath;
    std::string HatHairPath;
    // --- set by Setup ---
    engine::GameObject* helmet = nullptr;
    engine::GameObject* magnetHelmet = nullptr;
    bool isActive = false;
    bool isMagnetActive = false;

    virtual ~HelmetController() = default;
    // Hangs both helmets on the head bone, hidden; boards may be used from now on.
    virtual void Setup(engine::GameObject* helmetObject, engine::GameObject* magnetHelmetObject,
                       engine::Transform* rider);
    // A board from the run's stock: false (nothing changes) with no stock, a board already
    // ridden, or boards not allowed.
    bool ShowHelmet();
    // A free board for the mega ramp; its 30 s restart on every call.
    void ShowHelmetForMegaRamp();
    // Counts the board's time down; true in the call in which it runs out.
    bool UpdateHelmet(float deltaTime);
    void HideHelmet();
    void ShowMagnetHelmet();
    void HideMagnetHelmet();
    bool IsActive() const { return isActive; }

protected:
    void awake() override;
    static void Show(engine::GameObject* object, bool visible);
    void Hang(engine::GameObject* object) const;
};
