// Dear ImGui in the engine's frame, headless: scripted mouse, keys and text reach widgets the
// way a real mouse would, and the capture flags tell scripts what the GUI has taken.
#include <string>

#include <imgui.h>
#include <imgui_stdlib.h>

#include "engine/gui/GuiDrawer.h"
#include "engine/gui/GuiSystem.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// The fixed places are what the scripted clicks aim at. The panel covers (100, 100) to (300, 200),
// the button (110, 110) to (190, 130), and the field starts at (110, 150) and is 150 wide. So a
// click at (150, 120) presses the button and one at (180, 158) lands in the field.
struct Panel : gui::GuiDrawer {
    int presses = 0;
    std::string text;
    void onGui() override {
        ImGui::SetNextWindowPos(ImVec2(100, 100));
        ImGui::SetNextWindowSize(ImVec2(200, 100));
        ImGui::Begin("Panel", nullptr, ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoMove);
        ImGui::SetCursorScreenPos(ImVec2(110, 110));
        if (ImGui::Button("Press", ImVec2(80, 20))) ++presses;
        ImGui::SetCursorScreenPos(ImVec2(110, 150));
        ImGui::SetNextItemWidth(150);
        ImGui::InputText("##field", &text);
        // ImGui wants an End for every Begin, whatever Begin returned.
        ImGui::End();
    }
};

}  // namespace

class GuiSystemTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gui::GuiSystem::reset();
        Input::reset();
        Screen::setSize(640, 480);
        Engine::get().addSystem(&input_, InputSystem::kOrder);
        gui::GuiSystem::install();
        gui::GuiSystem::get().addDrawer(&panel);
        // Draws the panel once, so that it is already there when a test's first event arrives.
        frames(1);
    }
    void TearDown() override {
        gui::GuiSystem::reset();
        Screen::reset();
        Input::reset();
        EngineTest::TearDown();
    }
    // Takes a point measured from the top left, as ImGui does, and turns it into the input's y,
    // which counts from the bottom: 120 becomes 480 - 120 = 360. The 480 must match the screen
    // height set in SetUp.
    void mouse(InputEvent::Type type, glm::vec2 topLeft, int inFrames) {
        InputEvent e;
        e.type = type;
        e.position = {topLeft.x, 480 - topLeft.y};
        script.at(inFrames, e);
    }
    // Move, press and release come in separate frames, so the pointer is over the widget before
    // the button goes down. The fourth frame lets the release settle.
    void click(glm::vec2 topLeft) {
        mouse(InputEvent::Type::MouseMove, topLeft, 0);
        mouse(InputEvent::Type::MouseButtonDown, topLeft, 1);
        mouse(InputEvent::Type::MouseButtonUp, topLeft, 2);
        frames(4);
    }
    ScriptedInput script;
    // Declared after script, whose address it takes: members are built in this order and destroyed
    // in reverse.
    InputSystem input_{&script};
    Panel panel;
};

TEST_F(GuiSystemTest, AScriptedClickPressesAButtonOnce) {
    click({150, 120});
    EXPECT_EQ(panel.presses, 1);
    click({20, 20});  // off the panel
    EXPECT_EQ(panel.presses, 1);
}

TEST_F(GuiSystemTest, TheMouseIsTakenOverAPanelAndTheKeyboardWhileAFieldIsTyped) {
    mouse(InputEvent::Type::MouseMove, {20, 20}, 0);
    frames(2);
    EXPECT_FALSE(gui::GuiSystem::get().wantsMouse());
    EXPECT_FALSE(gui::GuiSystem::get().wantsKeyboard());
    mouse(InputEvent::Type::MouseMove, {150, 120}, 0);
    frames(2);
    EXPECT_TRUE(gui::GuiSystem::get().wantsMouse());

    click({180, 158});
    EXPECT_TRUE(gui::GuiSystem::get().wantsKeyboard());
    // Spread over three frames: "ab" is typed, Backspace takes the b, then "c" follows, which
    // leaves "ac".
    script.text("ab");
    script.keyTap(KeyCode::Backspace, 1);
    script.text("c", 2);
    frames(4);
    EXPECT_EQ(panel.text, "ac");
    script.keyTap(KeyCode::Return);
    frames(2);
    EXPECT_FALSE(gui::GuiSystem::get().wantsKeyboard()) << "Return ends the edit";
}

TEST_F(GuiSystemTest, ResetForgetsDrawersAndStartsAFreshContext) {
    gui::GuiSystem::reset();
    EXPECT_EQ(ImGui::GetCurrentContext(), nullptr);
    // The panel is not added again, so the click below finds nothing to press although the panel
    // object still exists.
    gui::GuiSystem::install();
    frames(2);
    click({150, 120});
    EXPECT_EQ(panel.presses, 0) << "a drawer of before the reset is not asked";
}
