#pragma once
// The "CoinLocations" list of a tile or an obstacle: first the positions its coin sets
// lay out, then any positions no set accounts for (loose coins). Earlier files (and the built-in
// level) hold coins with no coin set at all; reading keeps those so a save writes every
// coin back instead of dropping it.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Result.h"
#include "engine/json/JsonValue.h"
#include "game/editor/SGCoinSetData.h"

class SGCoinLocations {
public:
    // The positions of `list` that no coin set of `sets` accounts for. A set accounts for
    // its run of positions only when they are exactly the ones it lays out under the
    // current coin settings. Once one does not match (the file was written under other
    // settings), which of the rest were its coins or a later set's cannot be told, so all
    // of them are kept as loose coins and `unmatched` counts them: a save then writes them
    // beside the sets' own coins, and a designer removes the doubles, but no coin is lost.
    static engine::Result<std::vector<glm::vec3>> ReadLoose(const engine::JsonValue& list,
                                                            const std::vector<SGCoinSetData::Ref>& sets,
                                                            size_t& unmatched);
    // The array text: every set's positions in order, then the loose ones.
    static std::string Write(const std::vector<SGCoinSetData::Ref>& sets, const std::vector<glm::vec3>& loose);
};
