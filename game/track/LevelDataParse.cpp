/*
 * Turns the text of one document value into a number, flag, vector or plain string, and checks
 * numbers and counts against their bounds. Unreadable text comes back as a failed Result quoting
 * that text, so the caller decides what happens next; LenientFlag alone has no failure to report.
 * VectorIn rests on Vector and Vector on Float, so an error grows outwards, from the bad part to
 * its axis to the whole text.
 */
#include "game/track/LevelDataParse.h"

#include "game/foundation/FloatExtensions.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// Returns a view into the caller's characters, not a copy; text that is all blanks gives an empty
// view. The casts matter because isspace is undefined for negative char values.
std::string_view Trim(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

// The length test also keeps b[i] within bounds in the loop.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// Short enough for a message, exact for the bounds we write.
std::string Number(float value) {
    char buffer[32];
    // "%g" drops trailing zeros, so 1000.0f prints as 1000 and 0.5f as 0.5.
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

}  // namespace

std::string LevelDataParse::Quote(std::string_view text) {
    constexpr size_t kLongest = 40;
    std::string quoted;
    // The extra 5 covers two quotes and three dots: a text of 50 characters becomes 40 + 3 + 2 =
    // 45.
    quoted.reserve(std::min(text.size(), kLongest) + 5);
    quoted.push_back('"');
    quoted.append(text.substr(0, kLongest));
    if (text.size() > kLongest) quoted.append("...");
    quoted.push_back('"');
    return quoted;
}

engine::Result<float> LevelDataParse::Float(std::string_view text) {
    // The game's one float reading, shared with everything else that reads level numbers.
    auto value = FloatExtensions::FloatForeignCharacterParse(text);
    // Infinity and NaN are refused here, so callers receive finite values only.
    if (!value || !std::isfinite(*value)) return engine::Result<float>::failure(Quote(text) + " is not a number");
    return *value;
}

engine::Result<int> LevelDataParse::Int(std::string_view text) {
    std::string_view t = Trim(text);
    // from_chars accepts a minus sign but no plus, so "+6" would fail without this.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    // Comparing `end` refuses trailing characters: for "6.5" from_chars stops at the point having
    // read 6. A value too large for int, such as 3000000000, sets `ec`.
    if (t.empty() || ec != std::errc() || end != t.data() + t.size())
        return engine::Result<int>::failure(Quote(text) + " is not a whole number");
    return value;
}

engine::Result<bool> LevelDataParse::StrictFlag(std::string_view text) {
    std::string_view t = Trim(text);
    if (EqualsNoCase(t, "true")) return true;
    if (EqualsNoCase(t, "false")) return false;
    return engine::Result<bool>::failure(Quote(text) + " is neither \"True\" nor \"False\"");
}

bool LevelDataParse::LenientFlag(std::string_view text) {
    std::string_view t = Trim(text);
    // Emptiness is tested on the untrimmed text, so "" is false but a single blank is true, while
    // " False " is false.
    if (text.empty() || EqualsNoCase(t, "false")) return false;
    return true;
}

engine::Result<glm::vec3> LevelDataParse::Vector(std::string_view text) {
    float xyz[3] = {0.0f, 0.0f, 0.0f};
    size_t start = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // For "1,2" the second part ends without a comma and sets `start` to 4, past the size of
        // 3, so the third round fails here. For "1,2," `start` equals the size, which substr still
        // allows, and an empty third part goes to Float.
        if (start > text.size())
            return engine::Result<glm::vec3>::failure(Quote(text) + " has fewer than three parts \"x,y,z\"");
        size_t comma = text.find(',', start);
        std::string_view part = text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        auto value = Float(part);
        if (!value) {
            static constexpr const char* kAxis[3] = {"x", "y", "z"};
            return engine::Result<glm::vec3>::failure(Quote(text) + ": " + kAxis[axis] + " " + value.error());
        }
        xyz[axis] = *value;
        start = comma == std::string_view::npos ? text.size() + 1 : comma + 1;
    }
    return glm::vec3(xyz[0], xyz[1], xyz[2]);
}

engine::Result<std::string_view> LevelDataParse::Text(const engine::JsonValue& owner, std::string_view key) {
    const engine::JsonValue value = owner[key];
    if (value.isArray()) return engine::Result<std::string_view>::failure(Quote(key) + " is an array, not a single value");
    if (value.isObject()) return engine::Result<std::string_view>::failure(Quote(key) + " is an object, not a single value");
    return std::string_view(value.text());
}

engine::Status LevelDataParse::InRange(float value, LevelDataLimits::Range range) {
    // Both bounds are allowed values. Written as a test for passing, it also turns NaN away, since
    // comparisons with NaN are false.
    if (value >= range.min && value <= range.max) return engine::success();
    return engine::Status::failure(Number(value) + " is outside " + Number(range.min) + " to " + Number(range.max));
}

// Stops at the first axis out of bounds. With Position, "0,1200,0" reports that y 1200 is outside
// -1000 to 1000.
engine::Result<glm::vec3> LevelDataParse::VectorIn(std::string_view text, LevelDataLimits::Range range) {
    auto v = Vector(text);
    if (!v) return v;
    static constexpr const char* kAxis[3] = {"x", "y", "z"};
    for (int axis = 0; axis < 3; ++axis) {
        if (auto s = InRange((*v)[axis], range); !s)
            return engine::Result<glm::vec3>::failure(Quote(text) + ": " + kAxis[axis] + " " + s.error());
    }
    return v;
}

engine::Status LevelDataParse::AtMost(size_t count, int limit, std::string_view what) {
    // `limit` must not be negative: the cast would make it a huge number and let any count
    // through.
    if (count <= static_cast<size_t>(limit)) return engine::success();
    return engine::Status::failure(std::to_string(count) + " " + std::string(what) + " (at most " +
                                   std::to_string(limit) + " are allowed)");
}
