#pragma once
// Tamper-checked values in the preference store, in the profile's scheme: a value is kept
// under the scrambled key, and a scrambled copy under the plain key; a value whose two
// entries disagree reads as the caller's default.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "game/foundation/DateTime.h"

namespace KTSharedScripts {

class Prefs {
public:
    static constexpr const char* StoreKey = "kerbside";  // nothing reads it

    static void SetIntSecure(std::string_view key, int n);
    static int GetIntSecure(std::string_view key, int defaultValue);
    static void SetStringSecure(std::string_view key, std::string_view text);
    // A value never stored reads as the default too (not as an empty text).
    static std::string GetStringSecure(std::string_view key, std::string_view defaultValue);
    static void SetBoolSecure(std::string_view key, bool flag);
    static bool GetBoolSecure(std::string_view key, bool defaultValue = false);
    // The date as the culture's general text, through SetStringSecure.
    static void SetDateTimeSecure(std::string_view key, const DateTime& date);
    static DateTime GetDateTimeSecure(std::string_view key, const DateTime& defaultValue = DateTime::MinValue());

    static void SetInt(std::string_view key, int n);
    static void SetString(std::string_view key, std::string_view text);
    static void SetBool(std::string_view key, bool flag);
    static void SetFloat(std::string_view key, float value);
    static int GetInt(std::string_view key) { return GetIntSecure(key, 0); }
    static std::string GetString(std::string_view key) { return GetStringSecure(key, ""); }
    static bool GetBool(std::string_view key) { return GetBoolSecure(key, false); }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // "4,8,15," under the plain key; nothing is stored for a null array.
    static void SaveIntArray(std::string_view key, const std::vector<int>* numbers);
    // Pieces that are no number are skipped with a logged error naming the key.
    static std::vector<int> LoadIntArray(std::string_view key);

    static engine::Status Save();
    static int KeysSaved() { return m_KeysSaved; }
    static void Reset() { m_KeysSaved = 0; }

private:
    static inline int m_KeysSaved = 0;
};

}  // namespace KTSharedScripts
