#pragma once
// Base fixture: every test starts from a fresh engine and leaves none of its objects behind.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::reset(); }
    void TearDown() override { engine::Engine::reset(); }
    static void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) engine::Engine::get().step(dt);
    }
};
