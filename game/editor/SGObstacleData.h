#pragma once
// An obstacle of a tile: its kind, the nodes it stands on or moves and turns through,
// when it starts, the rider's crash animation and its sounds, and coin sets that ride on
// it. The editor edits the first two nodes of each kind; further nodes, the wrap mode and
// coin positions that no coin set lays out come from the document and are written back
// as read, so a load and a save never change how the game plays an obstacle.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Result.h"
#include "engine/json/JsonValue.h"
#include "game/editor/SGCoinSetData.h"
#include "game/editor/SGSubscribers.h"
#include "game/track/HXObstacleDefinition.h"
#include "game/track/HXObstacleType.h"

class SGObstacleData {
public:
    class Observer {
    public:
        virtual void OnTypeChanged(HXObstacleType type) { (void)type; }
        virtual void OnScaleChanged(float scale) { (void)scale; }
        virtual void OnSpeedChanged(float speed) { (void)speed; }
        virtual void OnRotationSpeedChanged(float speed) { (void)speed; }
        virtual void OnActivationDistanceChanged(float distance) { (void)distance; }
        virtual void OnRotationActivationDistanceChanged(float distance) { (void)distance; }
        virtual void OnPositionsChanged(const glm::vec3& start, const glm::vec3& end) { (void)start, (void)end; }
        virtual void OnRotationsChanged(const glm::vec3& start, const glm::vec3& end) { (void)start, (void)end; }
        virtual void OnAnimationOverrideChanged(HXObstacleDefinition::AnimationType type) { (void)type; }
        virtual void OnHitSoundChanged(HXObstacleDefinition::HitSound sound) { (void)sound; }
        virtual void OnIdleSoundChanged(HXObstacleDefinition::IdleSound sound) { (void)sound; }
        virtual void OnCoinSetCreated(const SGCoinSetData::Ref& set) { (void)set; }
        virtual void OnCoinSetRemoved(const SGCoinSetData::Ref& set) { (void)set; }

    protected:
        ~Observer() = default;
    };
    using Ref = std::shared_ptr<SGObstacleData>;

    SGObstacleData() = default;
    // Kind, sounds, animation, speeds, distances, nodes and wrap mode; scale 1, no coins
    // and no views.
    SGObstacleData(const SGObstacleData& source);
    SGObstacleData& operator=(const SGObstacleData&) = delete;
    // An obstacle object of a document; a missing or unknown "type" and a malformed node
    // or coin-set position are errors.
    static engine::Result<Ref> FromJSON(const engine::JsonValue& node);

    HXObstacleType ObsType() const { return m_Type; }
    HXObstacleDefinition::HitSound HitSound() const { return m_HitSound; }
    HXObstacleDefinition::IdleSound IdleSound() const { return m_IdleSound; }
    HXObstacleDefinition::AnimationType AnimationOverride() const { return m_AnimationOverride; }
    float Scale() const { return m_Scale; }
    float Speed() const { return m_Speed; }
    float RotationSpeed() const { return m_RotationSpeed; }
    float ActivationDistance() const { return m_ActivationDistance; }
    float RotationActivationDistance() const { return m_RotationActivationDistance; }
    const glm::vec3& StartPosition() const { return m_StartPosition; }
    const glm::vec3& EndPosition() const { return m_EndPosition; }
    const glm::vec3& StartRotation() const { return m_StartRotation; }
    const glm::vec3& EndRotation() const { return m_EndRotation; }
    // Equal values and numbers that are not finite are ignored.
    void SetObsType(HXObstacleType value);
    void SetHitSound(HXObstacleDefinition::HitSound value);
    void SetIdleSound(HXObstacleDefinition::IdleSound value);
    void SetAnimationOverride(HXObstacleDefinition::AnimationType value);
    void SetScale(float value);
    void SetSpeed(float value);
    void SetRotationSpeed(float value);
    void SetActivationDistance(float value);
    void SetRotationActivationDistance(float value);
    void SetStartPosition(const glm::vec3& value);
    void SetEndPosition(const glm::vec3& value);
    void SetStartRotation(const glm::vec3& value);
    void SetEndRotation(const glm::vec3& value);

    std::vector<SGCoinSetData::Ref> CoinSetData;  // positioned relative to the obstacle
    SGCoinSetData::Ref CreateNewCoinSet();
    void RemoveCoinSet(const SGCoinSetData::Ref& set);
    SGCoinSetData::Ref DuplicateCoinSet(const SGCoinSetData& source);

    // Carried through from the document (see the top of this file).
    std::vector<glm::vec3> ExtraLocationNodes;
    std::vector<glm::vec3> ExtraRotationNodes;
    std::string WrapMode;
    std::vector<glm::vec3> LooseCoinLocations;

    std::string ConstructJSONString();

    SGSubscribers<Observer> SubscribedObstacles;

private:
    HXObstacleType m_Type = HXObstacleType::BUS;
    HXObstacleDefinition::HitSound m_HitSound = HXObstacleDefinition::HitSound::DEFAULT;
    HXObstacleDefinition::IdleSound m_IdleSound = HXObstacleDefinition::IdleSound::DEFAULT;
    float m_Scale = 1.0f;
    float m_Speed = 1.0f;
    float m_RotationSpeed = 1.0f;
    float m_ActivationDistance = 0.0f;
    float m_RotationActivationDistance = 0.0f;
    glm::vec3 m_StartPosition{0.0f};
    glm::vec3 m_EndPosition{0.0f};
    glm::vec3 m_StartRotation{0.0f};
    glm::vec3 m_EndRotation{0.0f};
    HXObstacleDefinition::AnimationType m_AnimationOverride = HXObstacleDefinition::AnimationType::HIT_LARGE;
};
