/*
 * Turns a jump type, a run speed and coin limits into a row of preview positions along a
 * four-point curve. The constructors and FromJSON go through Init, which fills the positions and
 * then listens for global coin settings. A setter that sees a real change stores it, recalculates
 * the positions and only then tells the views, so a view asking for CoinPositions during a notice
 * gets the new arc. The JSON text carries the parameters and leaves the positions out.
 */
#include "game/editor/SGCoinCurveData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "game/editor/SGJSONParsing.h"
#include "game/editor/SGVectors.h"
#include "game/foundation/KTUtility.h"
#include "game/profile/NorvashRemoteConfig.h"

SGCoinCurveData::SGCoinCurveData() {
    Init({0.0f, 0.5f, 0.0f}, NorvashRemoteConfig::MinSpeed(), 6, 12, CoinCurveJumpType::STANDARD, false);
}

// The listener base is built fresh and the observer list stays empty, so the copy registers itself
// through Init and views of the source hear nothing from it.
SGCoinCurveData::SGCoinCurveData(const SGCoinCurveData& source) : SGCoinSettings::Listener() {
    Init(source.m_Position, source.m_CurrentSpeed, source.m_MinCoins, source.m_MaxCoins, source.m_JumpType,
         source.m_FromCenter);
}

SGCoinCurveData::~SGCoinCurveData() { SGCoinSettings::Unsubscribe(this); }

// Only an error from Position fails the load. The other fields fall back to defaults, and a
// non-finite speed becomes 0.
engine::Result<SGCoinCurveData::Ref> SGCoinCurveData::FromJSON(const engine::JsonValue& node) {
    auto position = SGJSONParsing::SafeParse(node, "Position", glm::vec3(0.0f));
    if (!position) return engine::Result<Ref>::failure(position.error());
    auto curve = std::make_shared<SGCoinCurveData>();
    curve->Init(*position, SGVectors::FiniteOr(SGJSONParsing::SafeParse(node, "CurrentSpeed", 0.0f), 0.0f),
                // Absent counts read as the track reads them.
                SGJSONParsing::SafeParse(node, "MinCoins", 6), SGJSONParsing::SafeParse(node, "MaxCoins", 10),
                ParseJumpType(node), SGJSONParsing::SafeParse(node, "FromCenter", false));
    return curve;
}

CoinCurveJumpType SGCoinCurveData::ParseJumpType(const engine::JsonValue& node) {
    auto type = SGJSONParsing::EnumFromName<CoinCurveJumpType>(node["JumpType"].text(), kCoinCurveJumpTypeNames,
                                                               "JumpType");
    return type ? *type : CoinCurveJumpType::STANDARD;
}

void SGCoinCurveData::Init(const glm::vec3& position, float speed, int minCoins, int maxCoins,
                           CoinCurveJumpType type, bool fromCenter) {
    m_Position = position;
    m_CurrentSpeed = speed;
    m_MinCoins = minCoins;
    m_MaxCoins = maxCoins;
    m_JumpType = type;
    m_FromCenter = fromCenter;
    UpdateCoinPositions();
    SGCoinSettings::Subscribe(this);
}

int SGCoinCurveData::CoinCount() const {
    const float minSpeed = NorvashRemoteConfig::MinSpeed();
    const float maxSpeed = NorvashRemoteConfig::MaxSpeed();
    const float share = 0.1f + (m_CurrentSpeed - minSpeed) / (maxSpeed - minSpeed);
    const double extra = std::trunc(double(share) * double(m_MaxCoins - m_MinCoins));
    const double n = double(m_MinCoins) + extra;
    // A count past any sensible arc is capped so a stray number cannot ask for millions.
    return int(std::clamp(n, 0.0, 1000.0));
}

// The arc runs along z and its length scales with speed: at speed 10 a STANDARD arc is 250 long, a
// SPRING arc 625 and a RAMP arc 400. The lift raises only the two inner control points, so both
// ends stay at the height of the position.
void SGCoinCurveData::UpdateCoinPositions() {
    float length = m_CurrentSpeed * 25.0f;
    float lift = 1.25f;
    if (m_JumpType == CoinCurveJumpType::SPRING) {
        lift = 5.3f;
        length *= 2.5f;
    } else if (m_JumpType == CoinCurveJumpType::RAMP) {
        lift = 1.95f;
        length *= 1.6f;
    }
    glm::vec3 start = m_Position;
    // Moves the start back by half the length, so the position marks the middle of the arc: a
    // length of 250 runs from z - 125 to z + 125.
    if (m_FromCenter) start -= glm::vec3(0.0f, 0.0f, length * 0.5f);
    const glm::vec3 end = start + glm::vec3(0.0f, 0.0f, length);
    const std::array<glm::vec3, 4> curve{
        start,
        start + (end - start) * 0.33f + glm::vec3(0.0f, lift, 0.0f),
        start + (end - start) * 0.66f + glm::vec3(0.0f, lift, 0.0f),
        end,
    };
    const int n = CoinCount();
    m_CoinPositions.resize(size_t(n));
    // Dividing by n - 1 puts the first coin at t = 0 and the last at t = 1; five coins get 0,
    // 0.25, 0.5, 0.75 and 1.
    for (int i = 0; i < n; ++i) {
        // One coin has no spacing: it stands where the arc starts.
        const float t = n > 1 ? float(i) / float(n - 1) : 0.0f;
        m_CoinPositions[size_t(i)] = KTUtility::Bezier(std::span<const glm::vec3>(curve), t);
    }
}

void SGCoinCurveData::Rebuild() {
    UpdateCoinPositions();
    SubscribedEditorCoinSets.Tell(&Observer::RebuildCoinMeshes);
}

void SGCoinCurveData::TellPosition() {
    SubscribedEditorCoinSets.Tell(&Observer::OnCoinSetDataPositionChanged, m_Position);
}

// Rejecting an unchanged value also ends the round trip when a view writes back what it was just
// told.
void SGCoinCurveData::SetPosition(const glm::vec3& value) {
    if (!SGVectors::Finite(value) || SGVectors::Same(value, m_Position)) return;
    m_Position = value;
    Rebuild();
    TellPosition();
}

void SGCoinCurveData::SetCurrentSpeed(float value) {
    if (!std::isfinite(value) || value == m_CurrentSpeed) return;
    m_CurrentSpeed = value;
    Rebuild();
    // Speed and the coin limits have no hook of their own, so the position hook is what makes
    // views refresh their fields.
    TellPosition();
}

void SGCoinCurveData::SetMinCoins(int value) {
    if (value == m_MinCoins) return;
    m_MinCoins = value;
    Rebuild();
    TellPosition();
}

void SGCoinCurveData::SetMaxCoins(int value) {
    if (value == m_MaxCoins) return;
    m_MaxCoins = value;
    Rebuild();
    TellPosition();
}

void SGCoinCurveData::SetFromCenter(bool value) {
    if (value == m_FromCenter) return;
    m_FromCenter = value;
    Rebuild();
    SubscribedEditorCoinSets.Tell(&Observer::OnFromCenterChanged, value);
}

void SGCoinCurveData::SetJumpType(CoinCurveJumpType value) {
    if (value == m_JumpType) return;
    m_JumpType = value;
    Rebuild();
    SubscribedEditorCoinSets.Tell(&Observer::OnJumpTypeChanged, value);
}

void SGCoinCurveData::OnGlobalCoinSettingsChanged() {
    Rebuild();
    TellPosition();
}

const std::vector<glm::vec3>& SGCoinCurveData::CoinPositions() {
    // A count of 0 leaves the list empty too, so such a curve is recalculated on each call.
    if (m_CoinPositions.empty()) UpdateCoinPositions();
    return m_CoinPositions;
}

std::string SGCoinCurveData::ConstructJSONString() const {
    auto quote = [](std::string_view s) { return "\"" + std::string(s) + "\""; };
    std::string out = "{";
    SGJSONParsing::AppendKeyValueJSONPair("Position", m_Position, out);
    // Speed and counts are written as quoted strings, for example "MinCoins":"6".
    out += ",\"CurrentSpeed\":" + quote(SGJSONParsing::FloatText(m_CurrentSpeed));
    out += ",\"MinCoins\":" + quote(std::to_string(m_MinCoins));
    out += ",\"MaxCoins\":" + quote(std::to_string(m_MaxCoins));
    out += ',';
    SGJSONParsing::AppendEnumPair("JumpType", m_JumpType, kCoinCurveJumpTypeNames, out);
    out += ',';
    SGJSONParsing::AppendKeyValueJSONPair("FromCenter", m_FromCenter, out);
    return out + "}";
}
