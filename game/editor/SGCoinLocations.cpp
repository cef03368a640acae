/*
 * Splits a stored coin list into the part the coin sets reproduce and the loose rest, and joins
 * the two again for saving. Both directions rely on the same order: the sets' coins first, set by
 * set, then the loose ones. Reading walks that order with a running offset and stops at the first
 * set that differs.
 */
#include "game/editor/SGCoinLocations.h"

#include <algorithm>

#include "game/editor/SGJSONParsing.h"

engine::Result<std::vector<glm::vec3>> SGCoinLocations::ReadLoose(const engine::JsonValue& list,
                                                                  const std::vector<SGCoinSetData::Ref>& sets,
                                                                  size_t& unmatched) {
    using R = engine::Result<std::vector<glm::vec3>>;
    std::vector<glm::vec3> positions;
    positions.reserve(list.count());
    for (size_t i = 0; i < list.count(); ++i) {
        auto position = SGJSONParsing::JSONToVec3(list[i].text());
        if (!position) return R::failure("\"CoinLocations\" element " + std::to_string(i) + ": " + position.error());
        positions.push_back(*position);
    }
    size_t used = 0;
    bool matched = true;
    // With 7 stored positions and two sets of 3, a match on the first moves used to 3; if the
    // second differs, the 4 positions from index 3 on become loose and unmatched is 4.
    for (const SGCoinSetData::Ref& set : sets) {
        const std::vector<glm::vec3>& laidOut = set->CoinPositions();
        // Compared as written, two decimals, so the file's rounding is no mismatch.
        matched = used + laidOut.size() <= positions.size() &&
                  std::equal(laidOut.begin(), laidOut.end(), positions.begin() + std::ptrdiff_t(used),
                             [](const glm::vec3& a, const glm::vec3& b) {
                                 return SGJSONParsing::Vec3ToJSON(a) == SGJSONParsing::Vec3ToJSON(b);
                             });
        if (!matched) break;
        used += laidOut.size();
    }
    std::vector<glm::vec3> loose(positions.begin() + std::ptrdiff_t(used), positions.end());
    // Without any sets, matched stays true: every position is loose, yet none counts as unmatched.
    unmatched = matched ? 0 : loose.size();
    return loose;
}

std::string SGCoinLocations::Write(const std::vector<SGCoinSetData::Ref>& sets, const std::vector<glm::vec3>& loose) {
    std::string out = "[";
    bool first = true;
    for (const SGCoinSetData::Ref& set : sets) {
        std::string positions = set->ConstructJSONString();
        // A set of no coins gives an empty text, which would otherwise leave a stray comma.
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
