/*
 * Fills the current scene with a foggy street seen from a raised camera: a road, two pavements,
 * nine buses in three lanes and one unlit coin. It needs no asset files, as the meshes and
 * materials are made in code.
 */
#include "EngineTestScene.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

using namespace engine;

void EngineTestScene::build() {
    SceneLighting& light = RenderSettings::lighting();
    // The reference points at the shared lighting settings, so this assignment clears what an
    // earlier scene left there before fog is turned on.
    light = SceneLighting{};
    light.fog = true;

    GameObject* cam = GameObject::create("Main Camera");
    cam->setTag(Camera::kMainCameraTag);
    cam->transform().setPosition({0, 4, -8});
    cam->transform().setEulerAngles({14, 0, 0});
    cam->addComponent<Camera>()->fieldOfView = 60;

    auto lit = [](const char* hex) { return std::make_shared<Material>(Color::hex(hex), Shading::Lit); };
    auto road = GameObject::create("Road");
    // Centred at z 100 with a length of 240, the street runs from -20 to 220 and so begins behind
    // the camera at -8.
    road->transform().setPosition({0, 0, 100});
    road->addComponent<MeshRenderer>(MeshPrimitives::plane(6, 240), lit("#3B3F46"));
    for (float side : {-1.0f, 1.0f}) {
        auto pavement = GameObject::create("Pavement");
        pavement->transform().setPosition({side * 5, 0.1f, 100});
        pavement->transform().setLocalScale({4, 0.2f, 240});
        pavement->addComponent<MeshRenderer>(MeshPrimitives::box(), lit("#B9B4A8"));
    }
    const char* buses[] = {"#D7263D", "#1B6CA8", "#F4B400"};
    for (int i = 0; i < 9; ++i) {
        auto bus = GameObject::create("Bus");
        // The remainder picks the lane: x is -2.4, 0 or 2.4. Buses stand 18 apart and are 10 long,
        // leaving gaps of 8; i = 4 gives x 0, z 84. Half the height of 3 as y rests them on the
        // road.
        bus->transform().setPosition({float(i % 3 - 1) * 1.5f * 1.6f, 1.5f, 12.0f + float(i) * 18});
        bus->transform().setLocalScale({2.5f, 3, 10});
        bus->addComponent<MeshRenderer>(MeshPrimitives::box(), lit(buses[i % 3]));
    }
    auto coin = GameObject::create("Coin");
    coin->transform().setPosition({0, 1, 4});
    coin->transform().setEulerAngles({90, 0, 0});  // the disc faces the camera
    auto gold = std::make_shared<Material>(Color::hex("#F5C518"), Shading::Unlit);
    coin->addComponent<MeshRenderer>(MeshPrimitives::cylinder(0.5f, 0.1f, 20), gold);
}
