#pragma once
// One coin of a tile at its own position: a coin the designer placed by hand ("+ Coin"),
// or a coin position of a document that none of its coin sets lays out (the built-in
// level holds hundreds). A save writes every one back after the sets' coins.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/editor/SGSubscribers.h"

class SGCoinData {
public:
    class Observer {
    public:
        virtual void OnCoinDataPositionChanged(const glm::vec3& position) = 0;

    protected:
        ~Observer() = default;
    };
    using Ref = std::shared_ptr<SGCoinData>;

    SGCoinData() = default;
    explicit SGCoinData(const glm::vec3& position) : m_Position(position) {}
    SGCoinData(const SGCoinData& source) : m_Position(source.m_Position) {}
    SGCoinData& operator=(const SGCoinData&) = delete;

    const glm::vec3& Position() const { return m_Position; }
    void SetPosition(const glm::vec3& value);
    // The position as a vector text.
    std::string ConstructJSONString() const;

    SGSubscribers<Observer> SubscribedEditorCoins;

private:
    glm::vec3 m_Position{0.0f, 0.5f, 0.0f};
};
