#include "game/profile/NorvashRemoteConfig.h"

#include "engine/core/GameObject.h"
#include "game/PluginInterface/RemoteConfigValueSource.h"

namespace {
NorvashRemoteConfig* _instance = nullptr;
uint64_t instanceObjectId = 0;

// A stand-in for reads before the boot scene made the instance: same keys and defaults.
const NorvashRemoteConfig& keysAndDefaults() {
    static const NorvashRemoteConfig detached;
    return detached;
}

// The instance while its object lives. The pointer alone outlives the object (an engine
// reset destroys even persistent objects), so every read checks the object first.
NorvashRemoteConfig* live() {
    if (_instance == nullptr || engine::GameObject::fromId(instanceObjectId) == nullptr || _instance->isDestroyed())
        return nullptr;
    return _instance;
}
}  // namespace

NorvashRemoteConfig::NorvashRemoteConfig() {
    configKeys_[static_cast<int>(RemoteConfigType::KnownCharacter)] = "KnownCharacter";
}

NorvashRemoteConfig* NorvashRemoteConfig::Instance() {
    if (live() == nullptr) {
        engine::GameObject* object = engine::GameObject::create("RemoteConfigData");
        _instance = object->addComponent<NorvashRemoteConfig>();
        instanceObjectId = object->id();
        engine::GameObject::dontDestroyOnLoad(object);
    }
    return _instance;
}

NorvashRemoteConfig::DefaultsMap NorvashRemoteConfig::ConfigDefaults() const {
    DefaultsMap defaults;
    defaults[ConfigKeys().at(static_cast<int>(RemoteConfigType::KnownCharacter))] = false;
    return defaults;
}

bool NorvashRemoteConfig::EndOfLevelKnownCharacter() {
    const NorvashRemoteConfig* instance = live();
    const NorvashRemoteConfig& data = instance ? *instance : keysAndDefaults();
    return PluginInterface::RemoteConfigValueSource::Current()
        .GetValue(data, static_cast<int>(RemoteConfigType::KnownCharacter))
        .BooleanValue();
}

std::unique_ptr<engine::Component> NorvashRemoteConfig::clone() const {
    return std::make_unique<NorvashRemoteConfig>(*this);
}

void NorvashRemoteConfig::Reset() {
    _instance = nullptr;
    instanceObjectId = 0;
}
