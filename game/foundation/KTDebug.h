#pragma once
// Debug-log wrapper: forwarders to the engine log, a buffer of the last MAX_LOGS lines
// and an exception dump. Recoverable problems go straight to engine::Log instead.
#include <deque>
#include <exception>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include <glm/gtx/string_cast.hpp>

#include "engine/core/Log.h"
#include "game/foundation/GameCulture.h"

class KTDebug {
public:
    static constexpr int MAX_LOGS = 50;

    // A plain text to Log is dropped: only objects are written (the two overloads have
    // always differed so, and callers of the text form expect silence).
    static void Log(std::string_view) {}
    static void Log(const char*) {}
    static void Log(const std::string&) {}
    template <typename T>
    static void Log(const T& output) { engine::Log::info(ToText(output)); }
    template <typename T>
    static void LogWarning(const T& output) { engine::Log::warning(ToText(output)); }
    template <typename T>
    static void LogError(const T& output) { engine::Log::error(ToText(output)); }

    template <typename T>
    static void LogUIAction(const T&) {}
    template <typename T>
    static void LogIOAction(const T&) {}
    template <typename T>
    static void LogNetworkAction(const T&) {}
    template <typename T>
    static void LogUnitTest(const T&) {}
    template <typename T>
    static void LogNetworkAction(const T& output, bool error) {
        if (error) engine::Log::warning("[Network]" + ToText(output));
    }

    // The exception, then its nested exception (std::nested_exception) when it has one.
    static void DumpException(const std::exception& ex);
    static void WriteExceptionInfo(const std::exception& ex);

    // The buffered lines (the last MAX_LOGS).
    static const std::deque<std::string>& LogList() { return m_LogList; }
    static void Reset() { m_LogList.clear(); }

    template <typename T>
    static std::string ToText(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_floating_point_v<T>) {
            return GameCulture::FormatDouble(double(value));
        } else if constexpr (std::is_integral_v<T>) {
            return std::to_string(value);
        } else if constexpr (requires { glm::to_string(value); }) {
            return glm::to_string(value);
        } else {
            std::ostringstream out;
            out.imbue(std::locale::classic());
            out << value;
            return out.str();
        }
    }

private:
    static void AddLog(std::string log);
    static inline std::deque<std::string> m_LogList;
    friend class KTDebugTestAccess;
};
