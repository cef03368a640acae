/*
 * Creates the log component on demand, keeps a bounded buffer of lines and writes exceptions to
 * the engine log. DumpException logs a one-line summary, then a detail block for the exception and
 * another for the one nested directly inside it. The instance pointer is paired with its object's
 * id, so an object that has gone is noticed before the pointer is used again.
 */
#include "game/foundation/KTDebug.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/GameObject.h"

namespace {
std::string TypeName(const std::exception& ex) {
    const char* mangled = typeid(ex).name();
    int status = 0;
    // The demangler allocates its result with malloc, so the deleter has to be free rather than
    // delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                      std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}
}  // namespace

KTDebug* KTDebug::Instance() {
    if (m_Instance != nullptr && engine::GameObject::fromId(s_InstanceObjectId) == nullptr) m_Instance = nullptr;
    if (m_Instance == nullptr) {
        engine::GameObject* go = engine::GameObject::create();
        m_Instance = go->addComponent<KTDebug>();
        s_InstanceObjectId = go->id();
    }
    return m_Instance;
}

void KTDebug::AddLog(std::string log) {
    m_LogList.push_back(std::move(log));
    // The limit is checked after the append: a 51st line pushes out the oldest and 50 remain.
    if (m_LogList.size() > size_t(MAX_LOGS)) m_LogList.pop_front();
}

void KTDebug::WriteExceptionInfo(const std::exception& ex) {
    // C++ exceptions carry no source, stack trace or throwing method: those lines stay empty.
    engine::Log::error(std::string("Message: ") + ex.what() + "\nException Type: " + TypeName(ex) +
                       "\nSource: \nStrackTrace: \nTargetSite: ");
}

void KTDebug::DumpException(const std::exception& ex) {
    engine::Log::error(TypeName(ex) + ": " + ex.what());
    engine::Log::warning("--------- Outer Exception Data ---------");
    WriteExceptionInfo(ex);
    try {
        // Does nothing when ex carries no nested exception. Only one level is unwrapped: whatever
        // is nested inside inner is not followed.
        std::rethrow_if_nested(ex);
    } catch (const std::exception& inner) {
        engine::Log::warning("--------- Inner Exception Data ---------");
        WriteExceptionInfo(inner);
    } catch (...) {
        engine::Log::warning("--------- Inner Exception Data ---------");
        engine::Log::error("Message: (not a std::exception)\nException Type: unknown\nSource: \nStrackTrace: \nTargetSite: ");
    }
}
