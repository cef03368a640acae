/*
 * Keeps one process-wide list of ids, which post() fills only while collecting is on and take()
 * empties.
 */
#include "engine/render/GpuReleaseQueue.h"

namespace engine {

namespace {
struct State {
    bool collecting = false;
    std::vector<GpuReleaseQueue::Entry> pending;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

void GpuReleaseQueue::post(Kind kind, uint64_t id) {
    if (state().collecting) state().pending.push_back({kind, id});
}

void GpuReleaseQueue::take(std::vector<Entry>& out) {
    out.clear();
    // The queue receives the caller's emptied vector, so both keep their capacity from frame to
    // frame.
    out.swap(state().pending);
}

void GpuReleaseQueue::setCollecting(bool on) {
    state().collecting = on;
    if (!on) state().pending.clear();
}

void GpuReleaseQueue::reset() { setCollecting(false); }

}  // namespace engine
