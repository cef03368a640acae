/*
 * Tests helpers that need no scene: list access, text comparison, vector and colour edits, text
 * files, debug logging, a stop watch and the build stamp. There is no fixture, so a test that
 * looks at the log adds a local sink and must remove it before the sink goes out of scope. Files
 * are written to a temporary folder named after the process, and time comes from a clock that the
 * test sets by hand.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <list>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "game/foundation/ColorX.h"
#include "game/foundation/CurrentCompileTime.h"
#include "game/foundation/GenericExtensions.h"
#include "game/foundation/KTDebug.h"
#include "game/foundation/KTFile.h"
#include "game/foundation/KTStopWatchProfiler.h"
#include "game/foundation/Vector2X.h"
#include "game/foundation/Vector3X.h"

TEST(SmallHelpersTest, CollectionsAndVectors) {
    const std::vector<int> v = {4, 5, 6};
    const int arr[] = {1, 2};
    // An index outside the list is moved to the nearest end: -3 becomes 0 and 8 becomes 2. Plain
    // arrays work the same way.
    EXPECT_EQ(GenericExtensions::IndexOrClamped(v, -3), 4);
    EXPECT_EQ(GenericExtensions::IndexOrClamped(v, 1), 5);
    EXPECT_EQ(GenericExtensions::IndexOrClamped(v, 3 + 5), 6);
    EXPECT_EQ(GenericExtensions::IndexOrClamped(arr, 9), 2);
    EXPECT_EQ(GenericExtensions::LastItem(v), 6);
    // An empty list has no end to clamp to. Both calls return a default-made item and log an
    // error, hence the two errors counted below.
    engine::CaptureSink sink;
    engine::Log::addSink(&sink);
    const std::vector<std::string> empty;
    EXPECT_EQ(GenericExtensions::IndexOrClamped(empty, 0), "");
    EXPECT_EQ(GenericExtensions::LastItem(empty), "");
    engine::Log::removeSink(&sink);
    EXPECT_EQ(sink.count(engine::LogLevel::Error), 2u);

    EXPECT_TRUE(GenericExtensions::EqualsOrdinal("Run", "Run", false));
    EXPECT_FALSE(GenericExtensions::EqualsOrdinal("Run", "run", false));
    EXPECT_TRUE(GenericExtensions::EqualsOrdinal("Run", "rUN", true));
    // Lengths must match too; a common beginning is not enough.
    EXPECT_FALSE(GenericExtensions::EqualsOrdinal("Run", "Runs", true));

    EXPECT_EQ(ColorX::SetAlpha({0.1f, 0.2f, 0.3f, 1.0f}, 0.5f), glm::vec4(0.1f, 0.2f, 0.3f, 0.5f));
    EXPECT_EQ(Vector2X::AddX({1, 2}, 3), glm::vec2(4, 2));
    EXPECT_EQ(Vector3X::AddY({1, 2, 3}, 1), glm::vec3(1, 3, 3));
    EXPECT_EQ(Vector3X::AddZ({1, 2, 3}, -3), glm::vec3(1, 2, 0));
}

TEST(SmallHelpersTest, FileTextRoundTripAndEncodings) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("runner-ktfile-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path f = dir / "ServerData_Tiles.json";
    EXPECT_FALSE(KTFile::Exists(f));
    ASSERT_TRUE(KTFile::WriteAllText(f, "{\"a\": \"\xC3\xA9\"}").ok());
    EXPECT_TRUE(KTFile::Exists(f));
    EXPECT_EQ(*KTFile::ReadAllText(f), "{\"a\": \"\xC3\xA9\"}");
    // The two-byte character brings the text to 11 bytes. A UTF-8 byte-order mark would have made
    // it 14.
    EXPECT_EQ(fs::file_size(f), 11u);  // no byte-order mark written
    // Writing a shorter text over a longer one must leave nothing of the old text behind, and no
    // temporary file beside it.
    ASSERT_TRUE(KTFile::WriteAllText(f, "short").ok());
    EXPECT_EQ(*KTFile::ReadAllText(f), "short");
    EXPECT_FALSE(fs::exists(dir / "ServerData_Tiles.json.tmp"));

    std::ofstream(dir / "bom8.txt", std::ios::binary) << "\xEF\xBB\xBFhi";
    EXPECT_EQ(*KTFile::ReadAllText(dir / "bom8.txt"), "hi");
    // The length is given because the text contains zero bytes, where a plain C string would end.
    // The first two bytes mark little-endian UTF-16, and the result comes back as UTF-8.
    std::ofstream(dir / "bom16.txt", std::ios::binary) << std::string("\xFF\xFEh\0\xE9\0", 6);
    EXPECT_EQ(*KTFile::ReadAllText(dir / "bom16.txt"), "h\xC3\xA9");

    auto missing = KTFile::ReadAllText(dir / "nope.json");
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find("nope.json"), std::string::npos);
    // A missing folder is not created. The write fails, and the error names the file so that a log
    // line is enough to find it.
    auto unwritable = KTFile::WriteAllText(dir / "no-such-dir" / "x.json", "x");
    ASSERT_FALSE(unwritable.ok());
    EXPECT_NE(unwritable.error().find("x.json"), std::string::npos);
    EXPECT_FALSE(KTFile::Exists(dir));  // a folder is not a file
    fs::remove_all(dir);
}

TEST(SmallHelpersTest, DebugWrapper) {
    engine::CaptureSink sink;
    engine::Log::addSink(&sink);
    // Eight calls leave four lines. Log drops text but keeps a number, LogNetworkAction writes
    // only when its flag is true, and the UI action is dropped.
    KTDebug::Log("plain text is dropped");
    KTDebug::Log(std::string("so is this"));
    KTDebug::Log(1.5);
    KTDebug::LogWarning(42);
    KTDebug::LogError("broken");
    KTDebug::LogNetworkAction("timeout", true);
    KTDebug::LogNetworkAction("fine", false);
    KTDebug::LogUIAction("tap");
    engine::Log::removeSink(&sink);
    auto lines = sink.lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].level, engine::LogLevel::Info);
    EXPECT_EQ(lines[0].text, "1.5");
    EXPECT_EQ(lines[1].level, engine::LogLevel::Warning);
    EXPECT_EQ(lines[1].text, "42");
    EXPECT_EQ(lines[2].level, engine::LogLevel::Error);
    EXPECT_EQ(lines[2].text, "broken");
    EXPECT_EQ(lines[3].text, "[Network]timeout");
}

TEST(SmallHelpersTest, ExceptionDump) {
    engine::CaptureSink sink;
    engine::Log::addSink(&sink);
    KTDebug::DumpException(std::runtime_error("outer only"));
    EXPECT_TRUE(sink.contains("--------- Outer Exception Data ---------"));
    EXPECT_FALSE(sink.contains("Inner Exception"));
    // The last three fields are printed with no value. The spelling of the labels is part of the
    // expected text, so a change to it in the dump has to be made here too.
    EXPECT_TRUE(sink.contains("Message: outer only\nException Type: std::runtime_error\nSource: \nStrackTrace: \nTargetSite: "));
    sink.clear();
    try {
        try {
            throw std::out_of_range("inner cause");
        } catch (...) {
            // The nested throw picks up the exception being handled, so it has to stand inside the
            // catch block. Catching by reference below keeps the full object, and with it the
            // inner exception that the dump looks for.
            std::throw_with_nested(std::runtime_error("outer"));
        }
    } catch (const std::exception& ex) {
        KTDebug::DumpException(ex);
    }
    engine::Log::removeSink(&sink);
    EXPECT_TRUE(sink.contains("--------- Inner Exception Data ---------"));
    EXPECT_TRUE(sink.contains("Message: inner cause\nException Type: std::out_of_range"));
}

TEST(SmallHelpersTest, StopWatchLogsMilliseconds) {
    std::chrono::nanoseconds now{0};
    // The watch starts when it is constructed and reads the time through the lambda, which refers
    // to now. Moving now on by 1500 ms stands for the elapsed time, so the test does not wait and
    // the result is exact.
    KTStopWatchProfiler watch("LoadTiles", [&] { return now; });
    now = std::chrono::milliseconds(1500);
    engine::CaptureSink sink;
    engine::Log::addSink(&sink);
    EXPECT_FLOAT_EQ(watch.Stop(), 1500.0f);
    engine::Log::removeSink(&sink);
    EXPECT_TRUE(sink.contains("Profiler Stopping [LoadTiles]: 1500ms"));
}

TEST(SmallHelpersTest, BuildStampComesFromTheBuild) {
    std::string stamp = CurrentCompileTime::Time;
    // The size is asserted first, so the two positions read below exist. Only the form is checked,
    // since the date differs from build to build.
    ASSERT_EQ(stamp.size(), 10u);  // yyyy-mm-dd
    EXPECT_EQ(stamp[4], '-');
    EXPECT_EQ(stamp[7], '-');
}
