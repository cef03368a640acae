/*
 * Keeps the state of a timed board and of a magnet helmet, and shows or hides the matching scene
 * objects. Setup comes first: it hangs the helmets and sets GameData::CanUseHelmet, without which
 * ShowHelmet refuses. Taking a board fills the countdown in GameData, UpdateHelmet runs it down,
 * and expiry goes through HideHelmet. The two flags are independent, but both sides share the one
 * hat or hair object.
 */
#include "game/rider/HelmetController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/foundation/GameAudioController.h"
#include "game/profile/GameData.h"
#include "game/profile/Mission.h"
#include "game/rider/ModelPart.h"
#include "game/rider/RunMenus.h"

void HelmetController::Show(engine::GameObject* object, bool visible) {
    if (object) object->setActive(visible);
}

void HelmetController::awake() {
    if (!HelmetBonePath.empty())
        HelmetBone = ModelPart::Find(*this, "HelmetController", HelmetBonePath, "HelmetBone");
    if (!HatHairPath.empty()) HatHair = ModelPart::FindObject(*this, "HelmetController", HatHairPath, "HatHair");
}

// Without a head bone the helmets hang on the model itself: left at the world's origin they
// would outlive the model and pile up one pair a run.
void HelmetController::Hang(engine::GameObject* object) const {
    if (!object) return;
    object->transform().setParent(HelmetBone ? HelmetBone : &transform(), false);
    object->transform().setLocalPosition(glm::vec3(0.0f));
}

void HelmetController::Setup(engine::GameObject* helmetObject, engine::GameObject* magnetHelmetObject,
                             engine::Transform*) {
    GameData::CanUseHelmet = true;
    helmet = helmetObject;
    magnetHelmet = magnetHelmetObject;
    Hang(helmet);
    Hang(magnetHelmet);
    Show(helmet, false);
    Show(magnetHelmet, false);
}

bool HelmetController::ShowHelmet() {
    // The three conditions are tested before anything changes, so a refused call costs no stock
    // and leaves a running countdown alone.
    if (GameData::m_HelmetQuantity < 1 || isActive || !GameData::CanUseHelmet) return false;
    GameData::SetHelmetQuantity(GameData::m_HelmetQuantity - 1);
    GameData::HelmetTimeRemaining = BoardSeconds;
    if (RunMenus* menus = RunMenus::Current()) menus->UpdateHoverboardCount(GameData::m_HelmetQuantity);
    Mission::AddProgressToMissions(Mission::Type::UseHoverboards, 1.0f);
    isActive = true;
    GameAudioController::PlayHelmetEquip();
    return true;
}

void HelmetController::ShowHelmetForMegaRamp() {
    GameData::HelmetTimeRemaining = BoardSeconds;
    // The countdown is already refilled here: a board with 4 s left goes back to 30 s without
    // counting again for the missions.
    if (isActive) return;
    Mission::AddProgressToMissions(Mission::Type::UseHoverboards, 1.0f);
    isActive = true;
    GameAudioController::PlayHelmetEquip();
}

bool HelmetController::UpdateHelmet(float deltaTime) {
    if (!(GameData::HelmetTimeRemaining > 0.0f)) return false;
    GameData::HelmetTimeRemaining -= deltaTime;
    // With 0.01 s left and a 0.016 s frame the time falls to -0.006, so this call returns true;
    // the next one stops at the first test.
    if (GameData::HelmetTimeRemaining > 0.0f) return false;
    HideHelmet();
    return true;
}

void HelmetController::HideHelmet() {
    isActive = false;
    // Under a worn magnet helmet the hat stays hidden until HideMagnetHelmet shows it.
    if (!isMagnetActive) Show(HatHair, true);
    Show(helmet, false);
}

void HelmetController::ShowMagnetHelmet() {
    isMagnetActive = true;
    Show(magnetHelmet, true);
    Show(HatHair, false);
}

void HelmetController::HideMagnetHelmet() {
    isMagnetActive = false;
    Show(magnetHelmet, false);
    Show(HatHair, true);
}
