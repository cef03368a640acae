/*
 * Converts between UTF-8 and UTF-16 and measures or checks UTF-8 without converting it. The three
 * UTF-8 readers share Decode, which moves the index past at least one byte per call, so their
 * loops end on any input. ToUtf8 pairs surrogates itself and hands whole code points to Append8.
 */
#include "game/foundation/TextEncoding.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at s[i]; advances i. Returns kReplacement for a bad sequence.
char32_t Decode(std::string_view s, size_t& i, bool& bad) {
    // The caller must pass i below s.size(). The lead byte gives the number of continuation bytes
    // and the smallest value that length may encode.
    bad = false;
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
        ++i;
        return c;
    }
    int extra = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
        min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
        min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
        min = 0x10000;
    } else {
        ++i;
        bad = true;
        return kReplacement;
    }
    size_t j = i + 1;
    for (int k = 0; k < extra; ++k, ++j) {
        if (j >= s.size() || (static_cast<unsigned char>(s[j]) & 0xC0) != 0x80) {
            // The byte that broke the sequence is not consumed: E2 82 41 gives one U+FFFD and then
            // the letter A.
            i = j;
            bad = true;
            return kReplacement;
        }
        cp = (cp << 6) | (static_cast<unsigned char>(s[j]) & 0x3F);
    }
    i = j;
    // Refuses overlong forms, values past the Unicode range and encoded surrogates. C0 80 decodes
    // to 0, below its minimum 0x80, so it is bad.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        bad = true;
        return kReplacement;
    }
    return cp;
}

void Append8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::u16string TextEncoding::ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input, since no byte yields more than one unit.
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        bool bad = false;
        char32_t cp = Decode(utf8, i, bad);
        if (cp >= 0x10000) {
            // U+1F600 less 0x10000 is 0xF600; its top bits 0x3D give D83D and its low ten bits
            // 0x200 give DE00.
            cp -= 0x10000;
            out += char16_t(0xD800 + (cp >> 10));
            out += char16_t(0xDC00 + (cp & 0x3FF));
        } else {
            out += char16_t(cp);
        }
    }
    return out;
}

std::string TextEncoding::ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        char32_t c = utf16[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            // Replaced before Append8, which would encode a lone surrogate as it stands.
            c = kReplacement;
        }
        Append8(out, c);
    }
    return out;
}

bool TextEncoding::IsValidUtf8(std::string_view utf8) {
    size_t i = 0;
    while (i < utf8.size()) {
        bool bad = false;
        Decode(utf8, i, bad);
        // The flag decides, not the returned value, because a properly encoded U+FFFD is valid
        // text.
        if (bad) return false;
    }
    return true;
}

// Matches ToUtf16(utf8).size() without building the text; a bad sequence counts as 1.
size_t TextEncoding::Length16(std::string_view utf8) {
    size_t n = 0;
    size_t i = 0;
    while (i < utf8.size()) {
        bool bad = false;
        char32_t cp = Decode(utf8, i, bad);
        n += cp >= 0x10000 ? 2 : 1;
    }
    return n;
}
