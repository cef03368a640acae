#pragma once
// An example remote-configuration data class: how a game declares typed remote values and
// caches a parsed one until new values arrive. Nothing in the game creates or reads it.
#include <memory>
#include <vector>

#include "engine/core/Result.h"
#include "game/PluginInterface/KTRemoteConfigDataBase.h"

class KTRemoteConfigData : public PluginInterface::KTRemoteConfigDataBase {
public:
    enum class RemoteConfigType : int { ExampleConfigType1 = 0, ExampleConfigType2 = 1, ExampleConfigType3 = 2 };

    KTRemoteConfigData();

    // The one instance, on a persistent object "KTRemoteConfigData".
    static KTRemoteConfigData* Instance();

    const KeyMap& ConfigKeys() const override { return configKeys_; }
    DefaultsMap ConfigDefaults() const override;
    // New remote values are active: the array is parsed again on its next read.
    void ReloadData() override { loadedExampleArrayConfigValue = false; }

    static PluginInterface::RemoteConfigDataFile GetValue(RemoteConfigType type);
    static bool ExampleBoolValue();
    static int ExampleIntegerValue();  // the low 32 bits of the remote 64-bit value
    // "500,800,1600" -> {500, 800, 1600}; a piece that is no whole number is an error naming
    // it, and nothing is cached, so a corrected value is read next time.
    static engine::Result<std::vector<int>> ExampleArrayConfigValue();

    std::unique_ptr<engine::Component> clone() const override;
    static void Reset();

    static inline std::vector<int> _exampleArrayConfigValue;
    static inline bool loadedExampleArrayConfigValue = false;

private:
    KeyMap configKeys_;
};
