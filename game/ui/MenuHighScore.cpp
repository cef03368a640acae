/*
 * Shows the best score beside a model of the rider and board used on the run, which grows and
 * slides into place while a sting plays and the music later fades back in. Show builds the model
 * and starts two routines: ScaleForward changes offset_ and scale_, which Place applies, and
 * FadeInMusic raises the volume. The fading_ flag links that fade to Hide, which restores full
 * volume if the screen closes midway.
 */
#include "game/ui/MenuHighScore.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/GameAudioController.h"
#include "game/foundation/GameCulture.h"
#include "game/profile/CharacterData.h"
#include "game/profile/GameData.h"
#include "game/profile/HoverboardData.h"
#include "game/screens/ScreenParts.h"
#include "game/ui/UIMeshRenderer.h"

namespace {
// Returns nullptr after logging when the path is empty or nothing loads, so callers must check the
// result.
engine::GameObject* instantiateTemplate(const std::string& path, engine::Transform* parent) {
    engine::GameObject* tmpl = path.empty() ? nullptr : engine::Resources::loadTemplate(path);
    if (!tmpl) {
        engine::Log::error("MenuHighScore: no model template '" + path + "'");
        return nullptr;
    }
    engine::GameObject* copy = engine::GameObject::instantiate(*tmpl, parent);
    copy->transform().setLocalPosition(glm::vec3(0.0f));
    return copy;
}
}  // namespace

void MenuHighScore::start() { Bind("Card/Close", [this] { OnBackButtonPressed(); }); }

void MenuHighScore::Show() {
    IMenu::Show();
    if (model_) engine::GameObject::destroy(model_);
    if (playerObject) engine::GameObject::destroy(playerObject);
    // Cleared before the lookups below, which may fail: a null model_ makes Place and ScaleForward
    // do nothing.
    model_ = playerObject = playerBikeObject = nullptr;
    engine::GameObject* holder = ScreenParts::Object(*this, "Card/Character");
    auto* slot = holder ? holder->getComponent<engine::ui::RectTransform>() : nullptr;
    if (slot) {
        playerObject = instantiateTemplate(CharacterData::GetDataForID(GameData::characterUsedOnRun).characterObject,
                                           &holder->transform());
    }
    if (playerObject) {
        playerBikeObject = instantiateTemplate(HoverboardData::GetDataForId(GameData::bikeUsedOnRun).boardObject,
                                               &playerObject->transform());
        playerObject->transform().setLocalEulerAngles(glm::vec3(0.0f, 31.3f, 0.0f));
        // The UI's drawing of the model is what grows and slides in from the left (the model's
        // own place does not move its drawing), by one holder width.
        if (UIMeshRenderer* view = UIMeshRenderer::Show(*slot, *playerObject)) {
            model_ = &view->gameObject();
            auto* rect = model_->getComponent<engine::ui::RectTransform>();
            rest_ = rect ? rect->anchoredPosition() : glm::vec2(0.0f);
            offset_ = glm::vec2(-slot->sizeDelta().x, 0.0f);
            scale_ = kStartScale;
            // Applied at once, so the model is already small and off to the left before the
            // routine's first step.
            Place();
        }
    }
    if (auto* score = Find<engine::ui::Text>("Card/Score")) score->setText(GameCulture::FormatN0(static_cast<int64_t>(GameData::BestScore)));
    startRoutine(ScaleForward());
    GameAudioController::PlayHighScoreSting();
    startRoutine(FadeInMusic());
}

void MenuHighScore::Hide() {
    // A fade cut short would leave the music quiet for the rest of the session.
    if (fading_) GameAudioController::SetVolume(1.0f);
    fading_ = false;
    IMenu::Hide();
}

void MenuHighScore::Place() {
    if (!model_) return;
    if (auto* rect = model_->getComponent<engine::ui::RectTransform>()) rect->setAnchoredPosition(rest_ + offset_);
    model_->transform().setLocalScale(glm::vec3(scale_, scale_, 1.0f));
}

engine::Routine MenuHighScore::ScaleForward() {
    while (model_ && scale_ < 1.0f) {
        // The clamp stops a long frame from overshooting: at 1 s the factor is 1 - 1 = 0, not
        // -0.2, which would throw the model to the other side.
        offset_ *= 1.0f - std::clamp(GameData::deltaTime * 1.2f, 0.0f, 1.0f);
        // Each step covers a share of the remaining gap, so kTargetScale has to lie above 1 for
        // the loop to end.
        scale_ += (kTargetScale - scale_) * std::clamp(GameData::deltaTime, 0.0f, 1.0f);
        Place();
        co_await engine::NextFrame{};
    }
}

engine::Routine MenuHighScore::FadeInMusic() {
    for (float t = 0.0f; t < kMusicWait;) {
        co_await engine::NextFrame{};
        if (!IsPanelShowing()) co_return;
        // Paused frames don't count towards the wait, and the fade below holds its level in the
        // same way.
        if (GameData::GameState != GameState::Pause) t += GameData::deltaTime;
    }
    if (!IsPanelShowing() || AudioManager::MusicMuted) co_return;
    GameAudioController::ResumeMusic();
    // Set only once the volume is about to drop, so a Hide during the wait leaves the volume
    // alone.
    fading_ = true;
    for (float v = 0.0f; v < 1.0f;) {
        GameAudioController::SetVolume(v);
        co_await engine::NextFrame{};
        if (GameData::GameState != GameState::Pause) v += GameData::deltaTime * kFadeRate;
    }
    // The loop ends before applying a v of 1 or more, so full volume is set here.
    GameAudioController::SetVolume(1.0f);
    fading_ = false;
}
