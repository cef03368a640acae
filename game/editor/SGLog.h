#pragma once
// One captured message of the engine log, as the editor's log window lists it.
#include <string>

class SGLog {
public:
    // The kinds the window colours by; the engine's levels map onto Error, Warning and Log.
    enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };
    LogType LType = LogType::Log;
    std::string Message;
};
