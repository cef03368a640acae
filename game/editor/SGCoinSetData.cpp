/*
 * Turns a set's parameters and the global coin settings into a cached list of coin positions. Each
 * setter drops a value that changes nothing, otherwise stores it, lays the coins out again and
 * only then tells the views, which read the list while handling the report. Construction also
 * subscribes the set to the global settings. Two texts come out: the bare positions, and the
 * parameters from which FromJSON builds the set again.
 */
#include "game/editor/SGCoinSetData.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/editor/SGJSONParsing.h"
#include "game/editor/SGVectors.h"
#include "game/foundation/KTUtility.h"

SGCoinSetData::SGCoinSetData() { Init({0.0f, 0.5f, 0.0f}, false, 0.0f, 0.0f, 0.0f, 0); }

// Init lays the coins out afresh and subscribes the copy itself. Taking over the source's views
// would make them hear from a set they do not show.
SGCoinSetData::SGCoinSetData(const SGCoinSetData& source) : SGCoinSettings::Listener() {
    Init(source.m_Position, source.m_Curved, source.m_LaneXOffset, source.m_LaneYOffset, source.m_LaneZOffset,
         source.m_CoinNumOffset);
}

SGCoinSetData::~SGCoinSetData() { SGCoinSettings::Unsubscribe(this); }

engine::Result<SGCoinSetData::Ref> SGCoinSetData::FromJSON(const engine::JsonValue& node) {
    auto position = SGJSONParsing::SafeParse(node, "Position", glm::vec3(0.0f));
    if (!position) return engine::Result<Ref>::failure(position.error());
    // make_shared has already run Init once with the defaults; the second run below adds no second
    // subscription, because Subscribe ignores a listener it already has.
    auto set = std::make_shared<SGCoinSetData>();
    // The count offset is taken as read: a set whose count comes out below zero simply
    // shows no coins, rather than failing the whole load.
    set->Init(*position, SGJSONParsing::SafeParse(node, "Curved", false),
              SGVectors::FiniteOr(SGJSONParsing::SafeParse(node, "XOffset", 0.0f), 0.0f),
              SGVectors::FiniteOr(SGJSONParsing::SafeParse(node, "YOffset", 0.0f), 0.0f),
              SGVectors::FiniteOr(SGJSONParsing::SafeParse(node, "ZOffset", 0.0f), 0.0f),
              SGJSONParsing::SafeParse(node, "CoinNumOffset", 0));
    return set;
}

void SGCoinSetData::Init(const glm::vec3& position, bool curved, float xOffset, float yOffset, float zOffset,
                         int countOffset) {
    m_Position = position;
    m_Curved = curved;
    m_LaneXOffset = xOffset;
    m_LaneYOffset = yOffset;
    m_LaneZOffset = zOffset;
    m_CoinNumOffset = countOffset;
    UpdateCoinPositions();
    SGCoinSettings::Subscribe(this);
}

// With 5 coins per set, an offset of -7 gives 0 here, not -2, which the resize in
// UpdateCoinPositions would take as a huge size.
int SGCoinSetData::CoinCount() const { return std::max(0, m_CoinNumOffset + SGCoinSettings::CoinNumberPerSpawn); }

// With 5 coins, a length of 10 and no offsets, step is 0.25, and a straight set starting at z 0
// has its coins at z 0, 2.5, 5, 7.5 and 10.
void SGCoinSetData::UpdateCoinPositions() {
    const int n = CoinCount();
    const glm::vec3 start = m_Position;
    const glm::vec3 end = start + glm::vec3(m_LaneXOffset, m_LaneYOffset, SGCoinSettings::CoinLength + m_LaneZOffset);
    m_CoinPositions.resize(size_t(n));
    // A set of one coin has no spacing: its coin stands at the set's position.
    const float step = n > 1 ? 1.0f / float(n - 1) : 0.0f;
    // The two inner points bend the row. From the origin with length 10, height 2 and no offsets,
    // they are (0, 2, 3.3) and (0, 2, 6.6).
    const std::array<glm::vec3, 4> curve{
        start,
        start + (end - start) * 0.33f + glm::vec3(0.0f, SGCoinSettings::CoinHeightCurve, 0.0f),
        start + (end - start) * 0.66f + glm::vec3(0.0f, SGCoinSettings::CoinHeightCurve + m_LaneYOffset, 0.0f),
        end,
    };
    for (int i = 0; i < n; ++i) {
        // The product is rounded and could end slightly above 1 on the last coin; the clamp keeps
        // t in range.
        const float t = std::clamp(step * float(i), 0.0f, 1.0f);
        m_CoinPositions[size_t(i)] = m_Curved ? KTUtility::Bezier(std::span<const glm::vec3>(curve), t)
                                              : start + (end - start) * t;
    }
}

void SGCoinSetData::SetPosition(const glm::vec3& value) {
    if (!SGVectors::Finite(value) || SGVectors::Same(value, m_Position)) return;
    m_Position = value;
    UpdateCoinPositions();
    SubscribedEditorCoinSets.Tell(&Observer::OnCoinSetDataPositionChanged, m_Position);
}

void SGCoinSetData::SetCurved(bool value) {
    if (value == m_Curved) return;
    m_Curved = value;
    UpdateCoinPositions();
    SubscribedEditorCoinSets.Tell(&Observer::OnCoinSetDataCurveChanged, m_Curved);
}

void SGCoinSetData::SetXOffset(float value) {
    if (!std::isfinite(value) || value == m_LaneXOffset) return;
    m_LaneXOffset = value;
    UpdateCoinPositions();
    SubscribedEditorCoinSets.Tell(&Observer::OnCoinSetDataLaneOffsetChanged, m_LaneXOffset);
}

void SGCoinSetData::SetYOffset(float value) {
    if (!std::isfinite(value) || value == m_LaneYOffset) return;
    m_LaneYOffset = value;
    UpdateCoinPositions();
    SubscribedEditorCoinSets.Tell(&Observer::OnCoinSetDataYOffsetChanged, m_LaneYOffset);
}

void SGCoinSetData::SetZOffset(float value) {
    if (!std::isfinite(value) || value == m_LaneZOffset) return;
    m_LaneZOffset = value;
    UpdateCoinPositions();
    SubscribedEditorCoinSets.Tell(&Observer::OnCoinSetDataZOffsetChanged, m_LaneZOffset);
}

void SGCoinSetData::SetCoinNumOffset(int value) {
    // With 5 coins per set, -4 leaves one coin and is kept, while -5 leaves none and becomes 0.
    if (value + SGCoinSettings::CoinNumberPerSpawn <= 0) value = 0;
    if (value == m_CoinNumOffset) return;
    m_CoinNumOffset = value;
    OnGlobalCoinSettingsChanged();
}

void SGCoinSetData::OnGlobalCoinSettingsChanged() {
    UpdateCoinPositions();
    SubscribedEditorCoinSets.Tell(&Observer::RebuildCoinMeshes);
    // The rebuild alone neither renews the inspector fields nor marks the owner as changed; in a
    // coin-set view this report does both through FollowData.
    SubscribedEditorCoinSets.Tell(&Observer::OnCoinSetDataPositionChanged, m_Position);
}

const std::vector<glm::vec3>& SGCoinSetData::CoinPositions() {
    // A set of zero coins is laid out again on each call and stays empty.
    if (m_CoinPositions.empty()) UpdateCoinPositions();
    return m_CoinPositions;
}

std::string SGCoinSetData::ConstructJSONString() {
    std::string out;
    for (const glm::vec3& p : CoinPositions()) {
        if (!out.empty()) out += ',';
        out += SGJSONParsing::Vec3ToJSON(p);
    }
    return out;
}

std::string SGCoinSetData::ConstructEditorJSONString() const {
    auto quote = [](std::string_view s) { return "\"" + std::string(s) + "\""; };
    std::string out = "{";
    SGJSONParsing::AppendKeyValueJSONPair("Position", m_Position, out);
    out += ',';
    SGJSONParsing::AppendKeyValueJSONPair("Curved", m_Curved, out);
    // Offsets are written with two decimals, so 1.234 comes back as 1.23.
    out += ",\"XOffset\":" + quote(SGJSONParsing::TwoDecimals(m_LaneXOffset));
    out += ",\"YOffset\":" + quote(SGJSONParsing::TwoDecimals(m_LaneYOffset));
    out += ",\"ZOffset\":" + quote(SGJSONParsing::TwoDecimals(m_LaneZOffset));
    out += ",\"CoinNumOffset\":" + quote(std::to_string(m_CoinNumOffset));
    return out + "}";
}
