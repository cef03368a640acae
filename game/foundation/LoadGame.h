#pragma once
// The boot scene's loader: fixes the frame rate, starts analytics and remote configuration
// and waits a bounded time for the remote values, settles advert consent and creates the
// adverts, shows the consent form when one is due, and loads "main" in the background,
// holding its activation while the form is on screen. The bar runs 0 -> 0.1 (remote values),
// -> 0.25 (consent), -> 0.5 (the scene load).
#include <functional>
#include <memory>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"

class LoadGame : public engine::ComponentT<LoadGame> {
public:
    LoadGame() = default;
    LoadGame(const LoadGame&) : engine::ComponentT<LoadGame>() {}

    // Receives the bar value each frame (the scene's slider).
    std::function<void(float)> loadingBar;
    std::shared_ptr<engine::AsyncOperation> loadOperation;
    float clipRect = 0.0f;

    engine::Routine Load();

protected:
    void start() override;
    void update() override;
};
