#include <gtest/gtest.h>

#include "engine/core/Log.h"

// Tests keep the console to warnings and errors; a test that wants the lines captures them.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    engine::Log::setConsoleLevel(engine::LogLevel::Warning);
    return RUN_ALL_TESTS();
}
