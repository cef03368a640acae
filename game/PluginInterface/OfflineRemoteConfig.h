#pragma once
// The stand-in remote configuration: every key reads its default, as the real service does
// before it is set up or without a network.
#include "game/PluginInterface/RemoteConfigValueSource.h"

namespace PluginInterface {

class OfflineRemoteConfig final : public RemoteConfigValueSource {
public:
    RemoteConfigDataFile GetValue(const KTRemoteConfigDataBase& data, int id) override;
};

}  // namespace PluginInterface
