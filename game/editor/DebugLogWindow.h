#pragma once
// "Logs": every captured message of the engine log, oldest first, warnings in yellow and
// errors in red. It opens at the bottom left, right of the toolbox, by the toolbox's "Logs"
// and by itself when an error is logged while the editor runs.
#include "game/editor/BaseWindow.h"

namespace Segwright {

class DebugLogWindow : public BaseWindow {
public:
    static constexpr int WindowWidth = 400;
    static constexpr int WindowHeight = 400;
    DebugLogWindow();
    void Open() override;
    void DrawWindow(int index) override;
};

}  // namespace Segwright
