#pragma once
// The system libraries SDL and Mesa load (D-Bus, the GLX driver) keep a few allocations until
// the process ends; the leak checker of the sanitizer build would fail every windowed test on
// them. Our code that opens those libraries calls link() so the suppression list, defined in
// the matching source, is part of every program that can meet them.
namespace engine {

class SanitizerSuppressions {
public:
    static void link();
};

}  // namespace engine
