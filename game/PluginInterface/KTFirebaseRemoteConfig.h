#pragma once
// The remote-configuration part of the analytics bridge. Once installed it answers every
// remote value the game reads: the data's defaults before set-up, then the client's current
// value (the activated remote one, else the default handed to the client).
#include <atomic>

#include "game/PluginInterface/RemoteConfigValueSource.h"

namespace PluginInterface {

class KTRemoteConfigDataBase;

class KTFirebaseRemoteConfig final : public RemoteConfigValueSource {
public:
    explicit KTFirebaseRemoteConfig(KTRemoteConfigDataBase* data) : data_(data) {}

    bool HasFetched() const { return hasFetched_; }
    RemoteConfigDataFile GetValue(int id) const;
    RemoteConfigDataFile GetValue(const KTRemoteConfigDataBase& data, int id) override;

    // Set-up completed: hand the defaults over and fetch.
    void OnSetUp();
    void ForgetData() { data_ = nullptr; }

private:
    KTRemoteConfigDataBase* data_;
    std::atomic<bool> hasFetched_{false};
    bool setUp_ = false;
};

}  // namespace PluginInterface
