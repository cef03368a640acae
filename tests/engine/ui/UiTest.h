#pragma once
// A fresh engine with the UI system installed, a 640 x 960 screen (the reference size, so
// canvas units are pixels) and one canvas; helpers build the widgets the tests need.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/EngineTest.h"

class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::ui::UiSystem::reset();
        engine::ui::UiSystem::install();
        engine::Screen::setSize(640, 960);
        canvasObject = engine::GameObject::create("Canvas");
        canvas = canvasObject->addComponent<engine::ui::Canvas>();
        canvas->refresh();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::ui::UiSystem::reset();
        engine::Screen::reset();
    }

    // A child rect of `parent` (the canvas when null) with anchors at the centre.
    static engine::ui::RectTransform* rect(engine::GameObject* parent, const std::string& name, glm::vec2 position,
                                           glm::vec2 size) {
        auto* go = engine::GameObject::create(name, &parent->transform());
        auto* rt = go->addComponent<engine::ui::RectTransform>();
        rt->setSizeDelta(size);
        rt->setAnchoredPosition(position);
        return rt;
    }
    engine::ui::RectTransform* rect(const std::string& name, glm::vec2 position, glm::vec2 size) {
        return rect(canvasObject, name, position, size);
    }
    engine::ui::EventSystem& events() { return engine::ui::EventSystem::get(); }
    void tap(glm::vec2 p) {
        events().pointerDown(0, p);
        events().pointerUp(0, p);
    }

    engine::GameObject* canvasObject = nullptr;
    engine::ui::Canvas* canvas = nullptr;
};
