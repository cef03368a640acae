#pragma once
// Conversions between the UTF-8 the game keeps its texts in and the 16-bit characters that
// lengths, positions and the preference scrambler are counted in (one unit per character
// for everything outside the astral planes).
#include <string>
#include <string_view>

class TextEncoding {
public:
    // Malformed UTF-8 becomes U+FFFD per bad sequence, as a text reader would show it.
    static std::u16string ToUtf16(std::string_view utf8);
    // Unpaired surrogates become U+FFFD.
    static std::string ToUtf8(std::u16string_view utf16);
    static bool IsValidUtf8(std::string_view utf8);
    // Length in 16-bit characters.
    static size_t Length16(std::string_view utf8);
};
