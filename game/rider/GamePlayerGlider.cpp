// GamePlayer: the gear the rider wears on the way: the glider after the mega ramp (its time
// set by the glider upgrade and the taps on the hill, held over broken bridges) and the free
// board for the mega ramp's run-up.
#include "game/foundation/GameAudioController.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerData.h"
#include "game/rider/GamePlayer.h"
#include "game/rider/HelmetController.h"
#include "game/rider/PlayerPowerups.h"
#include "game/rider/RunMenus.h"
#include "game/rider/RunTimer.h"
#include "game/track/csVelmor.h"
#include "game/track/stCell.h"

namespace {
// The rider keeps gliding while a broken bridge lies under it or just ahead.
bool OverBrokenBridge() {
    const stCell::Ref& cell = GameData::PlayerCurrentCell;
    if (!cell) return false;
    if (cell->cellType == enCellType::Broken_Bridge) return true;
    const stCell::Ref next = cell->Next();
    return next && next->cellType == enCellType::Broken_Bridge;
}

void RebuildAhead() {
    if (csVelmor::Instance) csVelmor::Instance->ClearUninitilized();
}
}  // namespace

float GamePlayer::GlideSeconds() {
    return GameData::BaseGlider +
           PlayerPowerups::LadderSeconds(PlayerData::GliderLengths, GameData::GliderLevel) * GameData::GliderPower;
}

engine::Routine GamePlayer::OpenGlider() {
    gliderTimeRemaining = GlideSeconds();
    bool ended = false;
    float timer = 0.0f;
    co_await RunTimer::Wait(0.1f, timer, ended, &OverBrokenBridge);
    if (ended) co_return;
    co_await RunTimer::Wait(0.2f, timer, ended, &OverBrokenBridge);
    if (ended) co_return;
    GameAudioController::PlayGliderOpen();
}

engine::Routine GamePlayer::StopFlying() {
    const float glide = GlideSeconds();
    gliderTimeRemaining = glide;
    float timer = 0.0f;
    while (timer < glide || OverBrokenBridge()) {
        co_await engine::NextFrame{};
        if (!RunTimer::RunGoing()) co_return;
        if (GameData::GameState != GameState::Pause) timer += GameData::deltaTime;
        gliderTimeRemaining = glide - timer;
    }
    if (currentPlayerState != PlayerState::Dead) {
        currentPlayerState = PlayerState::Running;
        if (playerAnim) playerAnim->StopGlide();
        if (playerMovement) playerMovement->targetTilt = 0.0f;  // lands in the middle lane
    }
    if (RunMenus* menus = RunMenus::Current()) {
        menus->HideGliderMeter();
        menus->HideTapGlider();
        menus->HideTiltGlider();
    }
    PlayerData::SetBeenOnHill(true);
    PlayerData::SetGlided(true);
    GameAudioController::PlayGliderClose();
    bool ended = false;
    co_await RunTimer::Wait(3.0f, ended);
    if (ended) co_return;
    GameData::SpawnFlightTiles = false;
    GameData::SpawnFlightTiles2 = true;
    RebuildAhead();
    co_await RunTimer::Wait(15.0f, ended);
    if (ended) co_return;
    GameData::SpawnFlightTiles2 = false;
    RebuildAhead();
}

void GamePlayer::ShowHelmetForMegaRamp() {
    if (!helmetController) return;
    helmetController->ShowHelmetForMegaRamp();
    SetupHoverboardHolder();
}
