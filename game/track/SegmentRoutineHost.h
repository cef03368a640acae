#pragma once
// Hosts the scheduler's lock-out routines on a persistent object, so a lock started in one
// run (or scene) runs out its time whatever happens to the screens.
#include "engine/core/Component.h"

class SegmentRoutineHost : public engine::ComponentT<SegmentRoutineHost> {
public:
    // The host, made on first use; it survives scene loads.
    static SegmentRoutineHost& Get();
    static void Reset();

private:
    static uint64_t s_HostObjectId;
};
