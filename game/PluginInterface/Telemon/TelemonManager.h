#pragma once
// Bridge to the in-house metrics and recording service. Nothing in the game creates it or logs
// through it; on the desktop its client only writes log lines when verbose logging is on.
#include <memory>
#include <span>
#include <string>

#include "game/PluginInterface/Telemon/TLAnalyticsParameter.h"

namespace Telemon {

class TelemonManager {
public:
    static void Create();
    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::string& value);
    static void LogEvent(const std::string& name, int value);
    static void LogEvent(const std::string& name, float value);
    static void LogEvent(const std::string& name, TLParameterName paramName, const std::string& value);
    static void LogEvent(const std::string& name, TLParameterName paramName, int value);
    static void LogEvent(const std::string& name, TLParameterName paramName, float value);
    static void LogEvent(const std::string& name, std::span<const TLAnalyticsParameter> params);

    static bool Created();
    static void Reset();
};

}  // namespace Telemon
