/*
 * Turns a JSON catalogue into checked rows, or into one error naming the source and, for a bad
 * row, its index. Load reads the text and passes it to Parse, which checks the document's shape
 * first, then each row's fields, then the rules between rows. The field readers share one pattern:
 * they return false with a message on failure and leave the output alone when an optional field is
 * absent. One bad row rejects the whole catalogue, so callers never get part of it.
 */
#include "game/profile/CatalogueLoader.h"

#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/profile/PlayerDataKeys.h"

using engine::Result;
using Rows = std::vector<CatalogueRow>;
using json = nlohmann::json;

namespace {

// The index counts from 0, and the name is added only when it is readable text, because this runs
// before the row is known to be an object.
std::string rowName(std::string_view source, size_t index, const json& row) {
    std::string where = std::string(source) + ": row " + std::to_string(index);
    if (row.is_object() && row.contains("name") && row["name"].is_string()) {
        where += " (\"" + row["name"].get<std::string>() + "\")";
    }
    return where;
}

// Each reader leaves error empty on success.
bool readString(const json& row, std::string_view field, bool required, std::string& out, std::string& error) {
    const auto it = row.find(std::string(field));
    // An explicit null counts as absent. An optional field then succeeds and out keeps the value
    // the row was created with.
    if (it == row.end() || it->is_null()) {
        if (required) error = "field \"" + std::string(field) + "\" is missing";
        return !required;
    }
    if (!it->is_string()) {
        error = "field \"" + std::string(field) + "\" must be text, got " + it->dump();
        return false;
    }
    out = it->get<std::string>();
    // Empty text is refused only for required fields; an optional one may be given as empty.
    if (required && out.empty()) {
        error = "field \"" + std::string(field) + "\" is empty";
        return false;
    }
    return true;
}

bool readInt(const json& row, std::string_view field, bool required, bool allowNegative, int& out,
             std::string& error) {
    const auto it = row.find(std::string(field));
    if (it == row.end() || it->is_null()) {
        if (required) error = "field \"" + std::string(field) + "\" is missing";
        return !required;
    }
    // A number written with a decimal point, such as 5.0, is stored as floating point and refused
    // here.
    if (!it->is_number_integer()) {
        error = "field \"" + std::string(field) + "\" must be a whole number, got " + it->dump();
        return false;
    }
    const int64_t value = it->get<int64_t>();
    constexpr int64_t kLimit = 1'000'000'000;
    // Checked in 64 bits before the cast to int, so 3000000000 is reported instead of being
    // narrowed to another number.
    if (value > kLimit || value < (allowNegative ? -kLimit : 0)) {
        error = "field \"" + std::string(field) + "\" is out of range (" +
                (allowNegative ? "-1000000000" : "0") + " to 1000000000), got " + it->dump();
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

bool readBool(const json& row, std::string_view field, bool& out, std::string& error) {
    const auto it = row.find(std::string(field));
    // Absent or null leaves the row's own default; 0, 1 and quoted text are refused below.
    if (it == row.end() || it->is_null()) return true;
    if (!it->is_boolean()) {
        error = "field \"" + std::string(field) + "\" must be true or false, got " + it->dump();
        return false;
    }
    out = it->get<bool>();
    return true;
}

bool readSaveType(const json& row, CatalogueSaveType& out, std::string& error) {
    const auto it = row.find("saveType");
    // Absent, null and non-text values share one message, as the field is required whatever its
    // form.
    if (it == row.end() || !it->is_string()) {
        // No default on purpose: a save type chosen by accident can never be changed again.
        error = "field \"saveType\" must be \"Unsecure\" or \"BasicScramble\"";
        return false;
    }
    const std::string text = it->get<std::string>();
    if (text == "Unsecure") {
        out = CatalogueSaveType::Unsecure;
    } else if (text == "BasicScramble") {
        out = CatalogueSaveType::BasicScramble;
    } else {
        error = "field \"saveType\" is \"" + text + "\", not \"Unsecure\" or \"BasicScramble\"";
        return false;
    }
    return true;
}

// Tells whether a stored key already belongs to the profile. The first two lists are matched
// whole, but a stem claims each key that begins with it, so a new stem can make existing catalogue
// keys invalid.
bool isProfileKey(std::string_view key) {
    for (const ProfileKey& k : PlayerDataKeys::All) {
        if (k.key == key) return true;
    }
    for (std::string_view k : PlayerDataKeys::NeighbourKeys) {
        if (k == key) return true;
    }
    for (std::string_view stem : PlayerDataKeys::NeighbourKeyStems) {
        if (key.starts_with(stem)) return true;
    }
    return false;
}

}  // namespace

Result<Rows> CatalogueLoader::Parse(std::string_view text, std::string_view source, const CatalogueFormat& format) {
    // The false turns exceptions off: malformed text comes back as a discarded value, tested on
    // the next line.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) return Result<Rows>::failure(std::string(source) + ": not valid JSON");
    if (!doc.is_object()) return Result<Rows>::failure(std::string(source) + ": the document must be an object");

    // The order matters: contains comes first because [] on a missing name would insert a null,
    // and the type test comes before get, which throws on text.
    if (!doc.contains("version") || !doc["version"].is_number_integer() || doc["version"].get<int>() != kVersion) {
        return Result<Rows>::failure(std::string(source) + ": \"version\" must be " + std::to_string(kVersion));
    }
    const auto rowsIt = doc.find("rows");
    if (rowsIt == doc.end() || !rowsIt->is_array()) {
        return Result<Rows>::failure(std::string(source) + ": \"rows\" must be a list");
    }
    if (rowsIt->empty()) return Result<Rows>::failure(std::string(source) + ": \"rows\" is empty");

    Rows rows;
    rows.reserve(rowsIt->size());
    // Both maps lead from a value to the row that first used it, so a clash can name that row.
    // They live for one call, so duplicates are looked for within one document.
    std::map<int, size_t> ids;
    std::map<std::string, size_t> keys;
    for (size_t i = 0; i < rowsIt->size(); ++i) {
        const json& item = (*rowsIt)[i];
        const std::string where = rowName(source, i, item);
        if (!item.is_object()) return Result<Rows>::failure(where + ": must be an object");

        CatalogueRow row;
        std::string error;
        // && stops at the first failure, so error describes the earliest bad field in this order.
        // The id and model fields take their names from format, which lets one parser serve
        // differently named catalogues.
        const bool ok = readString(item, "name", true, row.name, error) &&
                        readInt(item, format.idField, true, false, row.id, error) &&
                        readString(item, "unlockKey", true, row.unlockKey, error) &&
                        readInt(item, "price", true, true, row.price, error) &&
                        readBool(item, "priceIsVideos", row.priceIsVideos, error) &&
                        readInt(item, "freeRevives", false, false, row.freeRevives, error) &&
                        readSaveType(item, row.saveType, error) &&
                        readString(item, "charSprite", false, row.charSprite, error) &&
                        readString(item, "rankSprite", false, row.rankSprite, error) &&
                        readString(item, "leaderboardSprite", false, row.leaderboardSprite, error) &&
                        readString(item, format.modelField, true, row.modelTemplate, error);
        if (!ok) return Result<Rows>::failure(where + ": " + error);

        // Readers allow a negative price, but row 0 must have exactly 0.
        if (i == 0 && (row.price != 0 || row.priceIsVideos)) {
            return Result<Rows>::failure(where + ": the first row is every new profile's own and must be free "
                                                 "(\"price\" 0, \"priceIsVideos\" false)");
        }
        // A price counted in adverts needs at least one; 0 or a negative number is accepted only
        // without priceIsVideos.
        if (row.priceIsVideos && row.price <= 0) {
            return Result<Rows>::failure(where + ": \"price\" must be 1 or more adverts when \"priceIsVideos\" is set");
        }
        if (auto seen = ids.find(row.id); seen != ids.end()) {
            return Result<Rows>::failure(where + ": \"" + std::string(format.idField) + "\" " +
                                         std::to_string(row.id) + " is already used by row " +
                                         std::to_string(seen->second));
        }
        // Each row occupies two stored keys, and both are compared with both keys of each earlier
        // row. An unlockKey equal to another row's video key is therefore refused as well, since
        // the two would overwrite each other in storage.
        for (const std::string& key : {row.unlockKey, row.VideoKey()}) {
            if (auto seen = keys.find(key); seen != keys.end()) {
                return Result<Rows>::failure(where + ": \"unlockKey\" \"" + row.unlockKey + "\" clashes with row " +
                                             std::to_string(seen->second) + " (stored key \"" + key + "\")");
            }
            if (isProfileKey(key)) {
                return Result<Rows>::failure(where + ": \"unlockKey\" \"" + row.unlockKey +
                                             "\" would share the profile's own key \"" + key + "\"");
            }
        }
        // Recorded only after both keys have passed, so a row is never compared with itself.
        ids.emplace(row.id, i);
        keys.emplace(row.unlockKey, i);
        keys.emplace(row.VideoKey(), i);
        // The move must come last, because it empties the strings that the map entries above are
        // copied from.
        rows.push_back(std::move(row));
    }
    engine::Log::info(std::string(source) + ": catalogue version " + std::to_string(kVersion) + ", " +
                      std::to_string(rows.size()) + " rows");
    return rows;
}

// A read failure passes on the resource error unchanged; otherwise path doubles as the source name
// in Parse's messages.
Result<Rows> CatalogueLoader::Load(std::string_view path, const CatalogueFormat& format) {
    Result<std::string> text = engine::Resources::loadText(path);
    if (!text) return Result<Rows>::failure(text.error());
    return Parse(*text, path, format);
}
