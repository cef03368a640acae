/*
 * Holds the installed source as a bare pointer and falls back to a static offline one, so Current
 * can return a reference at any time.
 */
#include "game/PluginInterface/RemoteConfigValueSource.h"

#include "game/PluginInterface/OfflineRemoteConfig.h"

namespace PluginInterface {

namespace {
OfflineRemoteConfig offline;
RemoteConfigValueSource* installed = nullptr;
}  // namespace

RemoteConfigValueSource& RemoteConfigValueSource::Current() { return installed ? *installed : offline; }
// The source must stay alive while installed; clear it here or with Reset before destroying it.
void RemoteConfigValueSource::SetCurrent(RemoteConfigValueSource* source) { installed = source; }
void RemoteConfigValueSource::Reset() { installed = nullptr; }

}  // namespace PluginInterface
