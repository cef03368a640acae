/*
 * Runs a weekly contest against made-up rivals whose scores and portrait numbers are kept in
 * PlayerPrefs. The default constructor reads the rival file; awake then publishes the instance and
 * runs TryResetLeaderboard, which closes a finished week and deals new scores. The static getters
 * and setters need no instance, as they touch only the prefs and the cached start date, but
 * dealing scores takes the rival list from the instance.
 */
#include "game/profile/LeaderboardController.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/foundation/GenericExtensions.h"
#include "game/profile/GameClock.h"

namespace {

// These names are the save format: renaming one makes existing saves read as unset, which for the
// start date ends the running week at once.
constexpr const char* kStartDateKey = "LeaderboardStartDate";
constexpr const char* kVeryFirstStartDateKey = "LeaderboardVeryFirstStartDate";
constexpr const char* kBestScoreKey = "LeaderboardBestScore";
constexpr const char* kOldBestScoreKey = "LeaderboardOldBestScore";
constexpr const char* kOldChampionKey = "LeaderboardOldChampion";
constexpr int kRivalFileVersion = 1;

// An unset, unreadable or out-of-range stored date reads as the earliest date, which is
// always more than a week ago: the next check starts a fresh week instead of failing.
DateTime ReadStoredDate(const char* key) {
    const std::string text = engine::PlayerPrefs::getString(key, "0");
    auto date = GameClock::ParseTicksText(text);
    if (!date) {
        engine::Log::warning(std::string("Leaderboard: stored ") + key + " is not a date (" + date.error() +
                             "); starting a new week");
        return DateTime();
    }
    return *date;
}

}  // namespace

LeaderboardController* LeaderboardController::instance = nullptr;
bool LeaderboardController::_startDateLoaded = false;
DateTime LeaderboardController::_startDate;

// The rival's name is part of the key, so renaming a rival in the data file makes its score read 0
// until the next deal.
int LeaderboardController::Data::CurrentScore() const {
    return engine::PlayerPrefs::getInt("LeaderboardItem" + name, 0);
}
void LeaderboardController::Data::SetCurrentScore(int score) const {
    engine::PlayerPrefs::setInt("LeaderboardItem" + name, score);
}
// An index into playerSprites, 0 until one has been dealt. Since the number is stored and not the
// path, reordering the portraits changes a rival's face in the middle of a week.
int LeaderboardController::Data::SpriteIndex() const {
    return engine::PlayerPrefs::getInt("LeaderboardSprite" + name, 0);
}
void LeaderboardController::Data::SetSpriteIndex(int index) const {
    engine::PlayerPrefs::setInt("LeaderboardSprite" + name, index);
}

LeaderboardController::LeaderboardController() {
    // After a failed load both lists stay empty; weeks still roll over, but no scores are dealt.
    auto table = LoadRivals(DefaultRivalsPath);
    if (!table) {
        engine::Log::error("Leaderboard: " + table.error());
        return;
    }
    dataList = std::move(table->rivals);
    playerSprites = std::move(table->portraits);
}

LeaderboardController::LeaderboardController(std::vector<Data> rivals, std::vector<std::string> sprites)
    : playerSprites(std::move(sprites)), dataList(std::move(rivals)) {}

void LeaderboardController::awake() {
    // Must come first: TryResetLeaderboard finds the rivals through instance and deals nothing
    // while it is null.
    instance = this;
    TryResetLeaderboard();
}

void LeaderboardController::onDestroy() {
    // A controller that awoke later may already have replaced this one, and its registration has
    // to survive.
    if (instance == this) instance = nullptr;
}

engine::Result<LeaderboardController::RivalTable> LeaderboardController::LoadRivals(std::string_view resourcePath) {
    auto text = engine::Resources::loadText(resourcePath);
    if (!text) return engine::Result<RivalTable>::failure(text.error());
    return ParseRivals(*text, resourcePath);
}

// Stops at the first problem, so the caller gets either a complete table or one error, never part
// of a table.
engine::Result<LeaderboardController::RivalTable> LeaderboardController::ParseRivals(std::string_view text,
                                                                                   std::string_view source) {
    using R = engine::Result<RivalTable>;
    const std::string where(source);
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // line tests.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return R::failure(where + ": not a JSON object");
    // The contains test runs first because operator[] on a missing key would insert a null member.
    // A version written as 1.0 or as text is refused.
    if (!doc.contains("version") || !doc["version"].is_number_integer() || doc["version"] != kRivalFileVersion) {
        return R::failure(where + ": \"version\" must be " + std::to_string(kRivalFileVersion));
    }
    RivalTable table;
    if (doc.contains("portraits")) {
        if (!doc["portraits"].is_array()) return R::failure(where + ": \"portraits\" must be an array of paths");
        for (const auto& p : doc["portraits"]) {
            if (!p.is_string()) return R::failure(where + ": \"portraits\" must be an array of paths");
            table.portraits.push_back(p.get<std::string>());
        }
    }
    if (!doc.contains("rivals") || !doc["rivals"].is_array()) return R::failure(where + ": \"rivals\" array missing");
    size_t row = 0;
    for (const auto& r : doc["rivals"]) {
        // Rows count from 0, so the second rival is reported as rivals[1].
        const std::string at = where + ": rivals[" + std::to_string(row++) + "]";
        if (!r.is_object()) return R::failure(at + " is not an object");
        Data d;
        if (!r.contains("name") || !r["name"].is_string() || r["name"].get<std::string>().empty()) {
            return R::failure(at + ": \"name\" must be a non-empty text");
        }
        d.name = r["name"].get<std::string>();
        for (const char* field : {"minScore", "maxScore"}) {
            // The range is tested on the 64-bit value, before get<int> narrows it below. The
            // largest score accepted is 2147483646.
            if (!r.contains(field) || !r[field].is_number_integer() || r[field].get<int64_t>() < 0 ||
                r[field].get<int64_t>() >= INT32_MAX) {
                return R::failure(at + " (" + d.name + "): \"" + field + "\" must be an integer from 0");
            }
        }
        d.minScore = r["minScore"].get<int>();
        d.maxScore = r["maxScore"].get<int>();
        // Equal bounds are allowed and give the rival the same score every week.
        if (d.maxScore < d.minScore) {
            return R::failure(at + " (" + d.name + "): \"maxScore\" " + std::to_string(d.maxScore) +
                              " is below \"minScore\" " + std::to_string(d.minScore));
        }
        // Optional: a row without the field keeps the default, false.
        if (r.contains("inRunOnly")) {
            if (!r["inRunOnly"].is_boolean()) return R::failure(at + " (" + d.name + "): \"inRunOnly\" must be true or false");
            d.inRunOnly = r["inRunOnly"].get<bool>();
        }
        for (const auto& other : table.rivals) {
            // The name is the stored key: two rivals with one name would share a score.
            if (other.name == d.name) return R::failure(at + ": the name \"" + d.name + "\" is used twice");
        }
        table.rivals.push_back(std::move(d));
    }
    return table;
}

// Reads the prefs once and then answers from _startDate, so a date written to the prefs by any way
// other than SetStartDate goes unseen until Reset.
DateTime LeaderboardController::StartDate() {
    if (!_startDateLoaded) {
        _startDate = ReadStoredDate(kStartDateKey);
        _startDateLoaded = true;
    }
    return _startDate;
}

void LeaderboardController::SetStartDate(const DateTime& date) {
    _startDate = date;
    _startDateLoaded = true;
    engine::PlayerPrefs::setString(kStartDateKey, GameClock::TicksText(date));
}

DateTime LeaderboardController::VeryFirstStartDate() { return ReadStoredDate(kVeryFirstStartDateKey); }

void LeaderboardController::SetVeryFirstStartDate(const DateTime& date) {
    engine::PlayerPrefs::setString(kVeryFirstStartDateKey, GameClock::TicksText(date));
}

int LeaderboardController::CurrentWeek() {
    // Dropping the time of day makes the difference whole days: 14 days apart is week 2, 13 days
    // is still week 1.
    const TimeSpan span = StartDate().Date() - VeryFirstStartDate().Date();
    // A first week after the current one only comes from an edited save or a clock set
    // back; the screens index by week, so it counts as week 0.
    return span.Ticks() < 0 ? 0 : int(span.Ticks() / TimeSpan::TicksPerDay / 7);
}

int LeaderboardController::WeekBestScore() { return engine::PlayerPrefs::getInt(kBestScoreKey, 0); }
void LeaderboardController::SetWeekBestScore(int score) { engine::PlayerPrefs::setInt(kBestScoreKey, score); }
// The default -1 means no result has been stored yet, which a real score of 0 could not express.
int LeaderboardController::OldWeekBestScore() { return engine::PlayerPrefs::getInt(kOldBestScoreKey, -1); }
void LeaderboardController::SetOldWeekBestScore(int score) { engine::PlayerPrefs::setInt(kOldBestScoreKey, score); }
int LeaderboardController::OldChampionBest() { return engine::PlayerPrefs::getInt(kOldChampionKey, -1); }
void LeaderboardController::SetOldChampionBest(int score) { engine::PlayerPrefs::setInt(kOldChampionKey, score); }

// Does nothing until seven days after the start. With a start on Monday the 1st, a check on
// Wednesday the 10th closes the week and sets the new start to Monday the 8th. However many weeks
// were missed, the scores are dealt once.
void LeaderboardController::TryResetLeaderboard() {
    const DateTime now = GameClock::Now();
    const DateTime start = StartDate();
    // A start after now means the clock was set back: the week and its results stand, and it
    // ends when the clock passes its end again. Only an unreadable start (read as the
    // earliest date) starts a new week.
    if (start.AddDays(7) > now) return;

    // The finished week's best has to be copied before the next call clears it.
    SetOldWeekBestScore(WeekBestScore());
    SetWeekBestScore(0);

    const std::vector<Data>* rivals = instance ? &instance->dataList : nullptr;
    if (rivals == nullptr || rivals->empty()) {
        engine::Log::error("Leaderboard: no rivals to deal scores to (the rival list is empty); the week resets without them");
        SetOldChampionBest(-1);
    } else {
        // Read before the loop below overwrites it with the champion's score for the new week.
        SetOldChampionBest(rivals->front().CurrentScore());
    }

    // Walks back at most six days, and a Monday stays as it is. Working from today rather than
    // from the old start keeps the new week current after a long absence.
    DateTime monday = now.Date();
    while (monday.DayOfWeek() != DayOfWeek::Monday) monday = monday.AddDays(-1);
    SetStartDate(monday);

    // Written only while the stored date reads as tick 0, so later resets keep the origin that
    // CurrentWeek counts from.
    if (VeryFirstStartDate().Ticks() == 0) {
        engine::Log::info("Set very first start date!");
        SetVeryFirstStartDate(monday);
    }

    if (rivals == nullptr) return;
    for (const Data& rival : *rivals) {
        // maxScore is below INT32_MAX (checked at load), so max + 1 cannot overflow.
        rival.SetCurrentScore(engine::Random::range(rival.minScore, rival.maxScore + 1));
        rival.SetSpriteIndex(GenericExtensions::RandomIndex(instance->playerSprites));
    }
}

// Clears the in-memory state only; the stored week stays, and the next StartDate call reads it
// again.
void LeaderboardController::Reset() {
    instance = nullptr;
    _startDateLoaded = false;
    _startDate = DateTime();
}
