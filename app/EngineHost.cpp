/*
 * Builds the objects one run needs and hooks them into the engine's frame, then unhooks them when
 * the host dies. open() makes a renderer first, with or without a window, then the systems that
 * draw and read through it, and last the render passes. The engine and the render system are
 * handed raw pointers while the host keeps ownership, so the destructor has to withdraw them
 * before its members are freed.
 */
#include "EngineHost.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTemplates.h"
#include "engine/core/Engine.h"
#include "engine/gui/GuiPass.h"
#include "engine/gui/GuiSystem.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInputSource.h"
#include "engine/particles/ParticlePass.h"
#include "engine/render/DebugLinePass.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTemplates.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTemplates.h"

using namespace engine;

Result<std::unique_ptr<EngineHost>> EngineHost::open(bool headless, int windowWidth, int windowHeight) {
    using R = Result<std::unique_ptr<EngineHost>>;
    // The constructor is private, so std::make_unique can't reach it. The host exists before
    // anything can fail: an early return destroys it half filled, which is why the destructor
    // tests its pointers.
    std::unique_ptr<EngineHost> host(new EngineHost());
    if (headless) {
        host->renderer_ = std::make_unique<NullRenderer>();
        // No window to say so: layouts still see the screen that was asked for.
        if (windowWidth > 0 && windowHeight > 0) Screen::setSize(windowWidth, windowHeight);
    } else {
        WindowOptions options;
        if (windowWidth > 0 && windowHeight > 0) {
            options.width = windowWidth;
            options.height = windowHeight;
        }
        // The window comes first: the GL renderer draws with its context and the input source
        // takes its handle.
        auto window = Window::create(options);
        if (!window) return R::failure(window.error() + ": try --headless or xvfb-run");
        host->window_ = std::move(*window);
        auto gl = GlRenderer::create();
        if (!gl) return R::failure(gl.error());
        host->renderer_ = std::move(*gl);
        host->inputSource_ = std::make_unique<SdlInputSource>(host->window_->handle());
    }
    Audio::open(headless);
    RenderTemplates::registerTypes();
    AudioTemplates::registerTypes();
    ui::UiTemplates::registerTypes();

    // Headless there is no input source or window, so the input system and the render system are
    // handed null pointers here.
    host->inputSystem_ = std::make_unique<InputSystem>(host->inputSource_.get());
    host->audioSystem_ = std::make_unique<AudioSystem>();
    host->renderSystem_ = std::make_unique<RenderSystem>(*host->renderer_, host->window_.get());
    Engine& e = Engine::get();
    e.addSystem(host->inputSystem_.get(), InputSystem::kOrder);
    e.addSystem(host->audioSystem_.get(), AudioSystem::kOrder);
    e.addSystem(host->renderSystem_.get(), RenderSystem::kOrder);
    ui::UiSystem::install();
    host->uiRenderer_ = std::make_unique<ui::UiRenderer>();
    host->renderSystem_->addPass(host->uiRenderer_.get());
    host->renderSystem_->addPass(&ParticlePass::get(), ParticlePass::kOrder);
    host->renderSystem_->addPass(&DebugLinePass::get(), DebugLinePass::kOrder);
    host->renderSystem_->addPass(&gui::GuiPass::get(), gui::GuiPass::kOrder);
    // The GUI draws with the window's GL context; headless it lays out and draws nothing.
    if (host->window_) gui::GuiSystem::get().attachOpenGl();
    return host;
}

// The body runs before the members are destroyed, so each pointer passed to a remove call still
// points at a live object. Passes are taken out while the render system still exists; the shared
// ones, such as the particle pass, outlive the host and must not stay listed in it.
EngineHost::~EngineHost() {
    Engine& e = Engine::get();
    if (inputSystem_) e.removeSystem(inputSystem_.get());
    if (audioSystem_) e.removeSystem(audioSystem_.get());
    if (renderSystem_) e.removeSystem(renderSystem_.get());
    e.removeSystem(&ui::UiSystem::get());
    if (renderSystem_ && uiRenderer_) renderSystem_->removePass(uiRenderer_.get());
    if (renderSystem_) renderSystem_->removePass(&ParticlePass::get());
    if (renderSystem_) renderSystem_->removePass(&DebugLinePass::get());
    if (renderSystem_) renderSystem_->removePass(&gui::GuiPass::get());
    gui::GuiSystem::reset();
    Audio::close();
}
