#pragma once
// Template component types of the small widgets, so screen templates carry them:
//   { "type": "FastToggle", "isOn": false, "autoClose": false, "autoCloseTimer": 10,
//     "objectToToggle": "On", "onDisable": "DoNothing" | "SetTrue" | "SetFalse",
//     "interactable": true }
//   { "type": "ScaleBouncer", "minScale": [0.9, 0.9, 1], "maxScale": [1.1, 1.1, 1], "time": 1 }
//   { "type": "FlashSprite", "objects": ["A", "B"], "timeBetweenFlashes": 0.5 }
//   { "type": "ScoreboardScore", "texts": ["", "Shadow"] }
//   { "type": "UIResolutionManager" }
//   { "type": "UIBurstParticles", "whenToPlay": "OnEnable" | "ViaScript", "particleSprite": "UI/Sprites/disc",
//     "particleSize": [100, 100], "particleCount": 10, "burstTime": 0.2, "afterBurstWaitTime": 0.2,
//     "timeToTravel": 1, "burstMaxRadius": 0.4, "useScaledDelta": true, "startPoint": "", "endPoint": "" }
//   { "type": "FlexibleGridLayoutGroup", "padding": [l, r, t, b], "spacing": [0, 0],
//     "columnType" | "rowType": "FixedCount" | "CustomSize" | "MatchAspect", "columnCount": 1, "rowCount": 1,
//     "customWidth": 100, "customHeight": 100, "fitInsideParentHorizontal": false, "fitInsideParentVertical": false,
//     "fitContentHorizontally": false, "fitContentVertically": false }
//   A cell with { "type": "LayoutElement", "ignoreLayout": true } keeps its own place in the grid.
//   { "type": "AnimateAnImageAlpha", "image": "", "alpha": 1 }, its alpha driven by a clip of an
//     Animation: "floats": { "AnimateAnImageAlpha.alpha": [[time, alpha], ...] }
// Paths name objects below the component's own object ("" is the object itself).
class SmallWidgetTemplates {
public:
    // Safe to call more than once.
    static void RegisterTypes();
};
