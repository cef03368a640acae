/*
 * Checks two ways of storing preferences on top of the engine's key-value store: plain typed
 * writes, counted until the next save, and secure writes that notice when a stored value was
 * changed from outside. The tests write through Prefs and then read or alter PlayerPrefs directly,
 * which shows both the stored form and the reaction to an edit. The store is shared by the whole
 * process, so it is emptied before and after a test.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/foundation/KTUtility.h"
#include "game/foundation/Prefs.h"

using KTSharedScripts::Prefs;
using engine::PlayerPrefs;

class PrefsTest : public ::testing::Test {
protected:
    // The write counter is static as well. The exact count of four in CountedWritesArraysAndSave
    // needs it to start from zero.
    void SetUp() override {
        engine::Engine::reset();
        PlayerPrefs::deleteAll();
        Prefs::Reset();
        engine::Log::addSink(&log_);
    }
    void TearDown() override {
        engine::Log::removeSink(&log_);
        PlayerPrefs::deleteAll();
    }
    engine::CaptureSink log_;
};

TEST_F(PrefsTest, SecureIntTamperTable) {
    // A secure number is stored twice: as a number under the scrambled key, and as scrambled text
    // under the plain key. A read returns the number only while the two agree, and the caller's
    // default otherwise.
    const std::string scrambledKey = KTUtility::ScrambleStringFlip("Gems");
    Prefs::SetIntSecure("Gems", -250);
    EXPECT_EQ(PlayerPrefs::getInt(scrambledKey), -250);
    EXPECT_EQ(PlayerPrefs::getString("Gems"), KTUtility::ScrambleStringFlip("-250"));
    EXPECT_EQ(Prefs::GetIntSecure("Gems", 10), -250);  // negatives round-trip

    struct Edit {
        const char* what;
        void (*apply)(const std::string& scrambledKey);
    };
    // Each row spoils one half of the pair. With 42 stored and 10 as the default, reading 10
    // proves the rejection, and the later 43 cannot be a leftover of the 42.
    const Edit edits[] = {
        {"number only", [](const std::string& k) { PlayerPrefs::setInt(k, 9999); }},
        {"text only", [](const std::string&) { PlayerPrefs::setString("Gems", "xx"); }},
        {"text deleted", [](const std::string&) { PlayerPrefs::deleteKey("Gems"); }},
    };
    for (const Edit& e : edits) {
        Prefs::SetIntSecure("Gems", 42);
        e.apply(scrambledKey);
        EXPECT_EQ(Prefs::GetIntSecure("Gems", 10), 10) << e.what;
        Prefs::SetIntSecure("Gems", 43);  // a rewrite heals it
        EXPECT_EQ(Prefs::GetIntSecure("Gems", 10), 43) << e.what;
    }
    EXPECT_EQ(Prefs::GetIntSecure("Never", 7), 7);
}

TEST_F(PrefsTest, SecureTextBoolAndDate) {
    EXPECT_EQ(Prefs::GetStringSecure("Name", "Rider"), "Rider");  // never stored
    Prefs::SetStringSecure("Name", "Zoë");
    EXPECT_EQ(Prefs::GetStringSecure("Name", "Rider"), "Zoë");
    // Replaces only the entry under the scrambled key, so it no longer agrees with its partner.
    PlayerPrefs::setString(KTUtility::ScrambleStringFlip("Name"), "Hacker");
    EXPECT_EQ(Prefs::GetStringSecure("Name", "Rider"), "Rider");

    EXPECT_TRUE(Prefs::GetBoolSecure("Muted", true));
    Prefs::SetBoolSecure("Muted", false);
    EXPECT_FALSE(Prefs::GetBoolSecure("Muted", true));
    Prefs::SetBoolSecure("Muted", true);
    EXPECT_TRUE(Prefs::GetBoolSecure("Muted"));
    EXPECT_FALSE(PlayerPrefs::hasKey("Muted"));  // no check copy for flags

    const DateTime d(2026, 12, 26, 8, 30, 0);
    Prefs::SetDateTimeSecure("Start", d);
    EXPECT_EQ(Prefs::GetDateTimeSecure("Start"), d);
    EXPECT_EQ(Prefs::GetDateTimeSecure("Missing"), DateTime::MinValue());
    // Text that is no date, stored under the same key, makes the read return the default passed
    // in.
    Prefs::SetStringSecure("Start", "not a date");
    EXPECT_EQ(Prefs::GetDateTimeSecure("Start", d), d);
}

TEST_F(PrefsTest, CountedWritesArraysAndSave) {
    Prefs::SetInt("A", 1);
    Prefs::SetString("B", "b");
    Prefs::SetBool("C", true);
    Prefs::SetFloat("Volume", 0.5f);
    EXPECT_EQ(Prefs::KeysSaved(), 4);
    EXPECT_EQ(Prefs::GetInt("A"), 1);
    EXPECT_EQ(Prefs::GetString("B"), "b");
    EXPECT_TRUE(Prefs::GetBool("C"));
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Volume"), 0.5f);
    EXPECT_TRUE(Prefs::HasKey("Volume"));
    Prefs::DeleteKey("Volume");
    EXPECT_FALSE(Prefs::HasKey("Volume"));

    const std::vector<int> numbers = {4, -8, 15};
    Prefs::SaveIntArray("Levels", &numbers);
    // Every number is followed by a comma, the last one too.
    EXPECT_EQ(PlayerPrefs::getString("Levels"), "4,-8,15,");
    EXPECT_EQ(Prefs::LoadIntArray("Levels"), numbers);
    Prefs::SaveIntArray("Levels", nullptr);  // nothing stored for no array
    EXPECT_EQ(Prefs::LoadIntArray("Levels"), numbers);
    // The closing comma is not required when loading. The part that is no number is skipped and
    // logged with its key, which leaves 1 and 3.
    PlayerPrefs::setString("Levels", "1,x,3");
    EXPECT_EQ(Prefs::LoadIntArray("Levels"), (std::vector<int>{1, 3}));
    EXPECT_TRUE(log_.contains("\"Levels\""));
    EXPECT_TRUE(Prefs::LoadIntArray("Nothing").empty());

    EXPECT_TRUE(Prefs::Save().ok());
    // Saving sets the count of writes back to zero.
    EXPECT_EQ(Prefs::KeysSaved(), 0);
}
