/*
 * Turns template JSON into scroll components. Each loader reads its fields into a scratch
 * component, whose defaults stand in for absent fields, and adds the real component only once the
 * status is still good, so a refused template leaves the object without it. RegisterTypes has to
 * run before templates naming these types are loaded.
 */
#include "game/ui/ScrollWidgetTemplates.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateFields.h"
#include "engine/core/TemplateRegistry.h"
#include "game/ui/AutoScroll.h"
#include "game/ui/KTScrollPage.h"

using engine::GameObject;
using engine::Status;
using engine::TemplateFields;
using Json = nlohmann::json;

namespace {

// Above zero: a length that divides.
void positive(TemplateFields& f, const char* field, float& out) {
    // The lower bound given here is 0 itself, so the next line refuses exactly 0. An absent field
    // keeps the default in out and is not checked.
    f.number(field, out, 0.0f);
    if (f.status && f.has(field) && out == 0.0f) f.fail(field, "must be above 0");
}

// Checks presence only; the reader called after it judges the type and the value.
void required(TemplateFields& f, const char* field) {
    if (!f.has(field)) f.fail(field, "is missing");
}

// Object paths, at least one, none empty.
void paths(TemplateFields& f, const char* field, std::vector<std::string>& out) {
    if (!f.has(field)) return;
    const Json& list = f.j[field];
    bool ok = list.is_array() && !list.empty();
    // The loop stops at the first bad entry, and the type is tested before get, which throws on a
    // value that is not a string.
    for (size_t i = 0; ok && i < list.size(); ++i) ok = list[i].is_string() && !list[i].get<std::string>().empty();
    if (!ok) {
        f.fail(field, "must be an array of at least one object path");
        return;
    }
    // Filled only after the whole list has passed, so a refused list leaves out untouched.
    for (const Json& p : list) out.push_back(p.get<std::string>());
}

Status LoadScrollPage(GameObject& o, const Json& j) {
    TemplateFields f(j);
    f.only({"selectableObjects", "draggableRegion", "touchCamera", "EnableScroll", "swipeResistance", "objSpacing",
            "distanceToScroll", "timeToScroll", "animationTime", "speedBeforeSnap", "maxOverScroll"});
    KTScrollPage p;
    KTScrollPage::PartPaths parts;
    required(f, "selectableObjects");
    paths(f, "selectableObjects", parts.items);
    required(f, "draggableRegion");
    f.text("draggableRegion", parts.region);
    if (f.has("touchCamera")) {
        // The optional stays empty when the field is absent, which keeps "no camera named" apart
        // from a camera path that was given.
        parts.camera.emplace();
        f.text("touchCamera", *parts.camera);
    }
    f.boolean("EnableScroll", p.EnableScroll);
    f.number("swipeResistance", p.swipeResistance, 0.0f);
    positive(f, "objSpacing", p.objSpacing);
    f.number("distanceToScroll", p.distanceToScroll, 0.0f);
    f.number("timeToScroll", p.timeToScroll, 0.0f);
    // The helper fills a float, so the component's own default passes through a local and is
    // assigned back below.
    float animationTime = float(p.animationTime);
    positive(f, "animationTime", animationTime);
    f.number("speedBeforeSnap", p.speedBeforeSnap, 0.0f);
    f.number("maxOverScroll", p.maxOverScroll, 0.0f);
    if (!f.status) return f.status;
    // From here on nothing can fail; every field copied below has already been checked.
    auto* page = o.addComponent<KTScrollPage>();
    page->partPaths = std::move(parts);
    page->EnableScroll = p.EnableScroll;
    page->swipeResistance = p.swipeResistance;
    page->objSpacing = p.objSpacing;
    page->distanceToScroll = p.distanceToScroll;
    page->timeToScroll = p.timeToScroll;
    page->animationTime = animationTime;
    page->speedBeforeSnap = p.speedBeforeSnap;
    page->maxOverScroll = p.maxOverScroll;
    return f.status;
}

Status LoadAutoScroll(GameObject& o, const Json& j) {
    TemplateFields f(j);
    f.only({"scrollView", "NumberOfScrollSections", "TimeToScroll", "TimeBetweenScrolls"});
    AutoScroll p;
    std::string view;
    f.text("scrollView", view);
    // At least one section, at most 1000; outside that the template is refused.
    f.integer("NumberOfScrollSections", p.NumberOfScrollSections, 1, 1000);
    positive(f, "TimeToScroll", p.TimeToScroll);
    f.number("TimeBetweenScrolls", p.TimeBetweenScrolls, 0.0f);
    if (!f.status) return f.status;
    auto* a = o.addComponent<AutoScroll>();
    a->scrollViewPath = view;
    a->NumberOfScrollSections = p.NumberOfScrollSections;
    a->TimeToScroll = p.TimeToScroll;
    a->TimeBetweenScrolls = p.TimeBetweenScrolls;
    return f.status;
}

}  // namespace

void ScrollWidgetTemplates::RegisterTypes() {
    engine::TemplateRegistry::registerComponent("KTScrollPage", LoadScrollPage);
    engine::TemplateRegistry::registerComponent("AutoScroll", LoadAutoScroll);
}
