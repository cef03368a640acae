#pragma once
// A parsed JSON text for the level data and the editor (reading rules: JsonValue.h).
// Parsing is strict standard JSON; only the reading is lenient.
#include <memory>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/json/JsonValue.h"

namespace engine {

struct JsonTree;

class JsonDocument {
public:
    JsonDocument() = default;  // no content: the root reads as absent

    // The error names the line and column ("JSON parse error at line 3, column 14: ...");
    // callers put the file or resource name in front.
    static Result<JsonDocument> parse(std::string_view text);

    JsonValue root() const;

private:
    std::shared_ptr<const JsonTree> tree_;  // shared so copies are cheap and views stay valid
};

}  // namespace engine
