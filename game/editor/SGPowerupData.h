#pragma once
// A pickup slot of a tile: which pickup, where, and how likely it is to appear.
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Result.h"
#include "engine/json/JsonValue.h"
#include "game/editor/SGSubscribers.h"
#include "game/track/PowerUpType.h"

class SGPowerupData {
public:
    class Observer {
    public:
        virtual void OnTypeChanged(PowerUpType type) { (void)type; }
        virtual void OnSpawnChanceChanged(float chance) { (void)chance; }
        virtual void OnPositionChanged(const glm::vec3& position) { (void)position; }
        virtual void OnUseGlobalSpawnChanged(bool useGlobal) { (void)useGlobal; }

    protected:
        ~Observer() = default;
    };
    using Ref = std::shared_ptr<SGPowerupData>;

    SGPowerupData() = default;
    SGPowerupData(const SGPowerupData& source);  // every value, no views
    SGPowerupData& operator=(const SGPowerupData&) = delete;
    // A power-up object of a document; a missing or malformed "location" is an error.
    static engine::Result<Ref> FromJSON(const engine::JsonValue& node);

    PowerUpType PowType() const { return m_Type; }
    float SpawnChance() const { return m_SpawnChance; }
    const glm::vec3& Position() const { return m_Position; }
    bool UseGlobalChance() const { return m_UseGlobalChance; }
    void SetPowType(PowerUpType value);
    void SetSpawnChance(float value);
    void SetPosition(const glm::vec3& value);
    void SetUseGlobalChance(bool value);

    std::string ConstructJSONString() const;

    SGSubscribers<Observer> SubscribedPowerups;

private:
    PowerUpType m_Type = PowerUpType::CoinMultiplier;
    float m_SpawnChance = 0.0f;  // percent
    glm::vec3 m_Position{0.0f};
    bool m_UseGlobalChance = false;
};
