#pragma once
// The level editor drawn for real (Xvfb in CI): a 1280 x 800 window, the GL renderer with the
// debug-line pass and Dear ImGui's pass, and the editor scene as the runner builds it. A test
// readies what the scene reads at its start (a level folder of its own), then opens the editor;
// the passes, the statics and the folder are put back after it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "game/editor/EditorFixture.h"
#include "game/track/LevelDataSource.h"
#include "tests/render/ScreenShots.h"

class EditorShotFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        SKIP_WITHOUT_DISPLAY();
        ResetEditorStatics();
    }
    void TearDown() override {
        if (IsSkipped()) return;
        if (shots_) shots_->detach();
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
        shots_.emplace("editor", ShotSetup{.width = 1280, .height = 800, .canvas = false, .particles = false, .editor = true});
        ASSERT_TRUE(shots_->ok()) << shots_->error();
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
        engine::Image png = shots_->Shoot(name);
        ASSERT_GT(png.width(), 0) << name;
        if (shot) *shot = std::move(png);
    }

    const engine::GlRenderer& renderer() { return shots_->renderer(); }

    SGMain* editor = nullptr;
    std::filesystem::path folder;

private:
    std::optional<ScreenShots> shots_;
};
