#pragma once
// Privacy consent through the phone's consent service. The first call of a launch creates the
// service object (the facade's own creation is never called), on a persistent object
// "KTConsentManagement".
#include <functional>

namespace PluginInterface {

enum class KTConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
enum class KTConsentDebugGeography { Disabled = 0, EEA = 1, NotEEA = 2 };

class KTConsentManagement {
public:
    static bool CanRequestAds();
    static bool ShouldShowConsentForm();
    static bool CanUpdateConsentStatus();
    static void ShowConsentForm();
    static void AddListenerOnConsentDismissed(std::function<void()> action);
    static void AddListenerOnConsentLoaded(std::function<void(KTConsentStatus)> action);
    // True from ShowConsentForm until the service says the form closed (set on its thread).
    static bool ConsentFormShowing();
    static void Reset();
};

}  // namespace PluginInterface
