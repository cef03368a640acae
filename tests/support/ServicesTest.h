#pragma once
// Fixture for the phone services and their bridges: services that answer at once (their
// delays set to zero), the main-thread dispatcher created, and every service and bridge
// static back to a fresh process at the end.
#include "platform/core/PlatformSettings.h"
#include "support/EngineTest.h"

class ServicesTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // n frames; each begins with every service answer that is due.
    void pump(int n = 1, float dt = 1.0f / 60.0f);
    static platform::PlatformSettings instantSettings();
};
