#pragma once
// Base of a game's remote-configuration data: which remote keys the game reads (by key id)
// and what each is worth before a fetch has succeeded. The remote-configuration bridge reads
// these and calls ReloadData once new remote values are active.
#include <map>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "game/PluginInterface/RemoteConfigDataFile.h"

namespace PluginInterface {

class KTRemoteConfigDataBase : public engine::Component {
public:
    using KeyMap = std::map<int, std::string>;
    using DefaultsMap = std::map<std::string, RemoteConfigValue>;

    virtual const KeyMap& ConfigKeys() const = 0;
    // A fresh map on every call: callers may change what they get.
    virtual DefaultsMap ConfigDefaults() const = 0;
    virtual void ReloadData() = 0;

    // The base holds no values of its own.
    virtual std::optional<RemoteConfigDataFile> GetValue(int /*id*/) const { return std::nullopt; }

    // The default of key id as the service would hand it out before any fetch: empty when
    // the id has no key or the key no default.
    RemoteConfigDataFile DefaultValue(int id) const;
};

}  // namespace PluginInterface
