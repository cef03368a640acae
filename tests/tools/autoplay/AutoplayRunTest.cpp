// The autoplay's own session on the game as the runner boots it: what a run reports when the
// game never gets to one, and how the command line writes back a value it cannot take.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "autoplay/AutoplayOptions.h"
#include "autoplay/AutoplayRun.h"
#include "engine/audio/Audio.h"
#include "support/GameStatics.h"

namespace {

class AutoplayRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameStatics();
        engine::Audio::open(true);
        options.maxSeconds = 5;
    }
    void TearDown() override {
        engine::Audio::close();
        ResetGameStatics();
    }
    AutoplayOptions options;
};

}  // namespace

// The boot's loader takes several frames, so a boot cut off after its first is, to the
// autoplay, a game stuck on its loading screen.
TEST_F(AutoplayRunTest, AGameStuckOnItsLoadingScreenStartsNoRunAndSaysWhereItStopped) {
    AutoplayRun session(options, 1.0 / 60.0);
    const AutoplayResult r = session.Play(0);
    EXPECT_FALSE(r.started);
    EXPECT_EQ(r.frames, 0);
    EXPECT_THAT(r.ended, ::testing::HasSubstr("no run started: stopped in scene 'boot'"));
}

TEST_F(AutoplayRunTest, ABootGivenItsTimeStartsARunFromTheFirstLaunchScreen) {
    AutoplayRun session(options);
    const AutoplayResult r = session.Play(0);
    EXPECT_TRUE(r.started) << r.ended;
    EXPECT_GT(r.frames, 0);
    EXPECT_EQ(r.screens.rfind("MenuMain>MenuPlay", 0), 0u) << r.screens;
}

TEST(AutoplayOptionsTest, ValuesInMessagesAreQuotedOnOneLine) {
    const struct {
        const char* value;
        const char* quoted;
    } cases[] = {
        {"plain", "'plain'"},          {"two\nlines", "'two\\nlines'"}, {"cr\rtab\t", "'cr\\rtab\\t'"},
        {"back\\slash", "'back\\\\slash'"}, {"bell\a", "'bell\\x07'"},     {"", "''"},
    };
    for (const auto& c : cases) EXPECT_EQ(AutoplayOptions::Quoted(c.value), c.quoted) << c.value;
}

TEST(AutoplayOptionsTest, HelpAsksForTheUsageWhereverItStands) {
    std::string error;
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--help"}, {"--runs", "3", "--help"}, {"--help", "--runs"}}) {
        const auto o = AutoplayOptions::parse(args, error);
        ASSERT_TRUE(o.has_value()) << error;
        EXPECT_TRUE(o->help);
    }
    // A folder named --help is a value, not the option.
    const auto folder = AutoplayOptions::parse({"--data-dir", "--help"}, error);
    ASSERT_TRUE(folder.has_value()) << error;
    EXPECT_FALSE(folder->help);
    EXPECT_EQ(folder->dataDir, "--help");
}
