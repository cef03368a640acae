#pragma once
// Small helpers over texts and collections.
#include <cstddef>
#include <iterator>
#include <type_traits>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

class GenericExtensions {
public:
    // Ordinal equality; ignoring case folds ASCII letters only (level data and keys are ASCII).
    static bool EqualsOrdinal(std::string_view input, std::string_view comparison, bool ignoreCase) {
        if (input.size() != comparison.size()) return false;
        if (!ignoreCase) return input == comparison;
        for (size_t i = 0; i < input.size(); ++i) {
            if (FoldAscii(input[i]) != FoldAscii(comparison[i])) return false;
        }
        return true;
    }

    // The element at index clamped into 0..count-1. An empty collection is an error: it is
    // logged and a default value is returned.
    template <typename C>
    static const auto& IndexOrClamped(const C& collection, int index) {
        using T = std::remove_cvref_t<decltype(*std::begin(collection))>;
        const size_t count = std::size(collection);
        if (count == 0) return EmptyError<T>("IndexOrClamped");
        size_t i = index < 0 ? 0 : (size_t(index) >= count ? count - 1 : size_t(index));
        return *(std::begin(collection) + std::ptrdiff_t(i));
    }

    // The last element; an empty collection is logged and gives a default value.
    template <typename C>
    static const auto& LastItem(const C& collection) {
        using T = std::remove_cvref_t<decltype(*std::begin(collection))>;
        const size_t count = std::size(collection);
        if (count == 0) return EmptyError<T>("LastItem");
        return *(std::begin(collection) + std::ptrdiff_t(count - 1));
    }

    // A uniform index 0..count-1 from the engine's random source (0 for an empty list).
    template <typename C>
    static int RandomIndex(const C& collection) {
        return engine::Random::range(0, int(std::size(collection)));
    }

private:
    static char FoldAscii(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

    template <typename T>
    static const T& EmptyError(const char* what) {
        engine::Log::error(std::string("GenericExtensions: ") + what + " of an empty collection");
        static const T kEmpty{};
        return kEmpty;
    }
};
