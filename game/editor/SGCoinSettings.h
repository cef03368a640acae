#pragma once
// The editor's three global coin settings, which shape every coin set it lays out and so
// the coin positions it writes into the tiles document. They are kept in a settings file
// of their own beside the level files: with them only in memory, a save after a restart
// would lay every set out with the start values and silently move the designer's coins.
// The file is written with every save of the level, so it always holds the settings the
// saved coin positions were laid out with, and a level file and its settings never part.
//
// Every coin set and coin curve listens for a change and lays its coins out again; a
// listener leaves the list when it is destroyed, so a change never reaches a freed set.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

class SGCoinSettings {
public:
    class Listener {
    public:
        virtual void OnGlobalCoinSettingsChanged() = 0;

    protected:
        ~Listener() = default;
    };

    static constexpr float kStartHeightCurve = 0.8f;
    static constexpr float kStartLength = 8.0f;
    static constexpr int kStartNumberPerSpawn = 4;
    static constexpr std::string_view kFileName = "EditorCoinSettings.json";

    // Arc height of curved sets, length of a set along the track, coins per set before
    // its count offset. Change them through Apply so the listeners hear of it.
    static float CoinHeightCurve;
    static float CoinLength;
    static int CoinNumberPerSpawn;

    // Stores the three values and tells every listener. Refused, changing nothing, when
    // a number is not finite or "Coins Per Set" is below 1 (a set of no coins at all).
    static engine::Status Apply(float heightCurve, float length, int numberPerSpawn);

    static void Subscribe(Listener* listener);
    static void Unsubscribe(Listener* listener);
    static void SendCoinSettingsChanged();
    static size_t ListenerCount();

    // The settings file in `folder`. A missing file gives the start values (a new editor);
    // a bad one is an error naming the file and the key, and leaves the values as they were.
    static engine::Status Load(const std::filesystem::path& folder);
    static engine::Status Save(const std::filesystem::path& folder);
    // The settings file's text; the level's save writes it in one group with the level files.
    static std::string Document();

    static void Reset();

private:
    static std::vector<Listener*> s_Listeners;
};
