/*
 * Turns one piece of text into text, boolean, integer and floating-point forms at once, so that
 * later reads are plain field access. Defaults are first written out as text and sent through the
 * same parser as fetched values, so both follow the same rules.
 */
#include "game/PluginInterface/RemoteConfigDataFile.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace PluginInterface {

namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    // Taking the character as unsigned char matters: std::tolower is undefined for negative
    // values, which a plain char can hold.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Whole-text parses only: "12abc" is not a number.
template <typename T>
T parseNumber(std::string_view text) {
    T value{};
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // Empty text, trailing characters and out-of-range numbers all give zero. So "12.5" reads as
    // 12.5 for double but 0 for int64_t, where parsing stops at the point.
    if (ec != std::errc() || ptr != end) return T{};
    return value;
}

// Gives the shortest text that reads back as the same double, whatever the locale: 1.0 becomes
// "1", so such a default also reads as integer 1 and true.
std::string numberText(double value) {
    char buffer[64];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, ptr) : std::string("0");
}

}  // namespace

RemoteConfigDataFile RemoteConfigDataFile::FromText(std::string_view text) {
    RemoteConfigDataFile file;
    file._stringValue.reserve(text.size());
    for (char c : text) {
        if (c != '"') file._stringValue.push_back(c);
    }
    const std::string folded = lower(file._stringValue);
    // Just "true", in any letter case, and "1" count as true; "yes" or "2" read as false.
    file._booleanValue = folded == "true" || folded == "1";
    file._longValue = parseNumber<int64_t>(file._stringValue);
    file._doubleValue = parseNumber<double>(file._stringValue);
    return file;
}

RemoteConfigDataFile RemoteConfigDataFile::FromDefault(const RemoteConfigValue& value) {
    struct Text {
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int64_t n) const { return std::to_string(n); }
        std::string operator()(double d) const { return numberText(d); }
        std::string operator()(const std::string& s) const { return s; }
    };
    RemoteConfigDataFile file = FromText(std::visit(Text{}, value));
    // A default's text keeps its quotes: only fetched text is stripped.
    if (const auto* s = std::get_if<std::string>(&value)) file._stringValue = *s;
    return file;
}

}  // namespace PluginInterface
