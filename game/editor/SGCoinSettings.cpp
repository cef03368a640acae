/*
 * Holds the coin length, arc height and coins per set that all coin sets share, and passes a
 * change on to the subscribed listeners. Load ends in Apply, which takes the three values together
 * or rejects them together, so listeners are not told of a half-changed mix. Load and Save use one
 * JSON document in the given folder.
 */
#include "game/editor/SGCoinSettings.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/json/JsonDocument.h"
#include "game/editor/SGJSONParsing.h"
#include "game/foundation/KTFile.h"

float SGCoinSettings::CoinHeightCurve = SGCoinSettings::kStartHeightCurve;
float SGCoinSettings::CoinLength = SGCoinSettings::kStartLength;
int SGCoinSettings::CoinNumberPerSpawn = SGCoinSettings::kStartNumberPerSpawn;
std::vector<SGCoinSettings::Listener*> SGCoinSettings::s_Listeners;

namespace {

// A NaN or infinite height or length would spread into the laid-out coin positions, so both are
// refused. A count of 0 fails and 1 passes.
engine::Status Check(float heightCurve, float length, int numberPerSpawn) {
    if (!std::isfinite(heightCurve)) return engine::Status::failure("\"Coin Height\" is not a number");
    if (!std::isfinite(length)) return engine::Status::failure("\"Coin Length\" is not a number");
    if (numberPerSpawn < 1) {
        return engine::Status::failure("\"Coins Per Set\" must be at least 1 (it is " + std::to_string(numberPerSpawn) +
                                       ")");
    }
    return engine::success();
}

}  // namespace

engine::Status SGCoinSettings::Apply(float heightCurve, float length, int numberPerSpawn) {
    if (auto s = Check(heightCurve, length, numberPerSpawn); !s) return s;
    // Unchanged values end here, which spares the listeners a new layout and mesh rebuild and
    // keeps the views from marking their owners as changed.
    if (heightCurve == CoinHeightCurve && length == CoinLength && numberPerSpawn == CoinNumberPerSpawn)
        return engine::success();
    // All three are stored before the listeners are told, since coin sets read them from here
    // while laying out.
    CoinHeightCurve = heightCurve;
    CoinLength = length;
    CoinNumberPerSpawn = numberPerSpawn;
    SendCoinSettingsChanged();
    return engine::success();
}

void SGCoinSettings::Subscribe(Listener* listener) {
    // One entry per listener means one call per change, even though a set loaded from a document
    // subscribes twice.
    if (std::find(s_Listeners.begin(), s_Listeners.end(), listener) == s_Listeners.end()) s_Listeners.push_back(listener);
}

void SGCoinSettings::Unsubscribe(Listener* listener) { std::erase(s_Listeners, listener); }

void SGCoinSettings::SendCoinSettingsChanged() {
    // By index, re-reading the size: a handler may make or drop coin sets.
    for (size_t i = 0; i < s_Listeners.size(); ++i) s_Listeners[i]->OnGlobalCoinSettingsChanged();
}

size_t SGCoinSettings::ListenerCount() { return s_Listeners.size(); }

engine::Status SGCoinSettings::Load(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / std::string(kFileName);
    // A folder without the file is no error: the current values stay.
    if (!KTFile::Exists(file)) return engine::success();
    auto text = KTFile::ReadAllText(file);
    if (!text) return engine::Status::failure(text.error());
    auto document = engine::JsonDocument::parse(*text);
    if (!document) return engine::Status::failure(file.string() + ": " + document.error());
    const engine::JsonValue root = document->root();
    // A member that is null falls back to the current value, so a file holding just "CoinLength"
    // changes the length alone.
    auto number = [&](std::string_view key, float current) -> engine::Result<float> {
        const engine::JsonValue member = root[key];
        if (member.isNull()) return current;
        auto value = member.toFloat();
        if (!value) return engine::Result<float>::failure(file.string() + ": " + LevelDataParse::Quote(key) + ": " +
                                                          LevelDataParse::Quote(member.text()) + " is not a number");
        return *value;
    };
    auto height = number("CoinHeightCurve", CoinHeightCurve);
    if (!height) return engine::Status::failure(height.error());
    auto length = number("CoinLength", CoinLength);
    if (!length) return engine::Status::failure(length.error());
    int perSpawn = CoinNumberPerSpawn;
    if (const engine::JsonValue member = root["CoinNumberPerSpawn"]; !member.isNull()) {
        auto value = member.toInt();
        if (!value)
            return engine::Status::failure(file.string() + ": \"CoinNumberPerSpawn\": " +
                                           LevelDataParse::Quote(member.text()) + " is not a whole number");
        perSpawn = *value;
    }
    // Apply checks again, but checking here first lets the message name the file. No setting has
    // been assigned yet, so a failed load leaves them as they were.
    if (auto s = Check(*height, *length, perSpawn); !s) return engine::Status::failure(file.string() + ": " + s.error());
    return Apply(*height, *length, perSpawn);
}

engine::Status SGCoinSettings::Save(const std::filesystem::path& folder) {
    return KTFile::WriteAllText(folder / std::string(kFileName), Document());
}

std::string SGCoinSettings::Document() {
    std::string text = "{\"Version\":1,";
    SGJSONParsing::AppendKeyValueJSONPair("CoinHeightCurve", CoinHeightCurve, text);
    text += ',';
    SGJSONParsing::AppendKeyValueJSONPair("CoinLength", CoinLength, text);
    text += ',';
    SGJSONParsing::AppendKeyValueJSONPair("CoinNumberPerSpawn", CoinNumberPerSpawn, text);
    text += '}';
    return text;
}

// Assigns directly and tells no listener. Sets that still exist lose their subscription and hear
// of later changes only after subscribing again; their destructor's Unsubscribe then simply finds
// nothing to erase.
void SGCoinSettings::Reset() {
    CoinHeightCurve = kStartHeightCurve;
    CoinLength = kStartLength;
    CoinNumberPerSpawn = kStartNumberPerSpawn;
    s_Listeners.clear();
}
