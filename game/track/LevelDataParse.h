#pragma once
// The reading rules of the level documents for one scalar: every value arrives as its
// text (the JSON reader gives "6" and 6 alike), and each kind of field is parsed here so
// the two loaders and the editor agree. Errors say what was wrong with the text; the
// loaders add the file, the element and the key.
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/core/Result.h"
#include "engine/json/JsonValue.h"
#include "game/track/LevelDataLimits.h"
#include "game/track/LevelEnumName.h"

class LevelDataParse {
public:
    // A 32-bit float with a point as decimal separator; must be a finite number.
    static engine::Result<float> Float(std::string_view text);
    // A whole number that fits an int; "6.5" is not one.
    static engine::Result<int> Int(std::string_view text);
    // "True" or "False" in any letter case, nothing else.
    static engine::Result<bool> StrictFlag(std::string_view text);
    // "true"/"false" in any case as such; any other non-empty text is true, empty false.
    static bool LenientFlag(std::string_view text);
    // "x,y,z": split at commas, the first three parts are floats, further parts ignored.
    static engine::Result<glm::vec3> Vector(std::string_view text);

    // The text of owner[key]. An array or an object where one value belongs is an error:
    // read as absent it would quietly give the field its default.
    static engine::Result<std::string_view> Text(const engine::JsonValue& owner, std::string_view key);
    // The bounds of LevelDataLimits: the error names the value and the bounds.
    static engine::Status InRange(float value, LevelDataLimits::Range range);
    // A vector whose every axis keeps the bounds.
    static engine::Result<glm::vec3> VectorIn(std::string_view text, LevelDataLimits::Range range);
    // A list of `count` things of which at most `limit` are allowed.
    static engine::Status AtMost(size_t count, int limit, std::string_view what);

    // A member name exactly as the table spells it, or the decimal value of a member.
    template <typename E, typename Table>
    static engine::Result<E> Enum(std::string_view text, const Table& names, std::string_view typeName) {
        for (const LevelEnumName<E>& entry : names) {
            if (entry.name == text) return entry.value;
        }
        if (auto number = Int(text)) {
            for (const LevelEnumName<E>& entry : names) {
                if (static_cast<int>(entry.value) == *number) return entry.value;
            }
            return engine::Result<E>::failure(Quote(text) + " is no value of " + std::string(typeName));
        }
        return engine::Result<E>::failure(Quote(text) + " is no member of " + std::string(typeName));
    }

    // The text in quotes, shortened when long, for error messages.
    static std::string Quote(std::string_view text);
};
