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

// Reads each field on its own, so a bad one is refused with the value the template gave it.
class Fields {
public:
    explicit Fields(const Json& j) : f(j) {}

    TemplateFields f;

    void only(std::initializer_list<const char*> allowed) { f.only(allowed); }
    void number(const char* field, float& out, float lo = -TemplateFields::kNoLimit) {
        read(field, [&](TemplateFields& one) { one.number(field, out, lo); });
    }
    // Above zero: a length that divides.
    void positive(const char* field, float& out) {
        read(field, [&](TemplateFields& one) {
            one.number(field, out, 0.0f);
            if (one.status && out == 0.0f) one.fail(field, "must be above 0");
        });
    }
    void integer(const char* field, int& out, int lo, int hi) {
        read(field, [&](TemplateFields& one) { one.integer(field, out, lo, hi); });
    }
    void boolean(const char* field, bool& out) {
        read(field, [&](TemplateFields& one) { one.boolean(field, out); });
    }
    void text(const char* field, std::string& out) {
        read(field, [&](TemplateFields& one) { one.text(field, out); });
    }
    void required(const char* field) {
        if (!f.has(field)) f.fail(field, "is missing");
    }
    // Object paths, at least one, none empty.
    void paths(const char* field, std::vector<std::string>& out) {
        read(field, [&](TemplateFields& one) {
            const Json& list = one.j[field];
            bool ok = list.is_array() && !list.empty();
            for (size_t i = 0; ok && i < list.size(); ++i) ok = list[i].is_string() && !list[i].get<std::string>().empty();
            if (!ok) {
                one.fail(field, "must be an array of at least one object path");
                return;
            }
            for (const Json& p : list) out.push_back(p.get<std::string>());
        });
    }

private:
    template <typename Read>
    void read(const char* field, Read&& readOne) {
        if (!f.has(field)) return;
        TemplateFields one(f.j);
        readOne(one);
        if (!one.status && f.status) f.status = Status::failure(one.status.error() + ", not " + f.j[field].dump());
    }
};

Status LoadScrollPage(GameObject& o, const Json& j) {
    Fields f(j);
    f.only({"selectableObjects", "draggableRegion", "touchCamera", "EnableScroll", "swipeResistance", "objSpacing",
            "distanceToScroll", "timeToScroll", "animationTime", "speedBeforeSnap", "maxOverScroll"});
    KTScrollPage p;
    KTScrollPage::PartPaths parts;
    f.required("selectableObjects");
    f.paths("selectableObjects", parts.items);
    f.required("draggableRegion");
    f.text("draggableRegion", parts.region);
    if (f.f.has("touchCamera")) {
        parts.camera.emplace();
        f.text("touchCamera", *parts.camera);
    }
    f.boolean("EnableScroll", p.EnableScroll);
    f.number("swipeResistance", p.swipeResistance, 0.0f);
    f.positive("objSpacing", p.objSpacing);
    f.number("distanceToScroll", p.distanceToScroll, 0.0f);
    f.number("timeToScroll", p.timeToScroll, 0.0f);
    float animationTime = float(p.animationTime);
    f.positive("animationTime", animationTime);
    f.number("speedBeforeSnap", p.speedBeforeSnap, 0.0f);
    f.number("maxOverScroll", p.maxOverScroll, 0.0f);
    if (!f.f.status) return f.f.status;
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
    return f.f.status;
}

Status LoadAutoScroll(GameObject& o, const Json& j) {
    Fields f(j);
    f.only({"scrollView", "NumberOfScrollSections", "TimeToScroll", "TimeBetweenScrolls"});
    AutoScroll p;
    std::string view;
    f.text("scrollView", view);
    f.integer("NumberOfScrollSections", p.NumberOfScrollSections, 1, 1000);
    f.positive("TimeToScroll", p.TimeToScroll);
    f.number("TimeBetweenScrolls", p.TimeBetweenScrolls, 0.0f);
    if (!f.f.status) return f.f.status;
    auto* a = o.addComponent<AutoScroll>();
    a->scrollViewPath = view;
    a->NumberOfScrollSections = p.NumberOfScrollSections;
    a->TimeToScroll = p.TimeToScroll;
    a->TimeBetweenScrolls = p.TimeBetweenScrolls;
    return f.f.status;
}

}  // namespace

void ScrollWidgetTemplates::RegisterTypes() {
    engine::TemplateRegistry::registerComponent("KTScrollPage", LoadScrollPage);
    engine::TemplateRegistry::registerComponent("AutoScroll", LoadAutoScroll);
}
