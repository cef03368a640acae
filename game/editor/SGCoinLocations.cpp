#include "game/editor/SGCoinLocations.h"

#include "game/editor/SGJSONParsing.h"

engine::Result<std::vector<glm::vec3>> SGCoinLocations::ReadLoose(const engine::JsonValue& list,
                                                                  const std::vector<SGCoinSetData::Ref>& sets,
                                                                  bool& mismatch) {
    using R = engine::Result<std::vector<glm::vec3>>;
    std::vector<std::string> fromSets;
    for (const SGCoinSetData::Ref& set : sets) {
        for (const glm::vec3& p : set->CoinPositions()) fromSets.push_back(SGJSONParsing::Vec3ToJSON(p));
    }
    mismatch = false;
    std::vector<glm::vec3> loose;
    for (size_t i = 0; i < list.count(); ++i) {
        const std::string& text = list[i].text();
        auto position = SGJSONParsing::JSONToVec3(text);
        if (!position) return R::failure("\"CoinLocations\" element " + std::to_string(i) + ": " + position.error());
        if (i < fromSets.size()) {
            // Compared as written, two decimals, so the file's rounding is no mismatch.
            if (SGJSONParsing::Vec3ToJSON(*position) != fromSets[i]) mismatch = true;
        } else {
            loose.push_back(*position);
        }
    }
    if (list.count() < fromSets.size()) mismatch = true;
    return loose;
}

std::string SGCoinLocations::Write(const std::vector<SGCoinSetData::Ref>& sets, const std::vector<glm::vec3>& loose) {
    std::string out = "[";
    bool first = true;
    for (const SGCoinSetData::Ref& set : sets) {
        std::string positions = set->ConstructJSONString();
        if (positions.empty()) continue;
        if (!first) out += ',';
        out += positions;
        first = false;
    }
    for (const glm::vec3& p : loose) {
        if (!first) out += ',';
        out += SGJSONParsing::Vec3ToJSON(p);
        first = false;
    }
    return out + "]";
}
