/*
 * Prepares the process-wide services and builds the first scene from code. InitialiseProcess has
 * to run before any scene; Register hands Build to SceneManager under the scene's name; Build
 * creates the camera, the canvas with its title and bar, and the LoadGame loader. The loader holds
 * no pointer to the bar: progress travels through a callback that looks the bar up by id.
 */
#include "game/foundation/BootScene.h"

#include <memory>

#include "engine/core/DataFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShapeSprites.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenAlpha.h"
#include "game/PluginInterface/RuntimeUtility.h"
#include "game/foundation/LoadGame.h"
#include "game/profile/PlayerData.h"
#include "platform/core/PlatformSettings.h"
#include "platform/core/ServiceClock.h"
#include "platform/core/WindowOverlay.h"
#include "platform/device/AppStore.h"

using namespace engine;
using namespace engine::ui;

namespace {
// Raycasts are off, so neither the track nor the fill catches clicks. The sliced type stretches
// the middle of the shape and keeps the size of its corners.
ui::Image* rounded(RectTransform* rt, const std::shared_ptr<Sprite>& shape, const char* hex) {
    auto* img = rt->gameObject().addComponent<ui::Image>();
    img->setSprite(shape);
    img->setType(ui::Image::Type::Sliced);
    img->setColor(Color::hex(hex));
    img->setRaycastTarget(false);
    return img;
}
}  // namespace

void BootScene::InitialiseProcess(bool windowed) {
    const auto file = DataFolder::path() / "platform.json";
    if (Status s = platform::PlatformSettings::load(file); !s)
        Log::error("BootScene: " + s.error() + "; the services run on their defaults");
    if (windowed) {
        // Static because install is given its address, so the overlay has to outlive this call. It
        // is constructed only when a windowed run gets here.
        static platform::WindowOverlay overlay;
        platform::ServiceOverlay::install(&overlay);
    }
    // Only a windowed run hands the store link to the desktop; tests and headless runs log it.
    platform::AppStore::setOpensExternally(windowed);
    PlayerData::SetTellsPlayerOfFailedSaves(windowed);
    platform::ServiceClock::install();
    PluginInterface::RuntimeUtility::Create();
}

void BootScene::Register() { SceneManager::registerScene(kName, Build); }

void BootScene::Build() {
    GameObject* camera = GameObject::create("Main Camera");
    camera->setTag(Camera::kMainCameraTag);
    camera->addComponent<Camera>();

    GameObject* canvas = GameObject::create("Canvas");
    canvas->addComponent<Canvas>();
    const auto shape = ShapeSprites::roundedRect();

    RectTransform* title = RectTransform::createChild(*canvas, "Title", {0.5f, 0.62f}, {0, 0}, {600, 120});
    auto* text = title->gameObject().addComponent<Text>();
    text->setText("KERBSIDE RUSH");
    text->setFontSize(64);
    text->setFontStyle(Text::FontStyle::Bold);
    text->setAlignment(TextAnchor::MiddleCenter);
    text->setRaycastTarget(false);
    text->setColor(Color::hex("#FFFFFF"));
    TweenAlpha::begin(title->gameObject(), 0.6f, 1.0f);

    // The bar: a dark track with the accent fill the loader moves from 0 to 0.5.
    RectTransform* bar = RectTransform::createChild(*canvas, "LoadingBar", {0.5f, 0.3f}, {0, 0}, {460, 40});
    rounded(bar, shape, "#1D2D44E6");
    RectTransform* fill = RectTransform::createChild(bar->gameObject(), "Fill", {0, 0}, {0, 0}, {0, 0});
    // Anchored to opposite corners of the bar with no extra size of its own, so it spans the bar's
    // rectangle.
    fill->setAnchors({0, 0}, {1, 1});
    rounded(fill, shape, "#FFBE0B");
    auto* slider = bar->gameObject().addComponent<Slider>();
    slider->setFillRect(fill);
    // Shows progress only; the player cannot drag it.
    slider->setInteractable(false);
    slider->setNormalizedValue(0);

    GameObject* loader = GameObject::create("Loader");
    auto* load = loader->addComponent<LoadGame>();
    // The callback keeps the id and not a pointer, because the loader may report after the bar is
    // destroyed; the lookup then finds nothing and the report is dropped. A value of 0.25 sets the
    // bar to a quarter.
    const uint64_t barId = bar->gameObject().id();
    load->loadingBar = [barId](float value) {
        if (GameObject* b = GameObject::fromId(barId))
            if (auto* s = b->getComponent<Slider>()) s->setNormalizedValue(value);
    };
}
