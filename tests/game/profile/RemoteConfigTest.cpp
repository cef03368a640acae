/*
 * Checks how config reads find their answer: the built-in defaults while no source is set, the
 * text of the source given to RemoteConfigValueSource::SetCurrent once there is one, and a parsed
 * copy in the case of the example array. The current source is one global pointer, so a test keeps
 * its source object alive for as long as it is installed. The config objects are engine objects
 * made by Instance(), and the static reads have to answer before they exist, while they live and
 * after an engine reset.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/PluginInterface/OfflineRemoteConfig.h"
#include "game/PluginInterface/RemoteConfigDataFile.h"
#include "tests/game/profile/ProfileTest.h"

using PluginInterface::RemoteConfigDataFile;
using PluginInterface::RemoteConfigValueSource;

namespace {

class RemoteConfigTest : public ProfileTest {};

// What the bridge does once it has fetched: answer by key.
class FetchedValues : public RemoteConfigValueSource {
public:
    std::string knownCharacter;
    // Turns the id into a key through the asking object's own map, so one source can serve several
    // config objects. The text is read at each call, which lets a test change knownCharacter
    // between reads without installing the source again. Another key gets an empty data file, not
    // the default.
    RemoteConfigDataFile GetValue(const PluginInterface::KTRemoteConfigDataBase& data, int id) override {
        if (data.ConfigKeys().at(id) == "KnownCharacter") return RemoteConfigDataFile::FromText(knownCharacter);
        return {};
    }
};

}  // namespace

TEST_F(RemoteConfigTest, InstanceIsOnePersistentObjectMadeOnFirstUse) {
    NorvashRemoteConfig* first = NorvashRemoteConfig::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(NorvashRemoteConfig::Instance(), first);
    EXPECT_EQ(first->gameObject().name(), "RemoteConfigData");

    // This object is the control: its disappearance shows that the load really cleared the scene,
    // so the config object's survival below means something.
    engine::GameObject::create("SceneOnly");
    engine::SceneManager::registerScene("main", [] {});
    ASSERT_TRUE(engine::SceneManager::loadScene("main").ok());
    ASSERT_EQ(engine::GameObject::find("SceneOnly"), nullptr) << "the scene did change";
    EXPECT_EQ(engine::GameObject::find("RemoteConfigData"), &first->gameObject()) << "survives a scene change";
    EXPECT_EQ(NorvashRemoteConfig::Instance(), first);

    // Destroyed at once, not at the end of a frame, so the next Instance() call already meets a
    // pointer whose object is gone.
    engine::GameObject::destroyImmediate(&first->gameObject());
    NorvashRemoteConfig* second = NorvashRemoteConfig::Instance();
    ASSERT_NE(second, nullptr);
    // Looks the object up by name instead of comparing the two pointers, because the new object
    // may get the address of the old one.
    EXPECT_NE(engine::GameObject::find("RemoteConfigData"), nullptr) << "remade after it was destroyed";
}

TEST_F(RemoteConfigTest, KeysAndDefaultsAndFixedValues) {
    NorvashRemoteConfig* config = NorvashRemoteConfig::Instance();
    // Compares addresses, not contents: two equal copies would fail here.
    EXPECT_EQ(&config->ConfigKeys(), &config->ConfigKeys()) << "the same map every time";
    ASSERT_EQ(config->ConfigKeys().size(), 1u);
    EXPECT_EQ(config->ConfigKeys().at(0), "KnownCharacter");

    auto defaults = config->ConfigDefaults();
    ASSERT_EQ(defaults.size(), 1u);
    EXPECT_EQ(defaults.at("KnownCharacter"), PluginInterface::RemoteConfigValue(false));
    // One edit overwrites a value and one adds a key. If the defaults were shared, the next call
    // would give true and a size of 2.
    defaults["KnownCharacter"] = true;
    defaults["Other"] = int64_t{4};
    EXPECT_EQ(config->ConfigDefaults().size(), 1u) << "a fresh map each call";
    EXPECT_EQ(config->ConfigDefaults().at("KnownCharacter"), PluginInterface::RemoteConfigValue(false));

    EXPECT_FLOAT_EQ(NorvashRemoteConfig::MinSpeed(), 0.4f);
    EXPECT_FLOAT_EQ(NorvashRemoteConfig::MaxSpeed(), 0.8f);
    EXPECT_FLOAT_EQ(NorvashRemoteConfig::TimeToMaxSpeed(), 120.0f);
    EXPECT_FLOAT_EQ(NorvashRemoteConfig::TimeBetweenInter(), 30.0f);
    EXPECT_EQ(NorvashRemoteConfig::FirstInterShown(), 1);
}

TEST_F(RemoteConfigTest, KnownCharacterReadsItsDefaultUntilTheBridgeAnswers) {
    EXPECT_FALSE(NorvashRemoteConfig::EndOfLevelKnownCharacter()) << "before the instance exists";
    NorvashRemoteConfig::Instance();
    EXPECT_FALSE(NorvashRemoteConfig::EndOfLevelKnownCharacter()) << "offline";

    FetchedValues fetched;
    RemoteConfigValueSource::SetCurrent(&fetched);
    // The first pair fixes the element type and the braced ones follow it. The word true, with or
    // without quotes, and 1 read as true. An empty text and words that merely start with a yes
    // read as false, without an error.
    for (const auto& [text, expected] : {std::pair{"true", true}, {"\"true\"", true}, {"1", true},
                                         {"false", false}, {"", false}, {"yes please", false}}) {
        fetched.knownCharacter = text;
        EXPECT_EQ(NorvashRemoteConfig::EndOfLevelKnownCharacter(), expected) << text;
    }
    // The source is a local of this test, so it is taken out before it goes out of scope and the
    // global pointer is left dangling.
    RemoteConfigValueSource::SetCurrent(nullptr);
    EXPECT_FALSE(NorvashRemoteConfig::EndOfLevelKnownCharacter()) << "back to the stand-in";
}

TEST_F(RemoteConfigTest, ValueFormsParseFromTheTextAndBadFormsReadZero) {
    // Each row holds one default and its reading as bool, integer, double and text. A form that
    // doesn't fit reads as false or zero instead of failing: 42 is no bool, 2.5 gives the integer
    // 0 rather than 2, and "500,800,1600" gives 0 rather than the 500 before its first comma.
    const struct {
        PluginInterface::RemoteConfigValue value;
        bool b;
        int64_t l;
        double d;
        const char* s;
    } defaults[] = {
        {false, false, 0, 0.0, "false"},
        {true, true, 0, 0.0, "true"},
        {int64_t{42}, false, 42, 42.0, "42"},
        {2.5, false, 0, 2.5, "2.5"},
        {std::string("500,800,1600"), false, 0, 0.0, "500,800,1600"},
        {std::string("\"q\""), false, 0, 0.0, "\"q\""},
    };
    for (const auto& c : defaults) {
        // Goes through FromDefault, which leaves the text as it is: the row with "q" in quotes
        // comes back with both quotes, unlike text that goes through FromText below.
        const RemoteConfigDataFile f = RemoteConfigDataFile::FromDefault(c.value);
        EXPECT_EQ(f.BooleanValue(), c.b) << c.s;
        EXPECT_EQ(f.LongValue(), c.l) << c.s;
        EXPECT_DOUBLE_EQ(f.DoubleValue(), c.d) << c.s;
        EXPECT_EQ(f.StringValue(), c.s);
    }
    // The four characters "12", quotes included, shrink to two before the number is parsed. With
    // the quotes left in, the integer would be a bad form and read 0.
    const RemoteConfigDataFile fetched = RemoteConfigDataFile::FromText("\"12\"");
    EXPECT_EQ(fetched.StringValue(), "12") << "fetched text loses its quotes";
    EXPECT_EQ(fetched.LongValue(), 12);
}

TEST_F(RemoteConfigTest, ExampleDataParsesItsArrayOnceUntilNewValuesArrive) {
    EXPECT_FALSE(KTRemoteConfigData::ExampleBoolValue());
    EXPECT_EQ(KTRemoteConfigData::ExampleIntegerValue(), 1);
    // This first read also fills the cache that the later expectations depend on. The result
    // carries either the array or an error text, so ok() is checked before it is dereferenced.
    auto array = KTRemoteConfigData::ExampleArrayConfigValue();
    ASSERT_TRUE(array.ok()) << array.error();
    EXPECT_EQ(*array, (std::vector<int>{500, 800, 1600}));

    // Overrides two ids, 2 for the array and 1 for the integer, and passes the rest on to the
    // defaults of the asking object. The array text is a member so that the test can swap it while
    // the source stays installed.
    class Remote : public RemoteConfigValueSource {
    public:
        std::string array = "1,2";
        RemoteConfigDataFile GetValue(const PluginInterface::KTRemoteConfigDataBase& data, int id) override {
            if (id == 2) return RemoteConfigDataFile::FromText(array);
            if (id == 1) return RemoteConfigDataFile::FromText("4294967297");  // 2^32 + 1
            return data.DefaultValue(id);
        }
    } remote;
    RemoteConfigValueSource::SetCurrent(&remote);
    EXPECT_EQ(KTRemoteConfigData::ExampleIntegerValue(), 1) << "the low 32 bits";
    // The source already answers "1,2" here, but the array parsed from the default is still held.
    // The integer just above has no such cache and goes to the source at once.
    EXPECT_EQ(*KTRemoteConfigData::ExampleArrayConfigValue(), (std::vector<int>{500, 800, 1600})) << "cached";
    // Drops the parsed array, so the next read asks the source again and gives 1 and 2.
    KTRemoteConfigData::Instance()->ReloadData();
    EXPECT_EQ(*KTRemoteConfigData::ExampleArrayConfigValue(), (std::vector<int>{1, 2}));

    remote.array = "7,x,9";
    KTRemoteConfigData::Instance()->ReloadData();
    auto bad = KTRemoteConfigData::ExampleArrayConfigValue();
    ASSERT_FALSE(bad.ok());
    // One bad element fails the whole array: 7 and 9 are not returned on their own. The message
    // has to quote both the element and the full text.
    EXPECT_NE(bad.error().find("\"x\" in \"7,x,9\""), std::string::npos) << bad.error();
    // There is no ReloadData between the failure and this read. If the failed result were kept,
    // the corrected text would not be seen.
    remote.array = "7,8";
    EXPECT_EQ(*KTRemoteConfigData::ExampleArrayConfigValue(), (std::vector<int>{7, 8})) << "a failure is not cached";
}

// The objects can go (an engine reset takes even persistent ones): a read afterwards answers
// with the keys and defaults instead of reading through the stale pointer.
TEST_F(RemoteConfigTest, ReadsAfterTheObjectsAreGoneStillAnswer) {
    FetchedValues fetched;
    fetched.knownCharacter = "true";
    RemoteConfigValueSource::SetCurrent(&fetched);
    // Both objects are made first so that the reset leaves stale pointers behind. Without these
    // two calls the test would cover just the case of an instance that was never made.
    NorvashRemoteConfig::Instance();
    KTRemoteConfigData::Instance();
    engine::Engine::reset();
    // The source outlives the reset, so the answer is the fetched true and not the default false:
    // losing the object doesn't cut the read off from the source.
    EXPECT_TRUE(NorvashRemoteConfig::EndOfLevelKnownCharacter());
    EXPECT_FALSE(KTRemoteConfigData::ExampleBoolValue());
    // The source is removed before the integer is read, so the 1 comes from the example's own
    // defaults, and the other key falls back from true to false.
    RemoteConfigValueSource::SetCurrent(nullptr);
    EXPECT_EQ(KTRemoteConfigData::ExampleIntegerValue(), 1);
    EXPECT_FALSE(NorvashRemoteConfig::EndOfLevelKnownCharacter());
}
