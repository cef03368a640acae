/*
 * Turns a queue of raw events into one frame's input state, held in a single static State that the
 * accessors read. push only appends; beginFrame clears the last frame's edges and records, applies
 * the queue in order, then builds touch records from the finger slots. Finger events change only a
 * slot and records are made afterwards, which is how a down and an up from one batch come out as
 * two phases in two frames. Nothing here locks, so pushing, beginFrame and reading belong on one
 * thread.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <glm/geometric.hpp>

#include "engine/render/Screen.h"

namespace engine {

namespace {

// Reserved source id for the finger played by the left mouse button; a contact pushed with -1
// would be taken for the same finger.
constexpr int64_t kMouseSource = -1;
constexpr size_t kKeyCount = size_t(KeyCode::Count);
constexpr size_t kButtonCount = size_t(MouseButton::Count);

// One contact, from its down until the frame after its end was reported. The slot stays used while
// ending, so its id is not given to a new finger while its last record is still being read.
struct Finger {
    bool used = false;
    int id = 0;
    int64_t source = 0;
    uint64_t order = 0;        // when it went down: records list the oldest first
    bool isNew = true;         // no record given yet
    bool ending = false;       // up or cancel seen
    bool endReported = false;  // its Ended/Cancelled record has been given: free next frame
    bool cancelled = false;
    glm::vec2 downPosition{0};
    glm::vec2 latest{0};
    // Position in the last record given; latest minus this is the next record's deltaPosition.
    glm::vec2 reported{0};
    float lastChange = 0;      // Input clock time of the last reported movement
    float pressure = 1;
    int tapCount = 1;
    float travelled = 0;       // furthest distance from the down position
};

struct State {
    std::vector<InputEvent> queue;
    std::vector<InputEvent> windowEvents;
    std::array<Finger, Input::kMaxFingers> fingers{};
    std::vector<Touch> touches;
    // Indices of the used slots, oldest finger first; kept here so the buffer is reused from frame
    // to frame.
    std::vector<int> ordered;
    uint64_t nextOrder = 1;
    // Sum of the steps given to beginFrame, so tap timing is only as fine as a frame and scripted
    // runs repeat exactly.
    float clock = 0;
    // The last tap that ended: a touch starting soon after near it counts one more tap.
    bool haveLastTap = false;
    float lastTapEnd = 0;
    glm::vec2 lastTapPosition{0};
    int lastTapCount = 0;

    // held lasts across frames; down and up are this frame's edges and are cleared when the next
    // one begins.
    std::bitset<kKeyCount> held, down, up;
    std::bitset<kButtonCount> buttonHeld, buttonDown, buttonUp;
    glm::vec2 mouse{0};
    glm::vec2 wheel{0};
    std::string text;
    bool mouseActsAsFinger = true;

    State() {
        queue.reserve(64);
        windowEvents.reserve(8);
        touches.reserve(Input::kMaxFingers);
        ordered.reserve(Input::kMaxFingers);
        text.reserve(32);
    }
};

State& state() {
    static State s;
    return s;
}

// In pixels at the current screen height: 0.05 of 1080 is 54.
float tapDistance() { return Input::kMultiTapDistance * float(Screen::height()); }

// Skips fingers that are ending, so a source that lifts and lands again within one frame gets a
// new slot and leaves the old one to report its end.
Finger* findFinger(int64_t source) {
    for (auto& f : state().fingers)
        if (f.used && !f.ending && f.source == source) return &f;
    return nullptr;
}

void fingerDown(int64_t source, glm::vec2 position, float pressure) {
    State& s = state();
    if (Finger* existing = findFinger(source)) {  // a lost up event: treat as a move
        existing->latest = position;
        return;
    }
    // Lowest free id, as phones number their fingers.
    int id = 0;
    // Ids 0 and 2 in use give 1. The search ends because there are at most kMaxFingers ids to
    // collide with.
    for (;; ++id) {
        bool taken = false;
        for (const auto& f : s.fingers) taken |= f.used && f.id == id;
        if (!taken) break;
    }
    auto slot = std::find_if(s.fingers.begin(), s.fingers.end(), [](const Finger& f) { return !f.used; });
    if (slot == s.fingers.end()) return;  // more fingers than a phone reports: ignored
    Finger& f = *slot;
    f = Finger{};
    f.used = true;
    f.id = id;
    f.source = source;
    f.order = s.nextOrder++;
    f.downPosition = f.latest = f.reported = position;
    f.lastChange = s.clock;
    f.pressure = pressure;
    // A first tap that ended at clock 2.0 makes a nearby touch at 2.4 count 2; at 2.6 it is past
    // the half second and counts 1.
    bool quick = s.haveLastTap && s.clock - s.lastTapEnd <= Input::kMultiTapSeconds &&
                 glm::distance(position, s.lastTapPosition) <= tapDistance();
    f.tapCount = quick ? s.lastTapCount + 1 : 1;
}

void fingerMove(int64_t source, glm::vec2 position, float pressure) {
    if (Finger* f = findFinger(source)) {
        f->latest = position;
        f->pressure = pressure;
        // Keeps the furthest distance, so a finger that wanders off and comes back to its start is
        // still no tap.
        f->travelled = std::max(f->travelled, glm::distance(position, f->downPosition));
    }
}

// Only marks the slot; beginFrame gives the final record. An up without a live finger, such as one
// arriving after focus was lost, is ignored.
void fingerUp(int64_t source, glm::vec2 position, bool cancelled) {
    if (Finger* f = findFinger(source)) {
        f->latest = position;
        f->travelled = std::max(f->travelled, glm::distance(position, f->downPosition));
        f->ending = true;
        f->cancelled = cancelled;
    }
}

void releaseEverything() {
    State& s = state();
    for (auto& f : s.fingers)
        if (f.used && !f.ending) {
            f.ending = true;
            f.cancelled = true;
        }
    // Taken from held before it is cleared, so getKeyUp reports these releases; or-ing keeps the
    // ones already seen this frame. A real KeyUp that comes later finds held clear and adds no
    // second edge.
    s.up |= s.held;
    s.held.reset();
    s.buttonUp |= s.buttonHeld;
    s.buttonHeld.reset();
}

void apply(const InputEvent& e) {
    State& s = state();
    using T = InputEvent::Type;
    switch (e.type) {
        case T::FingerDown: fingerDown(e.source, e.position, e.pressure); break;
        case T::FingerMove: fingerMove(e.source, e.position, e.pressure); break;
        case T::FingerUp: fingerUp(e.source, e.position, false); break;
        case T::FingerCancel: fingerUp(e.source, e.position, true); break;
        case T::KeyDown:
            // The range test keeps the index inside the bitset, and the held test lets a repeated
            // down give only one edge per press.
            if (e.key < KeyCode::Count && !s.held[size_t(e.key)]) {
                s.held.set(size_t(e.key));
                s.down.set(size_t(e.key));
            }
            break;
        case T::KeyUp:
            if (e.key < KeyCode::Count && s.held[size_t(e.key)]) {
                s.held.reset(size_t(e.key));
                s.up.set(size_t(e.key));
            }
            break;
        case T::MouseButtonDown: {
            size_t b = size_t(e.button);
            s.mouse = e.position;
            if (b < kButtonCount && !s.buttonHeld[b]) {
                s.buttonHeld.set(b);
                s.buttonDown.set(b);
                if (e.button == MouseButton::Left && s.mouseActsAsFinger) fingerDown(kMouseSource, e.position, 1);
            }
            break;
        }
        case T::MouseButtonUp: {
            size_t b = size_t(e.button);
            s.mouse = e.position;
            if (b < kButtonCount && s.buttonHeld[b]) {
                s.buttonHeld.reset(b);
                s.buttonUp.set(b);
                if (e.button == MouseButton::Left && s.mouseActsAsFinger) fingerUp(kMouseSource, e.position, false);
            }
            break;
        }
        case T::MouseMove:
            s.mouse = e.position;
            // A hover only updates the mouse position; without the button there is no finger to
            // move.
            if (s.buttonHeld[size_t(MouseButton::Left)] && s.mouseActsAsFinger) fingerMove(kMouseSource, e.position, 1);
            break;
        // Summed, so several notches within one frame add up.
        case T::MouseWheel: s.wheel += e.position; break;
        case T::Text: s.text += e.text; break;
        case T::FocusLost:
            releaseEverything();
            s.windowEvents.push_back(e);
            break;
        case T::FocusGained:
        case T::Quit:
        case T::Resize: s.windowEvents.push_back(e); break;
    }
}

}  // namespace

void Input::push(const InputEvent& event) { state().queue.push_back(event); }

void Input::beginFrame(float dt) {
    State& s = state();
    // A negative step counts as zero, so the clock never runs backwards.
    s.clock += std::max(dt, 0.0f);
    s.touches.clear();
    s.windowEvents.clear();
    s.down.reset();
    s.up.reset();
    s.buttonDown.reset();
    s.buttonUp.reset();
    s.wheel = glm::vec2(0);
    s.text.clear();

    // Fingers whose end was reported last frame are gone now.
    for (auto& f : s.fingers)
        if (f.used && f.endReported) f.used = false;

    // Runs after finished slots are freed, so a finger landing in this batch can take over their
    // slot and id.
    for (const auto& e : s.queue) apply(e);
    s.queue.clear();

    s.ordered.clear();
    for (int i = 0; i < kMaxFingers; ++i)
        if (s.fingers[size_t(i)].used) s.ordered.push_back(i);
    // Slots are reused, so a slot's index says nothing about the finger's age; order does.
    std::sort(s.ordered.begin(), s.ordered.end(),
              [&](int a, int b) { return s.fingers[size_t(a)].order < s.fingers[size_t(b)].order; });

    for (int index : s.ordered) {
        Finger& f = s.fingers[size_t(index)];
        Touch t;
        t.fingerId = f.id;
        t.tapCount = f.tapCount;
        t.pressure = f.pressure;
        // Down at x 100 and moved to x 130 in one batch: Began at 100 now, then, with no further
        // events, Moved with a delta of 30 next frame.
        if (f.isNew) {
            // Began at the down position; anything after it this frame shows next frame.
            t.phase = TouchPhase::Began;
            t.position = f.downPosition;
            f.reported = f.downPosition;
            f.isNew = false;
        } else {
            t.position = f.latest;
            t.deltaPosition = f.latest - f.reported;
            // Read before lastChange is updated below, so it spans the time since the last
            // reported movement and grows while the finger rests.
            t.deltaTime = s.clock - f.lastChange;
            bool moved = f.latest != f.reported;
            if (moved) f.lastChange = s.clock;
            f.reported = f.latest;
            // An end outranks a movement: the last stretch shows only in the deltaPosition of the
            // Ended or Cancelled record.
            if (f.ending) {
                t.phase = f.cancelled ? TouchPhase::Cancelled : TouchPhase::Ended;
                f.endReported = true;
            } else t.phase = moved ? TouchPhase::Moved : TouchPhase::Stationary;
            if (t.phase == TouchPhase::Ended) {
                // A drag that ends clears the last tap, so the next touch counts from 1 again; a
                // cancelled touch leaves the tap history as it was.
                bool wasTap = f.travelled <= tapDistance();
                s.haveLastTap = wasTap;
                if (wasTap) {
                    s.lastTapEnd = s.clock;
                    s.lastTapPosition = f.latest;
                    s.lastTapCount = f.tapCount;
                }
            }
        }
        t.rawPosition = t.position;
        s.touches.push_back(t);
    }
}

int Input::touchCount() { return int(state().touches.size()); }
// An index out of range gives a shared default Touch instead of failing. A reference to a real
// record holds only until the next beginFrame or reset.
const Touch& Input::touch(int index) {
    static const Touch none{};
    const auto& t = state().touches;
    return index >= 0 && size_t(index) < t.size() ? t[size_t(index)] : none;
}
const std::vector<Touch>& Input::touches() { return state().touches; }

// The down bit matters for a key tapped within one frame, whose held bit is already clear when
// components read it.
bool Input::getKey(KeyCode key) {
    size_t k = size_t(key);
    return k < kKeyCount && (state().held[k] || state().down[k]);
}
bool Input::getKeyDown(KeyCode key) { return size_t(key) < kKeyCount && state().down[size_t(key)]; }
bool Input::getKeyUp(KeyCode key) { return size_t(key) < kKeyCount && state().up[size_t(key)]; }
bool Input::shiftHeld() { return getKey(KeyCode::LeftShift) || getKey(KeyCode::RightShift); }
bool Input::controlHeld() { return getKey(KeyCode::LeftControl) || getKey(KeyCode::RightControl); }

bool Input::getMouseButton(MouseButton b) {
    size_t i = size_t(b);
    return i < kButtonCount && (state().buttonHeld[i] || state().buttonDown[i]);
}
bool Input::getMouseButtonDown(MouseButton b) { return size_t(b) < kButtonCount && state().buttonDown[size_t(b)]; }
bool Input::getMouseButtonUp(MouseButton b) { return size_t(b) < kButtonCount && state().buttonUp[size_t(b)]; }
glm::vec2 Input::mousePosition() { return state().mouse; }
glm::vec2 Input::mouseScrollDelta() { return state().wheel; }
const std::string& Input::inputString() { return state().text; }
const std::vector<InputEvent>& Input::windowEvents() { return state().windowEvents; }

void Input::setMouseActsAsFinger(bool on) { state().mouseActsAsFinger = on; }

// Also drops queued events and the tap history, and lets the mouse act as a finger again.
void Input::reset() { state() = State{}; }

}  // namespace engine
