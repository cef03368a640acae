#pragma once
// Every static a game scene with its street leaves behind (engine, profile, level data, the
// track's pools and caches), reset so each test on the scene starts and ends clean.
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/editor/SGMain.h"
#include "game/foundation/PoolingManager.h"
#include "game/profile/DailyTaskManager.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerData.h"
#include "game/track/Clouds.h"
#include "game/track/CoinCurveGenerator.h"
#include "game/track/GameCoinManager.h"
#include "game/track/HXSegmentManager.h"
#include "game/track/KTSegmentLoader.h"
#include "game/track/KTTile.h"
#include "game/track/KTTileLoader.h"
#include "game/track/LevelDataSource.h"
#include "game/track/RunHooks.h"
#include "game/track/TrixelEnvironmentManager.h"
#include "game/track/csVelmor.h"

inline void ResetTrackStatics() {
    engine::Engine::reset();
    engine::PlayerPrefs::reset();
    engine::Input::reset();
    GameData::Reset();
    PlayerData::Reset();
    KTTile::Reset();
    KTTileLoader::Reset();
    KTSegmentLoader::Reset();
    HXSegmentManager::Reset();
    SGMain::Reset();
    LevelDataSource::Reset();
    TrixelEnvironmentManager::Reset();
    csVelmor::Reset();
    GameCoinManager::Reset();
    Clouds::Reset();
    CoinCurveGenerator::Reset();
    RunHooks::Reset();
    PoolingManager::Reset();
    DailyTaskManager::Reset();
}
