#pragma once
// The player's age as the plug-in layer keeps it: stored preferences only.
#include <functional>

namespace PluginInterface {

class AgeVerification {
public:
    static constexpr int AgeOfConsent = 13;

    static bool HasSelectedAge();
    static void SetHasSelectedAge(bool selected);
    static int SelectedAge();
    // Stores the age and tells the listeners, only when it differs from the current one.
    static void SetSelectedAge(int age);
    static bool IsUnderage() { return SelectedAge() < AgeOfConsent; }
    static void AddListenerAgeUpdated(std::function<void()> listener);
    static void Reset();
};

}  // namespace PluginInterface
