/*
 * Saves typed values in the player preferences, with a tamper check for integers, strings and
 * dates. Those are stored as a pair: the value under the scrambled key, and the scrambled text of
 * the value under the plain key. Reading scrambles the value again and gives the default when the
 * two disagree. SetInt, SetString, SetBool and SetFloat also count writes in m_KeysSaved, which
 * Save sets back to zero.
 */
#include "game/foundation/Prefs.h"

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/foundation/GameCulture.h"
#include "game/foundation/KTUtility.h"

namespace KTSharedScripts {

using engine::PlayerPrefs;

void Prefs::SetIntSecure(std::string_view key, int n) {
    PlayerPrefs::setInt(KTUtility::ScrambleStringFlip(key), n);
    // Both halves must be written together; changing just one makes GetIntSecure return its
    // default.
    PlayerPrefs::setString(key, KTUtility::ScrambleStringFlip(std::to_string(n)));
}

int Prefs::GetIntSecure(std::string_view key, int defaultValue) {
    // A missing value reads as 0 here and is then judged by the comparison below, so 0 is returned
    // only when its scrambled text was stored too.
    const int n = PlayerPrefs::getInt(KTUtility::ScrambleStringFlip(key), 0);
    return KTUtility::ScrambleStringFlip(std::to_string(n)) == PlayerPrefs::getString(key) ? n : defaultValue;
}

void Prefs::SetStringSecure(std::string_view key, std::string_view text) {
    PlayerPrefs::setString(KTUtility::ScrambleStringFlip(key), text);
    PlayerPrefs::setString(key, KTUtility::ScrambleStringFlip(text));
}

std::string Prefs::GetStringSecure(std::string_view key, std::string_view defaultValue) {
    const std::string scrambledKey = KTUtility::ScrambleStringFlip(key);
    // Tells a key that was never written from one holding an empty string, which is a legitimate
    // value.
    if (!PlayerPrefs::hasKey(scrambledKey)) return std::string(defaultValue);
    std::string text = PlayerPrefs::getString(scrambledKey);
    return KTUtility::ScrambleStringFlip(text) == PlayerPrefs::getString(key) ? text : std::string(defaultValue);
}

void Prefs::SetBoolSecure(std::string_view key, bool flag) {
    PlayerPrefs::setInt(KTUtility::ScrambleStringFlip(key), flag ? 1 : 0);
}

bool Prefs::GetBoolSecure(std::string_view key, bool defaultValue) {
    // The default goes in as 1 or 0 to match the stored form; a stored number other than 1 reads
    // as false.
    return PlayerPrefs::getInt(KTUtility::ScrambleStringFlip(key), defaultValue ? 1 : 0) == 1;
}

void Prefs::SetDateTimeSecure(std::string_view key, const DateTime& date) {
    SetStringSecure(key, GameCulture::FormatDateTime(date));
}

DateTime Prefs::GetDateTimeSecure(std::string_view key, const DateTime& defaultValue) {
    const std::string text = GetStringSecure(key, "");
    // Empty text stands for a missing date and for a failed check alike. Text that does not parse
    // ends in the same default, without a log entry.
    if (text.empty()) return defaultValue;
    auto parsed = GameCulture::ParseDateTime(text);
    return parsed ? *parsed : defaultValue;
}

void Prefs::SetInt(std::string_view key, int n) {
    ++m_KeysSaved;
    SetIntSecure(key, n);
}

void Prefs::SetString(std::string_view key, std::string_view text) {
    ++m_KeysSaved;
    SetStringSecure(key, text);
}

void Prefs::SetBool(std::string_view key, bool flag) {
    ++m_KeysSaved;
    SetBoolSecure(key, flag);
}

void Prefs::SetFloat(std::string_view key, float value) {
    ++m_KeysSaved;
    PlayerPrefs::setFloat(key, value);
}

float Prefs::GetFloat(std::string_view key, float defaultValue) { return PlayerPrefs::getFloat(key, defaultValue); }
bool Prefs::HasKey(std::string_view key) { return PlayerPrefs::hasKey(key); }
void Prefs::DeleteKey(std::string_view key) { PlayerPrefs::deleteKey(key); }
void Prefs::DeleteAll() { PlayerPrefs::deleteAll(); }

// Every number is followed by a comma, the last included: 3 and -1 become "3,-1,". A null pointer
// leaves the stored text untouched, whereas an empty vector overwrites it with an empty one.
void Prefs::SaveIntArray(std::string_view key, const std::vector<int>* numbers) {
    if (numbers == nullptr) return;
    std::string text;
    for (int n : *numbers) {
        text += std::to_string(n);
        text += ',';
    }
    PlayerPrefs::setString(key, text);
}

std::vector<int> Prefs::LoadIntArray(std::string_view key) {
    std::vector<int> out;
    const std::string text = PlayerPrefs::getString(key);
    size_t start = 0;
    // The bound is inclusive so that a last number without a comma is read too. For "3,-1," the
    // pieces are "3", "-1" and an empty one at position 5, which is skipped; start then becomes 6
    // and the loop ends.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        std::string_view piece(text.data() + start, comma - start);
        if (!piece.empty()) {
            auto n = GameCulture::ParseInt(piece);
            if (n) {
                out.push_back(*n);
            } else {
                // A bad piece is dropped and the rest kept, so "3,x,5" loads as 3 and 5, and later
                // numbers move down one index.
                engine::Log::error("Prefs: \"" + std::string(key) + "\": " + n.error());
            }
        }
        start = comma + 1;
    }
    return out;
}

engine::Status Prefs::Save() {
    // Reset before the write, so the count is zero even when the returned status is a failure.
    m_KeysSaved = 0;
    return PlayerPrefs::save();
}

}  // namespace KTSharedScripts
