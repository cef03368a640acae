/*
 * Drops non-finite or unchanged positions before observers hear of them, and writes a coin as its
 * bare vector, without a key.
 */
#include "game/editor/SGCoinData.h"

#include <algorithm>

#include "game/editor/SGJSONParsing.h"
#include "game/editor/SGVectors.h"

void SGCoinData::SetPosition(const glm::vec3& value) {
    if (!SGVectors::Finite(value) || SGVectors::Same(value, m_Position)) return;
    m_Position = value;
    SubscribedEditorCoins.Tell(&Observer::OnCoinDataPositionChanged, value);
}

std::string SGCoinData::ConstructJSONString() const { return SGJSONParsing::Vec3ToJSON(m_Position); }
