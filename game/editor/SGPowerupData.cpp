/*
 * Holds the values of one powerup slot, builds them from JSON and writes them back as JSON text. A
 * setter returns early when the value is unchanged; otherwise it stores first and then tells the
 * subscribers, so an observer that reads the object back sees the new value. FromJSON and the copy
 * constructor fill the fields directly and report nothing.
 */
#include "game/editor/SGPowerupData.h"

#include <cmath>

#include "game/editor/SGJSONParsing.h"
#include "game/editor/SGVectors.h"

SGPowerupData::SGPowerupData(const SGPowerupData& source)
    : m_Type(source.m_Type),
      m_SpawnChance(source.m_SpawnChance),
      m_Position(source.m_Position),
      m_UseGlobalChance(source.m_UseGlobalChance) {}

// Only a bad location fails the load. A missing chance reads as 100 and a missing global flag as
// true, unlike the 0 and false of a default-constructed object.
engine::Result<SGPowerupData::Ref> SGPowerupData::FromJSON(const engine::JsonValue& node) {
    auto location = SGJSONParsing::JSONToVec3(node["location"].text());
    if (!location) return engine::Result<Ref>::failure("\"location\": " + location.error());
    auto powerup = std::make_shared<SGPowerupData>();
    powerup->m_Position = *location;
    // Absent values read as the track reads them, so a load and a save change nothing
    // that the game plays.
    powerup->m_SpawnChance = SGVectors::FiniteOr(SGJSONParsing::SafeParse(node, "chance", 100.0f), 0.0f);
    // A type name that is not recognised is no error: the slot keeps the default CoinMultiplier.
    if (auto type = SGJSONParsing::EnumFromName<PowerUpType>(node["type"].text(), kPowerUpTypeNames, "PowerUpType"))
        powerup->m_Type = *type;
    powerup->m_UseGlobalChance = SGJSONParsing::SafeParse(node, "UseGlobalChance", true);
    return powerup;
}

void SGPowerupData::SetPowType(PowerUpType value) {
    if (value == m_Type) return;
    m_Type = value;
    SubscribedPowerups.Tell(&Observer::OnTypeChanged, value);
}

void SGPowerupData::SetSpawnChance(float value) {
    // NaN compares unequal even to itself, so without the finite test it would be stored and
    // reported.
    if (!std::isfinite(value) || value == m_SpawnChance) return;
    m_SpawnChance = value;
    SubscribedPowerups.Tell(&Observer::OnSpawnChanceChanged, value);
}

void SGPowerupData::SetPosition(const glm::vec3& value) {
    if (!SGVectors::Finite(value) || SGVectors::Same(value, m_Position)) return;
    m_Position = value;
    SubscribedPowerups.Tell(&Observer::OnPositionChanged, m_Position);
}

void SGPowerupData::SetUseGlobalChance(bool value) {
    if (value == m_UseGlobalChance) return;
    m_UseGlobalChance = value;
    SubscribedPowerups.Tell(&Observer::OnUseGlobalSpawnChanged, value);
}

std::string SGPowerupData::ConstructJSONString() const {
    std::string out = "{";
    SGJSONParsing::AppendEnumPair("type", m_Type, kPowerUpTypeNames, out);
    out += ",\"chance\":\"" + SGJSONParsing::FloatText(m_SpawnChance) + "\",";
    SGJSONParsing::AppendKeyValueJSONPair("location", m_Position, out);
    out += ',';
    SGJSONParsing::AppendKeyValueJSONPair("UseGlobalChance", m_UseGlobalChance, out);
    return out + "}";
}
