#pragma once
// The arc of coins over a jump, shaped by a jump type and the run speed it is laid out
// for. The positions are the designer's preview: the document holds only the parameters
// and the track lays its own arc from them.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/editor/SGSubscribers.h"

#include "engine/core/Result.h"
#include "engine/json/JsonValue.h"
#include "game/editor/SGCoinSettings.h"
#include "game/track/CoinCurveJumpType.h"

class SGCoinCurveData : public SGCoinSettings::Listener {
public:
    // What a coin-curve view hears; RebuildCoinMeshes comes before the change's own hook.
    class Observer {
    public:
        virtual void OnCoinSetDataPositionChanged(const glm::vec3& position) { (void)position; }
        virtual void OnJumpTypeChanged(CoinCurveJumpType type) { (void)type; }
        virtual void OnFromCenterChanged(bool fromCenter) { (void)fromCenter; }
        virtual void RebuildCoinMeshes() {}

    protected:
        ~Observer() = default;
    };
    using Ref = std::shared_ptr<SGCoinCurveData>;

    SGCoinCurveData();
    SGCoinCurveData(const SGCoinCurveData& source);  // every parameter, no views
    SGCoinCurveData& operator=(const SGCoinCurveData&) = delete;
    ~SGCoinCurveData();
    static engine::Result<Ref> FromJSON(const engine::JsonValue& node);
    // "JumpType" by its exact name; STANDARD for anything else.
    static CoinCurveJumpType ParseJumpType(const engine::JsonValue& node);

    const glm::vec3& Position() const { return m_Position; }
    float CurrentSpeed() const { return m_CurrentSpeed; }
    int MinCoins() const { return m_MinCoins; }
    int MaxCoins() const { return m_MaxCoins; }
    bool FromCenter() const { return m_FromCenter; }
    CoinCurveJumpType JumpType() const { return m_JumpType; }
    void SetPosition(const glm::vec3& value);
    void SetCurrentSpeed(float value);
    void SetMinCoins(int value);
    void SetMaxCoins(int value);
    void SetFromCenter(bool value);
    void SetJumpType(CoinCurveJumpType value);

    const std::vector<glm::vec3>& CoinPositions();
    int CoinCount() const;  // never below 0

    void OnGlobalCoinSettingsChanged() override;
    std::string ConstructJSONString() const;

    SGSubscribers<Observer> SubscribedEditorCoinSets;

private:
    void Init(const glm::vec3& position, float speed, int minCoins, int maxCoins, CoinCurveJumpType type,
              bool fromCenter);
    void UpdateCoinPositions();
    void Rebuild();
    void TellPosition();

    glm::vec3 m_Position{0.0f, 0.5f, 0.0f};
    float m_CurrentSpeed = 0.0f;
    int m_MinCoins = 6;
    int m_MaxCoins = 12;
    bool m_FromCenter = false;
    CoinCurveJumpType m_JumpType = CoinCurveJumpType::STANDARD;
    std::vector<glm::vec3> m_CoinPositions;
};
