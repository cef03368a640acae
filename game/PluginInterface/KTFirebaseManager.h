#pragma once
// Analytics and remote configuration through the phone's analytics client. Create() starts
// the client's dependency check and returns at once; the rest of set-up follows on the main
// thread when the check answers.
#include "game/PluginInterface/KTFirebaseAnalytics.h"
#include "game/PluginInterface/KTFirebaseRemoteConfig.h"

namespace PluginInterface {

class KTRemoteConfigDataBase;

class KTFirebaseManager {
public:
    static void Create(KTRemoteConfigDataBase* data);
    // Exist from the first Create on (nullptr before).
    static KTFirebaseAnalytics* Analytics();
    static KTFirebaseRemoteConfig* RemoteConfig();
    static bool IsSetUp();
    static void Reset();
};

}  // namespace PluginInterface
