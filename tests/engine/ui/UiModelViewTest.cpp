// A 3D model shown in the UI keeps its camera, texture and image in step with the element,
// headless too.
#include <gtest/gtest.h>

#include "UiTest.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiModelView.h"

using namespace engine;
using namespace engine::ui;

namespace {

class ModelViews : public UiTest {};

TEST_F(ModelViews, CameraDrawsTheModelLayerIntoATextureTheSizeOfTheElement) {
    GameObject* rider = GameObject::create("Rider");
    GameObject::create("Board", &rider->transform());
    rider->transform().setPosition({10, 0, 50});
    RectTransform* slot = rect("RiderView", {0, 0}, {200, 300});
    auto* view = slot->gameObject().addComponent<UiModelView>();
    view->setModel(rider);
    frames(1);

    Camera* cam = view->camera();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(rider->transform().child(0)->gameObject().layer(), UiModelView::kDefaultLayer);
    EXPECT_EQ(cam->cullingMask, 1u << UiModelView::kDefaultLayer);
    ASSERT_NE(view->texture(), nullptr);
    EXPECT_TRUE(view->texture()->isRenderTarget());
    EXPECT_EQ(view->texture()->width(), 200);
    EXPECT_EQ(view->texture()->height(), 300);
    EXPECT_EQ(slot->gameObject().getComponent<RawImage>()->texture(), view->texture());
    // In the model's space: 4 behind and 1 above it.
    EXPECT_NEAR(cam->transform().position().z, 46, 1e-4f);
    EXPECT_NEAR(cam->transform().position().y, 1, 1e-4f);
    EXPECT_NE(Camera::main(), cam);

    // Twice the screen: twice the pixels.
    Screen::setSize(1280, 1920);
    frames(1);
    EXPECT_EQ(view->texture()->width(), 400);

    // Hiding the element stops its camera; destroying it takes the camera along.
    slot->gameObject().setActive(false);
    EXPECT_FALSE(cam->gameObject().activeSelf());
    uint64_t camId = cam->gameObject().id();
    GameObject::destroy(&slot->gameObject());
    frames(1);
    EXPECT_EQ(GameObject::fromId(camId), nullptr);
}

}  // namespace
