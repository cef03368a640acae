/*
 * Reads and writes a row's ownership and advert count in the stored profile, with saveType
 * choosing the encoding on both sides. Nothing is cached in the row, so its methods can be const.
 */
#include "game/profile/CatalogueRow.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/profile/PlayerData.h"

namespace {

int readStored(const std::string& key, CatalogueSaveType type) {
    if (key.empty()) return 0;
    if (type == CatalogueSaveType::BasicScramble) return PlayerData::GetIntSecure(key, 0);
    return engine::PlayerPrefs::getInt(key, 0);
}

void writeStored(const std::string& key, CatalogueSaveType type, int value) {
    if (key.empty()) return;  // the stand-in row of a catalogue that failed to load
    if (type == CatalogueSaveType::BasicScramble) {
        PlayerData::SetIntSecure(key, value);
    } else {
        engine::PlayerPrefs::setInt(key, value);
    }
}

}  // namespace

bool CatalogueRow::IsUnlocked() const { return readStored(unlockKey, saveType) == 1; }

void CatalogueRow::Unlock() const { writeStored(unlockKey, saveType, 1); }

int CatalogueRow::VideoProgress() const {
    // Needed although readStored has its own check: an empty unlockKey still gives the key
    // "Video", which all keyless rows would share.
    if (unlockKey.empty()) return 0;
    return readStored(VideoKey(), saveType);
}

bool CatalogueRow::AddVideoCount() const {
    if (unlockKey.empty()) return false;
    const int count = VideoProgress() + 1;
    writeStored(VideoKey(), saveType, count);
    // With price 3 the third advert returns true; unlocking is left to the caller.
    return count >= price;
}
