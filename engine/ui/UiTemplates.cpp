/*
 * Builds UI components from JSON templates. registerTypes() ties each type name to a loader, and
 * the loaders share one pattern: list the accepted fields, read them into locals that already hold
 * the defaults, return the reader's status if a field was bad, and only then add the component and
 * call its setters. Because of that order, a failed load adds no component to the object. Reader
 * collects the errors, so the reads need no checks of their own, and small helpers cover the
 * fields that several components have in common.
 */
#include "engine/ui/UiTemplates.h"

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateFields.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Font.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::ui {

namespace {

using json = nlohmann::json;

// The shared field readers plus the UI's own colour and text-anchor fields.
struct Reader : TemplateFields {
    using TemplateFields::TemplateFields;

    // A missing field leaves out as it was, so the caller's initial value is the default. On a bad
    // value out is also untouched and the error is recorded in the reader, which the loader checks
    // once after its last read.
    void color(const char* f, glm::vec4& out) {
        if (!has(f)) return;
        if (!j[f].is_string()) {
            fail(f, "must be \"#RRGGBB\" or \"#RRGGBBAA\"");
            return;
        }
        // The type was checked above because get<std::string>() throws on a JSON value that isn't
        // a string; text that doesn't parse as a colour comes back as an error instead.
        auto c = Color::parseHex(j[f].get<std::string>());
        if (!c) {
            fail(f, ": " + c.error());
            return;
        }
        out = *c;
    }
    // Keeps the nine names in one place for the text, line layout and grid loaders, so they accept
    // the same spellings.
    void anchor(const char* f, TextAnchor& out) {
        choice(f, out, {{"UpperLeft", TextAnchor::UpperLeft}, {"UpperCenter", TextAnchor::UpperCenter},
                        {"UpperRight", TextAnchor::UpperRight}, {"MiddleLeft", TextAnchor::MiddleLeft},
                        {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
                        {"LowerLeft", TextAnchor::LowerLeft}, {"LowerCenter", TextAnchor::LowerCenter},
                        {"LowerRight", TextAnchor::LowerRight}});
    }
};

Status loadRectTransform(GameObject& o, const json& j) {
    Reader r(j);
    r.only({"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta"});
    // With no fields given the result is a 100 by 100 rect anchored at the centre of its parent,
    // with its pivot in its own middle.
    glm::vec2 amin{0.5f}, amax{0.5f}, pivot{0.5f}, pos{0.0f}, size{100.0f};
    r.vec("anchorMin", amin);
    r.vec("anchorMax", amax);
    r.vec("pivot", pivot);
    r.vec("anchoredPosition", pos);
    r.vec("sizeDelta", size);
    if (!r.status) return r.status;
    // The other loaders add a component each time; this one reuses a RectTransform that the object
    // already has. In that case fields missing from the template still go back to the defaults
    // above, since the setters below run for all of them.
    auto* rt = o.getComponent<RectTransform>();
    if (!rt) rt = o.addComponent<RectTransform>();
    // Size and position are measured from the anchors and the pivot, so those two are set first.
    rt->setAnchors(amin, amax);
    rt->setPivot(pivot);
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(pos);
    return success();
}

// Colour, raycast and mask settings shared by the graphics.
void readGraphic(Reader& r, glm::vec4& color, bool& raycast, bool& maskable) {
    // The caller passes in its own defaults, which differ: images start with raycastTarget true,
    // text with false.
    r.color("color", color);
    r.boolean("raycastTarget", raycast);
    r.boolean("maskable", maskable);
}
// Takes the base class, so the image, raw image and text loaders can share it; it must run only
// after the reader's status was checked.
void applyGraphic(Graphic& g, glm::vec4 color, bool raycast, bool maskable) {
    g.setColor(color);
    g.setRaycastTarget(raycast);
    g.setMaskable(maskable);
}

// Image is the one graphic here that needs work between reading and adding: the sprite has to be
// loaded, and that can fail even when all the fields are well formed.
Status loadImage(GameObject& o, const json& j) {
    Reader r(j);
    r.only({"sprite", "spriteRect", "border", "color", "imageType", "preserveAspect", "fillMethod", "fillOrigin",
            "fillClockwise", "fillAmount", "fillCenter", "raycastTarget", "maskable"});
    // The -1 rect is only a filler. Whether a region was asked for is decided by has("spriteRect")
    // below, not by these numbers.
    glm::vec4 color{1.0f}, rect{-1.0f}, border{0.0f};
    bool raycast = true, maskable = true, preserve = false, clockwise = true, center = true;
    std::string spritePath;
    Image::Type type = Image::Type::Simple;
    Image::FillMethod method = Image::FillMethod::Radial360;
    int origin = 0;
    float amount = 1;
    readGraphic(r, color, raycast, maskable);
    r.text("sprite", spritePath);
    r.vec("spriteRect", rect);
    r.vec("border", border);
    r.choice("imageType", type, {{"Simple", Image::Type::Simple}, {"Sliced", Image::Type::Sliced}, {"Filled", Image::Type::Filled}});
    r.boolean("preserveAspect", preserve);
    r.choice("fillMethod", method,
             {{"Horizontal", Image::FillMethod::Horizontal}, {"Vertical", Image::FillMethod::Vertical},
              {"Radial360", Image::FillMethod::Radial360}});
    // Limited to 0 to 3 because the number is cast straight to Image::Origin further down, and a
    // cast does no checking of its own.
    r.integer("fillOrigin", origin, 0, 3);
    r.boolean("fillClockwise", clockwise);
    r.number("fillAmount", amount, 0, 1);
    r.boolean("fillCenter", center);
    if (!r.status) return r.status;
    std::shared_ptr<Sprite> sprite;
    if (!spritePath.empty()) {
        // spriteRect is read as x, y, width, height, so [32, 0, 64, 16] cuts a region 64 wide and
        // 16 high starting at x 32. The border goes along with the region; the plain load has no
        // parameter for it, which is why it is dealt with separately below.
        auto loaded = r.has("spriteRect") ? Sprite::loadRegion(spritePath, {{rect.x, rect.y}, {rect.z, rect.w}}, border)
                                          : Sprite::load(spritePath);
        // Returns before the component is added, as a bad field does, and names the field in the
        // same style.
        if (!loaded) return Status::failure("field 'sprite': " + loaded.error());
        sprite = *loaded;
        // A border without a spriteRect: the loaded sprite is replaced by a new one with the same
        // texture, rect and name but the template's border. Without a border field the sprite
        // stays as it was loaded, so the zero default above doesn't wipe out a border it came
        // with.
        if (!r.has("spriteRect") && r.has("border"))
            sprite = Sprite::region(sprite->texture(), sprite->rect(), border, sprite->name());
    }
    auto* img = o.addComponent<Image>();
    applyGraphic(*img, color, raycast, maskable);
    // Null when the template names no sprite.
    img->setSprite(sprite);
    img->setType(type);
    img->setPreserveAspect(preserve);
    img->setFillMethod(method);
    // The meaning of the number depends on the fill method, which is why the template gives a
    // plain integer and not a name.
    img->setFillOrigin(Image::Origin(origin));
    img->setFillClockwise(clockwise);
    img->setFillAmount(amount);
    img->setFillCenter(center);
    return success();
}

// There is no texture field: a template can set up the look and the UV rect, but the texture has
// to be assigned from code.
Status loadRawImage(GameObject& o, const json& j) {
    Reader r(j);
    r.only({"color", "uvRect", "raycastTarget", "maskable"});
    // The default UV rect starts at (0, 0) and is 1 by 1, which is the whole texture; [0.5, 0,
    // 0.5, 1] would show its right half.
    glm::vec4 color{1.0f}, uv{0, 0, 1, 1};
    bool raycast = true, maskable = true;
    readGraphic(r, color, raycast, maskable);
    r.vec("uvRect", uv);
    if (!r.status) return r.status;
    auto* img = o.addComponent<RawImage>();
    applyGraphic(*img, color, raycast, maskable);
    img->setUvRect({{uv.x, uv.y}, {uv.z, uv.w}});
    return success();
}

// Follows the pattern of loadImage, with a font in place of the sprite as the resource that may
// fail to load.
Status loadText(GameObject& o, const json& j) {
    Reader r(j);
    r.only({"text", "fontSize", "fontStyle", "font", "alignment", "wrap", "lineSpacing", "richText", "color",
            "raycastTarget", "maskable", "outline", "outlineWidth"});
    // The outline colour starts fully transparent, so the default width of 2 shows nothing until
    // the template gives a colour.
    glm::vec4 color{1.0f}, outline{0.0f};
    float outlineWidth = 2;
    // Text does not take pointer hits unless asked to, so a label on top of a button doesn't catch
    // the button's clicks.
    bool raycast = false, maskable = true, wrap = true, rich = true;
    std::string text, fontPath;
    float size = 24, spacing = 1;
    Text::FontStyle style = Text::FontStyle::Normal;
    TextAnchor align = TextAnchor::UpperLeft;
    readGraphic(r, color, raycast, maskable);
    r.text("text", text);
    r.number("fontSize", size, 1, 512);
    r.choice("fontStyle", style, {{"Normal", Text::FontStyle::Normal}, {"Bold", Text::FontStyle::Bold}});
    r.text("font", fontPath);
    r.anchor("alignment", align);
    r.boolean("wrap", wrap);
    r.number("lineSpacing", spacing, 0, 10);
    r.boolean("richText", rich);
    r.color("outline", outline);
    r.number("outlineWidth", outlineWidth, 0, 16);
    if (!r.status) return r.status;
    std::shared_ptr<Font> font;
    if (!fontPath.empty()) {
        auto loaded = Font::load(fontPath);
        if (!loaded) return Status::failure("field 'font': " + loaded.error());
        font = *loaded;
    }
    auto* t = o.addComponent<Text>();
    applyGraphic(*t, color, raycast, maskable);
    // Null when no font is named; the setter is called in either case.
    t->setFont(font);
    t->setFontStyle(style);
    t->setFontSize(size);
    t->setAlignment(align);
    t->setWrap(wrap);
    t->setLineSpacing(spacing);
    t->setRichText(rich);
    t->setOutline(outline, outlineWidth);
    t->setText(text);
    return success();
}

// The target graphic is handed over as a path and is not looked up here, so this loader can't
// report a path that leads nowhere.
Status loadButton(GameObject& o, const json& j) {
    Reader r(j);
    r.only({"interactable", "targetGraphic"});
    bool interactable = true;
    std::string target;
    r.boolean("interactable", interactable);
    r.text("targetGraphic", target);
    if (!r.status) return r.status;
    auto* b = o.addComponent<Button>();
    b->setInteractable(interactable);
    // Without a path the setter is not called, and the button keeps the target it has by default.
    if (!target.empty()) b->setTargetGraphicPath(target);
    return success();
}

// Two graphics are involved, each given by path: graphic and targetGraphic are separate settings,
// and either may be left out.
Status loadToggle(GameObject& o, const json& j) {
    Reader r(j);
    r.only({"isOn", "interactable", "graphic", "targetGraphic"});
    bool on = false, interactable = true;
    std::string graphic, target;
    r.boolean("isOn", on);
    r.boolean("interactable", interactable);
    r.text("graphic", graphic);
    r.text("targetGraphic", target);
    if (!r.status) return r.status;
    auto* t = o.addComponent<Toggle>();
    t->setInteractable(interactable);
    // Uses the variant that raises no change event, so loading a template with isOn true doesn't
    // look like a click to listeners.
    t->setIsOnWithoutNotify(on);
    if (!graphic.empty()) t->setGraphicPath(graphic);
    if (!target.empty()) t->setTargetGraphicPath(target);
    return success();
}

// min, max and value are read with no limits and no check against each other; what the slider
// makes of them is up to its setters.
Status loadSlider(GameObject& o, const json& j) {
    Reader r(j);
    r.only({"min", "max", "value", "wholeNumbers", "direction", "fillRect", "handleRect", "interactable", "targetGraphic"});
    float lo = 0, hi = 1, value = 0;
    bool whole = false, interactable = true;
    Slider::Direction dir = Slider::Direction::LeftToRight;
    std::string fill, handle, target;
    r.number("min", lo);
    r.number("max", hi);
    r.number("value", value);
    r.boolean("wholeNumbers", whole);
    r.choice("direction", dir,
             {{"LeftToRight", Slider::Direction::LeftToRight}, {"RightToLeft", Slider::Direction::RightToLeft},
              {"BottomToTop", Slider::Direction::BottomToTop}, {"TopToBottom", Slider::Direction::TopToBottom}});
    r.text("fillRect", fill);
    r.text("handleRect", handle);
    r.boolean("interactable", interactable);
    r.text("targetGraphic", target);
    if (!r.status) return r.status;
    auto* s = o.addComponent<Slider>();
    // Range and whole-number mode go in before the value, so the value meets its final limits:
    // with min 10, max 20 and value 15, setting the value first would hand 15 to a slider that
    // doesn't yet have that range.
    s->setRange(lo, hi);
    s->setWholeNumbers(whole);
    s->setDirection(dir);
    // As with the toggle, the starting value is not announced as a change.
    s->setValueWithoutNotify(value);
    s->setInteractable(interactable);
    if (!fill.empty()) s->setFillRectPath(fill);
    if (!handle.empty()) s->setHandleRectPath(handle);
    if (!target.empty()) s->setTargetGraphicPath(target);
    return success();
}

// Content and viewport are passed on as paths, like the slider's rects, and are left alone when
// the template doesn't name them.
Status loadScrollRect(GameObject& o, const json& j) {
    Reader r(j);
    r.only({"content", "viewport", "horizontal", "vertical", "movementType", "elasticity", "inertia", "decelerationRate"});
    std::string content, viewport;
    bool horizontal = true, vertical = true, inertia = true;
    // Both numbers are checked when read: elasticity must lie in 0 to 100 and the deceleration
    // rate in 0 to 1.
    float elasticity = 0.1f, deceleration = 0.135f;
    ScrollRect::MovementType movement = ScrollRect::MovementType::Elastic;
    r.text("content", content);
    r.text("viewport", viewport);
    r.boolean("horizontal", horizontal);
    r.boolean("vertical", vertical);
    r.choice("movementType", movement,
             {{"Elastic", ScrollRect::MovementType::Elastic}, {"Clamped", ScrollRect::MovementType::Clamped},
              {"Unrestricted", ScrollRect::MovementType::Unrestricted}});
    r.number("elasticity", elasticity, 0, 100);
    r.boolean("inertia", inertia);
    r.number("decelerationRate", deceleration, 0, 1);
    if (!r.status) return r.status;
    auto* s = o.addComponent<ScrollRect>();
    s->setHorizontal(horizontal);
    s->setVertical(vertical);
    s->setMovementType(movement);
    s->setElasticity(elasticity);
    s->setInertia(inertia);
    s->setDecelerationRate(deceleration);
    if (!content.empty()) s->setContentPath(content);
    if (!viewport.empty()) s->setViewportPath(viewport);
    return success();
}

// Adds only the mask itself; the graphic that gives it its shape comes from a component entry of
// its own.
Status loadMask(GameObject& o, const json& j) {
    Reader r(j);
    r.only({"showMaskGraphic"});
    bool show = true;
    r.boolean("showMaskGraphic", show);
    if (!r.status) return r.status;
    o.addComponent<Mask>()->setShowMaskGraphic(show);
    return success();
}

// The fields for all scale modes are accepted and stored whichever mode is chosen, so a template
// may hold a scale that its current mode doesn't use.
Status loadCanvas(GameObject& o, const json& j) {
    Reader r(j);
    r.only({"referenceResolution", "match", "sortingOrder", "scaleMode", "scale"});
    glm::vec2 reference{640, 960};
    float match = 0, scale = 1;
    int order = 0;
    Canvas::ScaleMode mode = Canvas::ScaleMode::ScaleWithScreenSize;
    r.vec("referenceResolution", reference);
    r.number("match", match, 0, 1);
    // The range is that of a signed 16-bit integer.
    r.integer("sortingOrder", order, -32768, 32767);
    r.choice("scaleMode", mode,
             {{"ScaleWithScreenSize", Canvas::ScaleMode::ScaleWithScreenSize}, {"ConstantPixelSize", Canvas::ScaleMode::ConstantPixelSize},
              {"Expand", Canvas::ScaleMode::Expand}});
    // The lower limit keeps the scale above zero.
    r.number("scale", scale, 0.01f, 100);
    if (!r.status) return r.status;
    // vec() takes no range, unlike number(), so the sign is checked here by hand; [640, 0] is
    // refused, still before the canvas is added.
    if (reference.x <= 0 || reference.y <= 0) return Status::failure("field 'referenceResolution' must be positive");
    auto* c = o.addComponent<Canvas>();
    c->setReferenceResolution(reference);
    c->setMatchWidthOrHeight(match);
    c->setSortingOrder(order);
    c->setScaleMode(mode);
    c->setConstantScale(scale);
    return success();
}

// The defaults change nothing for the children: full alpha, interactable and blocking raycasts.
Status loadCanvasGroup(GameObject& o, const json& j) {
    Reader r(j);
    r.only({"alpha", "interactable", "blocksRaycasts"});
    float alpha = 1;
    bool interactable = true, blocks = true;
    r.number("alpha", alpha, 0, 1);
    r.boolean("interactable", interactable);
    r.boolean("blocksRaycasts", blocks);
    if (!r.status) return r.status;
    auto* g = o.addComponent<CanvasGroup>();
    g->setAlpha(alpha);
    g->setInteractable(interactable);
    g->setBlocksRaycasts(blocks);
    return success();
}

// Leaves out untouched when the field is missing, so the RectOffset keeps its own defaults.
// Otherwise the four numbers fill its members in the order they are declared, so reordering those
// members would change what existing templates mean.
void readPadding(Reader& r, RectOffset& out) {
    glm::vec4 p{0.0f};
    if (!r.has("padding")) return;
    r.vec("padding", p);
    out = {p.x, p.y, p.z, p.w};
}

// One loader for the horizontal and the vertical group. It works for any type that has these seven
// setters, which the compiler checks when registerTypes() names the instance. A field added here
// has to exist on both groups.
template <typename Group>
Status loadLine(GameObject& o, const json& j) {
    Reader r(j);
    r.only({"padding", "spacing", "childAlignment", "childControlWidth", "childControlHeight", "childForceExpandWidth",
            "childForceExpandHeight"});
    RectOffset padding;
    float spacing = 0;
    TextAnchor align = TextAnchor::UpperLeft;
    // By default the group doesn't control the children's sizes, but it does force them to expand
    // in both directions.
    bool cw = false, ch = false, ew = true, eh = true;
    readPadding(r, padding);
    r.number("spacing", spacing);
    r.anchor("childAlignment", align);
    r.boolean("childControlWidth", cw);
    r.boolean("childControlHeight", ch);
    r.boolean("childForceExpandWidth", ew);
    r.boolean("childForceExpandHeight", eh);
    if (!r.status) return r.status;
    auto* g = o.addComponent<Group>();
    g->setPadding(padding);
    g->setSpacing(spacing);
    g->setChildAlignment(align);
    g->setChildControlWidth(cw);
    g->setChildControlHeight(ch);
    g->setChildForceExpandWidth(ew);
    g->setChildForceExpandHeight(eh);
    return success();
}

// Differs from loadLine in its fields: spacing has two components here, and there are no settings
// for child control or expansion.
Status loadGrid(GameObject& o, const json& j) {
    Reader r(j);
    r.only({"padding", "cellSize", "spacing", "startCorner", "startAxis", "constraint", "constraintCount", "childAlignment"});
    RectOffset padding;
    glm::vec2 cell{100, 100}, spacing{0, 0};
    GridLayoutGroup::Corner corner = GridLayoutGroup::Corner::UpperLeft;
    GridLayoutGroup::StartAxis axis = GridLayoutGroup::StartAxis::Horizontal;
    GridLayoutGroup::Constraint constraint = GridLayoutGroup::Constraint::Flexible;
    // Read and stored for the Flexible constraint too. At least 1 is required, so a fixed number
    // of columns or rows can't be zero.
    int count = 2;
    TextAnchor align = TextAnchor::UpperLeft;
    readPadding(r, padding);
    r.vec("cellSize", cell);
    r.vec("spacing", spacing);
    r.choice("startCorner", corner,
             {{"UpperLeft", GridLayoutGroup::Corner::UpperLeft}, {"UpperRight", GridLayoutGroup::Corner::UpperRight},
              {"LowerLeft", GridLayoutGroup::Corner::LowerLeft}, {"LowerRight", GridLayoutGroup::Corner::LowerRight}});
    r.choice("startAxis", axis, {{"Horizontal", GridLayoutGroup::StartAxis::Horizontal}, {"Vertical", GridLayoutGroup::StartAxis::Vertical}});
    r.choice("constraint", constraint,
             {{"Flexible", GridLayoutGroup::Constraint::Flexible}, {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
              {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}});
    r.integer("constraintCount", count, 1, 10000);
    r.anchor("childAlignment", align);
    if (!r.status) return r.status;
    auto* g = o.addComponent<GridLayoutGroup>();
    g->setPadding(padding);
    g->setCellSize(cell);
    g->setSpacing(spacing);
    g->setStartCorner(corner);
    g->setStartAxis(axis);
    g->setConstraint(constraint);
    g->setConstraintCount(count);
    g->setChildAlignment(align);
    return success();
}

Status loadFitter(GameObject& o, const json& j) {
    Reader r(j);
    r.only({"horizontalFit", "verticalFit"});
    using F = ContentSizeFitter::FitMode;
    F h = F::Unconstrained, v = F::Unconstrained;
    // Named once so that both axes accept the same modes. The array behind an initializer_list
    // lives as long as the variable it initialises, so the list stays valid for both calls.
    std::initializer_list<std::pair<const char*, F>> modes = {
        {"Unconstrained", F::Unconstrained}, {"MinSize", F::MinSize}, {"PreferredSize", F::PreferredSize}};
    r.choice("horizontalFit", h, modes);
    r.choice("verticalFit", v, modes);
    if (!r.status) return r.status;
    auto* f = o.addComponent<ContentSizeFitter>();
    f->setHorizontalFit(h);
    f->setVerticalFit(v);
    return success();
}

Status loadLayoutElement(GameObject& o, const json& j) {
    Reader r(j);
    r.only({"ignoreLayout", "minWidth", "minHeight", "preferredWidth", "preferredHeight", "flexibleWidth", "flexibleHeight"});
    bool ignore = false;
    // -1 is what a size holds when the template leaves it out, so 0 remains usable as a real size.
    // The range below starts at -1, which lets a template also write the default out.
    float v[6] = {-1, -1, -1, -1, -1, -1};
    r.boolean("ignoreLayout", ignore);
    // The order of the names must match the indices used by the setters below: v[2] is
    // preferredWidth and v[5] is flexibleHeight. A name inserted in the middle would shift the
    // rest onto the wrong setters.
    const char* names[6] = {"minWidth", "minHeight", "preferredWidth", "preferredHeight", "flexibleWidth", "flexibleHeight"};
    for (int i = 0; i < 6; ++i) r.number(names[i], v[i], -1, 1e6f);
    if (!r.status) return r.status;
    auto* e = o.addComponent<LayoutElement>();
    e->setIgnoreLayout(ignore);
    e->setMinWidth(v[0]);
    e->setMinHeight(v[1]);
    e->setPreferredWidth(v[2]);
    e->setPreferredHeight(v[3]);
    e->setFlexibleWidth(v[4]);
    e->setFlexibleHeight(v[5]);
    return success();
}

Status loadUiRoot(GameObject& o, const json& j) {
    Reader r(j);
    r.only({"manualHeight"});
    // The same default as UiRoot's own manualHeight_; the two have to be changed together.
    int height = 960;
    r.integer("manualHeight", height, 1, 100000);
    if (!r.status) return r.status;
    // setManualHeight() applies the scale at once, but only if the object already has its Canvas.
    // If the Canvas comes later, UiRoot's per-frame update applies it.
    o.addComponent<UiRoot>()->setManualHeight(height);
    return success();
}

}  // namespace

// Must run before templates that use these names are loaded. The strings are the type names
// written in template files, so changing one breaks the files that use it. A new component needs a
// loader above and a line here.
void UiTemplates::registerTypes() {
    TemplateRegistry::registerComponent("RectTransform", loadRectTransform);
    TemplateRegistry::registerComponent("Image", loadImage);
    TemplateRegistry::registerComponent("RawImage", loadRawImage);
    TemplateRegistry::registerComponent("Text", loadText);
    TemplateRegistry::registerComponent("Button", loadButton);
    TemplateRegistry::registerComponent("Toggle", loadToggle);
    TemplateRegistry::registerComponent("Slider", loadSlider);
    TemplateRegistry::registerComponent("ScrollRect", loadScrollRect);
    TemplateRegistry::registerComponent("Mask", loadMask);
    TemplateRegistry::registerComponent("Canvas", loadCanvas);
    TemplateRegistry::registerComponent("CanvasGroup", loadCanvasGroup);
    // The group type must be spelled out, because loadLine's parameters give the compiler nothing
    // to deduce it from.
    TemplateRegistry::registerComponent("HorizontalLayoutGroup", loadLine<HorizontalLayoutGroup>);
    TemplateRegistry::registerComponent("VerticalLayoutGroup", loadLine<VerticalLayoutGroup>);
    TemplateRegistry::registerComponent("GridLayoutGroup", loadGrid);
    TemplateRegistry::registerComponent("ContentSizeFitter", loadFitter);
    TemplateRegistry::registerComponent("LayoutElement", loadLayoutElement);
    TemplateRegistry::registerComponent("UiRoot", loadUiRoot);
}

}  // namespace engine::ui
