#pragma once
// The menu camera's pose for each screen. Each stands behind and above the start of the
// track, looking down the street, so the track reads behind the menus.
#include "game/track/CutsceneCameraTransform.h"

struct MenuCameraTransforms {
    CutsceneCameraTransform MainMenu{{1.2f, 3.6f, -13.0f}, {13.0f, -5.0f, 0.0f}, 60.0f};
    CutsceneCameraTransform Store{{-2.2f, 1.8f, -8.0f}, {6.0f, 24.0f, 0.0f}, 60.0f};
    CutsceneCameraTransform MoreCoins{{2.4f, 1.8f, -8.5f}, {6.0f, -24.0f, 0.0f}, 60.0f};
    CutsceneCameraTransform Options{{0.0f, 4.5f, -14.0f}, {14.0f, 0.0f, 0.0f}, 60.0f};
    CutsceneCameraTransform Costumes{{0.0f, 1.4f, -9.5f}, {4.0f, 0.0f, 0.0f}, 60.0f};
    CutsceneCameraTransform Missions{{-1.8f, 3.2f, -13.0f}, {12.0f, 10.0f, 0.0f}, 60.0f};
    CutsceneCameraTransform Achievements{{1.8f, 3.2f, -13.0f}, {12.0f, -10.0f, 0.0f}, 60.0f};
};
