// The scroll widgets through real touches and frames: a page of four 3D items seen by an
// orthographic camera (96 pixels a world unit on the 640 x 960 screen) that is dragged,
// tapped and snapped; and a slide show over a scroll view that steps through its sections.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTest.h"
#include "game/profile/GameData.h"
#include "game/ui/AutoScroll.h"
#include "game/ui/KTScrollPage.h"

using namespace engine;

namespace {

class ScrollWidgets : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Input::reset();
        GameData::Reset();
        GameData::deltaTime = 1.0f / 60.0f;
        Engine::get().addSystem(&inputSystem, InputSystem::kOrder);
    }
    void TearDown() override {
        UiTest::TearDown();
        Input::reset();
        GameData::Reset();
    }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            GameData::deltaTime = 1.0f / 60.0f;
            Engine::get().step(1.0f / 60.0f);
        }
    }

    KTScrollPage* page() {
        GameObject* cam = GameObject::create("Main Camera");
        cam->setTag(Camera::kMainCameraTag);
        cam->transform().setPosition({0, 0, -10});
        auto* c = cam->addComponent<Camera>();
        c->orthographic = true;
        c->orthographicSize = 5;
        // The strip the player may drag on: two units high around the items, behind them.
        GameObject* region = GameObject::create("Region");
        region->transform().setPosition({0, 0, 3});
        auto* box = region->addComponent<BoxCollider>();
        box->setSize({40, 2, 1});
        GameObject* holder = GameObject::create("Page");
        auto* p = holder->addComponent<KTScrollPage>();
        p->draggableRegion = box;
        for (int i = 0; i < 4; ++i) {
            GameObject* item = GameObject::create("Item" + std::to_string(i), &holder->transform());
            item->addComponent<BoxCollider>()->setSize({1, 1, 1});
            p->selectableObjects.push_back(&item->transform());
        }
        p->nearestObjectChanged.addListener([this](Transform*, int i) { nearest.push_back(i); });
        p->objectSelected.addListener([this](Transform* t, int i) {
            selected.push_back(i);
            EXPECT_EQ(t->gameObject().name(), "Item" + std::to_string(i));
        });
        step(15);  // past the grace time after the page came up
        return p;
    }
    static glm::vec2 screenAt(float worldX, float worldY = 0) { return {320 + worldX * 96, 480 + worldY * 96}; }
    float pageX(KTScrollPage* p) const { return p->transform().localPosition().x; }

    ScriptedInput script;
    InputSystem inputSystem{&script};
    std::vector<int> nearest, selected;
};

TEST_F(ScrollWidgets, MovingToAnItemCentresItAtOnceAndReportsItNext) {
    KTScrollPage* p = page();
    p->MoveToIndex(2, false);
    EXPECT_FLOAT_EQ(pageX(p), -5.6f);
    EXPECT_TRUE(nearest.empty());
    step();
    EXPECT_EQ(nearest, std::vector<int>{2});

    // Animated: eases out over half a second and ends exactly on the item.
    p->MoveToIndex(0, true);
    step(15);
    EXPECT_GT(pageX(p), -5.6f * 0.5f);  // past half way in half the time: easing out
    EXPECT_LT(pageX(p), 0.0f);
    step(20);
    EXPECT_FLOAT_EQ(pageX(p), 0.0f);
    EXPECT_EQ(nearest.back(), 0);

    p->MoveToIndex(7, false);  // no such item: nothing moves
    EXPECT_FLOAT_EQ(pageX(p), 0.0f);
}

TEST_F(ScrollWidgets, AShortTouchIsATapThatSelectsTheItemUnderTheFinger) {
    KTScrollPage* p = page();
    p->MoveToIndex(0, false);
    step();
    script.fingerDown(1, screenAt(2.8f));
    script.fingerMove(1, screenAt(2.85f), 3);
    script.fingerUp(1, screenAt(2.85f), 6);
    step(10);
    EXPECT_EQ(selected, std::vector<int>{1});
    EXPECT_FLOAT_EQ(pageX(p), 0.0f) << "a tap moves nothing";
}

TEST_F(ScrollWidgets, DraggingPastTheFirstItemFollowsAtHalfSpeedAndSnapsBack) {
    KTScrollPage* p = page();
    p->MoveToIndex(0, false);
    step();
    int lift = script.drag(1, screenAt(0), screenAt(1), 10);
    step(lift);
    EXPECT_NEAR(pageX(p), 0.5f, 1e-3f);
    step(60);
    EXPECT_FLOAT_EQ(pageX(p), 0.0f);
    EXPECT_TRUE(selected.empty());
}

TEST_F(ScrollWidgets, AFlingToTheLeftSettlesOnTheNearestItem) {
    KTScrollPage* p = page();
    p->MoveToIndex(0, false);
    step();
    int lift = script.drag(1, screenAt(1), screenAt(-2.5f), 7);  // 0.5 a frame
    step(lift + 90);
    int at = p->FindClosestObjectIndex();
    EXPECT_GE(at, 1);
    EXPECT_FLOAT_EQ(pageX(p), -2.8f * float(at));
    EXPECT_EQ(nearest.back(), at);
}

TEST_F(ScrollWidgets, ATouchBegunOffTheRegionIsIgnoredUntilItEnds) {
    KTScrollPage* p = page();
    p->MoveToIndex(1, false);
    step();
    // Begins above the strip and moves along it and onto it.
    int lift = script.drag(1, screenAt(0, 2), screenAt(-2, 0), 10);
    step(lift + 40);
    EXPECT_FLOAT_EQ(pageX(p), -2.8f);
    EXPECT_TRUE(selected.empty());
}

TEST_F(ScrollWidgets, ATouchHeldStillForASecondFollowsTheFingerFromThenOn) {
    KTScrollPage* p = page();
    p->MoveToIndex(1, false);
    step();
    script.fingerDown(1, screenAt(0));
    step(30);
    script.fingerMove(1, screenAt(0.05f));
    step(1);
    EXPECT_FLOAT_EQ(pageX(p), -2.8f) << "half a second: still a tap";
    step(35);
    script.fingerMove(1, screenAt(0.06f));
    step(1);
    EXPECT_NEAR(pageX(p), -2.8f + 0.06f, 1e-3f);
    script.fingerUp(1, screenAt(0.06f));
    step(60);
    EXPECT_FLOAT_EQ(pageX(p), -2.8f) << "released still: snaps back to the item";
    EXPECT_TRUE(selected.empty());
}

class SlideShow : public ScrollWidgets {
protected:
    AutoScroll* show(int sections) {
        ui::RectTransform* view = rect("View", {0, 0}, {200, 100});
        ui::RectTransform* content = rect(&view->gameObject(), "Content", {0, 0}, {600, 100});
        scroll = view->gameObject().addComponent<ui::ScrollRect>();
        scroll->setContent(content);
        scroll->setVertical(false);
        scroll->setMovementType(ui::ScrollRect::MovementType::Clamped);
        auto* a = view->gameObject().addComponent<AutoScroll>();
        a->scrollView = scroll;
        a->NumberOfScrollSections = sections;
        a->TimeToScroll = 0.5f;
        a->TimeBetweenScrolls = 1.0f;
        return a;
    }
    ui::ScrollRect* scroll = nullptr;
};

TEST_F(SlideShow, TwoSectionsVisitHalfWayBetweenTheEnds) {
    show(2);
    step();
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.0f, 1e-4f);
    std::vector<float> stops;
    step(45);  // each sample a quarter of a second after its move has ended
    for (int i = 0; i < 5; ++i) {
        step(60);
        stops.push_back(scroll->horizontalNormalizedPosition());
    }
    const float want[] = {0.5f, 1.0f, 0.5f, 0.0f, 0.5f};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(stops[size_t(i)], want[i], 1e-3f) << "stop " << i;
}

TEST_F(SlideShow, AScrollByHandEndsTheMoveWhereThePlayerLeftIt) {
    AutoScroll* a = show(2);
    step(60 + 10);  // a tenth of a second into the first move
    ASSERT_GT(scroll->horizontalNormalizedPosition(), 0.0f);
    scroll->setHorizontalNormalizedPosition(0.9f);  // as a drag reports it
    step(40);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.9f, 1e-3f);
    EXPECT_FLOAT_EQ(a->scrollTime, 1.0f);
    // The next step starts from there, a full wait after the hand scroll, towards stop 2 of 2.
    step(30);
    EXPECT_GT(scroll->horizontalNormalizedPosition(), 0.9f);
    step(20);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1.0f, 1e-3f);
}

}  // namespace
