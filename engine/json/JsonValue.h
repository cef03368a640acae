#pragma once
// A read-only view of one node of a JsonDocument, with the lenient reading rules the level
// data and the editor are written against:
// - every scalar reads as its text: "6" and 6 read alike, as do "True" and true (a bare
//   true/false reads "True"/"False"); bare numbers keep the text they were written with;
// - an empty-string value was dropped at parse time, so it reads exactly like an absent key
//   and an empty-string array element is no element;
// - an absent node (missing key, index past the end, lookup on a scalar) reads as "", a
//   count of 0, the number 0 and false, and compares equal to nullptr, as a bare null does.
// Views stay valid while the document they came from (or a copy of it) is alive.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct JsonTree;

class JsonValue {
public:
    JsonValue() = default;  // absent

    JsonValue operator[](std::string_view key) const;  // case-sensitive; last duplicate wins
    JsonValue operator[](size_t index) const;

    // Elements of an array, members of an object, 0 for anything else.
    size_t count() const;
    // The scalar's text; "" for absent, null, arrays and objects.
    const std::string& text() const;

    // Numeric views, independent of the process locale (a point is the decimal separator).
    // toInt/toFloat say whether the text is a number at all; asInt/asFloat read 0 when not,
    // so "1.5" has no int view and asInt() gives 0.
    std::optional<int> toInt() const { return parseInt(text()); }
    std::optional<float> toFloat() const { return parseFloat(text()); }
    int asInt() const { return toInt().value_or(0); }
    float asFloat() const { return toFloat().value_or(0.0f); }
    // "true"/"false" in any letter case give that value, any other non-empty text true,
    // an empty or absent value false.
    bool asBool() const;

    bool isNull() const;  // absent or a bare null
    bool isArray() const;
    bool isObject() const;
    bool operator==(std::nullptr_t) const { return isNull(); }

    // The same rules for text taken apart by the caller (the parts of an "x,y,z" vector).
    // Surrounding spaces and a leading '+' are accepted; infinities and NaN are not numbers.
    static std::optional<int> parseInt(std::string_view text);
    static std::optional<float> parseFloat(std::string_view text);

private:
    friend class JsonDocument;
    JsonValue(const JsonTree* tree, uint32_t node) : tree_(tree), node_(node) {}

    const JsonTree* tree_ = nullptr;  // null means absent
    uint32_t node_ = 0;
};

}  // namespace engine
