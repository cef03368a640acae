#include "engine/gui/GuiSystem.h"

#include <algorithm>
#include <string>

#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiDrawer.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace engine::gui {

namespace {

constexpr float kFontPixels = 14.0f;

// ImGui reads io.KeysDown by our own key numbers (all below its 512 slots).
void mapKeys(ImGuiIO& io) {
    auto map = [&](ImGuiKey k, KeyCode c) { io.KeyMap[k] = int(c); };
    map(ImGuiKey_Tab, KeyCode::Tab);
    map(ImGuiKey_LeftArrow, KeyCode::LeftArrow);
    map(ImGuiKey_RightArrow, KeyCode::RightArrow);
    map(ImGuiKey_UpArrow, KeyCode::UpArrow);
    map(ImGuiKey_DownArrow, KeyCode::DownArrow);
    map(ImGuiKey_PageUp, KeyCode::PageUp);
    map(ImGuiKey_PageDown, KeyCode::PageDown);
    map(ImGuiKey_Home, KeyCode::Home);
    map(ImGuiKey_End, KeyCode::End);
    map(ImGuiKey_Insert, KeyCode::Insert);
    map(ImGuiKey_Delete, KeyCode::Delete);
    map(ImGuiKey_Backspace, KeyCode::Backspace);
    map(ImGuiKey_Space, KeyCode::Space);
    map(ImGuiKey_Enter, KeyCode::Return);
    map(ImGuiKey_Escape, KeyCode::Escape);
    map(ImGuiKey_KeyPadEnter, KeyCode::KeypadEnter);
    map(ImGuiKey_A, KeyCode::A);
    map(ImGuiKey_C, KeyCode::C);
    map(ImGuiKey_V, KeyCode::V);
    map(ImGuiKey_X, KeyCode::X);
    map(ImGuiKey_Y, KeyCode::Y);
    map(ImGuiKey_Z, KeyCode::Z);
}

ImFont* addFont(ImGuiIO& io, const char* resource) {
    auto file = Resources::resolve(resource, {".ttf"});
    if (!file) {
        Log::warning("GuiSystem: " + file.error() + "; the GUI uses ImGui's own font");
        return nullptr;
    }
    return io.Fonts->AddFontFromFileTTF(file->string().c_str(), kFontPixels);
}

}  // namespace

GuiSystem& GuiSystem::get() {
    static GuiSystem instance;
    return instance;
}

void GuiSystem::install() {
    GuiSystem& g = get();
    if (!g.context_) g.makeContext();
    Engine::get().addSystem(&g, kOrder);
}

void GuiSystem::reset() {
    GuiSystem& g = get();
    Engine::get().removeSystem(&g);
    g.drawers_.clear();
    if (g.frameOpen_) ImGui::EndFrame();
    g.frameOpen_ = false;
    if (g.gl_) ImGui_ImplOpenGL3_Shutdown();
    g.gl_ = false;
    if (g.context_) ImGui::DestroyContext();
    g.context_ = false;
    g.bold_ = nullptr;
}

void GuiSystem::makeContext() {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Window places are the editor's to decide each session; nothing is written beside the binary.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    mapKeys(io);
    ImGui::StyleColorsDark();
    if (!addFont(io, "fonts/DejaVuSans")) io.Fonts->AddFontDefault();
    bold_ = addFont(io, "fonts/DejaVuSans-Bold");
    // Headless there is no backend to build the atlas; NewFrame insists on a built one.
    io.Fonts->Build();
    context_ = true;
}

bool GuiSystem::attachOpenGl() {
    if (!context_) makeContext();
    if (gl_) return true;
    gl_ = ImGui_ImplOpenGL3_Init("#version 330 core");
    if (!gl_) Log::error("GuiSystem: the OpenGL drawing of the GUI could not start");
    return gl_;
}

void GuiSystem::addDrawer(GuiDrawer* drawer) {
    if (std::find(drawers_.begin(), drawers_.end(), drawer) == drawers_.end()) drawers_.push_back(drawer);
}

void GuiSystem::removeDrawer(GuiDrawer* drawer) {
    drawers_.erase(std::remove(drawers_.begin(), drawers_.end(), drawer), drawers_.end());
}

bool GuiSystem::wantsKeyboard() const { return context_ && ImGui::GetIO().WantCaptureKeyboard; }
bool GuiSystem::wantsMouse() const { return context_ && ImGui::GetIO().WantCaptureMouse; }

void GuiSystem::feedInput() {
    ImGuiIO& io = ImGui::GetIO();
    const float w = float(Screen::width()), h = float(Screen::height());
    io.DisplaySize = ImVec2(w, h);
    io.DisplayFramebufferScale = ImVec2(1, 1);
    // ImGui wants a positive step; the engine's first frame may have none.
    io.DeltaTime = Time::unscaledDeltaTime() > 0 ? Time::unscaledDeltaTime() : 1.0f / 60.0f;

    // Engine mouse points have their origin at the bottom left, ImGui's at the top left.
    const glm::vec2 mouse = Input::mousePosition();
    io.MousePos = ImVec2(mouse.x, h - mouse.y);
    // "Held now, or pressed during this frame": a click inside one frame reads as down here
    // and up in the next, so ImGui still sees it.
    for (int b = 0; b < int(MouseButton::Count); ++b) io.MouseDown[b] = Input::getMouseButton(MouseButton(b));
    io.MouseWheel = Input::mouseScrollDelta().y;
    io.MouseWheelH = Input::mouseScrollDelta().x;

    for (int k = 0; k < int(KeyCode::Count) && k < int(IM_ARRAYSIZE(io.KeysDown)); ++k)
        io.KeysDown[k] = Input::getKey(KeyCode(k));
    io.KeyShift = Input::shiftHeld();
    io.KeyCtrl = Input::controlHeld();
    io.KeyAlt = Input::getKey(KeyCode::LeftAlt) || Input::getKey(KeyCode::RightAlt);
    io.KeySuper = Input::getKey(KeyCode::LeftCommand) || Input::getKey(KeyCode::RightCommand);
    if (!Input::inputString().empty()) io.AddInputCharactersUTF8(Input::inputString().c_str());
}

void GuiSystem::beginFrame() {
    if (!context_) return;
    // A frame whose late phase never ran (an exception in a test, a scene swap): close it.
    if (frameOpen_) ImGui::EndFrame();
    feedInput();
    if (gl_) ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    frameOpen_ = true;
}

void GuiSystem::afterLateUpdate() {
    if (!frameOpen_) return;
    // By index: a drawer may add or remove drawers (a scene change requested from a button).
    for (size_t i = 0; i < drawers_.size(); ++i) drawers_[i]->onGui();
    ImGui::Render();
    frameOpen_ = false;
}

}  // namespace engine::gui
