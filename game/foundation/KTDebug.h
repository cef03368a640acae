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

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "game/foundation/GameCulture.h"

class KTDebug : public engine::ComponentT<KTDebug> {
public:
    static constexpr int MAX_LOGS = 50;

    KTDebug() = default;
    KTDebug(const KTDebug&) : engine::ComponentT<KTDebug>() {}  // a copy starts with an empty buffer

    // The wrapper's scene object, made on first use (again after its object has gone).
    static KTDebug* Instance();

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
    const std::deque<std::string>& LogList() const { return m_LogList; }
    static void Reset() {
        m_Instance = nullptr;
        s_InstanceObjectId = 0;
    }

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
    void AddLog(std::string log);
    std::deque<std::string> m_LogList;
    static inline KTDebug* m_Instance = nullptr;
    static inline uint64_t s_InstanceObjectId = 0;
    friend class KTDebugTestAccess;
};
