#pragma once
// The editor scene as the runner builds it, headless: scripted keys, mouse and text through
// the engine's input, Dear ImGui laying out its widgets with nothing drawn, and a null
// renderer so the debug-line pass asks its drawers as a real frame would. Every static the
// editor leaves behind is reset before and after each test.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>
#include <glm/vec2.hpp>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/gui/GuiSystem.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/DebugLinePass.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "game/editor/BaseWindow.h"
#include "game/editor/EditorScene.h"
#include "game/editor/SGMain.h"
#include "game/editor/SGMaterialManager.h"
#include "game/editor/SGSettings.h"
#include "game/editor/SGUtility.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerData.h"

inline void ResetEditorStatics() {
    engine::Engine::reset();
    engine::Input::reset();
    engine::PlayerPrefs::reset();
    engine::gui::GuiSystem::reset();
    engine::DebugLinePass::reset();
    engine::Screen::reset();
    GameData::Reset();
    PlayerData::Reset();
    SGMain::Reset();
    SGSettings::Reset();
    SGUtility::Reset();
    SGMaterialManager::Reset();
    Segwright::BaseWindow::DestroyAllWindows();
}

class EditorFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        ResetEditorStatics();
        engine::Screen::setSize(EditorScene::kWindowWidth, EditorScene::kWindowHeight);
        engine::Engine& e = engine::Engine::get();
        e.addSystem(&input_, engine::InputSystem::kOrder);
        render_ = std::make_unique<engine::RenderSystem>(renderer_);
        render_->addPass(&engine::DebugLinePass::get(), engine::DebugLinePass::kOrder);
        e.addSystem(render_.get(), engine::RenderSystem::kOrder);
        EditorScene::Register();
        ASSERT_TRUE(engine::SceneManager::loadScene(EditorScene::kName));
        frames(2);  // the controller starts in the first frame
        editor = SGMain::instance;
        ASSERT_NE(editor, nullptr);
    }

    void TearDown() override {
        if (render_) render_->removePass(&engine::DebugLinePass::get());
        ResetEditorStatics();
    }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::get().step(kDt);
    }
    // Selects the view and waits for its inspector.
    void Select(SGBaseInstance* view) {
        editor->SetSelectedHeirarchyObject(view);
        frames(2);
    }

    // Points in window pixels from the top left, as a designer sees the screen.
    static glm::vec2 engineMouse(glm::vec2 topLeft) { return {topLeft.x, float(engine::Screen::height()) - topLeft.y}; }

    void mouseEvent(engine::InputEvent::Type type, glm::vec2 topLeft, engine::MouseButton button, int inFrames) {
        engine::InputEvent e;
        e.type = type;
        e.position = engineMouse(topLeft);
        e.button = button;
        script.at(inFrames, e);
    }
    // Move there, press in the next frame, let go in the one after; runs the frames.
    void click(glm::vec2 topLeft, engine::MouseButton button = engine::MouseButton::Left) {
        mouseEvent(engine::InputEvent::Type::MouseMove, topLeft, button, 0);
        mouseEvent(engine::InputEvent::Type::MouseButtonDown, topLeft, button, 1);
        mouseEvent(engine::InputEvent::Type::MouseButtonUp, topLeft, button, 2);
        frames(4);
    }
    // Where the widget `label` of window `window` lies at x: the mouse is walked down the
    // column until ImGui says it hovers that widget. Fails the test when it never does.
    glm::vec2 findWidget(const char* window, const char* label, float x) {
        ImGuiWindow* w = ImGui::FindWindowByName(window);
        if (!w) {
            ADD_FAILURE() << "no window " << window;
            return {};
        }
        const ImGuiID id = w->GetID(label);
        for (float y = w->Pos.y; y < w->Pos.y + w->Size.y; y += 4) {
            mouseEvent(engine::InputEvent::Type::MouseMove, {x, y}, engine::MouseButton::Left, 0);
            frames(1);
            if (GImGui->HoveredId == id) return {x, y};
        }
        ADD_FAILURE() << "no widget " << label << " in " << window;
        return {};
    }
    void hold(engine::KeyCode key, int forFrames) {
        script.keyDown(key, 0);
        script.keyUp(key, forFrames);
        frames(forFrames + 1);
    }
    void tap(engine::KeyCode key) {
        script.keyTap(key, 0);
        frames(2);
    }

    engine::ScriptedInput script;
    SGMain* editor = nullptr;

private:
    engine::InputSystem input_{&script};
    engine::NullRenderer renderer_;
    std::unique_ptr<engine::RenderSystem> render_;
};
