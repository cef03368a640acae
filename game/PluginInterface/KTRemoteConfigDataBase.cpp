/*
 * Looks a default up in two steps, id to key name and key name to value; a miss at either gives an
 * empty, zero value.
 */
#include "game/PluginInterface/KTRemoteConfigDataBase.h"

namespace PluginInterface {

RemoteConfigDataFile KTRemoteConfigDataBase::DefaultValue(int id) const {
    const KeyMap& keys = ConfigKeys();
    const auto key = keys.find(id);
    if (key == keys.end()) return {};
    // Kept in a local because the map is returned by value and the iterator below points into it.
    const DefaultsMap defaults = ConfigDefaults();
    const auto value = defaults.find(key->second);
    if (value == defaults.end()) return {};
    return RemoteConfigDataFile::FromDefault(value->second);
}

}  // namespace PluginInterface
