#pragma once
// The screens' pictures: a real 540 x 960 window drawing the game scene and its canvas, each
// picture kept in the temp folder for a look by eye, and the colour drawn at a point of a control.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/particles/ParticlePass.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"
#include "tests/support/ScreenDriver.h"

class ScreenShots {
public:
    explicit ScreenShots(const char* title)
        : window_(engine::Window::create({.title = title, .width = 540, .height = 960, .resizable = false, .vsync = false})),
          renderer_(engine::GlRenderer::create()) {
        if (!window_) {
            error_ = window_.error();
            return;
        }
        if (!renderer_) {
            error_ = renderer_.error();
            return;
        }
        system_.emplace(**renderer_, window_->get());
        system_->addPass(&ui_);
        system_->addPass(&engine::ParticlePass::get(), engine::ParticlePass::kOrder);
        engine::Engine::get().addSystem(&*system_, engine::RenderSystem::kOrder);
    }
    ~ScreenShots() {
        if (!system_) return;
        engine::Engine::get().removeSystem(&*system_);
        system_->removePass(&engine::ParticlePass::get());
    }
    ScreenShots(const ScreenShots&) = delete;
    ScreenShots& operator=(const ScreenShots&) = delete;

    bool ok() const { return system_.has_value(); }
    const std::string& error() const { return error_; }

    // The next frame's picture, written to the temp folder under `name` and read back.
    engine::Image Shoot(const char* name) {
        const auto file = std::filesystem::temp_directory_path() / name;
        system_->requestScreenshot(file);
        ScreenDriver::Frames(1);
        EXPECT_TRUE(system_->screenshotStatus()) << system_->screenshotStatus().error();
        std::printf("screenshot: %s\n", file.c_str());
        auto shot = engine::Image::loadPng(file);
        EXPECT_TRUE(shot) << shot.error();
        return shot ? std::move(*shot) : engine::Image();
    }

    // Drawing in software is slow: waits go by in tenths of a second.
    static void Advance(float seconds) {
        for (float t = 0; t < seconds; t += 0.1f) engine::Engine::get().step(0.1f);
    }

    // The colour drawn at a point of a control (fractions of its rect, from its lower left).
    static glm::ivec3 ColourAt(const engine::Image& shot, const IMenu* menu, const std::string& path, glm::vec2 at) {
        engine::GameObject* part = ScreenDriver::Control(menu, path);
        if (!part) return glm::ivec3(-1);
        const engine::ui::Rect r = engine::ui::RectTransform::of(*part)->worldRect();
        const glm::vec2 p = r.min + r.size * at;
        const glm::u8vec4 c = shot.at(int(p.x), shot.height() - 1 - int(p.y));
        return glm::ivec3(c.r, c.g, c.b);
    }

    static bool Near(glm::ivec3 c, int hex) {
        const glm::ivec3 want((hex >> 16) & 0xFF, (hex >> 8) & 0xFF, hex & 0xFF);
        return std::abs(c.r - want.r) + std::abs(c.g - want.g) + std::abs(c.b - want.b) < 24;
    }

private:
    engine::Result<std::unique_ptr<engine::Window>> window_;
    engine::Result<std::unique_ptr<engine::GlRenderer>> renderer_;
    engine::ui::UiRenderer ui_;
    std::optional<engine::RenderSystem> system_;
    std::string error_;
};
