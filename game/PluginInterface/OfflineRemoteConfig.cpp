/*
 * Answers each request with the data's own default and keeps no state between calls.
 */
#include "game/PluginInterface/OfflineRemoteConfig.h"

#include "game/PluginInterface/KTRemoteConfigDataBase.h"

namespace PluginInterface {

RemoteConfigDataFile OfflineRemoteConfig::GetValue(const KTRemoteConfigDataBase& data, int id) {
    return data.DefaultValue(id);
}

}  // namespace PluginInterface
