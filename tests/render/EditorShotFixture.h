#pragma once
// The level editor drawn for real (Xvfb in CI): a 1280 x 800 window, the GL renderer with the
// debug-line pass and Dear ImGui's pass, and the editor scene as the runner builds it. A test
// readies what the scene reads at its start (a level folder of its own), then opens the editor;
// the passes, the statics and the folder are put back after it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/gui/GuiPass.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/Window.h"
#include "game/editor/EditorFixture.h"
#include "game/track/LevelDataSource.h"

class EditorShotFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
        ResetEditorStatics();
    }
    void TearDown() override {
        if (IsSkipped()) return;
        if (system_) {
            engine::Engine::get().removeSystem(&*system_);
            system_->removePass(&engine::DebugLinePass::get());
            system_->removePass(&engine::gui::GuiPass::get());
        }
        ResetEditorStatics();
        if (!folder.empty()) {
            LevelDataSource::Reset();
            std::filesystem::remove_all(folder);
        }
    }

    // The streaming-assets folder the editor reads its two files from and saves them to:
    // empty and the test's own, named `prefix` and the process id.
    void UseLevelFolder(const std::string& prefix) {
        folder = std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        LevelDataSource::Reset();
        LevelDataSource::SetStreamingAssetsFolder(folder);
    }

    // The window, the renderer and the editor scene, with its first frame run.
    void OpenEditor() {
        auto window = engine::Window::create({.title = "editor", .width = 1280, .height = 800, .resizable = false, .vsync = false});
        ASSERT_TRUE(window) << window.error();
        window_ = std::move(*window);
        auto renderer = engine::GlRenderer::create();
        ASSERT_TRUE(renderer) << renderer.error();
        renderer_ = std::move(*renderer);
        system_.emplace(*renderer_, window_.get());
        system_->addPass(&engine::DebugLinePass::get(), engine::DebugLinePass::kOrder);
        system_->addPass(&engine::gui::GuiPass::get(), engine::gui::GuiPass::kOrder);
        engine::Engine::get().addSystem(&*system_, engine::RenderSystem::kOrder);
        ASSERT_TRUE(engine::gui::GuiSystem::get().attachOpenGl());
        EditorScene::Register();
        ASSERT_TRUE(engine::SceneManager::loadScene(EditorScene::kName));
        engine::Engine::get().step(kDt);
        editor = SGMain::instance;
        ASSERT_NE(editor, nullptr);
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::get().step(kDt);
    }

    // The next frame's picture, written to the temp folder under `name`; read back into `shot`
    // when one is given.
    void Shoot(const char* name, engine::Image* shot = nullptr) {
        const auto file = std::filesystem::temp_directory_path() / name;
        system_->requestScreenshot(file);
        engine::Engine::get().step(kDt);
        ASSERT_TRUE(system_->screenshotStatus()) << system_->screenshotStatus().error();
        if (!shot) return;
        auto png = engine::Image::loadPng(file);
        ASSERT_TRUE(png) << png.error();
        *shot = std::move(*png);
    }

    const engine::GlRenderer& renderer() const { return *renderer_; }

    SGMain* editor = nullptr;
    std::filesystem::path folder;

private:
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::GlRenderer> renderer_;
    std::optional<engine::RenderSystem> system_;
};
