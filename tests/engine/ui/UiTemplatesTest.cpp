// Screens authored as templates: UI components read from JSON, parts named by path found in
// each copy, and bad fields reported with the file, object and field.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "UiTest.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTemplates.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Builds objects from JSON templates through TemplateRegistry and checks either the controls that
// come out or the text of the error. The fixture first lets the base set up the engine, the screen
// and the canvas, then registers the UI component types, so a test only has to parse a template
// and instantiate it. The panel test goes on to run a frame and tap the laid-out button. The error
// test needs no frame, since it reads the returned result and the log.
class UiTemplateTypes : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        UiTemplates::registerTypes();
    }
};

// The paths in graphic, fillRect and content start at the object that holds the component, so
// "Area/Fill" is looked up below Music. The stretched anchors with a sizeDelta of -40 leave the
// panel 960 - 40 = 920 high, and the authored row heights with three gaps come to 56 + 24 + 88 +
// 200 + 30 = 398, so there is room for all four rows.
const char* kPanel = R"({
  "name": "Options",
  "components": [
    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, -40]},
    {"type": "Image", "color": "#1D2D44E6"},
    {"type": "VerticalLayoutGroup", "spacing": 10, "childControlWidth": true, "childForceExpandHeight": false}
  ],
  "children": [
    {"name": "Sound", "components": [
       {"type": "RectTransform", "sizeDelta": [100, 56]},
       {"type": "Image", "color": "#3A4A63"},
       {"type": "Toggle", "isOn": true, "graphic": "Check"}],
     "children": [{"name": "Check", "components": [{"type": "Image", "color": "#06D6A0"}]}]},
    {"name": "Music", "components": [
       {"type": "RectTransform", "sizeDelta": [200, 24]},
       {"type": "Slider", "value": 0.25, "fillRect": "Area/Fill"}],
     "children": [{"name": "Area", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
                   "children": [{"name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}]},
    {"name": "Play", "components": [
       {"type": "RectTransform", "sizeDelta": [300, 88]},
       {"type": "Image", "color": "#FFBE0B"},
       {"type": "Button"}],
     "children": [{"name": "Label", "components": [
       {"type": "Text", "text": "PLAY", "fontSize": 40, "fontStyle": "Bold", "alignment": "MiddleCenter", "color": "#1D2D44"}]}]},
    {"name": "List", "components": [
       {"type": "RectTransform", "sizeDelta": [300, 200]},
       {"type": "Mask"},
       {"type": "Image"},
       {"type": "ScrollRect", "content": "Content", "horizontal": false, "movementType": "Clamped"}],
     "children": [{"name": "Content", "components": [{"type": "RectTransform", "sizeDelta": [300, 600]}]}]}
  ]
})";

TEST_F(UiTemplateTypes, APanelTemplateBuildsWorkingControls) {
    auto built = TemplateRegistry::instantiate(nlohmann::json::parse(kPanel), "UI/Options", &canvasObject->transform());
    ASSERT_TRUE(built) << built.error();
    // The first star opens the result and the second the object pointer inside it, so the
    // assertion above has to come first: a failed result holds no object.
    GameObject& panel = **built;
    frames(1);
    auto* toggle = panel.transform().find("Sound")->gameObject().getComponent<Toggle>();
    ASSERT_NE(toggle, nullptr);
    ASSERT_NE(toggle->graphic(), nullptr);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(toggle->graphic()->enabled());
    auto* slider = panel.transform().find("Music")->gameObject().getComponent<Slider>();
    ASSERT_NE(slider->fillRect(), nullptr);
    // The slider shows its value through the fill's right anchor: 0.25 puts that anchor a quarter
    // of the way across Area.
    EXPECT_FLOAT_EQ(slider->fillRect()->anchorMax().x, 0.25f);
    auto* list = panel.transform().find("List")->gameObject().getComponent<ScrollRect>();
    ASSERT_NE(list->content(), nullptr);
    EXPECT_EQ(list->movementType(), ScrollRect::MovementType::Clamped);
    auto* label = panel.transform().find("Play/Label")->gameObject().getComponent<Text>();
    EXPECT_EQ(label->text(), "PLAY");
    EXPECT_EQ(label->fontStyle(), Text::FontStyle::Bold);
    EXPECT_FALSE(label->raycastTarget());  // labels don't take taps from their buttons

    // The layout placed the rows and the button clicks.
    auto* play = panel.transform().find("Play")->gameObject().getComponent<Button>();
    int clicks = 0;
    play->onClick.addListener([&] { ++clicks; });
    // Read only after the frame above, when the group has placed the rows. On this screen canvas
    // units are pixels, so the centre can be passed to tap() as it is.
    Rect r = play->gameObject().getComponent<RectTransform>()->worldRect();
    tap(r.center());
    // No frame runs after the tap, so the click has to fire inside pointerUp. The label lies over
    // the button, so this also depends on it letting the pointer through.
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(r.size.x, 600);  // width controlled by the group: 640 - 40
}

// Two kinds of mistake end differently: a bad field gives an error and no object, while a part
// path that finds nothing still gives a working copy and only logs a message.
TEST_F(UiTemplateTypes, BadFieldsNameTheFileObjectAndField) {
    struct Case {
        const char* json;
        // Text the error must hold besides the template's name. It is the field's name, except in
        // the sprite row, where it is the missing sprite's path.
        const char* mentions;
    };
    // Covers an unknown key, a malformed colour, an enum name and a sprite that are not accepted,
    // a vector with one number instead of two, and zero for a size and for a count.
    const Case cases[] = {
        {R"({"name": "A", "components": [{"type": "Image", "colour": "#FFF"}]})", "colour"},
        {R"({"name": "A", "components": [{"type": "Image", "color": "#GG0000"}]})", "color"},
        {R"({"name": "A", "components": [{"type": "Image", "imageType": "Tiled"}]})", "imageType"},
        {R"({"name": "A", "components": [{"type": "Image", "sprite": "UI/none"}]})", "UI/none"},
        {R"({"name": "A", "components": [{"type": "Text", "fontSize": 0}]})", "fontSize"},
        {R"({"name": "A", "components": [{"type": "RectTransform", "sizeDelta": [1]}]})", "sizeDelta"},
        {R"({"name": "A", "components": [{"type": "GridLayoutGroup", "constraintCount": 0}]})", "constraintCount"},
    };
    for (const Case& c : cases) {
        auto built = TemplateRegistry::instantiate(nlohmann::json::parse(c.json), "UI/Broken");
        ASSERT_FALSE(built) << c.json;
        EXPECT_NE(built.error().find("UI/Broken"), std::string::npos) << built.error();
        EXPECT_NE(built.error().find(c.mentions), std::string::npos) << built.error();
    }

    // A part named by a path that isn't there: the copy says which control and which path.
    CaptureSink sink;
    Log::addSink(&sink);
    auto built = TemplateRegistry::instantiate(
        nlohmann::json::parse(R"({"name": "Sound", "components": [{"type": "Toggle", "graphic": "Tick"}]})"), "UI/Sound",
        &canvasObject->transform());
    // Log holds the address of a local, so the sink is removed before the next ASSERT, which would
    // leave the function on failure and destroy the sink while still registered.
    Log::removeSink(&sink);
    ASSERT_TRUE(built) << built.error();
    EXPECT_TRUE(sink.contains("'Sound' has no graphic at 'Tick'"));
}

}  // namespace
