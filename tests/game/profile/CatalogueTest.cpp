/*
 * Checks the rider and board catalogues from their text to the player's profile: the shipped rows
 * and their pictures, the errors a bad document gives, the fallbacks for unknown ids or an absent
 * catalogue, and how rows are unlocked, selected and stored. Rows are read through static lists
 * that the fixture loads before each test, while ownership, advert counts and the selection live
 * in PlayerPrefs. That is why several tests write a pref by hand or relaunch and then ask the row
 * again.
 */
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/anim/Animation.h"
#include "engine/core/Resources.h"
#include "engine/render/Image.h"
#include "engine/ui/Sprite.h"
#include "game/foundation/KTUtility.h"
#include "game/profile/BubblesBikeToken.h"
#include "game/profile/BubblesToken.h"
#include "game/profile/CatalogueLoader.h"
#include "game/profile/CoreyBikeToken.h"
#include "game/profile/CoreyToken.h"
#include "game/profile/EricaBikeToken.h"
#include "game/profile/EricaToken.h"
#include "game/profile/PlayerDataKeys.h"
#include "game/profile/SantaToken.h"
#include "game/rider/RiderTemplateTypes.h"
#include "game/track/MainScene.h"
#include "tests/game/profile/ProfileTest.h"

using engine::PlayerPrefs;
using Ids = TrixelCharacterBikeIds;

namespace {

// Loads both catalogues on top of the profile fixture. A failed ASSERT here makes gtest skip the
// test body, so no test runs on rows that did not load.
class CatalogueTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        ASSERT_TRUE(CharacterData::Load().ok());
        ASSERT_TRUE(HoverboardData::Load().ok());
    }
    static const CharacterData::Data& row(Ids::Characters id) { return CharacterData::GetDataForID(id); }
};

// The field names for the id and the model in a rider document. The expected errors below quote
// them, so the two must change together.
constexpr CatalogueFormat kRiders{"characterId", "characterObject"};

// Wraps comma-separated rows in the version 1 envelope; an empty string gives an empty "rows"
// array, which the parser must refuse.
std::string doc(const std::string& rows) { return R"({"version": 1, "rows": [)" + rows + "]}"; }
// Builds one rider row named R plus its id, which is the name the expected errors quote: id -1
// gives "R-1". The key goes in unescaped, and extra has to begin with a comma because it lands
// straight after the last field.
std::string rider(int id, const std::string& key, int price = 100, const std::string& extra = "") {
    return R"({"name": "R)" + std::to_string(id) + R"(", "characterId": )" + std::to_string(id) +
           R"(, "unlockKey": ")" + key + R"(", "price": )" + std::to_string(price) +
           R"(, "saveType": "BasicScramble", "characterObject": "Riders/X")" + extra + "}";
}

}  // namespace

// Save types can never change once shipped: an owned row read with the other encoding would
// read as locked. New rows are added here as they ship.
TEST_F(CatalogueTest, ShippedCataloguesKeepTheirKeysAndSaveTypes) {
    constexpr auto S = CatalogueSaveType::BasicScramble;
    constexpr auto U = CatalogueSaveType::Unsecure;
    const std::map<std::string, CatalogueSaveType> frozen{
        {"RiderKit", S},   {"RiderJuno", S},  {"RiderDex", U},    {"RiderMara", S},   {"RiderOtto", S},
        {"RiderPip", S},   {"RiderRook", S},  {"RiderSol", S},    {"BoardPlank", S},  {"BoardComet", S},
        {"BoardRipple", U}, {"BoardVolt", S}, {"BoardNimbus", S}, {"BoardScout", S},  {"BoardEmber", S},
        {"BoardAurora", S},
    };
    std::set<std::string> seen;
    auto check = [&](const CatalogueRow& r) {
        // The ASSERT leaves this lambda for an unknown key, so at() on the next line cannot throw;
        // the loops below still go on to the next row.
        ASSERT_TRUE(frozen.contains(r.unlockKey)) << "new row " << r.unlockKey << ": add it to this table";
        EXPECT_EQ(r.saveType, frozen.at(r.unlockKey)) << r.unlockKey;
        EXPECT_TRUE(seen.insert(r.unlockKey).second) << "shared by a rider and a board: " << r.unlockKey;
        // A tamper-checked row also keeps a value under its flipped key, so that name must not be
        // the unlock key of this row or of one already seen.
        EXPECT_FALSE(seen.contains(KTUtility::ScrambleStringFlip(r.unlockKey)));
    };
    for (const auto& r : CharacterData::characterDataList) check(r);
    for (const auto& r : HoverboardData::dataList) check(r);
    // Each key was found in the frozen table, so equal sizes mean that no shipped row has been
    // dropped.
    EXPECT_EQ(seen.size(), frozen.size());

    // Every id the code and the screens name has its row (starting riders 0 and 1, the starting
    // board 5, the boards shown under the starting riders, the daily-reward rider 14 and board
    // 26), and rows know their typed ids and models.
    using C = Ids::Characters;
    using B = Ids::Hoverboards;
    for (C id : {C::Kit, C::Juno, C::Dex, C::Mara, C::Otto, C::Pip, C::Rook, C::Sol}) {
        const auto& r = CharacterData::GetDataForID(id);
        // An unknown id yields the first row and not an error, so comparing the id is what tells a
        // real row from that fallback.
        EXPECT_EQ(r.characterId, id);
        EXPECT_EQ(r.id, static_cast<int>(id));
        EXPECT_FALSE(r.characterObject.empty());
    }
    for (B id : {B::Plank, B::Comet, B::Ripple, B::Volt, B::Nimbus, B::Scout, B::Ember, B::Aurora}) {
        // Boards go through the same check: a missing board would come back as the first row, with
        // another boardId.
        const auto& r = HoverboardData::GetDataForId(id);
        EXPECT_EQ(r.boardId, id);
        EXPECT_FALSE(r.boardObject.empty());
    }
    EXPECT_EQ(CharacterData::characterDataList.size(), 8u);
    EXPECT_EQ(HoverboardData::dataList.size(), 8u);
    EXPECT_EQ(CharacterData::GetDataForID(C::Sol).id, 14);
    EXPECT_EQ(HoverboardData::GetDataForId(B::Aurora).id, 26);
}

// What the screens show of a row: each picture it names loads as a sprite and shows its own
// model (drawn: well covered, not blank, no two rows alike); each rider's model plays the
// select screen's two clips.
TEST_F(CatalogueTest, EveryPictureARowNamesLoadsAndEveryRiderHasItsSelectClips) {
    MainScene::RegisterTemplateTypes();
    RiderTemplateTypes::Register();
    std::set<size_t> seen;  // hashes of the pictures' pixels
    // The asserts in this lambda leave just the lambda, so one bad picture does not hide the next;
    // the trace names the row, field and path of the failure.
    auto picture = [&](const std::string& row, const char* field, const std::string& path) {
        SCOPED_TRACE(row + " " + field + " " + path);
        ASSERT_FALSE(path.empty());
        auto sprite = engine::ui::Sprite::load(path);
        ASSERT_TRUE(sprite) << sprite.error();
        // The sprite shows that the UI can load the picture; the PNG is then read again through
        // its resolved path to get at the pixels.
        auto file = engine::Resources::resolve(path, {".png"});
        ASSERT_TRUE(file) << file.error();
        auto image = engine::Image::loadPng(*file);
        ASSERT_TRUE(image) << image.error();
        EXPECT_EQ(image->width(), image->height());
        EXPECT_GE(image->width(), 128);
        size_t opaque = 0;
        // Pixels are four bytes with alpha last, hence the start at 3 and the step of 4. A 128 by
        // 128 picture has 16384 pixels, so at least 3277 of them need an alpha over 200.
        for (size_t i = 3; i < image->pixels().size(); i += 4) opaque += image->pixels()[i] > 200;
        const size_t all = size_t(image->width()) * size_t(image->height());
        EXPECT_GT(opaque, all / 5) << "the model fills the picture";
        const auto& px = image->pixels();
        const size_t hash = std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(px.data()), px.size()));
        // The set is shared by all the fields and both catalogues, so a row's rankSprite must
        // differ from its own charSprite as well as from other rows' pictures.
        EXPECT_TRUE(seen.insert(hash).second) << "the same picture as another row's";
    };
    for (const auto& row : CharacterData::characterDataList) {
        picture(row.name, "charSprite", row.charSprite);
        picture(row.name, "rankSprite", row.rankSprite);
        picture(row.name, "leaderboardSprite", row.leaderboardSprite);
        SCOPED_TRACE(row.characterObject);
        // These asserts stand in the test body, unlike those in picture: a rider whose model does
        // not load, or has no Animation, ends the test before the boards are reached.
        auto model = engine::Resources::tryLoadTemplate(row.characterObject);
        ASSERT_TRUE(model) << model.error();
        auto* anim = (*model)->getComponent<engine::Animation>();
        ASSERT_NE(anim, nullptr);
        EXPECT_NE(anim->state("Character_Select"), nullptr);
        EXPECT_NE(anim->state("Long_Idle_Loop"), nullptr);
    }
    for (const auto& row : HoverboardData::dataList) {
        picture(row.name, "charSprite", row.charSprite);
        picture(row.name, "rankSprite", row.rankSprite);
    }
}

TEST_F(CatalogueTest, BadCataloguesAreRejectedNamingTheRowAndField) {
    // Each case pairs a document with a piece of the error it must give. Most begin with a valid
    // free row 0, so that the fault in row 1 is the one reported; a case about row 0 itself has a
    // single row.
    const struct {
        const char* name;
        std::string text;
        const char* message;
    } cases[] = {
        {"not json", "{", "not valid JSON"},
        {"no version", R"({"rows": []})", "\"version\" must be 1"},
        {"empty", doc(""), "\"rows\" is empty"},
        {"first row not free", doc(rider(0, "A", 100)), "row 0 (\"R0\"): the first row"},
        {"duplicate id", doc(rider(0, "A", 0) + "," + rider(0, "B")), "row 1 (\"R0\"): \"characterId\" 0 is already used by row 0"},
        {"duplicate key", doc(rider(0, "A", 0) + "," + rider(1, "A")), "row 1 (\"R1\"): \"unlockKey\" \"A\" clashes with row 0"},
        {"key clashes with advert count", doc(rider(0, "A", 0) + "," + rider(1, "AVideo")), "clashes with row 0"},
        {"profile key", doc(rider(0, "Coins", 0)), "would share the profile's own key \"Coins\""},
        {"rank key", doc(rider(0, "A", 0) + "," + rider(1, "CurrentRank")),
         "row 1 (\"R1\"): \"unlockKey\" \"CurrentRank\" would share the profile's own key \"CurrentRank\""},
        {"token key", doc(rider(0, "SantaTokens", 0)), "row 0 (\"R0\"): \"unlockKey\" \"SantaTokens\" would share"},
        {"mission progress key", doc(rider(0, "A", 0) + "," + rider(1, "MissionProgress2")), "row 1 (\"R1\")"},
        {"daily word key", doc(rider(0, "CurrentWord", 0)), "would share the profile's own key \"CurrentWord\""},
        {"a rival's score key", doc(rider(0, "A", 0) + "," + rider(1, "LeaderboardItemKit")), "row 1 (\"R1\")"},
        {"missing model", doc(R"({"name": "Z", "characterId": 0, "unlockKey": "Z", "price": 0, "saveType": "Unsecure"})"),
         "row 0 (\"Z\"): field \"characterObject\" is missing"},
        {"bad save type", doc(R"({"name": "Z", "characterId": 0, "unlockKey": "Z", "price": 0, "saveType": "Secure", "characterObject": "M"})"),
         "field \"saveType\" is \"Secure\""},
        {"no save type", doc(R"({"name": "Z", "characterId": 0, "unlockKey": "Z", "price": 0, "characterObject": "M"})"),
         "row 0 (\"Z\"): field \"saveType\" must be"},
        {"negative id", doc(rider(0, "A", 0) + "," + rider(-1, "B")), "row 1 (\"R-1\"): field \"characterId\" is out of range"},
        {"first row costs gems", doc(rider(0, "A", -5)), "row 0 (\"R0\"): the first row"},
        {"price as text", doc(R"({"name": "Z", "characterId": 0, "unlockKey": "Z", "price": "0", "saveType": "Unsecure", "characterObject": "M"})"),
         "field \"price\" must be a whole number"},
        {"free video row", doc(rider(0, "A", 0) + "," + rider(1, "B", 0, R"(, "priceIsVideos": true)")),
         "must be 1 or more adverts"},
    };
    for (const auto& c : cases) {
        // The second argument names the source, and the loop expects it back in the error, so a
        // message leads to the document as well as to the row and field.
        auto rows = CatalogueLoader::Parse(c.text, "Profile/Test.json", kRiders);
        // This has to be an ASSERT: the lines below read error(), which means nothing for a
        // document that parsed.
        ASSERT_FALSE(rows.ok()) << c.name;
        EXPECT_NE(rows.error().find("Profile/Test.json"), std::string::npos) << c.name << ": " << rows.error();
        EXPECT_NE(rows.error().find(c.message), std::string::npos) << c.name << ": " << rows.error();
    }
}

TEST_F(CatalogueTest, AFailedLoadKeepsTheRowsThatWereThere) {
    const size_t before = CharacterData::characterDataList.size();
    // The document parses as JSON but has no rows, so the load has to fail before the old list is
    // replaced. Only the number of rows is compared, and the log must carry the source name
    // "broken".
    EXPECT_FALSE(CharacterData::LoadFromText(doc(""), "broken").ok());
    EXPECT_EQ(CharacterData::characterDataList.size(), before);
    EXPECT_TRUE(log_.contains("CharacterData: broken: \"rows\" is empty"));
}

TEST_F(CatalogueTest, AMissingCatalogueGivesALockedStandInAndOneError) {
    // Drops the rows that SetUp loaded, so the lookup below has to load the catalogue itself, from
    // a folder that has none.
    CharacterData::Reset();
    engine::Resources::setRoot(folder_);  // no catalogue there
    const auto& a = CharacterData::GetDataForID(3);
    const size_t errors = log_.count(engine::LogLevel::Error);
    EXPECT_TRUE(log_.contains("CharacterData: Resources: no resource 'Profile/CharacterData'"));
    const auto& b = CharacterData::GetDataForID(1);
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(a.freeRevives, 0);
    a.UnlockAndSelect();
    a.AddVideoProgress();
    EXPECT_EQ(PlayerData::CharacterSelected(), 0);
    EXPECT_EQ(log_.count(engine::LogLevel::Error), errors) << "logged once, not on every run";
    engine::Resources::reset();
}

TEST_F(CatalogueTest, UnknownIdGivesTheFirstRow) {
    EXPECT_EQ(CharacterData::GetDataForID(999).id, CharacterData::characterDataList.front().id);
    EXPECT_EQ(CharacterData::GetDataForID(-1).id, 0);
    EXPECT_EQ(HoverboardData::GetDataForId(77).id, 0);
}

TEST_F(CatalogueTest, AdvertPricedRowUnlocksAndIsSelectedOnItsLastAdvertAndTheProfileIsSaved) {
    const auto& dex = row(Ids::Characters::Dex);
    ASSERT_TRUE(dex.priceIsVideos);
    // With priceIsVideos set, the price is a number of adverts: two leave the row locked, and the
    // third both unlocks and selects it.
    ASSERT_EQ(dex.price, 3);
    dex.AddVideoProgress();
    dex.AddVideoProgress();
    EXPECT_FALSE(dex.IsUnlocked());
    EXPECT_EQ(dex.VideoProgress(), 2);
    EXPECT_EQ(PlayerData::CharacterSelected(), 0);
    dex.AddVideoProgress();
    EXPECT_TRUE(dex.IsUnlocked());
    EXPECT_TRUE(dex.IsEquipped());

    relaunch();  // nothing else saved: the selection itself must have flushed the profile
    EXPECT_EQ(PlayerData::CharacterSelected(), static_cast<int>(Ids::Characters::Dex));
    // Loading refills the list, so the dex reference from before the relaunch must not be used
    // from here on; the row is looked up again for each check.
    ASSERT_TRUE(CharacterData::Load().ok());
    EXPECT_TRUE(row(Ids::Characters::Dex).IsUnlocked());
    EXPECT_EQ(row(Ids::Characters::Dex).VideoProgress(), 3);
    row(Ids::Characters::Dex).AddVideoProgress();
    EXPECT_EQ(row(Ids::Characters::Dex).VideoProgress(), 4) << "adverts still count after the unlock";
}

TEST_F(CatalogueTest, ALockedRowCannotBeSelected) {
    const auto& mara = row(Ids::Characters::Mara);
    // Selecting a locked row does nothing: the selection stays at 0. UnlockAndSelect below is the
    // call that takes ownership first.
    mara.SetAsSelected();
    EXPECT_EQ(PlayerData::CharacterSelected(), 0);
    EXPECT_FALSE(mara.IsEquipped());
    // Even a free row is owned only once claimed (the first-play screen claims the rider).
    EXPECT_FALSE(row(Ids::Characters::Juno).IsUnlocked());
    EXPECT_TRUE(row(Ids::Characters::Kit).IsEquipped()) << "a fresh profile's selection is 0";

    mara.UnlockAndSelect();
    EXPECT_TRUE(mara.IsEquipped());
    EXPECT_FALSE(row(Ids::Characters::Kit).IsEquipped());

    // Boards follow the same rule but keep their selection apart, in BikeSelected, so choosing one
    // leaves the rider alone.
    const auto& comet = HoverboardData::GetDataForId(Ids::Hoverboards::Comet);
    comet.SetAsSelected();
    EXPECT_EQ(PlayerData::BikeSelected(), 0);
    comet.UnlockAndSelect();
    EXPECT_EQ(PlayerData::BikeSelected(), static_cast<int>(Ids::Hoverboards::Comet));
    EXPECT_TRUE(comet.IsEquipped());
}

TEST_F(CatalogueTest, OwnershipIsOnlyAStoredOneInTheRowsOwnEncoding) {
    const auto& juno = row(Ids::Characters::Juno);  // tamper-checked
    const auto& dex = row(Ids::Characters::Dex);    // plain
    // A plain row keeps its ownership as an int under its own key, and exactly 1 means owned; a
    // test for non-zero would wrongly accept 2.
    PlayerPrefs::setInt("RiderDex", 2);
    EXPECT_FALSE(dex.IsUnlocked()) << "2 is not owned";
    PlayerPrefs::setInt("RiderDex", 1);
    EXPECT_TRUE(dex.IsUnlocked());

    PlayerPrefs::setInt("RiderJuno", 1);  // a plain 1 is no proof for a tamper-checked row
    EXPECT_FALSE(juno.IsUnlocked());
    juno.Unlock();
    EXPECT_TRUE(juno.IsUnlocked());
    // Unlock stored a matching pair under the key and its flipped form. Changing one half breaks
    // the match, so the row reads as locked again.
    PlayerPrefs::setInt(KTUtility::ScrambleStringFlip("RiderJuno"), 2);
    EXPECT_FALSE(juno.IsUnlocked()) << "an edited pair reads as not owned";
}

// The keys a catalogue row must not take are the ones the missions and tokens really store.
TEST_F(CatalogueTest, ForbiddenKeysAreTheMissionsAndTokensOwnKeys) {
    // Looks the key up in NeighbourKeys, the list of names a catalogue must keep off. A key added
    // to a mission or token class has to be added there too, or the checks below fail.
    const auto forbidden = [](const std::string& key) {
        for (std::string_view k : PlayerDataKeys::NeighbourKeys)
            if (k == key) return true;
        return false;
    };
    MissionSet& set = MissionSet::GetMissionSet();
    for (const Mission* m : {&set.missionA, &set.missionB, &set.missionC})
        EXPECT_TRUE(forbidden(Mission::ProgressKey(m->index))) << Mission::ProgressKey(m->index);
    // The tokens are built just to ask for their key names, so the test compares the names they
    // really use and not copies typed in here.
    EricaToken erica;
    BubblesToken bubbles;
    CoreyToken corey;
    EricaBikeToken ericaBike;
    BubblesBikeToken bubblesBike;
    CoreyBikeToken coreyBike;
    SantaToken santa;
    // The list type is spelled out because these are pointers to different classes, from which a
    // braced list cannot deduce a common type.
    for (const Tokens* t : std::initializer_list<const Tokens*>{&erica, &bubbles, &corey, &ericaBike, &bubblesBike, &coreyBike, &santa}) {
        EXPECT_TRUE(forbidden(t->TokenAmount())) << t->TokenAmount();
        EXPECT_TRUE(forbidden(t->TokenCanReceive())) << t->TokenCanReceive();
    }
}
