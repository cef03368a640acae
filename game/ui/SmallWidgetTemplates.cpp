/*
 * Reads the JSON of the small widgets and puts the matching components on the object. Each loader
 * lists the fields it accepts, reads them over the defaults of a scratch component, and stops at a
 * bad status before it adds anything. Paths are stored as text and not looked up here, since each
 * copy of a template has to find its own parts. RegisterTypes ties the type names to the loaders
 * and also exposes the fade's alpha to animation clips.
 */
#include "game/ui/SmallWidgetTemplates.h"

#include <string>
#include <vector>

#include "engine/anim/AnimatedProperty.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateFields.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Sprite.h"
#include "game/ui/AnimateAnImageAlpha.h"
#include "game/ui/FastToggle.h"
#include "game/ui/FlashSprite.h"
#include "game/ui/FlexibleGridLayoutGroup.h"
#include "game/ui/ScaleBouncer.h"
#include "game/ui/ScoreboardScore.h"
#include "game/ui/UIBurstParticles.h"
#include "game/ui/UIResolutionManager.h"

using engine::GameObject;
using engine::Status;
using engine::TemplateFields;
using Json = nlohmann::json;

namespace {

// A list of object paths: an array of texts.
void Paths(TemplateFields& f, const char* field, std::vector<std::string>& out) {
    // An absent list is no error here; a loader that needs at least one path checks for that
    // itself.
    if (!f.has(field)) return;
    const Json& list = f.j[field];
    bool ok = list.is_array();
    // Empty strings are let through, because an empty path names the component's own object. The
    // test on ok ends the loop at the first entry that is not a string.
    for (size_t i = 0; ok && i < list.size(); ++i) ok = list[i].is_string();
    if (!ok) {
        f.fail(field, "must be an array of object paths");
        return;
    }
    // Reached only when every entry is a string, so get cannot throw and out never holds half a
    // list.
    for (const Json& p : list) out.push_back(p.get<std::string>());
}

Status LoadFastToggle(GameObject& o, const Json& j) {
    TemplateFields f(j);
    f.only({"isOn", "autoClose", "autoCloseTimer", "objectToToggle", "onDisable", "interactable"});
    FastToggle p;
    // Kept in a local because it is applied through a setter on the real component, not copied as
    // a field.
    bool interactable = true;
    f.boolean("isOn", p.isOn);
    f.boolean("autoClose", p.autoClose);
    f.number("autoCloseTimer", p.autoCloseTimer, 0.0f);
    f.text("objectToToggle", p.objectToTogglePath);
    using C = FastToggle::ToggleStateChange;
    // The template's words are matched to the enum here; a new ToggleStateChange value needs an
    // entry in this list before templates can use it.
    f.choice("onDisable", p.onDisableOverrideIsOn, {{"DoNothing", C::DoNothing}, {"SetTrue", C::SetTrue}, {"SetFalse", C::SetFalse}});
    f.boolean("interactable", interactable);
    // All fields are read before the status is tested, and the object is still unchanged at this
    // point.
    if (!f.status) return f.status;
    auto* t = o.addComponent<FastToggle>();
    t->isOn = p.isOn;
    t->autoClose = p.autoClose;
    t->autoCloseTimer = p.autoCloseTimer;
    t->objectToTogglePath = p.objectToTogglePath;
    t->onDisableOverrideIsOn = p.onDisableOverrideIsOn;
    t->setInteractable(interactable);
    return f.status;
}

Status LoadScaleBouncer(GameObject& o, const Json& j) {
    TemplateFields f(j);
    f.only({"minScale", "maxScale", "time"});
    ScaleBouncer p;
    f.vec("minScale", p.minScale);
    f.vec("maxScale", p.maxScale);
    // Read without a lower bound, so a negative time is accepted and only exactly 0 is refused
    // below.
    f.number("time", p.time);
    // The status is tested first so that an earlier failure is not followed by a second one about
    // the same template.
    if (f.status && p.time == 0.0f) f.fail("time", "must not be 0");
    if (!f.status) return f.status;
    auto* b = o.addComponent<ScaleBouncer>();
    b->minScale = p.minScale;
    b->maxScale = p.maxScale;
    b->time = p.time;
    return f.status;
}

Status LoadFlashSprite(GameObject& o, const Json& j) {
    TemplateFields f(j);
    f.only({"objects", "timeBetweenFlashes"});
    FlashSprite p;
    Paths(f, "objects", p.objectPaths);
    f.number("timeBetweenFlashes", p.TimeBetweenFlashes, 0.0f);
    // Catches both an absent field and an empty array, as either leaves the path list empty.
    if (f.status && p.objectPaths.empty()) f.fail("objects", "must name at least one object");
    if (!f.status) return f.status;
    auto* s = o.addComponent<FlashSprite>();
    s->objectPaths = p.objectPaths;
    s->TimeBetweenFlashes = p.TimeBetweenFlashes;
    return f.status;
}

Status LoadScoreboardScore(GameObject& o, const Json& j) {
    TemplateFields f(j);
    f.only({"texts"});
    std::vector<std::string> paths;
    Paths(f, "texts", paths);
    if (!f.status) return f.status;
    // No paths is allowed here, unlike for FlashSprite: the component then simply has no labels to
    // write.
    o.addComponent<ScoreboardScore>()->textPaths = paths;
    return f.status;
}

Status LoadAnimateAnImageAlpha(GameObject& o, const Json& j) {
    TemplateFields f(j);
    f.only({"image", "alpha"});
    AnimateAnImageAlpha p;
    f.text("image", p.imagePath);
    // Alpha is held to 0 to 1 in the template; a clip writes the field directly later and does not
    // pass this check.
    f.number("alpha", p.alpha, 0.0f, 1.0f);
    if (!f.status) return f.status;
    auto* a = o.addComponent<AnimateAnImageAlpha>();
    a->imagePath = p.imagePath;
    a->alpha = p.alpha;
    return f.status;
}

Status LoadResolutionManager(GameObject& o, const Json& j) {
    TemplateFields f(j);
    // The type has no fields, so the list of accepted ones is empty.
    f.only({});
    if (f.status) o.addComponent<UIResolutionManager>();
    return f.status;
}

Status LoadBurstParticles(GameObject& o, const Json& j) {
    TemplateFields f(j);
    f.only({"whenToPlay", "particleSprite", "particleSize", "particleCount", "burstTime", "afterBurstWaitTime",
            "timeToTravel", "burstMaxRadius", "useScaledDelta", "startPoint", "endPoint"});
    UIBurstParticles p;
    using E = UIBurstParticles::EnablerType;
    f.choice("whenToPlay", p.whenToPlay, {{"OnEnable", E::OnEnable}, {"ViaScript", E::ViaScript}});
    std::string sprite;
    f.text("particleSprite", sprite);
    f.vec("particleSize", p.particleSize);
    // Each particle is an object of its own, created in one go when the burst starts, so the cap
    // of 200 also limits the work of that frame.
    f.integer("particleCount", p.particleCount, 0, 200);
    // No lower bound is given: a burst time of 0 or less makes IPlay skip the outward phase.
    f.number("burstTime", p.burstTime);
    f.number("afterBurstWaitTime", p.afterBurstWaitTime, 0.0f);
    f.number("timeToTravel", p.timeToTravel, 0.0f);
    f.number("burstMaxRadius", p.burstMaxRadius, 0.0f);
    f.boolean("useScaledDelta", p.useScaledDelta);
    f.text("startPoint", p.startPointPath);
    f.text("endPoint", p.endPointPath);
    // The sprite is loaded only when the other fields were good and a name was given. Without a
    // name particleSprite keeps its default.
    if (f.status && !sprite.empty()) {
        auto loaded = engine::ui::Sprite::load(sprite);
        // The loader's own message becomes the reason reported for the field.
        if (!loaded) f.fail("particleSprite", loaded.error());
        else p.particleSprite = *loaded;
    }
    if (!f.status) return f.status;
    // The scratch component is handed over whole, so a field added to UIBurstParticles also has to
    // be added to its copy constructor to arrive here.
    auto* b = o.addComponent<UIBurstParticles>(p);
    // Makes Play look up startPoint and endPoint below each copy. Code that sets the points itself
    // has to clear this flag, as TopBar::FlyPaidCoins does.
    b->pointsFromPaths = true;
    return f.status;
}

Status LoadFlexibleGrid(GameObject& o, const Json& j) {
    TemplateFields f(j);
    f.only({"padding", "spacing", "columnType", "rowType", "columnCount", "rowCount", "customWidth", "customHeight",
            "fitInsideParentHorizontal", "fitInsideParentVertical", "fitContentHorizontally", "fitContentVertically"});
    FlexibleGridLayoutGroup p;
    // Padding and spacing start at zero here and are set through setters at the end, so an absent
    // field means none.
    glm::vec4 padding{0.0f};
    glm::vec2 spacing{0.0f};
    f.vec("padding", padding);
    f.vec("spacing", spacing);
    using A = FlexibleGridLayoutGroup::AxisType;
    // One table serves both axes, so columns and rows accept the same three words.
    const std::initializer_list<std::pair<const char*, A>> axes = {
        {"FixedCount", A::FixedCount}, {"CustomSize", A::CustomSize}, {"MatchAspect", A::MatchAspect}};
    f.choice("columnType", p.columnType, axes);
    f.choice("rowType", p.rowType, axes);
    // A count of 0 is refused even when the axis type does not use the count.
    f.integer("columnCount", p.columnCount, 1, 10000);
    f.integer("rowCount", p.rowCount, 1, 10000);
    f.number("customWidth", p.customWidth, 0.0f);
    f.number("customHeight", p.customHeight, 0.0f);
    f.boolean("fitInsideParentHorizontal", p.fitInsideParentHorizontal);
    f.boolean("fitInsideParentVertical", p.fitInsideParentVertical);
    f.boolean("fitContentHorizontally", p.fitContentHorizontally);
    f.boolean("fitContentVertically", p.fitContentVertically);
    if (!f.status) return f.status;
    auto* g = o.addComponent<FlexibleGridLayoutGroup>(p);
    // The four numbers are passed on in the order the template lists them: [8, 6, 4, 2] gives left
    // 8, right 6, top 4 and bottom 2.
    g->setPadding({padding.x, padding.y, padding.z, padding.w});
    g->setSpacing(spacing);
    return f.status;
}

}  // namespace

void SmallWidgetTemplates::RegisterTypes() {
    using engine::TemplateRegistry;
    TemplateRegistry::registerComponent("FastToggle", LoadFastToggle);
    TemplateRegistry::registerComponent("ScaleBouncer", LoadScaleBouncer);
    TemplateRegistry::registerComponent("FlashSprite", LoadFlashSprite);
    TemplateRegistry::registerComponent("ScoreboardScore", LoadScoreboardScore);
    TemplateRegistry::registerComponent("UIResolutionManager", LoadResolutionManager);
    TemplateRegistry::registerComponent("UIBurstParticles", LoadBurstParticles);
    TemplateRegistry::registerComponent("FlexibleGridLayoutGroup", LoadFlexibleGrid);
    TemplateRegistry::registerComponent("AnimateAnImageAlpha", LoadAnimateAnImageAlpha);
    // The float a template's clip drives for the fade.
    engine::AnimatedProperty::registerFloat("AnimateAnImageAlpha.alpha", [](GameObject& o) -> float* {
        // Hands out the address of the live field, so the pointer is good only as long as the
        // component exists. An object without the component gives null.
        auto* fade = o.getComponent<AnimateAnImageAlpha>();
        return fade ? &fade->alpha : nullptr;
    });
}
