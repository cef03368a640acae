#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/input/SdlInputSource.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace {

void pushKey(SDL_Keycode key, Uint32 type) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

}  // namespace

// SDL's event queue works without a display, so the translation is tested for real.
TEST(SdlInputSource, TranslatesKeysFingersAndLetsAHookTakeEvents) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    Input::reset();
    Screen::reset();
    SdlInputSource source(nullptr);

    pushKey(SDLK_AC_BACK, SDL_KEYDOWN);  // the phone's back button
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 77;
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.25f;  // SDL: from the top
    SDL_PushEvent(&finger);
    source.pump();
    Input::beginFrame(1 / 60.0f);
    EXPECT_TRUE(Input::getKeyDown(KeyCode::Escape));
    ASSERT_EQ(Input::touchCount(), 1);
    // Without a window the pixels are those of a 1 x 1 drawable.
    EXPECT_NEAR(Input::touch(0).position.x, 0.25f, 1e-5f);
    EXPECT_NEAR(Input::touch(0).position.y, 0.75f, 1e-5f) << "y must grow upwards";

    int seen = 0;
    source.setEventHook([&](const SDL_Event& e) {
        ++seen;
        return e.type == SDL_KEYDOWN;  // the GUI takes key presses
    });
    pushKey(SDLK_p, SDL_KEYDOWN);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    source.pump();
    Input::beginFrame(1 / 60.0f);
    EXPECT_EQ(seen, 2);
    EXPECT_FALSE(Input::getKeyDown(KeyCode::P));
    ASSERT_EQ(Input::windowEvents().size(), 1u);
    EXPECT_EQ(Input::windowEvents()[0].type, InputEvent::Type::Quit);

    Input::reset();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}
