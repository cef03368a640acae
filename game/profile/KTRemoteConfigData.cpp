/*
 * Answers typed reads of three remote values through static methods. Each read goes through
 * GetValue, which hands the current value source either the live component or a detached copy
 * holding the same keys, so reading never creates the game object. Only Instance does that. The
 * parsed array is cached in static members shared by all copies, until ReloadData or Reset clears
 * the flag.
 */
#include "game/profile/KTRemoteConfigData.h"

#include <charconv>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "game/PluginInterface/RemoteConfigValueSource.h"

namespace {
KTRemoteConfigData* _instance = nullptr;
// Kept beside the pointer so that live() can ask the engine about the object without touching
// memory that may be gone.
uint64_t instanceObjectId = 0;

const KTRemoteConfigData& keysAndDefaults() {
    static const KTRemoteConfigData detached;
    return detached;
}

// The instance while its object lives. The pointer alone outlives the object (an engine
// reset destroys even persistent objects), so every read checks the object first.
KTRemoteConfigData* live() {
    // The order matters: the id lookup must succeed before _instance is dereferenced for
    // isDestroyed.
    if (_instance == nullptr || engine::GameObject::fromId(instanceObjectId) == nullptr || _instance->isDestroyed())
        return nullptr;
    return _instance;
}
}  // namespace

KTRemoteConfigData::KTRemoteConfigData() {
    configKeys_[0] = "example_configKey_1";
    configKeys_[1] = "example_configKey_2";
    configKeys_[2] = "example_configKey_3";
}

KTRemoteConfigData* KTRemoteConfigData::Instance() {
    // Also true after an engine reset destroyed the old object, in which case a new one replaces
    // it.
    if (live() == nullptr) {
        engine::GameObject* object = engine::GameObject::create("KTRemoteConfigData");
        _instance = object->addComponent<KTRemoteConfigData>();
        instanceObjectId = object->id();
        engine::GameObject::dontDestroyOnLoad(object);
    }
    return _instance;
}

KTRemoteConfigData::DefaultsMap KTRemoteConfigData::ConfigDefaults() const {
    DefaultsMap defaults;
    defaults[configKeys_.at(0)] = false;
    defaults[configKeys_.at(1)] = int64_t{1};
    defaults[configKeys_.at(2)] = std::string("500,800,1600");
    return defaults;
}

PluginInterface::RemoteConfigDataFile KTRemoteConfigData::GetValue(RemoteConfigType type) {
    const KTRemoteConfigData* instance = live();
    const KTRemoteConfigData& data = instance ? *instance : keysAndDefaults();
    // The enum's number doubles as the index of the key: ExampleConfigType1 is 0 and belongs to
    // configKeys_[0].
    return PluginInterface::RemoteConfigValueSource::Current().GetValue(data, static_cast<int>(type));
}

bool KTRemoteConfigData::ExampleBoolValue() { return GetValue(RemoteConfigType::ExampleConfigType1).BooleanValue(); }

int KTRemoteConfigData::ExampleIntegerValue() {
    const int64_t value = GetValue(RemoteConfigType::ExampleConfigType2).LongValue();
    // Going through unsigned types keeps just the low bits: 4294967297 becomes 1, and 4294967295
    // becomes -1.
    return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

engine::Result<std::vector<int>> KTRemoteConfigData::ExampleArrayConfigValue() {
    if (loadedExampleArrayConfigValue) return _exampleArrayConfigValue;
    const std::string text = GetValue(RemoteConfigType::ExampleConfigType3).StringValue();
    std::vector<int> values;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        const std::string_view piece =
            std::string_view(text).substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        int value = 0;
        const auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // All three tests are needed: a blank piece as in "500,,800", a number too large for int,
        // and trailing characters as in "80x". A space after a comma fails too, since from_chars
        // skips no whitespace.
        if (piece.empty() || ec != std::errc() || ptr != piece.data() + piece.size()) {
            return engine::Result<std::vector<int>>::failure("KTRemoteConfigData: \"" + std::string(piece) +
                                                             "\" in \"" + text + "\" is not a whole number");
        }
        values.push_back(value);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // Reached only when every piece parsed, so a half-read list never enters the cache.
    _exampleArrayConfigValue = std::move(values);
    loadedExampleArrayConfigValue = true;
    return _exampleArrayConfigValue;
}

std::unique_ptr<engine::Component> KTRemoteConfigData::clone() const {
    return std::make_unique<KTRemoteConfigData>(*this);
}

// Forgets the instance without destroying its object; the next Instance call creates another one.
void KTRemoteConfigData::Reset() {
    _instance = nullptr;
    instanceObjectId = 0;
    _exampleArrayConfigValue.clear();
    loadedExampleArrayConfigValue = false;
}
