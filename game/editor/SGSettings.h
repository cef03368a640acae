#pragma once
// The level editor's settings: panel sizes in GUI units (a 1280 x 800 screen at scale 1),
// camera and nudge speeds, poly budgets, the grid step, line colours and the two label styles
// of its panels. The global coin settings live in SGCoinSettings, with their own file.
//
// Everything is static and lives for the whole process, so a grid step the
// designer chose survives a test play and the return to the editor. Reset() puts it all back
// for tests.
#include <cstdint>

#include <glm/vec4.hpp>

#include "engine/input/KeyCode.h"

struct ImFont;

class SGSettings {
public:
    // Layout, GUI units.
    static constexpr int HierarchyWidth = 240;
    static constexpr int InspectorWidth = 270;
    static constexpr int InspectorHeight = 700;  // header included, up from the bottom edge
    static constexpr int HeirarchyTabSize = 20;
    static constexpr int ToolboxWidth = 75;
    static constexpr int WindowHeaderHeight = 32;
    static constexpr int ExplorerWidth = 270, ExplorerHeight = 400;
    static constexpr int DialogWidth = 400, DialogHeight = 150;
    static constexpr int CoinDialogWidth = 200;

    // Camera: dampings of the follow camera, its height and distance at factor 1, the arrow
    // orbit in degrees a second, and the zoom keys' factor change a second.
    static constexpr float CameraHeightDamping = 20, CameraDistanceDamping = 20, CameraRotationDamping = 20;
    static constexpr float CameraDefaultHeight = 30, CameraDefaultDistance = 30;
    static constexpr float CameraRotationSpeed = 140;
    static constexpr float CameraZoomSpeed = 1;

    // Element nudging, units (degrees) a second, and the lane offset of the bracket keys.
    static constexpr float ObjectMoveSpeedZ = 8, ObjectMoveSpeedY = 2, ObjectMoveSpeedX = 4;
    static constexpr float ObjectMoveSpeedRot = 50;
    static constexpr float LaneWidth = 1.5f;

    // A segment's poly count is the largest sum over this many consecutive tiles.
    static constexpr int PolyCountWarning = 25000;
    static constexpr int PolyCountError = 30000;
    static constexpr int NumTilesToCheckForLimits = 6;

    static constexpr float GridStepDefault = 1.5f;
    // The grid over a 39.99-unit tile is drawn in steps of the grid step: below this the
    // designer sees a grey smear of 400+ lines, and at zero the loop would never end.
    static constexpr float GridStepMinimum = 0.1f;
    static constexpr int MaxDebugLogs = 5000;

    // Held while an element is created or duplicated: the new element is selected.
    static engine::KeyCode CreateAndSelectModifier;
    static glm::vec4 GridColor;
    static glm::vec4 LineObstaclePositionColor;
    static glm::vec4 BoundsColor;

    static float Gridstep() { return s_Gridstep; }
    // Refuses (logged, false) a step that is not above zero or not a number; a step below
    // GridStepMinimum becomes GridStepMinimum.
    static bool SetGridstep(float step);

    // A label look: a face (nullptr: the GUI's own) and a text colour.
    struct GuiStyle {
        ImFont* font = nullptr;
        glm::vec4 textColor{1, 1, 1, 1};
    };
    // Hierarchy title, selected rows, inspector titles: the bold face, in white. Read afresh
    // each time: the face belongs to the GUI's font atlas, which a GUI reset rebuilds.
    static GuiStyle LabelSelectedStyle();
    // The explorers' delete buttons: red text.
    static GuiStyle ButtonRedStyle();

    static void Reset();

private:
    static float s_Gridstep;
};
