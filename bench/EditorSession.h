#pragma once
// The editor benches' shared set-up: the built-in level as the editor's two files in a folder
// of the bench's own, and the editor scene as the runner builds it on scripted input and the
// null renderer (with the debug-line pass, so its drawers are asked as in a real frame);
// end() puts every static back and removes the folder.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/gui/GuiSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/DebugLinePass.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "game/editor/BaseWindow.h"
#include "game/editor/EditorScene.h"
#include "game/editor/SGCoinSettings.h"
#include "game/editor/SGMain.h"
#include "game/track/LevelDataSource.h"

namespace bench {

// A folder of its own (named `prefix` and the process id) holding the built-in level as the
// editor's two files.
inline std::filesystem::path BuiltInLevelFolder(const std::string& prefix) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    for (auto [resource, file] : {std::pair{LevelDataSource::kTilesResource, LevelDataSource::kEditorTilesFile},
                                  std::pair{LevelDataSource::kSegmentsResource, LevelDataSource::kEditorSegmentsFile}}) {
        auto text = engine::Resources::loadText(std::string(LevelDataSource::kResourceFolder) + std::string(resource));
        std::ofstream(folder / std::string(file), std::ios::binary) << (text ? *text : std::string());
    }
    return folder;
}

class EditorSession {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // The editor scene loaded on the built-in level and its first frame run; an error when the
    // scene would not load. The editor is SGMain::instance.
    engine::Status start(const std::string& folderPrefix) {
        engine::Log::setConsoleLevel(engine::LogLevel::Error);
        folder_ = BuiltInLevelFolder(folderPrefix);
        LevelDataSource::SetStreamingAssetsFolder(folder_);
        engine::Screen::setSize(EditorScene::kWindowWidth, EditorScene::kWindowHeight);
        render_.addPass(&engine::DebugLinePass::get(), engine::DebugLinePass::kOrder);
        engine::Engine& e = engine::Engine::get();
        e.addSystem(&input_, engine::InputSystem::kOrder);
        e.addSystem(&render_, engine::RenderSystem::kOrder);
        EditorScene::Register();
        engine::Status loaded = engine::SceneManager::loadScene(EditorScene::kName);
        e.step(kFrame);
        return loaded;
    }

    void end() {
        engine::Engine::reset();
        engine::gui::GuiSystem::reset();
        engine::DebugLinePass::reset();
        Segwright::BaseWindow::DestroyAllWindows();
        SGMain::Reset();
        SGCoinSettings::Reset();
        LevelDataSource::Reset();
        std::filesystem::remove_all(folder_);
    }

    engine::ScriptedInput script;

private:
    std::filesystem::path folder_;
    engine::InputSystem input_{&script};
    engine::NullRenderer renderer_;
    engine::RenderSystem render_{renderer_};
};

}  // namespace bench
