#pragma once
// The simulated consent service. Whether consent is required comes from platform.json's
// "consent.required" (or the debug geography); the player's answer is kept in consent.json in
// the data folder, so the form is due once per install. Callbacks come on the service thread.
#include <memory>
#include <string>

namespace platform {

class ConsentCallbacks {
public:
    virtual ~ConsentCallbacks() = default;
    virtual void onConsentFormClosed() {}
    virtual void onConsentFormLoaded(int /*status*/) {}
    virtual void onConsentInfoUpdated(bool /*required*/) {}
};

class ConsentService {
public:
    // Status numbers as the service reports them.
    enum Status { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

    ConsentService(std::shared_ptr<ConsentCallbacks> callbacks, bool verbose);
    ~ConsentService();

    void setDebugSettings(int geography, const std::string& testDeviceId);  // 1 EEA, 2 not EEA
    // Asks for the consent information; the answer (and, when a form is due, the loaded form)
    // comes back after the service's delay.
    void create(bool underage, const std::string& appId);
    bool canRequestAds() const;
    bool shouldShowConsentForm() const;
    bool canUpdateConsentStatus() const;
    void showConsentForm();

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace platform
