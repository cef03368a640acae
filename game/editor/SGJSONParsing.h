#pragma once
// The text forms of the two level documents as the editor writes them, and the reading
// helpers its element readers share. The writer builds the text by hand so that the key
// order and the number forms are exactly the ones the track's loaders and earlier files
// use; the readers go through the engine's lenient JSON views.
//
// Sections: value texts, key/value pairs, reading, the inspector's number fields.
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/core/Result.h"
#include "engine/json/JsonValue.h"
#include "game/track/LevelDataParse.h"
#include "game/track/LevelEnumName.h"

class SGJSONParsing {
public:
    // --- value texts ---
    // General float text, at most seven significant digits, no trailing zeros: 0.5 "0.5",
    // 10 "10", 0.00001 "1E-05", 12345678 "1.234568E+07". Negative zero is written "0".
    static std::string FloatText(float value);
    // Exactly two decimals ("0.50", "-3.00"); a value that rounds to zero is "0.00", never
    // "-0.00", so a coin nudged to -0.001 does not change the file's text.
    static std::string TwoDecimals(float value);
    // "x,y,z" with two decimals each, between double quotes.
    static std::string Vec3ToJSON(const glm::vec3& v);
    // The text between double quotes, escaped as JSON requires: names come from dialogs
    // and a quote or backslash in one must not make the document unreadable.
    static std::string QuotedText(std::string_view text);

    // --- key/value pairs: "key":value, nothing before or after ---
    static void AppendKeyValueJSONPair(std::string_view key, std::string_view value, std::string& out);
    static void AppendKeyValueJSONPair(std::string_view key, const char* value, std::string& out) {
        AppendKeyValueJSONPair(key, std::string_view(value), out);
    }
    static void AppendKeyValueJSONPair(std::string_view key, int value, std::string& out);
    static void AppendKeyValueJSONPair(std::string_view key, float value, std::string& out);
    static void AppendKeyValueJSONPair(std::string_view key, const glm::vec3& value, std::string& out);
    static void AppendKeyValueJSONPair(std::string_view key, bool value, std::string& out);
    // A member of a level enumeration by its name in the track's table.
    template <typename E, typename Table>
    static void AppendEnumPair(std::string_view key, E value, const Table& names, std::string& out) {
        AppendKeyValueJSONPair(key, EnumName(value, names), out);
    }
    template <typename E, typename Table>
    static std::string_view EnumName(E value, const Table& names) {
        for (const LevelEnumName<E>& entry : names) {
            if (entry.value == value) return entry.name;
        }
        return names[0].name;  // unreachable for values the enumerations hold
    }

    // --- reading ---
    // "x,y,z"; fewer than three parts or a part that is no number is an error.
    static engine::Result<glm::vec3> JSONToVec3(std::string_view text);
    // The member's view, or the default when the node or the member is absent.
    static bool SafeParse(const engine::JsonValue& node, std::string_view key, bool absent);
    static int SafeParse(const engine::JsonValue& node, std::string_view key, int absent);
    static float SafeParse(const engine::JsonValue& node, std::string_view key, float absent);
    static engine::Result<glm::vec3> SafeParse(const engine::JsonValue& node, std::string_view key,
                                               const glm::vec3& absent);
    // A member name of a level enumeration (or its decimal value), exactly as the track
    // reads it.
    template <typename E, typename Table>
    static engine::Result<E> EnumFromName(std::string_view text, const Table& names, std::string_view typeName) {
        return LevelDataParse::Enum<E>(text, names, typeName);
    }

    // --- the inspector's number fields ---
    // A finite number with a point as decimal separator and nothing else: "1,5" is not
    // 15 here (the game's reading drops commas as group separators, which silently
    // turns a designer's decimal comma into a wrong value), and "nan" or "1e40" is refused.
    static std::optional<float> ParseNumberField(std::string_view text);
};
