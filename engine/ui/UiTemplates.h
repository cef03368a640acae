#pragma once
// Template component types of the UI, so screens and rows can be authored as object trees:
//   { "type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
//     "anchoredPosition": [0, -40], "sizeDelta": [0, 88] }
//   { "type": "Canvas", "referenceResolution": [640, 960], "match": 0, "sortingOrder": 0,
//     "scaleMode": "ScaleWithScreenSize" | "Expand" | "ConstantPixelSize", "scale": 1 }
//   { "type": "CanvasGroup", "alpha": 1, "interactable": true, "blocksRaycasts": true }
//   { "type": "Image", "sprite": "UI/panel", "spriteRect": [x, y, w, h], "border": [l, b, r, t],
//     "color": "#1D2D44E6", "imageType": "Simple" | "Sliced" | "Filled", "preserveAspect": false,
//     "fillMethod": "Horizontal" | "Vertical" | "Radial360", "fillOrigin": 0..3,
//     "fillClockwise": true, "fillAmount": 1, "fillCenter": true, "raycastTarget": true,
//     "maskable": true }
//   { "type": "RawImage", "color": ..., "uvRect": [x, y, w, h], "raycastTarget": true }
//   { "type": "Text", "text": "PLAY", "fontSize": 40, "fontStyle": "Normal" | "Bold",
//     "font": "fonts/DejaVuSans", "alignment": "UpperLeft" ... "LowerRight", "wrap": true,
//     "lineSpacing": 1, "richText": true, "color": "#FFFFFF", "raycastTarget": false,
//     "outline": "#1D2D44", "outlineWidth": 2 }  (no outline unless "outline" is given)
//   { "type": "Button", "interactable": true, "targetGraphic": "path below" }
//   { "type": "Toggle", "isOn": false, "interactable": true, "graphic": "Check" }
//   { "type": "Slider", "min": 0, "max": 1, "value": 0, "wholeNumbers": false,
//     "direction": "LeftToRight" | "RightToLeft" | "BottomToTop" | "TopToBottom",
//     "fillRect": "Fill Area/Fill", "handleRect": "Handle Area/Handle", "interactable": true }
//   { "type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport",
//     "horizontal": false, "vertical": true, "movementType": "Elastic" | "Clamped" | "Unrestricted",
//     "elasticity": 0.1, "inertia": true, "decelerationRate": 0.135 }
//   { "type": "Mask", "showMaskGraphic": true }
//   { "type": "HorizontalLayoutGroup" | "VerticalLayoutGroup", "padding": [l, r, t, b],
//     "spacing": 0, "childAlignment": "UpperLeft", "childControlWidth": false,
//     "childControlHeight": false, "childForceExpandWidth": true, "childForceExpandHeight": true }
//   { "type": "GridLayoutGroup", "padding": [l, r, t, b], "cellSize": [100, 100], "spacing": [0, 0],
//     "startCorner": "UpperLeft" | "UpperRight" | "LowerLeft" | "LowerRight",
//     "startAxis": "Horizontal" | "Vertical", "constraint": "Flexible" | "FixedColumnCount" |
//     "FixedRowCount", "constraintCount": 2, "childAlignment": "UpperLeft" }
//   { "type": "ContentSizeFitter", "horizontalFit": "Unconstrained" | "MinSize" | "PreferredSize",
//     "verticalFit": ... }
//   { "type": "LayoutElement", "ignoreLayout": false, "minWidth": -1, "minHeight": -1,
//     "preferredWidth": -1, "preferredHeight": -1, "flexibleWidth": -1, "flexibleHeight": -1 }
//   { "type": "UiRoot", "manualHeight": 960 }
// Parts named by path ("graphic", "fillRect", ...) are looked up below the control's own
// object when the copy wakes; a missing one is logged with the control's name and the path.
namespace engine::ui {

class UiTemplates {
public:
    // Safe to call more than once (the app and test fixtures both do).
    static void registerTypes();
};

}  // namespace engine::ui
