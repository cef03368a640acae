/*
 * Keeps the player's profile in PlayerPrefs and puts typed getters and setters in front of it.
 * Most accessors go through the ReadKey and Write helpers, which pick the storage form from the
 * key's encoding. Balances, selections, the tutorial flag and the first-use flags also have copies
 * in one ProfileState, filled on first use and updated by the setters along with the store.
 * Setters change the store in memory; only SaveAll asks for a write to disk, and some setters call
 * it themselves while the others leave it to the caller.
 */
#include "game/profile/PlayerData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <utility>

#include "BuildInfo.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/foundation/KTMsgBox.h"
#include "game/foundation/KTUtility.h"
#include "game/profile/Achievements.h"
#include "game/profile/Mission.h"

using engine::PlayerPrefs;
using K = PlayerDataKeys;

namespace {

// Everything held in memory beside the store. The default values are the state before first use,
// which is why Reset can simply assign a fresh object.
struct ProfileState {
    bool initialised = false;
    bool tellsPlayerOfFailedSaves = false;
    bool toldSavesFail = false;

    // Zero is a valid balance and false a valid tutorial state, so these need a separate loaded
    // flag; the selections below use -1 for the same purpose.
    bool loadedCoins = false;
    int coins = 0;
    bool loadedGems = false;
    int gems = 0;
    bool loadedTutorial = false;
    bool compTut = false;
    int characterSelected = -1;  // -1: not read yet
    int bikeSelected = -1;
    int gliderSelected = -1;

    // Copies of the stored first-use flags and their two counters, read once by EnsureInitialised.
    // MarkUsed consults them to decide whether a kind has already been counted.
    bool localHelmet = false;
    bool localSuperBoost = false;
    bool localDeathRocket = false;
    int localNumDiffConsumablesUsed = 0;
    bool localMagnet = false;
    bool localMult = false;
    bool localJetpack = false;
    int localNumDiffPowerupsUsed = 0;

    PlayerData::CallbackId nextCallbackId = 1;
    std::vector<std::pair<PlayerData::CallbackId, PlayerData::CurrencyCallback>> currencyUpdated;
};

// The object is built on the first call, so it exists even if another file's static initialiser
// gets here early. Reset assigns into this same object, so references to it stay valid.
ProfileState& state() {
    static ProfileState s;
    return s;
}

// The is_transparent tag here, together with std::equal_to<> in the map, lets find() take a
// string_view directly. Without both, each lookup would have to build a std::string first.
struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

// Tamper-checked values are read every frame (the rank multiplier, the mute flags): scramble
// each key once, so a read in play allocates nothing.
const std::string& scrambled(std::string_view key) {
    // Entries are never erased, and an unordered_map keeps references to its elements valid when
    // it rehashes, so the returned reference lasts for the rest of the run. Reset does not touch
    // this cache, as a key's scrambled form does not depend on the profile.
    static std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>> cache;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    return cache.emplace(std::string(key), KTUtility::ScrambleStringFlip(key)).first->second;
}

}  // namespace

// --- tamper-checked values ---

int PlayerData::GetIntSecure(std::string_view key, int defaultValue) {
    // The number sits under the scrambled key and its check string under the plain key. After
    // storing 250, the check is the scrambled text of "250"; if the number alone became 999, the
    // scrambled text of "999" would be compared with it, and on a mismatch the caller gets
    // defaultValue.
    const int value = PlayerPrefs::getInt(scrambled(key), 0);
    const std::string check = PlayerPrefs::getString(key, "");
    if (KTUtility::ScrambleStringFlip(std::to_string(value)) == check) return value;
    return defaultValue;
}

void PlayerData::SetIntSecure(std::string_view key, int num) {
    // Both halves change in memory only; the store writes them to disk together, so a crash
    // between these two lines leaves the last saved, consistent pair on disk.
    PlayerPrefs::setInt(scrambled(key), num);
    // The check must be built from the same decimal text that GetIntSecure rebuilds. Changing the
    // format on one side alone would make existing values read as their defaults.
    PlayerPrefs::setString(key, KTUtility::ScrambleStringFlip(std::to_string(num)));
}

// Unlike the secure int, a bool has no check string; just its key is scrambled. The default
// applies only when the key is absent: a stored 1 is true, and any other stored number is false
// whatever defaultVal says.
bool PlayerData::GetBoolSecure(std::string_view key, bool defaultVal) {
    const std::string& k = scrambled(key);
    if (!PlayerPrefs::hasKey(k)) return defaultVal;
    return PlayerPrefs::getInt(k, 0) == 1;
}

void PlayerData::SetBoolSecure(std::string_view key, bool flag) {
    PlayerPrefs::setInt(scrambled(key), flag ? 1 : 0);
}

// The status goes back to the caller in both cases, and a failure is logged each time. A
// successful save clears toldSavesFail, so a later run of failures can show the box once more.
engine::Status PlayerData::SaveAll() {
    engine::Status status = PlayerPrefs::save();
    ProfileState& s = state();
    if (status) {
        s.toldSavesFail = false;
        return status;
    }
    engine::Log::error("PlayerData: SaveAll failed, the profile is not on disk: " + status.error());
    // Once, while saves keep failing: a box at every save would bury the game, and each
    // later save still tries. A box asked for before the game scene has one would be lost.
    if (s.tellsPlayerOfFailedSaves && !s.toldSavesFail && KTMsgBox::instance) {
        // Set only when the box is really shown. If failures begin before KTMsgBox::instance
        // exists, the flag stays false and a later failed save can still tell the player.
        s.toldSavesFail = true;
        KTMsgBox::Show(kSavesFailTitle, kSavesFailText);
    }
    return status;
}

void PlayerData::SetTellsPlayerOfFailedSaves(bool tells) { state().tellsPlayerOfFailedSaves = tells; }

// --- generic readers over the key table ---

double PlayerData::ReadKey(const ProfileKey& key) {
    switch (key.encoding) {
        case ProfileEncoding::PlainInt:
            return PlayerPrefs::getInt(key.key, static_cast<int>(key.defaultValue));
        case ProfileEncoding::PlainFloat:
            return PlayerPrefs::getFloat(key.key, static_cast<float>(key.defaultValue));
        case ProfileEncoding::IntFlag:
            // The key's defaultValue is not used for this encoding: a missing flag reads as false,
            // and so does any stored number other than 1.
            return PlayerPrefs::getInt(key.key, 0) == 1 ? 1.0 : 0.0;
        case ProfileEncoding::SecureInt:
            return GetIntSecure(key.key, static_cast<int>(key.defaultValue));
        case ProfileEncoding::SecureBool:
            return GetBoolSecure(key.key, key.defaultValue != 0) ? 1.0 : 0.0;
    }
    // Reached only if encoding holds a value outside the cases above.
    return key.defaultValue;
}

int PlayerData::ReadInt(const ProfileKey& key) { return static_cast<int>(ReadKey(key)); }

// For int keys. A SecureBool key passed here would be written under its plain name, where
// GetBoolSecure does not look; flags go through WriteFlag.
void PlayerData::WriteInt(const ProfileKey& key, int value) {
    if (key.encoding == ProfileEncoding::SecureInt) {
        SetIntSecure(key.key, value);
    } else {
        PlayerPrefs::setInt(key.key, value);
    }
}

bool PlayerData::ReadFlag(const ProfileKey& key) { return ReadKey(key) != 0; }

void PlayerData::WriteFlagAndSave(const ProfileKey& key, bool value) {
    // Every glide's end sets its flags again: one already stored as asked is not written
    // to disk again in the middle of the run.
    const std::string_view stored = key.encoding == ProfileEncoding::SecureBool ? scrambled(key.key) : key.key;
    // The hasKey test has to come with the comparison. A missing flag can already read as false,
    // so comparing values alone would skip the first write of false and leave the key absent.
    if (PlayerPrefs::hasKey(stored) && ReadFlag(key) == value) return;
    WriteFlag(key, value);
    SaveAll();
}

void PlayerData::WriteFlag(const ProfileKey& key, bool value) {
    if (key.encoding == ProfileEncoding::SecureBool) {
        SetBoolSecure(key.key, value);
    } else {
        PlayerPrefs::setInt(key.key, value ? 1 : 0);
    }
}

float PlayerData::ReadFloat(const ProfileKey& key) { return static_cast<float>(ReadKey(key)); }

void PlayerData::WriteFloat(const ProfileKey& key, float value) { PlayerPrefs::setFloat(key.key, value); }

// --- first use ---

void PlayerData::EnsureInitialised() {
    ProfileState& s = state();
    if (s.initialised) return;
    // From here on the copies are not read from the store again until Reset, so later changes to
    // these keys must go through the setters to keep both in step.
    s.initialised = true;
    s.localHelmet = ReadFlag(K::HelmetUsed);
    s.localSuperBoost = ReadFlag(K::SuperBoostUsed);
    s.localDeathRocket = ReadFlag(K::DeathRocketUsed);
    s.localNumDiffConsumablesUsed = ReadInt(K::NumDiffConsumablesUsed);
    s.localMagnet = ReadFlag(K::PickedUpMagnet);
    s.localMult = ReadFlag(K::PickedUpScoreMultiplier);
    s.localJetpack = ReadFlag(K::PickedUpJetpack);
    s.localNumDiffPowerupsUsed = ReadInt(K::NumDiffPowerupsUsed);
    s.characterSelected = -1;
    s.bikeSelected = -1;
    s.gliderSelected = -1;
}

// Forgets the copies but leaves the store alone, so the next reads load from it again. It also
// drops all currency listeners and restarts their ids at 1, so an id obtained before a Reset must
// not be used after it: it may then belong to another listener.
void PlayerData::Reset() { state() = ProfileState{}; }

// --- currency event ---

PlayerData::CallbackId PlayerData::AddCurrencyUpdated(CurrencyCallback callback) {
    ProfileState& s = state();
    const CallbackId id = s.nextCallbackId++;
    s.currencyUpdated.emplace_back(id, std::move(callback));
    return id;
}

// An id that is not in the list, for example one already removed, changes nothing.
void PlayerData::RemoveCurrencyUpdated(CallbackId id) {
    auto& list = state().currencyUpdated;
    std::erase_if(list, [id](const auto& entry) { return entry.first == id; });
}

void PlayerData::RaiseCurrencyUpdated() {
    // A listener may subscribe or unsubscribe while being told; walk a copy so nobody is
    // skipped or called on a dead entry.
    const auto listeners = state().currencyUpdated;
    // Changes to the list take effect from the next round: a listener added during this one is not
    // called yet, and one removed during it is still called if its turn has not come. What a
    // callback captures must therefore outlive the round.
    for (const auto& entry : listeners) {
        if (entry.second) entry.second();
    }
}

// --- currencies and counters ---

int PlayerData::Coins() {
    EnsureInitialised();
    ProfileState& s = state();
    if (!s.loadedCoins) {
        // A balance below zero is nothing the game ever writes (an older build's wrap-around,
        // a hand-edited file): it reads as an empty purse, not a debt.
        s.coins = std::max(0, ReadInt(K::Coins));
        s.loadedCoins = true;
    }
    return s.coins;
}

// Setting the same balance again reports no progress but still writes and raises the event.
void PlayerData::SetCoins(int value) {
    // The spend/gain reports compare with the balance held before: read it from the store
    // first, or a write before any read would compare with 0 and report a false gain.
    const int old = Coins();
    if (value < old) {
        // Subtracting in 64 bits keeps the difference from overflowing int when value is far below
        // zero. Going from 500 to 320 reports 180 as spent.
        const float spent = static_cast<float>(static_cast<int64_t>(old) - value);
        Mission::AddProgressToMissions(Mission::Type::SpendCoins, spent);
        Achievements::AddProgressToAchievements(AchievementType::SpendCoins, spent);
    } else if (value > 9000 && value > old) {
        // Reports the whole balance, not the gain: moving from 8900 to 9100 reports 9100. A
        // balance of exactly 9000 is not reported, and neither is one that did not rise.
        Achievements::AddProgressToAchievements(AchievementType::HaveCoins, static_cast<float>(value));
    }
    // The copy and the store both change before the event, so a listener that calls Coins() sees
    // the new balance.
    state().coins = value;
    WriteInt(K::Coins, value);
    RaiseCurrencyUpdated();
}

int PlayerData::Gems() {
    EnsureInitialised();
    ProfileState& s = state();
    if (!s.loadedGems) {
        // Only the copy is clamped; the stored number stays as it was until SetGems writes it.
        s.gems = std::max(0, ReadInt(K::Gems));  // as the coins: no debt
        s.loadedGems = true;
    }
    return s.gems;
}

void PlayerData::SetGems(int value) {
    EnsureInitialised();
    ProfileState& s = state();
    s.gems = value;
    // Marks the copy as current, so a write before any read is not replaced by a load from the
    // store. The old balance is not needed, as gems feed no progress reports here.
    s.loadedGems = true;
    WriteInt(K::Gems, value);
    RaiseCurrencyUpdated();
}

int PlayerData::NumTimesPlayed() { return ReadInt(K::NumTimesPlayed); }
void PlayerData::SetNumTimesPlayed(int value) {
    WriteInt(K::NumTimesPlayed, value);
    SaveAll();
}
int PlayerData::SavedNumberOfRuns() { return ReadInt(K::SavedNumberOfRuns); }
void PlayerData::SetSavedNumberOfRuns(int value) { WriteInt(K::SavedNumberOfRuns, value); }
int PlayerData::RunsDone() { return ReadInt(K::RunsDone); }
void PlayerData::SetRunsDone(int value) { WriteInt(K::RunsDone, value); }

// The build's version is part of the key, so each version has its own entry and starts again from
// the default. Since the name is put together at run time, the two accessors below go to
// PlayerPrefs directly instead of through the key table.
std::string PlayerData::MonthlyPopupKey() {
    return std::string(K::ShownMonthlyPopup.key) + build_info::kVersion;
}
int PlayerData::ShownMonthlyPopup() {
    return PlayerPrefs::getInt(MonthlyPopupKey(), static_cast<int>(K::ShownMonthlyPopup.defaultValue));
}
void PlayerData::SetShownMonthlyPopup(int value) { PlayerPrefs::setInt(MonthlyPopupKey(), value); }

// --- options ---

float PlayerData::Sensitivity() { return ReadFloat(K::Sensitivity); }
void PlayerData::SetSensitivity(float value) { WriteFloat(K::Sensitivity, value); }
float PlayerData::Sound() { return ReadFloat(K::Sound); }
void PlayerData::SetSound(float value) { WriteFloat(K::Sound, value); }
float PlayerData::Music() { return ReadFloat(K::Music); }
void PlayerData::SetMusic(float value) { WriteFloat(K::Music, value); }

// --- records ---

int PlayerData::FurthestDistance() { return ReadInt(K::FurthestDistance); }
// The record setters store what they are given without comparing it with the old record; the
// caller decides whether it was beaten.
void PlayerData::SetFurthestDistance(int value) { WriteInt(K::FurthestDistance, value); }
int PlayerData::MostCoins() { return ReadInt(K::MostCoins); }
void PlayerData::SetMostCoins(int value) { WriteInt(K::MostCoins, value); }
int PlayerData::TotalDistance() { return ReadInt(K::TotalDistance); }
void PlayerData::SetTotalDistance(int value) { WriteInt(K::TotalDistance, value); }
int PlayerData::TotalCoins() { return ReadInt(K::TotalCoins); }
void PlayerData::SetTotalCoins(int value) { WriteInt(K::TotalCoins, value); }

// A float holds every whole number only up to 16777216, so a larger stored score may be rounded:
// 16777217 comes back as 16777216.
float PlayerData::BestScore() { return static_cast<float>(ReadInt(K::BestScore)); }
void PlayerData::SetBestScore(float value) {
    // A float past the int range (or NaN) has no defined truncation; pin it instead of
    // storing garbage as the player's best.
    int stored = 0;
    // NaN has to be tested first: it fails both range comparisons below and would reach the cast.
    if (std::isnan(value)) {
        // Ordinary scores lose their fraction, so 1234.9 is stored as 1234, while NaN becomes 0.
        stored = 0;
    } else if (value >= static_cast<float>(std::numeric_limits<int>::max())) {
        // The int maximum, 2147483647, becomes 2147483648 as a float, so >= catches the first
        // float that no longer fits. The next float below it, 2147483520, still converts normally.
        stored = std::numeric_limits<int>::max();
    } else if (value <= static_cast<float>(std::numeric_limits<int>::min())) {
        stored = std::numeric_limits<int>::min();
    } else {
        stored = static_cast<int>(value);
    }
    WriteInt(K::BestScore, stored);
}

// --- upgrades and stocks ---

namespace {
// Levels index the price and duration ladders, so an edited save must not read past them.
int clampedLevel(const ProfileKey& key, int stored) {
    // Levels run from 0 to 7 inclusive. A stored -3 is used as 0 and a stored 12 as 7; raising
    // this limit requires ladders that reach as far.
    constexpr int kTopLevel = 7;
    if (stored >= 0 && stored <= kTopLevel) return stored;
    const int level = stored < 0 ? 0 : kTopLevel;
    // The store is not corrected, so the warning repeats at each read until a setter writes a
    // level in range.
    engine::Log::warning("PlayerData: stored level " + std::string(key.key) + " = " + std::to_string(stored) +
                         " is outside 0.." + std::to_string(kTopLevel) + "; using " + std::to_string(level));
    return level;
}
}  // namespace

int PlayerData::Magnet() { return clampedLevel(K::Magnet, ReadInt(K::Magnet)); }
void PlayerData::SetMagnet(int value) { WriteInt(K::Magnet, value); }
int PlayerData::Glider() { return clampedLevel(K::Glider, ReadInt(K::Glider)); }
void PlayerData::SetGlider(int value) { WriteInt(K::Glider, value); }
int PlayerData::DoubleJump() { return clampedLevel(K::DoubleJump, ReadInt(K::DoubleJump)); }
void PlayerData::SetDoubleJump(int value) { WriteInt(K::DoubleJump, value); }
int PlayerData::ScoreDoubler() { return clampedLevel(K::ScoreDoubler, ReadInt(K::ScoreDoubler)); }
void PlayerData::SetScoreDoubler(int value) { WriteInt(K::ScoreDoubler, value); }

// The three stocks are counts rather than ladder indices, so they are returned without clamping.
int PlayerData::Helmet() { return ReadInt(K::Helmet); }
void PlayerData::SetHelmet(int value) { WriteInt(K::Helmet, value); }
int PlayerData::DeathRocket() { return ReadInt(K::DeathRocket); }
void PlayerData::SetDeathRocket(int value) { WriteInt(K::DeathRocket, value); }
int PlayerData::SuperBoost() { return ReadInt(K::SuperBoost); }
void PlayerData::SetSuperBoost(int value) { WriteInt(K::SuperBoost, value); }

// --- selections ---

namespace {
int cachedSelection(int& cache, const ProfileKey& key) {
    // -1 means not read yet. If -1 itself were stored, every call would read the store again and
    // return the same answer.
    if (cache == -1) cache = PlayerPrefs::getInt(key.key, static_cast<int>(key.defaultValue));
    return cache;
}
}  // namespace

int PlayerData::CharacterSelected() {
    EnsureInitialised();
    return cachedSelection(state().characterSelected, K::CharacterSelected);
}
void PlayerData::SetCharacterSelected(int id) {
    // Must run before the copy is set, because the first initialisation puts all three selections
    // back to -1.
    EnsureInitialised();
    state().characterSelected = id;
    WriteInt(K::CharacterSelected, id);
}
int PlayerData::BikeSelected() {
    EnsureInitialised();
    return cachedSelection(state().bikeSelected, K::BikeSelected);
}
void PlayerData::SetBikeSelected(int id) {
    EnsureInitialised();
    state().bikeSelected = id;
    WriteInt(K::BikeSelected, id);
}
int PlayerData::GliderSelected() {
    EnsureInitialised();
    return cachedSelection(state().gliderSelected, K::GliderSelected);
}
void PlayerData::SetGliderSelected(int id) {
    EnsureInitialised();
    state().gliderSelected = id;
    WriteInt(K::GliderSelected, id);
}

// --- flags ---

bool PlayerData::CompletedTutorial() {
    // Has its own loaded flag and so does not need EnsureInitialised.
    ProfileState& s = state();
    if (!s.loadedTutorial) {
        s.compTut = ReadFlag(K::CompletedTutorial);
        s.loadedTutorial = true;
    }
    return s.compTut;
}
void PlayerData::SetCompletedTutorial(bool value) {
    ProfileState& s = state();
    s.compTut = value;
    s.loadedTutorial = true;
    WriteFlag(K::CompletedTutorial, value);
}

bool PlayerData::PlayedBefore() { return ReadFlag(K::PlayedBefore); }
void PlayerData::SetPlayedBefore(bool value) {
    WriteFlag(K::PlayedBefore, value);
    SaveAll();
}
bool PlayerData::Revived() { return ReadFlag(K::Revived); }
void PlayerData::SetRevived(bool value) { WriteFlag(K::Revived, value); }
bool PlayerData::BeenOnHill() { return ReadFlag(K::BeenOnHill); }
// Goes through WriteFlagAndSave, so repeating the stored value costs no disk write, whereas
// SetPlayedBefore saves on every call.
void PlayerData::SetBeenOnHill(bool value) { WriteFlagAndSave(K::BeenOnHill, value); }
bool PlayerData::Glided() { return ReadFlag(K::Glided); }
void PlayerData::SetGlided(bool value) { WriteFlagAndSave(K::Glided, value); }

// Records the first use of one kind and raises the matching counter. With two kinds counted, a
// first helmet makes it three, and further helmets return at the first test. Passing false does
// nothing, so a flag cannot be cleared this way. Nothing is saved to disk here.
void PlayerData::MarkUsed(const ProfileKey& flag, bool& launchCopy, bool value, bool countsConsumables) {
    // Each kind counts once in the profile's life: the launch copy starts from the stored
    // flag, so a relaunch does not count a kind again.
    if (!value || launchCopy) return;
    if (countsConsumables) {
        SetNumDiffConsumablesUsed(NumDiffConsumablesUsed() + 1);
    } else {
        SetNumDiffPowerupsUsed(NumDiffPowerupsUsed() + 1);
    }
    // launchCopy refers to a field of ProfileState, so this assignment is what stops the next call
    // from counting again.
    launchCopy = true;
    WriteFlag(flag, true);
}

bool PlayerData::HelmetUsed() { return ReadFlag(K::HelmetUsed); }
void PlayerData::SetHelmetUsed(bool value) {
    // The copy must be loaded from the stored flag before MarkUsed looks at it; otherwise it would
    // still be false and a kind used in an earlier launch would be counted twice. The other five
    // setters of this group rely on the same order.
    EnsureInitialised();
    MarkUsed(K::HelmetUsed, state().localHelmet, value, true);
}
bool PlayerData::SuperBoostUsed() { return ReadFlag(K::SuperBoostUsed); }
void PlayerData::SetSuperBoostUsed(bool value) {
    EnsureInitialised();
    MarkUsed(K::SuperBoostUsed, state().localSuperBoost, value, true);
}
bool PlayerData::DeathRocketUsed() { return ReadFlag(K::DeathRocketUsed); }
void PlayerData::SetDeathRocketUsed(bool value) {
    EnsureInitialised();
    MarkUsed(K::DeathRocketUsed, state().localDeathRocket, value, true);
}
bool PlayerData::PickedUpMagnet() { return ReadFlag(K::PickedUpMagnet); }
void PlayerData::SetPickedUpMagnet(bool value) {
    EnsureInitialised();
    MarkUsed(K::PickedUpMagnet, state().localMagnet, value, false);
}
bool PlayerData::PickedUpScoreMultiplier() { return ReadFlag(K::PickedUpScoreMultiplier); }
void PlayerData::SetPickedUpScoreMultiplier(bool value) {
    EnsureInitialised();
    MarkUsed(K::PickedUpScoreMultiplier, state().localMult, value, false);
}
bool PlayerData::PickedUpJetpack() { return ReadFlag(K::PickedUpJetpack); }
void PlayerData::SetPickedUpJetpack(bool value) {
    EnsureInitialised();
    MarkUsed(K::PickedUpJetpack, state().localJetpack, value, false);
}

bool PlayerData::ShowingNewMissionTag() { return ReadFlag(K::ShowingNewMissionTag); }
void PlayerData::SetShowingNewMissionTag(bool value) {
    WriteFlag(K::ShowingNewMissionTag, value);
    SaveAll();
}
bool PlayerData::ShowingNewDailyMissionTag() { return ReadFlag(K::ShowingNewDailyMissionTag); }
void PlayerData::SetShowingNewDailyMissionTag(bool value) {
    WriteFlag(K::ShowingNewDailyMissionTag, value);
    SaveAll();
}
bool PlayerData::HasUsedHoverboard() { return ReadFlag(K::HasUsedHoverboard); }
void PlayerData::SetHasUsedHoverboard(bool value) { WriteFlag(K::HasUsedHoverboard, value); }
bool PlayerData::HasBeenForcedToMainMenu() { return ReadFlag(K::HasBeenForcedToMainMenu); }
void PlayerData::SetHasBeenForcedToMainMenu(bool value) { WriteFlag(K::HasBeenForcedToMainMenu, value); }
bool PlayerData::OnboardingSeenCharSelect() { return ReadFlag(K::OnboardingSeenCharSelect); }
void PlayerData::SetOnboardingSeenCharSelect(bool value) { WriteFlag(K::OnboardingSeenCharSelect, value); }
bool PlayerData::OnboardingSeenTreasureChain() { return ReadFlag(K::OnboardingSeenTreasureChain); }
void PlayerData::SetOnboardingSeenTreasureChain(bool value) {
    WriteFlag(K::OnboardingSeenTreasureChain, value);
}
bool PlayerData::AskedToRate() { return ReadFlag(K::AskedToRate); }
void PlayerData::SetAskedToRate(bool value) { WriteFlag(K::AskedToRate, value); }

// --- secure ints ---

int PlayerData::CoinDoubler() { return ReadInt(K::CoinDoubler); }
void PlayerData::SetCoinDoubler(int value) {
    WriteInt(K::CoinDoubler, value);
    SaveAll();
}
int PlayerData::NumDiffConsumablesUsed() { return ReadInt(K::NumDiffConsumablesUsed); }
void PlayerData::SetNumDiffConsumablesUsed(int value) {
    EnsureInitialised();
    // The copy follows the stored count, so LocalNumDiffConsumablesUsed and NumDiffConsumablesUsed
    // agree after each change.
    state().localNumDiffConsumablesUsed = value;
    WriteInt(K::NumDiffConsumablesUsed, value);
}
int PlayerData::NumDiffPowerupsUsed() { return ReadInt(K::NumDiffPowerupsUsed); }
void PlayerData::SetNumDiffPowerupsUsed(int value) {
    EnsureInitialised();
    state().localNumDiffPowerupsUsed = value;
    WriteInt(K::NumDiffPowerupsUsed, value);
}
int PlayerData::CoinSkinPack() { return ReadInt(K::CoinSkinPack); }
void PlayerData::SetCoinSkinPack(int value) {
    engine::Log::info("Accessed");
    WriteInt(K::CoinSkinPack, value);
    SaveAll();
}

int PlayerData::FacebookLiked() { return ReadInt(K::FacebookLiked); }
int PlayerData::TwitterLiked() { return ReadInt(K::TwitterLiked); }
int PlayerData::SignedInToFacebook() { return ReadInt(K::SignedInToFacebook); }
int PlayerData::Tutorial() { return ReadInt(K::Tutorial); }
bool PlayerData::FirstTime() { return ReadFlag(K::FirstTime); }

// --- launch copies ---

bool PlayerData::LocalHelmet() { EnsureInitialised(); return state().localHelmet; }
// These getters answer from memory instead of reading the store. They start from the values found
// at first use and include whatever MarkUsed has recorded since.
bool PlayerData::LocalSuperBoost() { EnsureInitialised(); return state().localSuperBoost; }
bool PlayerData::LocalDeathRocket() { EnsureInitialised(); return state().localDeathRocket; }
int PlayerData::LocalNumDiffConsumablesUsed() { EnsureInitialised(); return state().localNumDiffConsumablesUsed; }
bool PlayerData::LocalMagnet() { EnsureInitialised(); return state().localMagnet; }
bool PlayerData::LocalMult() { EnsureInitialised(); return state().localMult; }
bool PlayerData::LocalJetpack() { EnsureInitialised(); return state().localJetpack; }
int PlayerData::LocalNumDiffPowerupsUsed() { EnsureInitialised(); return state().localNumDiffPowerupsUsed; }
