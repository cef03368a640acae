#pragma once
// The message box's kinds, answers and answer callback; the numbers are the game's own.
#include <functional>

enum class KTMsgBoxType : int { YesNo = 0, YesNoAD = 1, Ok = 2 };
enum class KTMsgBoxResponse : int { Yes = 0, No = 1, Ok = 2 };
using KTMsgBoxHandler = std::function<void(KTMsgBoxResponse)>;
