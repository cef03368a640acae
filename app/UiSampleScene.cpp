/*
 * Builds one canvas by hand: a top bar and an options panel whose children show meters, a toggle,
 * a slider, a scroll list, a 3D model and buttons. Small helpers do the repeated work: node()
 * places a rectangle under a parent, then box() or label() puts an image or text on it. Most boxes
 * share one rounded sprite and differ by tint. No listeners are attached, so the controls drive
 * nothing else in the scene.
 */
#include "UiSampleScene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ShapeSprites.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TweenAnchoredPosition.h"
#include "engine/ui/UiModelView.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;
using namespace engine::ui;

namespace {

// The coin: gold with a darker rim, made in code like the rest of the UI shapes.
std::shared_ptr<Sprite> coin(int size) {
    engine::Image pic(size, size);
    glm::vec4 gold = Color::hex("#F5C518"), rim = Color::hex("#C99A06");
    float r = float(size) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distances are taken from pixel centres, hence the half. Opacity falls from 1 to 0
            // over the last pixel of the radius, which smooths the edge: at size 64 the radius is
            // 32, so a distance of 31.25 gives 0.75. The rim colour starts beyond 72 % of the
            // radius, here 23.04.
            float d = std::hypot(float(x) + 0.5f - r, float(y) + 0.5f - r);
            float a = std::clamp(r - d, 0.0f, 1.0f);
            glm::vec4 c = d > r * 0.72f ? rim : gold;
            // Rounding comes before the conversion to bytes, which would otherwise cut the
            // fraction off. Clear pixels keep the rim colour with zero alpha, so filtering at the
            // edge blends in no black.
            pic.set(x, y, glm::u8vec4(glm::round(glm::vec4(glm::vec3(c), a) * 255.0f)));
        }
    auto tex = Texture::fromImage(std::move(pic), "coin");
    // Without clamping, filtering at one border could blend in pixels from the opposite one.
    tex->setWrap(TextureWrap::Clamp);
    return Sprite::region(tex, {{0, 0}, {float(size), float(size)}}, glm::vec4(0), "coin");
}

// The anchor is a fraction of the parent's rectangle and pos an offset from it, with y upwards:
// anchor {0.5, 1} and pos {0, -50} put the child 50 units below the middle of the top edge.
RectTransform* node(GameObject* parent, const char* name, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size) {
    return RectTransform::createChild(*parent, name, anchor, pos, size);
}

// Slicing keeps the sprite's corners from stretching with the rectangle. With a null sprite the
// image type is left alone, and the caller can finish the returned image itself, as the countdown
// ring does.
ui::Image* box(RectTransform* rt, const std::shared_ptr<Sprite>& sprite, const char* hex) {
    auto* img = rt->gameObject().addComponent<ui::Image>();
    img->setSprite(sprite);
    if (sprite) img->setType(ui::Image::Type::Sliced);
    img->setColor(Color::hex(hex));
    return img;
}

// Text is taken out of pointer hits, so a label lying on a button doesn't catch the press meant
// for the button.
Text* label(RectTransform* rt, const std::string& text, float size, TextAnchor align, bool bold = false) {
    auto* t = rt->gameObject().addComponent<Text>();
    t->setFontSize(size);
    t->setAlignment(align);
    t->setFontStyle(bold ? Text::FontStyle::Bold : Text::FontStyle::Normal);
    t->setText(text);
    t->setRaycastTarget(false);
    return t;
}

// Makes the rectangle match its parent: the anchors go to opposite corners and the size, now a
// difference from the parent's, becomes zero. This overrides the position and size passed to
// node().
void stretch(RectTransform* rt) {
    rt->setAnchors({0, 0}, {1, 1});
    rt->setSizeDelta({0, 0});
    rt->setAnchoredPosition({0, 0});
}

}  // namespace

void UiSampleScene::build() {
    GameObject* cam = GameObject::create("Main Camera");
    cam->setTag(Camera::kMainCameraTag);
    // The world's camera leaves out the layer of models shown in the UI.
    cam->addComponent<Camera>()->cullingMask &= ~(1u << UiModelView::kDefaultLayer);

    auto rounded = ShapeSprites::roundedRect(64, 24);
    // The tags in the labels below look this sprite up by name, so the name here must match the
    // one they use.
    Text::setInlineSprite("coin", coin(64));

    GameObject* root = GameObject::create("Canvas");
    root->addComponent<Canvas>();

    // Top bar: the coin balance with its inline coin.
    RectTransform* bar = node(root, "TopBar", {0.5f, 1}, {0, -50}, {600, 72});
    box(bar, rounded, "#1D2D44E6");
    label(node(&bar->gameObject(), "Coins", {0, 0.5f}, {150, 0}, {260, 60}), "<sprite name=\"coin\"> 2,500", 28,
          TextAnchor::MiddleLeft, true);
    label(node(&bar->gameObject(), "Gems", {1, 0.5f}, {-110, 0}, {180, 60}), "<color=#06D6A0>12</color> gems", 28,
          TextAnchor::MiddleRight, true);

    // The panel slides in from the left, as screens do.
    RectTransform* panel = node(root, "Panel", {0.5f, 0.5f}, {-700, -30}, {600, 800});
    box(panel, rounded, "#1D2D44E6");
    // The panel starts 700 units left of the centre and ends on it. The target keeps the starting
    // y of -30, so the movement is purely horizontal.
    TweenAnchoredPosition::begin(panel->gameObject(), 0.4f, {0, -30})->setMethod(Tweener::Method::EaseInOut);

    label(node(&panel->gameObject(), "Title", {0.5f, 1}, {0, -50}, {560, 60}), "OPTIONS", 40, TextAnchor::MiddleCenter, true);
    label(node(&panel->gameObject(), "Need", {0.5f, 1}, {0, -110}, {560, 40}),
          "You need <color=\"yellow\">1,000</color> more coins", 26, TextAnchor::MiddleCenter);

    // A meter filled to one half, and a countdown ring at 70 %.
    RectTransform* meterBack = node(&panel->gameObject(), "MeterBack", {0.5f, 1}, {-60, -175}, {420, 36});
    box(meterBack, rounded, "#0E1726");
    RectTransform* meter = node(&meterBack->gameObject(), "Meter", {0.5f, 0.5f}, {0, 0}, {420, 36});
    stretch(meter);
    auto* fill = meter->gameObject().addComponent<ui::Image>();
    fill->setColor(Color::hex("#FFBE0B"));
    fill->setType(ui::Image::Type::Filled);
    fill->setFillMethod(ui::Image::FillMethod::Horizontal);
    fill->setFillAmount(0.5f);
    RectTransform* ring = node(&panel->gameObject(), "Countdown", {0.5f, 1}, {215, -175}, {80, 80});
    // Passing no sprite keeps box() from choosing the sliced type, as this image is to be filled
    // radially. The tint is then set to white so that the coin shows its own colours.
    auto* radial = box(ring, nullptr, "#EF476F");
    radial->setSprite(coin(64));
    radial->setColor({1, 1, 1, 1});
    radial->setType(ui::Image::Type::Filled);
    radial->setFillMethod(ui::Image::FillMethod::Radial360);
    radial->setFillOrigin(ui::Image::Origin::Origin2);
    radial->setFillAmount(0.7f);

    // Sound toggle and music slider.
    label(node(&panel->gameObject(), "SoundLabel", {0, 1}, {170, -250}, {280, 50}), "Sound", 28, TextAnchor::MiddleLeft);
    RectTransform* toggleRect = node(&panel->gameObject(), "Sound", {1, 1}, {-90, -250}, {100, 56});
    box(toggleRect, rounded, "#3A4A63");
    auto* toggle = toggleRect->gameObject().addComponent<Toggle>();
    RectTransform* knob = node(&toggleRect->gameObject(), "On", {0.5f, 0.5f}, {0, 0}, {100, 56});
    stretch(knob);
    auto* on = box(knob, rounded, "#06D6A0");
    // The green image covers the whole grey track, so the track is seen only while the toggle
    // hides this graphic.
    toggle->setGraphic(on);
    toggle->setIsOnWithoutNotify(true);

    label(node(&panel->gameObject(), "MusicLabel", {0, 1}, {170, -320}, {280, 50}), "Music", 28, TextAnchor::MiddleLeft);
    RectTransform* sliderRect = node(&panel->gameObject(), "Music", {1, 1}, {-150, -320}, {240, 24});
    box(sliderRect, rounded, "#3A4A63");
    auto* slider = sliderRect->gameObject().addComponent<Slider>();
    // The fill has no size of its own: its extent comes from the slider, which is given its value
    // after both the fill and the handle are attached.
    RectTransform* sliderFill = node(&sliderRect->gameObject(), "Fill", {0, 0}, {0, 0}, {0, 0});
    box(sliderFill, rounded, "#FFBE0B");
    slider->setFillRect(sliderFill);
    RectTransform* handle = node(&sliderRect->gameObject(), "Handle", {0, 0.5f}, {0, 0}, {44, 20});  // 24 + 20 high
    box(handle, rounded, "#FFFFFF");
    slider->setHandleRect(handle);
    slider->setValueWithoutNotify(0.65f);

    // A masked list that scrolls: rows laid out by a vertical group.
    RectTransform* view = node(&panel->gameObject(), "List", {0.5f, 1}, {0, -480}, {540, 200});
    box(view, rounded, "#0E1726");
    // The mask and the scroller sit on the list's background, and the rows go into a child of it,
    // so the background stays put while the content moves and is clipped.
    view->gameObject().addComponent<Mask>();
    auto* scroll = view->gameObject().addComponent<ScrollRect>();
    scroll->setHorizontal(false);
    RectTransform* content = node(&view->gameObject(), "Content", {0, 1}, {0, 0}, {0, 0});
    // Replaces the single anchor point from node() with the parent's whole top edge, so the width
    // follows the list. With the pivot on the top edge, the height extends downwards.
    content->setAnchors({0, 1}, {1, 1});
    content->setPivot({0.5f, 1});
    // A zero width difference means as wide as the list. The height allows 70 for each of six
    // rows, 60 plus 10 spacing, and 10 more: 430 in a view of 200, so there is something to
    // scroll.
    content->setSizeDelta({0, 6 * 70 + 10});
    content->setAnchoredPosition({0, -10});
    auto* rows = content->gameObject().addComponent<VerticalLayoutGroup>();
    // Ten units at each side leave 520 of the list's 540, the width the rows are created with.
    rows->setPadding({10, 10, 0, 0});
    rows->setSpacing(10);
    rows->setChildControlWidth(true);
    // The group sets the width but leaves the height alone, so rows keep their own 60 units.
    rows->setChildControlHeight(false);
    // Names and colours are matched by index. Another row needs an entry in both arrays, a higher
    // loop limit and a taller content above.
    const char* names[] = {"Magnet", "Score multiplier", "Double jump", "Mystery box", "Hoverboard", "Bonus Blast"};
    const char* colours[] = {"#E63946", "#8338EC", "#06D6A0", "#FFBE0B", "#3A86FF", "#F26419"};
    for (int i = 0; i < 6; ++i) {
        RectTransform* row = node(&content->gameObject(), "Row", {0.5f, 1}, {0, 0}, {520, 60});
        box(row, rounded, "#24395A");
        RectTransform* icon = node(&row->gameObject(), "Icon", {0, 0.5f}, {36, 0}, {44, 44});
        box(icon, rounded, colours[i]);
        label(node(&row->gameObject(), "Name", {0, 0.5f}, {250, 0}, {360, 50}), names[i], 26, TextAnchor::MiddleLeft);
        // Prices rise by 250 a row, from 250 for the first to 1500 for the sixth.
        label(node(&row->gameObject(), "Price", {1, 0.5f}, {-80, 0}, {140, 50}),
              "<sprite name=\"coin\">" + std::to_string((i + 1) * 250), 24, TextAnchor::MiddleRight, true);
    }
    scroll->setContent(content);

    // A 3D model in the UI: a mystery box far from the street, drawn by its own camera.
    GameObject* model = GameObject::create("MysteryBox");
    model->transform().setPosition({0, -200, 0});
    // The tilt is put on a child, so the model's root stays unrotated and the view's camera,
    // placed relative to the model, isn't turned with the crate.
    GameObject* crate = GameObject::create("Crate", &model->transform());
    crate->transform().setLocalEulerAngles({-25, 40, 0});
    crate->addComponent<MeshRenderer>(MeshPrimitives::box(), std::make_shared<Material>(Color::hex("#FFBE0B"), Shading::Lit));
    RectTransform* modelSlot = node(&panel->gameObject(), "BoxView", {0, 1}, {80, -50}, {100, 100});
    auto* modelView = modelSlot->gameObject().addComponent<UiModelView>();
    // The camera's place is filled in before setModel() runs, so the view has it when the model
    // arrives.
    modelView->cameraLocalPosition = {0, 0, -4.2f};
    modelView->cameraLocalEuler = {0, 0, 0};
    modelView->setModel(model);

    // Buttons: at least 88 units tall.
    RectTransform* play = node(&panel->gameObject(), "Play", {0.5f, 0}, {0, 150}, {420, 96});
    box(play, rounded, "#FFBE0B");
    play->gameObject().addComponent<Button>();
    label(node(&play->gameObject(), "Label", {0.5f, 0.5f}, {0, 0}, {400, 90}), "PLAY", 40, TextAnchor::MiddleCenter, true)
        ->setColor(Color::hex("#1D2D44"));
    RectTransform* close = node(&panel->gameObject(), "Close", {0.5f, 0}, {0, 50}, {300, 88});
    box(close, rounded, "#EF476F");
    // Shows the disabled state next to the enabled Play button.
    close->gameObject().addComponent<Button>()->setInteractable(false);
    label(node(&close->gameObject(), "Label", {0.5f, 0.5f}, {0, 0}, {280, 80}), "Close", 32, TextAnchor::MiddleCenter, true);
}
