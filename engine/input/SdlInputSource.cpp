/*
 * Drains SDL's event queue at each pump and pushes what the engine uses into Input, in the order
 * SDL delivers it. Mouse and finger positions both become drawable pixels with the origin at the
 * bottom left, so the two agree on high-density displays. An optional hook sees each event first
 * and can keep it from Input, except for quit and window events.
 */
#include "engine/input/SdlInputSource.h"

#include <SDL.h>

#include "engine/input/Input.h"

namespace engine {

namespace {

// The range tests work because both sides number letters, digits and F1 to F12 consecutively:
// SDLK_c is SDLK_a + 2, which gives 97 + 2 = 99, KeyCode::C. A key without a counterpart gives
// None, which pump drops.
KeyCode mapKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return KeyCode(uint16_t(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return KeyCode(uint16_t(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return KeyCode(uint16_t(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;  // the phone's back button
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_QUOTE: return KeyCode::Quote;
        case SDLK_COMMA: return KeyCode::Comma;
        case SDLK_MINUS: return KeyCode::Minus;
        case SDLK_PERIOD: return KeyCode::Period;
        case SDLK_SLASH: return KeyCode::Slash;
        case SDLK_SEMICOLON: return KeyCode::Semicolon;
        case SDLK_EQUALS: return KeyCode::Equals;
        case SDLK_LEFTBRACKET: return KeyCode::LeftBracket;
        case SDLK_BACKSLASH: return KeyCode::Backslash;
        case SDLK_RIGHTBRACKET: return KeyCode::RightBracket;
        case SDLK_BACKQUOTE: return KeyCode::BackQuote;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_INSERT: return KeyCode::Insert;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_LGUI: return KeyCode::LeftCommand;
        case SDLK_RGUI: return KeyCode::RightCommand;
        case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
        default: return KeyCode::None;
    }
}

MouseButton mapButton(Uint8 b) {
    if (b == SDL_BUTTON_RIGHT) return MouseButton::Right;
    if (b == SDL_BUTTON_MIDDLE) return MouseButton::Middle;
    return MouseButton::Left;
}

}  // namespace

SdlInputSource::SdlInputSource(SDL_Window* window) : window_(window) {
    // Fingers come as fingers and the mouse as the mouse: Input makes the mouse a finger
    // itself, so SDL's own translations either way would double every touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

void SdlInputSource::pump() {
    // Read anew at each pump, so a resized window is converted at its current scale; the starting
    // values give a scale of 1 when there is no window.
    int winW = 1, winH = 1, pixW = 1, pixH = 1;
    if (window_) {
        SDL_GetWindowSize(window_, &winW, &winH);
        SDL_GL_GetDrawableSize(window_, &pixW, &pixH);
        // Without a usable drawable size the window size stands in, and the scale becomes 1.
        if (pixW <= 0 || pixH <= 0) SDL_GetWindowSize(window_, &pixW, &pixH);
    }
    // An 800x600 window with a 1600x1200 drawable gives 2 both ways; the tests avoid dividing by
    // zero.
    float sx = winW > 0 ? float(pixW) / float(winW) : 1.0f, sy = winH > 0 ? float(pixH) / float(winH) : 1.0f;
    // Scales window units to pixels and turns y over: in that same window, (100, 50) becomes (200,
    // 1200 - 100) = (200, 1100).
    auto fromWindow = [&](int x, int y) { return glm::vec2(float(x) * sx, float(pixH) - float(y) * sy); };

    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        const bool always = ev.type == SDL_QUIT || ev.type == SDL_WINDOWEVENT;
        // The hook is called for quit and window events too, but its answer is ignored for them,
        // so it cannot swallow a close request or a focus or size change.
        if (hook_ && hook_(ev) && !always) continue;
        // Made afresh for each event, so no field carries over from the one before.
        InputEvent e;
        switch (ev.type) {
            case SDL_QUIT:
                e.type = InputEvent::Type::Quit;
                Input::push(e);
                break;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) e.type = InputEvent::Type::FocusGained;
                else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) e.type = InputEvent::Type::FocusLost;
                else if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    e.type = InputEvent::Type::Resize;
                    int w = ev.window.data1, h = ev.window.data2;
                    // The event's data is in window units; the drawable size replaces it so that
                    // Resize carries pixels, like the positions.
                    if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
                    e.position = {float(w), float(h)};
                } else break;
                Input::push(e);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Auto-repeat is dropped here; repeated characters still arrive as SDL_TEXTINPUT.
                if (ev.key.repeat) break;
                e.key = mapKey(ev.key.keysym.sym);
                if (e.key == KeyCode::None) break;
                e.type = ev.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
                Input::push(e);
                break;
            case SDL_TEXTINPUT:
                e.type = InputEvent::Type::Text;
                // Copied into the string, because the buffer belongs to the SDL event that the
                // next poll overwrites.
                e.text = ev.text.text;
                Input::push(e);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Drops mouse events that SDL made from a touch; the finger events already carry
                // that contact, and Input would otherwise see a second finger.
                if (ev.button.which == SDL_TOUCH_MOUSEID) break;
                e.type = ev.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::MouseButtonDown : InputEvent::Type::MouseButtonUp;
                e.button = mapButton(ev.button.button);
                e.position = fromWindow(ev.button.x, ev.button.y);
                Input::push(e);
                break;
            case SDL_MOUSEMOTION:
                if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
                e.type = InputEvent::Type::MouseMove;
                e.position = fromWindow(ev.motion.x, ev.motion.y);
                Input::push(e);
                break;
            case SDL_MOUSEWHEEL: {
                if (ev.wheel.which == SDL_TOUCH_MOUSEID) break;
                // A flipped wheel reports its amounts with the opposite sign: a y of -1 becomes 1,
                // the same as from an unflipped wheel.
                float flip = ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                e.type = InputEvent::Type::MouseWheel;
                e.position = {float(ev.wheel.x) * flip, float(ev.wheel.y) * flip};
                Input::push(e);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                // SDL gives finger positions as shares of the window: in a 1600x1200 drawable,
                // (0.25, 0.25) becomes (400, 900), since 0.75 of 1200 is 900.
                e.type = ev.type == SDL_FINGERDOWN   ? InputEvent::Type::FingerDown
                         : ev.type == SDL_FINGERUP   ? InputEvent::Type::FingerUp
                                                     : InputEvent::Type::FingerMove;
                e.source = int64_t(ev.tfinger.fingerId);
                // Normalised to the window, top-left origin.
                e.position = {ev.tfinger.x * float(pixW), (1.0f - ev.tfinger.y) * float(pixH)};
                e.pressure = ev.tfinger.pressure;
                Input::push(e);
                break;
            // Other event types are taken off the queue and dropped; the hook above has already
            // seen them.
            default: break;
        }
    }
}

}  // namespace engine
