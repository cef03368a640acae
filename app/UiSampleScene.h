#pragma once
// A canvas showing every UI element the screens are built from (panels, meters, rich-text
// labels with an inline coin, toggle, slider, a masked scroll list, buttons), in the game's
// palette: `--scene ui-sample`, with --screenshot to look at it.
class UiSampleScene {
public:
    static constexpr const char* kName = "ui-sample";
    static void build();
};
