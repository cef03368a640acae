/*
 * Runs the input step of a frame: the source pushes its events, Input turns them into state, and
 * window events go on to the engine and Screen.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "engine/render/Screen.h"

namespace engine {

void InputSystem::beginFrame() {
    // Pumped before Input::beginFrame, or its events would wait a frame; a null source is skipped.
    if (source_) source_->pump();
    Input::beginFrame(Time::unscaledDeltaTime());
    for (const InputEvent& e : Input::windowEvents()) {
        switch (e.type) {
            case InputEvent::Type::FocusGained: Engine::get().notifyFocus(true); break;
            case InputEvent::Type::FocusLost: Engine::get().notifyFocus(false); break;
            case InputEvent::Type::Quit: Engine::get().requestQuit(); break;
            case InputEvent::Type::Resize: Screen::setSize(int(e.position.x), int(e.position.y)); break;
            default: break;
        }
    }
}

}  // namespace engine
