#pragma once
// Where the game's remote-configuration data reads its remote values: the bridge's remote
// configuration part, once it exists. Until then, and whenever none is installed, the offline
// stand-in answers with the data's own defaults, which is what the service itself hands out
// before it is set up or without a network.
#include "game/PluginInterface/RemoteConfigDataFile.h"

namespace PluginInterface {

class KTRemoteConfigDataBase;

class RemoteConfigValueSource {
public:
    virtual ~RemoteConfigValueSource() = default;
    // The current value of key id of data.ConfigKeys().
    virtual RemoteConfigDataFile GetValue(const KTRemoteConfigDataBase& data, int id) = 0;

    // The installed source; never null (the offline stand-in when none is installed).
    static RemoteConfigValueSource& Current();
    // Installs source (not owned; nullptr returns to the stand-in).
    static void SetCurrent(RemoteConfigValueSource* source);
    static void Reset();
};

}  // namespace PluginInterface
