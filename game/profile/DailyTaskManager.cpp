/*
 * Runs the daily word from draw to reward and keeps the streak in step with the calendar. Update
 * polls the date, and a new day or an empty word leads to ResetWord, which draws, runs the streak
 * check and saves. The streak check compares DaysSinceStarting with CurrentDay to decide whether
 * letters appear, wait for tomorrow or the streak begins again. SpawnLetter, AwardLetter and
 * KillLetter share the static LetterObject, which must be null before another letter can be
 * placed.
 */
#include "game/profile/DailyTaskManager.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Texture.h"
#include "game/profile/Saturating.h"
#include "game/foundation/PoolingManager.h"
#include "game/foundation/TextureResource.h"
#include "game/profile/GameClock.h"
#include "game/profile/PlayerData.h"
#include "game/profile/ProgressionHooks.h"

namespace {
constexpr const char* kWordKey = "CurrentWord";
constexpr const char* kLettersKey = "NumLetters";
constexpr const char* kDayKey = "CurrentDay";
constexpr const char* kStartKey = "StartingDate";
constexpr int kStreakWindowDays = 10;  // a start found 0..9 days back
constexpr int kStreakDays = 5;
}  // namespace

DailyTaskManager* DailyTaskManager::Manager = nullptr;
bool DailyTaskManager::SpawningLetters = true;
KTManagedGameObject* DailyTaskManager::LetterObject = nullptr;

void DailyTaskManager::awake() {
    Manager = this;
    const DateTime now = GameClock::Now();
    // With the timer set to now, CheckForWordReset below only draws a word when none is stored;
    // days missed while the game was closed are caught by CheckForStreakReset.
    TimeOfLastCheck = now;
    m_WordLetterIndex = engine::PlayerPrefs::getInt(kLettersKey, 0);
    m_CurrentWord = engine::PlayerPrefs::getString(kWordKey, "");
    CurrentDay = engine::PlayerPrefs::getInt(kDayKey, 0);
    ClampLetterIndex();
    ClampStreakDay();
    DateOfStartingTaskStreak = now;
    if (engine::PlayerPrefs::hasKey(kStartKey)) {
        const std::string text = engine::PlayerPrefs::getString(kStartKey);
        auto start = GameClock::ParseCultureText(text);
        if (start) {
            DateOfStartingTaskStreak = *start;
        } else {
            // The earliest date is never within the streak window: the check restarts it.
            engine::Log::warning("DailyTask: stored " + std::string(kStartKey) + " \"" + text +
                                 "\" is not a date; the streak starts again");
            DateOfStartingTaskStreak = DateTime();
        }
    }
    CheckForWordReset();
    CheckForStreakReset();
}

void DailyTaskManager::update() { CheckForWordReset(); }

void DailyTaskManager::onDestroy() {
    if (Manager == this) Manager = nullptr;
}

void DailyTaskManager::ClampLetterIndex() {
    // An edited save can hold any count; the next letter must be one of the word's.
    const int length = int(m_CurrentWord.size());
    // For "wild" a stored 9 becomes 3, the index of "d". With no word a positive count is left
    // alone, since ResetWord zeroes it.
    const int clamped = m_WordLetterIndex < 0 ? 0 : (length > 0 && m_WordLetterIndex >= length ? length - 1 : m_WordLetterIndex);
    if (clamped != m_WordLetterIndex) {
        engine::Log::warning("DailyTask: stored " + std::string(kLettersKey) + " " + std::to_string(m_WordLetterIndex) +
                             " does not fit the word \"" + m_CurrentWord + "\"; using " + std::to_string(clamped));
        m_WordLetterIndex = clamped;
    }
}

void DailyTaskManager::ClampStreakDay() {
    // An edited save can hold any day; one past the streak's end would keep the letters off
    // until the streak start falls out of its ten-day window.
    const int clamped = std::clamp(CurrentDay, 0, kStreakDays);
    if (clamped != CurrentDay) {
        engine::Log::warning("DailyTask: stored " + std::string(kDayKey) + " " + std::to_string(CurrentDay) +
                             " is outside the streak of " + std::to_string(kStreakDays) + " days; using " +
                             std::to_string(clamped));
        CurrentDay = clamped;
    }
}

void DailyTaskManager::CheckForWordReset() {
    if (m_CurrentWord.empty()) {
        ResetWord();
        return;
    }
    const DateTime now = GameClock::Now();
    // Limits the date check to one in ten seconds. A clock set back gets past this at once,
    // because now is then earlier than the last check.
    if ((now - TimeOfLastCheck).TotalSeconds() <= 10.0 && now >= TimeOfLastCheck) return;
    // Whole dates: the same day and month a year on is another day.
    if (now.Date() != TimeOfLastCheck.Date()) {
        ResetWord();
        CheckForStreakReset();
    }
    TimeOfLastCheck = now;
}

// ResetWord re-enters CheckForStreakReset, so the day and start must be set first: the start is
// then found at 0 days with CurrentDay 0, no restart condition holds and the recursion ends.
void DailyTaskManager::RestartStreak() {
    CurrentDay = 0;
    DateOfStartingTaskStreak = GameClock::Now();
    ResetWord();
    CheckForStreakReset();
}

void DailyTaskManager::CheckForStreakReset() {
    const DateTime today = GameClock::Today();
    const DateTime start = DateOfStartingTaskStreak.Date();
    bool found = false;
    // Compares whole dates, so the hour of the start doesn't matter. A start in the future matches
    // nothing and restarts the streak, as one ten days back does.
    for (int d = 0; d < kStreakWindowDays; ++d) {
        if (today.AddDays(-d) == start) {
            DaysSinceStarting = d;
            found = true;
            break;
        }
    }
    if (!found) RestartStreak();
    // Started Monday and finished that day: CurrentDay is 1. On Monday 0 < 1 turns letters off, on
    // Tuesday 1 == 1 leaves them on, and on Wednesday with Tuesday's word unfinished 2 > 1
    // restarts.
    if (DaysSinceStarting > CurrentDay) RestartStreak();
    if (DaysSinceStarting < CurrentDay) SpawningLetters = false;
    // After five finished words, day 4 still has letters off (4 < 5); day 5 equals CurrentDay and
    // begins a new streak.
    if (DaysSinceStarting >= kStreakDays && DaysSinceStarting == CurrentDay) RestartStreak();
}

void DailyTaskManager::ResetWord() {
    PlayerData::SetShowingNewDailyMissionTag(true);
    m_CurrentWord = std::string(Words[size_t(engine::Random::range(0, int(Words.size())))]);
    m_WordLetterIndex = 0;
    // Must come before the streak check, which may turn letters off again when today's word is
    // already finished.
    SpawningLetters = true;
    CheckForStreakReset();
    Save();
}

void DailyTaskManager::Save() {
    engine::PlayerPrefs::setString(kWordKey, m_CurrentWord);
    engine::PlayerPrefs::setInt(kLettersKey, m_WordLetterIndex);
    engine::PlayerPrefs::setInt(kDayKey, CurrentDay);
    engine::PlayerPrefs::setString(kStartKey, GameClock::CultureText(DateOfStartingTaskStreak));
}

KTManagedGameObject* DailyTaskManager::SpawnLetter(const glm::vec3& pos) {
    if (!SpawningLetters || LetterObject != nullptr) return nullptr;
    if (m_WordLetterIndex < 0 || m_WordLetterIndex >= int(m_CurrentWord.size())) return nullptr;
    if (LetterPrefab == nullptr) {
        engine::Log::error("DailyTask: no letter template; the letter is not placed");
        return nullptr;
    }
    LetterObject = PoolingManager::Create(LetterPrefab, pos, glm::quat(1, 0, 0, 0));
    if (LetterObject == nullptr) return nullptr;
    if (auto* t = LetterObject->transform()) t->setLocalScale(glm::vec3(1.0f));

    // Dropped before loading, so a failed load can't leave the previous letter's texture in place.
    m_CurrentTexture.reset();
    const std::string path = "Letters/" + std::string(1, m_CurrentWord[size_t(m_WordLetterIndex)]);
    auto texture = TextureResource::Load(path);
    if (texture) {
        m_CurrentTexture = *texture;
    } else {
        engine::Log::warning("DailyTask: " + texture.error() + "; the letter keeps its template's look");
    }
    return LetterObject;
}

void DailyTaskManager::KillLetter() {
    if (LetterObject == nullptr) return;
    PoolingManager::Recycle(LetterObject);
    LetterObject = nullptr;
}

void DailyTaskManager::AwardLetter() {
    // Also true for an empty word, which is the state between finishing one and the next draw.
    if (m_WordLetterIndex >= int(m_CurrentWord.size())) {
        engine::Log::warning("DailyTask: a letter was awarded with no letter left in the word; ignored");
        KillLetter();
        return;
    }
    m_WordDirty = true;
    // Clears LetterObject, without which SpawnLetter would refuse to place the next letter.
    KillLetter();
    ++m_WordLetterIndex;
    if (m_WordLetterIndex < int(m_CurrentWord.size())) {
        ProgressionHooks::NotifyLetter();
        return;
    }
    const auto& rewards = PlayerData::DailyRewards;
    // CurrentDay can be 5, one past the last of five rewards, so the index is held to the table.
    const int day = CurrentDay < 0 ? 0 : (CurrentDay >= int(rewards.size()) ? int(rewards.size()) - 1 : CurrentDay);
    // The sign picks the currency: 200 pays 200 coins, -5 pays 5 gems.
    const int r = rewards[size_t(day)];
    ProgressionHooks::Notify("Daily Task Complete",
                             r <= 0 ? std::to_string(-r) + " gem reward!" : std::to_string(r) + " coin reward!");
    // The empty word makes the next update draw a new one; CurrentDay, raised below, then keeps
    // its letters off until tomorrow.
    m_CurrentWord.clear();
    SpawningLetters = false;
    DateOfMostRecentTaskComplete = GameClock::Now();
    if (r <= 0) {
        PlayerData::SetGems(Saturating::Add(PlayerData::Gems(), -r));
    } else {
        PlayerData::SetCoins(Saturating::Add(PlayerData::Coins(), r));
    }
    ++CurrentDay;
    // Saved after the day is counted; otherwise a restart would load the old CurrentDay and offer
    // the same day's reward again.
    Save();
}

std::string DailyTaskManager::GetCurrentProgress() const {
    const size_t n = m_WordLetterIndex < 0 ? 0 : size_t(m_WordLetterIndex);
    // Two letters of "wild" give "wi"; the count is limited to the word's length.
    return m_CurrentWord.substr(0, std::min(n, m_CurrentWord.size()));
}

// Reading clears the flag, so one caller's check hides the change from another. It starts true, so
// the first call reports a change.
bool DailyTaskManager::LettersCollectedSinceLastCheck() {
    const bool dirty = m_WordDirty;
    m_WordDirty = false;
    return dirty;
}

void DailyTaskManager::Reset() {
    Manager = nullptr;
    SpawningLetters = true;
    // Only forgets the letter; KillLetter is what returns it to the pool.
    LetterObject = nullptr;
}
