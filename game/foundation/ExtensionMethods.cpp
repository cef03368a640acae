/*
 * Tests whether an enabled animation clip matches a name, exactly or as a substring, with or
 * without regard to case.
 */
#include "game/foundation/ExtensionMethods.h"

#include <algorithm>

#include "game/foundation/GenericExtensions.h"

namespace {
// Folds ASCII letters only; other bytes, such as those of accented UTF-8 letters, must match
// exactly.
char Fold(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

bool Contains(std::string_view text, std::string_view part, bool ignoreCase) {
    if (!ignoreCase) return text.find(part) != std::string_view::npos;
    auto it = std::search(text.begin(), text.end(), part.begin(), part.end(),
                          [](char a, char b) { return Fold(a) == Fold(b); });
    // An empty part counts as found even in empty text, where search returns the end; this agrees
    // with find, which gives 0.
    return it != text.end() || part.empty();
}
}  // namespace

bool ExtensionMethods::IsPlaying(engine::Animation& _animator, std::string_view _name,
                                 AnimatorIsPlayingOption _option) {
    for (size_t i = 0; i < _animator.clipCount(); ++i) {
        const engine::AnimationState& state = _animator.stateAt(i);
        if (!state.enabled()) continue;
        const std::string& clip = state.name();
        bool match = false;
        switch (_option) {
            case AnimatorIsPlayingOption::ExactOrdinal: match = clip == _name; break;
            case AnimatorIsPlayingOption::ExactOrdinalIgnoreCase:
                match = GenericExtensions::EqualsOrdinal(clip, _name, true);
                break;
            // The clip has to contain _name, not the reverse: "run" matches a clip called
            // "run_left".
            case AnimatorIsPlayingOption::ContainsOrdinal: match = Contains(clip, _name, false); break;
            case AnimatorIsPlayingOption::ContainsOrdinalIgnoreCase: match = Contains(clip, _name, true); break;
        }
        if (match) return true;
    }
    return false;
}
