#pragma once
// The game's remote-configuration data: the one remote key it reads ("KnownCharacter") and
// the run-speed and advert-pacing tunings, which are fixed numbers here. The boot scene
// creates it through Instance() and hands it to the remote-configuration bridge; everything
// else reads the static properties.
#include <cstdint>
#include <memory>

#include "game/PluginInterface/KTRemoteConfigDataBase.h"

class NorvashRemoteConfig : public PluginInterface::KTRemoteConfigDataBase {
public:
    enum class RemoteConfigType : int { KnownCharacter = 0 };

    NorvashRemoteConfig();

    // The one instance, on a persistent object "RemoteConfigData" made on first use (and
    // again if the old one was destroyed).
    static NorvashRemoteConfig* Instance();

    const KeyMap& ConfigKeys() const override { return configKeys_; }
    DefaultsMap ConfigDefaults() const override;
    void ReloadData() override {}

    // Run speed in track cells per timer unit, seconds, runs.
    static constexpr float MinSpeed() { return 0.4f; }
    static constexpr float MaxSpeed() { return 0.8f; }
    static constexpr float TimeToMaxSpeed() { return 120.0f; }
    static constexpr float TimeBetweenInter() { return 30.0f; }  // seconds between interstitials
    static constexpr int FirstInterShown() { return 1; }        // runs before the first one

    // The remote "KnownCharacter": its default (false) until the bridge has fetched values.
    static bool EndOfLevelKnownCharacter();

    std::unique_ptr<engine::Component> clone() const override;

    static void Reset();

private:
    KeyMap configKeys_;
};
