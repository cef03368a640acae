#pragma once
// The daily word: each day a word from DailyWords; its letters appear one at a time as
// pickups in the order of the word, and collecting the last one pays the streak's reward
// (200, 500, 1000, 1500 coins, then 5 gems over five days). A missed day, a streak start
// more than nine days back or a sixth day starts a new streak.
//
// Dates come from GameClock, the word pick from engine::Random. Stored keys: "CurrentWord",
// "NumLetters", "CurrentDay" and "StartingDate" (the streak start as en-GB date text).
//
// Sections: statics | state | day and streak checks | letters | queries
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "game/foundation/DateTime.h"
#include "game/foundation/KTManagedGameObject.h"
#include "game/profile/DailyWords.h"

namespace engine {
class GameObject;
class Texture;
}  // namespace engine

class DailyTaskManager : public engine::ComponentT<DailyTaskManager> {
public:
    // --- statics ---
    static DailyTaskManager* Manager;
    static bool SpawningLetters;
    static KTManagedGameObject* LetterObject;  // the one letter on the track, if any
    static constexpr const auto& Words = DailyWords::Words;

    DailyTaskManager() = default;
    explicit DailyTaskManager(engine::GameObject* letterPrefab) : LetterPrefab(letterPrefab) {}

    // --- state ---
    engine::GameObject* LetterPrefab = nullptr;
    std::shared_ptr<engine::Texture> m_CurrentTexture;  // the placed letter's texture
    std::string m_CurrentWord;
    int m_WordLetterIndex = 0;  // letters collected, and the index of the next one
    int DaysSinceStarting = 0;  // 0..9
    int CurrentDay = 0;         // finished days of the streak, 0..5
    DateTime DateOfMostRecentTaskComplete;
    DateTime DateOfStartingTaskStreak;
    bool m_WordDirty = true;
    DateTime TimeOfLastCheck;

    // --- day and streak checks ---
    void CheckForWordReset();
    void CheckForStreakReset();
    void ResetWord();
    void Save();

    // --- letters ---
    // Places the next letter at pos (scale 1, no rotation) from the pool and loads its
    // texture "Letters/{c}" into m_CurrentTexture. Returns the placed letter, or null when
    // letters are off, one is already out, or there is no word or template. The track
    // builder puts m_CurrentTexture on the letter's material and adds the DailyTaskLetter
    // power-up holding it to the cell, so the rider's pickup test finds it.
    KTManagedGameObject* SpawnLetter(const glm::vec3& pos);
    void KillLetter();
    void AwardLetter();

    // --- queries ---
    const std::string& GetCurrentWord() const { return m_CurrentWord; }
    int GetNumLettersCollected() const { return m_WordLetterIndex; }
    std::string GetCurrentProgress() const;
    int GetDaysCompleted() const { return CurrentDay < 4 ? CurrentDay : 4; }
    int GetDaysCompleted2() const { return CurrentDay; }
    int GetCurrentDayIntoStreak() const { return DaysSinceStarting; }
    static bool WordAvailable() { return SpawningLetters; }
    bool LettersCollectedSinceLastCheck();

    static void Reset();

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    void RestartStreak();
    void ClampLetterIndex();
    void ClampStreakDay();
};
