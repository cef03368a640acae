// The scroll widgets through real touches and frames: a page of four 3D items seen by an
// orthographic camera (96 pixels a world unit on the 640 x 960 screen) that is dragged,
// tapped and snapped; and a slide show over a scroll view that steps through its sections.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTemplates.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTemplates.h"
#include "engine/ui/UiTest.h"
#include "game/profile/GameData.h"
#include "game/ui/AutoScroll.h"
#include "game/ui/KTScrollPage.h"
#include "game/ui/ScrollWidgetTemplates.h"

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
    AutoScroll* show(int sections, bool vertical = false) {
        ui::RectTransform* view = rect("View", {0, 0}, {200, 100});
        ui::RectTransform* content =
            rect(&view->gameObject(), "Content", {0, 0}, vertical ? glm::vec2{200, 300} : glm::vec2{600, 100});
        scroll = view->gameObject().addComponent<ui::ScrollRect>();
        scroll->setContent(content);
        scroll->setVertical(vertical);
        scroll->setHorizontal(!vertical);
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

// A list is read from its top: that is where it opens and where it heads back to, although
// the view's own vertical 0 is its bottom end.
TEST_F(SlideShow, AVerticalListStartsAtItsTopAndStepsDown) {
    show(2, true);
    scroll->setVerticalNormalizedPosition(0.0f, false);  // left at the bottom by an earlier visit
    step();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f) << "the top in view";
    const float want[] = {0.5f, 0.0f, 0.5f, 1.0f};
    step(45);
    for (int i = 0; i < 4; ++i) {
        step(60);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), want[i], 1e-3f) << "stop " << i;
    }
}

// Shown again after a while away, the list is back at its start and waits its full time:
// the time it spent hidden does not count as waiting.
TEST_F(SlideShow, ShownAgainItStartsOverAndWaits) {
    AutoScroll* a = show(2);
    step(60 + 45);
    ASSERT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f, 1e-3f);
    a->gameObject().setActive(false);
    step(300);
    a->gameObject().setActive(true);
    step(50);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.0f, 1e-4f);
    step(40);
    EXPECT_GT(scroll->horizontalNormalizedPosition(), 0.1f) << "then it moves on as before";
}

// Templates name the parts by path; each copy finds its own. The page is touched through its
// own camera: here the main camera is a perspective one, through which no drag would move it.
TEST_F(ScrollWidgets, TemplatesCarryThePageAndTheSlideShowAndCopiesFindTheirOwnParts) {
    ui::UiTemplates::registerTypes();
    Physics::registerTemplateTypes();
    RenderTemplates::registerTypes();
    ScrollWidgetTemplates::RegisterTypes();
    GameObject* mainCamera = GameObject::create("Main Camera");
    mainCamera->setTag(Camera::kMainCameraTag);
    mainCamera->transform().setPosition({0, 0, -10});
    mainCamera->addComponent<Camera>();
    const auto proto = TemplateRegistry::build(nlohmann::json::parse(R"({
        "name": "Shelf", "children": [
          {"name": "Page", "components": [{"type": "KTScrollPage", "selectableObjects": ["A", "B"],
             "draggableRegion": "Strip", "touchCamera": "Eye", "objSpacing": 3}],
           "children": [{"name": "A", "components": [{"type": "BoxCollider"}]}, {"name": "B"}]},
          {"name": "Strip", "position": [0, 0, 3], "components": [{"type": "BoxCollider", "size": [40, 2, 1]}]},
          {"name": "Eye", "position": [0, 0, -10],
           "components": [{"type": "Camera", "orthographic": true, "size": 5, "enabled": false}]}
        ]})"), "test shelf");
    ASSERT_TRUE(proto.ok()) << proto.error();
    GameObject* shelf = GameObject::instantiate(**proto);
    step(15);
    auto* p = shelf->transform().find("Page")->gameObject().getComponent<KTScrollPage>();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->selectableObjects.size(), 2u);
    EXPECT_EQ(p->selectableObjects[1], shelf->transform().find("Page/B"));
    EXPECT_FLOAT_EQ(p->selectableObjects[1]->localPosition().x, 3.0f);
    EXPECT_EQ(&p->draggableRegion->gameObject(), &shelf->transform().find("Strip")->gameObject());
    EXPECT_EQ(&p->touchCamera->gameObject(), &shelf->transform().find("Eye")->gameObject());
    const int lift = script.drag(1, screenAt(0), screenAt(-0.5f), 10, 0);
    step(lift - 1);
    EXPECT_NEAR(pageX(p), -0.5f, 0.06f) << "the page follows the finger";

    const auto list = TemplateRegistry::build(nlohmann::json::parse(R"({
        "name": "List", "components": [{"type": "RectTransform", "sizeDelta": [200, 100]},
                                       {"type": "AutoScroll", "scrollView": "View", "NumberOfScrollSections": 3}],
        "children": [{"name": "View", "components": [{"type": "RectTransform"}, {"type": "ScrollRect"}]}]})"),
                                              "test list");
    ASSERT_TRUE(list.ok()) << list.error();
    GameObject* copy = GameObject::instantiate(**list, &canvasObject->transform());
    auto* show = copy->getComponent<AutoScroll>();
    EXPECT_EQ(show->scrollView, copy->transform().find("View")->gameObject().getComponent<ui::ScrollRect>());
    EXPECT_EQ(show->NumberOfScrollSections, 3);

    // Refused with the template, the field and the value it was given.
    const struct {
        const char* component;
        const char* field;
        const char* value;
    } broken[] = {
        {R"({"type": "KTScrollPage", "draggableRegion": "Strip"})", "selectableObjects", "missing"},
        {R"({"type": "KTScrollPage", "selectableObjects": [], "draggableRegion": "Strip"})", "selectableObjects", "[]"},
        {R"({"type": "KTScrollPage", "selectableObjects": ["A"]})", "draggableRegion", "missing"},
        {R"({"type": "KTScrollPage", "selectableObjects": ["A"], "draggableRegion": "S", "objSpacing": 0})", "objSpacing", "0"},
        {R"({"type": "KTScrollPage", "selectableObjects": ["A"], "draggableRegion": "S", "animationTime": -1})",
         "animationTime", "-1"},
        {R"({"type": "KTScrollPage", "selectableObjects": ["A"], "draggableRegion": "S", "touchCamera": 5})",
         "touchCamera", "5"},
        {R"({"type": "AutoScroll", "NumberOfScrollSections": 0})", "NumberOfScrollSections", "0"},
        {R"({"type": "AutoScroll", "TimeToScroll": 0})", "TimeToScroll", "0"},
        {R"({"type": "AutoScroll", "TimeBetweenScrolls": "long"})", "TimeBetweenScrolls", "\"long\""},
        {R"({"type": "AutoScroll", "speed": 1})", "speed", "unknown"},
    };
    for (const auto& b : broken) {
        const auto made = TemplateRegistry::build(
            nlohmann::json::parse(std::string(R"({"name": "Bad", "components": [)") + b.component + "]}"), "test bad");
        ASSERT_FALSE(made.ok()) << b.component;
        for (const char* part : {"test bad", b.field, b.value})
            EXPECT_NE(made.error().find(part), std::string::npos) << made.error();
    }
}

}  // namespace
