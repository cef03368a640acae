#pragma once
// A counter that moves whenever a UI component is made or destroyed anywhere. Rect
// transforms cache which UI parts their object carries (graphic, mask, group, layout
// pieces) and which rect their parent has, and look again only when it moved: the per-frame
// passes then run without a type lookup per object.
#include <cstdint>

namespace engine::ui {

class UiPartsVersion {
public:
    UiPartsVersion() { bump(); }
    UiPartsVersion(const UiPartsVersion&) { bump(); }
    UiPartsVersion& operator=(const UiPartsVersion&) { return *this; }
    ~UiPartsVersion() { bump(); }

    static uint64_t current() { return counter_; }
    // For changes the constructors don't see (a component enabled as a layout piece).
    static void bump() { ++counter_; }

private:
    static inline uint64_t counter_ = 1;
};

}  // namespace engine::ui
