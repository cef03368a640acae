#include "tests/game/ui/ScreenLayoutCheck.h"

#include <algorithm>
#include <cstdio>
#include <glm/mat4x4.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/IMenu.h"
#include "game/ui/NMenuManager.h"
#include "game/ui/TopBar.h"
#include "game/ui/UIBurstParticles.h"

namespace {

using engine::ui::Rect;

// The overlaps and edges that are meant. A name is "<screen>:<path below its panel>" (or
// "TopBar:<path>", or the canvas's own parts by path); '*' stands for any run of characters.
// `over` empty: `part` may run past the screen's edges or into the banner advert's band.
struct Allowed {
    const char* part;
    const char* over;
    const char* reason;
};
// clang-format off
constexpr Allowed kAllowed[] = {
    {"MenuPlay:Notification/WordBack", "MenuPlay:Notification/WordFront",
     "the daily word is drawn twice: the letters still to find show through the ones found"},
    {"MenuMissions:Missions", "", "the tab of the screen shown: a tap on it leaves the player where they are"},
    {"MenuDailyTask:DailyTask", "", "the tab of the screen shown: a tap on it leaves the player where they are"},
    {"Session", "", "the launch count for testers, in the corner the banner advert covers on a phone"},
    {"MenuLeaderboard:Scroll/*", "MenuLeaderboard:RewardPopup*",
     "a tier's reward card lies over the list it explains until its OK is tapped"},
    {"MenuOptions:Window/Sound/Off*", "MenuOptions:Window/Sound/On*", "the switch's ON face lies over its OFF face"},
    {"MenuShop:Scroll/Viewport/Content/*/Icon*", "MenuShop:Scroll/Viewport/Content/*/OwnedBadge*",
     "the count owned is a badge on the item's picture"},
};
// clang-format on

bool Matches(const char* pattern, const std::string& name, size_t at = 0) {
    for (; *pattern; ++pattern) {
        if (*pattern == '*') {
            for (size_t i = at; i <= name.size(); ++i)
                if (Matches(pattern + 1, name, i)) return true;
            return false;
        }
        if (at >= name.size() || name[at] != *pattern) return false;
        ++at;
    }
    return at == name.size();
}

bool IsAllowed(const std::string& part, const std::string& over) {
    for (const Allowed& a : kAllowed)
        if (Matches(a.part, part) && (over.empty() ? *a.over == 0 : *a.over != 0 && Matches(a.over, over))) return true;
    return false;
}

// One graphic as the frame draws it.
struct Drawn {
    engine::ui::Graphic* graphic = nullptr;
    Rect bounds;       // screen pixels, clipped by its masks
    Rect unclipped;    // the same before the masks
    float alpha = 0;   // the most opaque of its vertices, groups and tint applied
    const IMenu* screen = nullptr;
    std::string name;
};

constexpr float kVisibleAlpha = 0.04f;
constexpr float kOpaqueAlpha = 0.99f;
// Pixels two rects may share, or a part may stick out, before a player would notice.
constexpr float kSlack = 1.5f;

std::string PathBelow(const engine::Transform* t, const engine::Transform* root) {
    std::string path;
    for (; t && t != root; t = t->parent()) path = t->gameObject().name() + (path.empty() ? "" : "/" + path);
    return path;
}

// Who a graphic belongs to, and its name as the allow table spells it.
void NameOf(const NMenuManager& menus, const engine::ui::Graphic& g, Drawn& d) {
    const engine::Transform* self = &g.transform();
    for (const engine::Transform* t = self; t; t = t->parent()) {
        for (IMenu* menu : menus.AllMenus())
            if (menu->Panel && &menu->Panel->transform() == t) {
                d.screen = menu;
                d.name = std::string(menu->MenuName()) + ":" + PathBelow(self, t);
                return;
            }
        if (menus.topBar && &menus.topBar->gameObject().transform() == t) {
            d.name = "TopBar:" + PathBelow(self, t);
            return;
        }
        if (!t->parent()) {
            d.name = PathBelow(self, t);
            return;
        }
    }
}

std::vector<Drawn> DrawnThisFrame(const NMenuManager& menus) {
    std::vector<Drawn> out;
    std::vector<engine::ui::Canvas*> canvases;
    std::vector<engine::ui::CanvasEntry> entries;
    engine::ui::Canvas::drawOrder(canvases);
    for (engine::ui::Canvas* canvas : canvases) {
        if (!canvas->isActiveAndEnabled()) continue;
        canvas->gather(entries);
        for (const engine::ui::CanvasEntry& e : entries) {
            if (e.alpha <= 0.0f) continue;
            engine::ui::Graphic& g = *e.graphic;
            const engine::ui::UiVertexBuffer& geo = g.geometry();
            if (geo.empty()) continue;
            const glm::mat4& m = g.transform().localToWorldMatrix();
            const float tint = g.tint().a * e.alpha;
            glm::vec2 lo{1e30f}, hi{-1e30f};
            float alpha = 0;
            for (const engine::ui::UiVertex& v : geo.vertices()) {
                const float a = v.color.a * tint;
                if (a <= kVisibleAlpha) continue;
                const glm::vec2 p{m * glm::vec4(v.position, 1.0f)};
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
                alpha = std::max(alpha, a);
            }
            if (alpha <= kVisibleAlpha || hi.x <= lo.x || hi.y <= lo.y) continue;
            Drawn d;
            d.graphic = &g;
            d.unclipped = Rect::fromMinMax(lo, hi);
            d.bounds = e.clipped ? d.unclipped.intersect(e.clip) : d.unclipped;
            if (d.bounds.width() <= 0 || d.bounds.height() <= 0) continue;
            d.alpha = alpha;
            NameOf(menus, g, d);
            out.push_back(std::move(d));
        }
    }
    return out;
}

bool IsBelow(const engine::Transform& t, const engine::Transform& root) {
    for (const engine::Transform* p = &t; p; p = p->parent())
        if (p == &root) return true;
    return false;
}

int StackIndex(const NMenuManager& menus, const IMenu* screen) {
    if (!screen) return -1;
    const auto it = std::find(menus.menuStack.begin(), menus.menuStack.end(), screen);
    return it == menus.menuStack.end() ? -1 : int(it - menus.menuStack.begin());
}

std::string Box(const Rect& r) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.0f,%.0f)-(%.0f,%.0f)", r.min.x, r.min.y, r.max().x, r.max().y);
    return buf;
}

bool Covers(const Rect& outer, const Rect& inner) {
    return outer.min.x <= inner.min.x + kSlack && outer.min.y <= inner.min.y + kSlack &&
           outer.max().x >= inner.max().x - kSlack && outer.max().y >= inner.max().y - kSlack;
}

void CheckText(engine::ui::Text& text, const Drawn& d, std::vector<std::string>& faults) {
    if (text.text().empty()) return;
    const Rect box = text.rectTransform().worldRect();
    // The letters as drawn against the label's own rectangle; vertically a glyph may reach into
    // the line's spacing, so a sliver of a tall letter past the box is not counted.
    const float scale = box.width() / std::max(text.rectTransform().rect().width(), 1e-3f);
    const float vertical = std::max(kSlack, 0.12f * text.fontSize() * scale);
    if (d.unclipped.min.x < box.min.x - kSlack || d.unclipped.max().x > box.max().x + kSlack ||
        d.unclipped.min.y < box.min.y - vertical || d.unclipped.max().y > box.max().y + vertical)
        faults.push_back(d.name + ": \"" + text.text() + "\" does not fit its rectangle: letters " + Box(d.unclipped) +
                         " in " + Box(box));
    const engine::ui::TextLayout& layout = text.layout();
    const auto& glyphs = layout.glyphs();
    for (size_t i = 1; i < glyphs.size(); ++i) {
        const char32_t a = glyphs[i - 1].glyph.codepoint, b = glyphs[i].glyph.codepoint;
        const bool gap = a == ' ' || a == '\n' || b == ' ' || b == '\n';
        if (!gap && glyphs[i - 1].line != glyphs[i].line) {
            faults.push_back(d.name + ": \"" + text.text() + "\" breaks a word over two lines");
            break;
        }
    }
}

}  // namespace

std::vector<std::string> ScreenLayoutCheck::Faults(const NMenuManager& menus) {
    engine::ui::UiSystem::get().refreshCanvases();
    std::vector<std::string> faults;
    const std::vector<Drawn> drawn = DrawnThisFrame(menus);
    const Rect screen{{0, 0}, {float(engine::Screen::width()), float(engine::Screen::height())}};
    // Two canvas units of shared edge are the same line drawn twice, not a cover.
    const float slack = 2.0f * (menus.uiCanvasRect ? menus.uiCanvasRect->worldRect().width() /
                                                         std::max(menus.uiCanvasRect->rect().width(), 1.0f)
                                                   : 1.0f);

    // What a player can see at all: a part slid wholly off the screen is not looked at, nor
    // the sparks of a prize's burst, which fly over a panel for a moment and are gone.
    auto spark = [](const Drawn& d) {
        for (const engine::Transform* t = d.graphic->transform().parent(); t; t = t->parent())
            if (t->gameObject().getComponent<UIBurstParticles>()) return true;
        return false;
    };
    std::vector<const Drawn*> seen;
    for (const Drawn& d : drawn)
        if (d.bounds.overlaps(screen) && !spark(d)) seen.push_back(&d);

    float bandTop = -1;
    if (menus.bannerAdLabel && menus.bannerAdLabel->activeInHierarchy())
        bandTop = engine::ui::RectTransform::of(*menus.bannerAdLabel)->worldRect().max().y;
    auto backdrop = [&](const Drawn& d) { return d.bounds.width() >= screen.width() - kSlack && d.bounds.height() >= screen.height() / 2; };

    for (const Drawn* d : seen) {
        if (!Covers(screen, d->bounds) && !IsAllowed(d->name, ""))
            faults.push_back(d->name + " runs past the screen's edges: " + Box(d->bounds) + " on " + Box(screen));
        if (bandTop > 0 && d->bounds.min.y < bandTop - kSlack && !backdrop(*d) &&
            &d->graphic->gameObject() != menus.bannerAdLabel)
            if (!IsAllowed(d->name, "")) faults.push_back(d->name + " lies in the banner advert's band (below " + std::to_string(int(bandTop)) +
                             " px): " + Box(d->bounds));
        if (auto* text = dynamic_cast<engine::ui::Text*>(d->graphic)) CheckText(*text, *d, faults);
    }

    // What must stay in plain view: every text, and every control that takes taps (by the
    // graphic that shows it).
    struct Watched {
        const Drawn* drawn;
        const engine::Transform* owner;  // what is part of it
        bool control;
    };
    std::vector<Watched> watched;
    for (const Drawn* d : seen)
        if (dynamic_cast<engine::ui::Text*>(d->graphic)) watched.push_back({d, &d->graphic->transform(), false});
    std::vector<engine::ui::Selectable*> controls;
    for (const Drawn* d : seen) {
        const engine::GameObject& go = d->graphic->gameObject();
        // A graphic shows the control it sits on, or the one above it that names it its target.
        for (const engine::Transform* t = &go.transform(); t; t = t->parent()) {
            auto* s = t->gameObject().getComponent<engine::ui::Selectable>();
            if (!s) continue;
            if (s->targetGraphic() == d->graphic && s->isInteractable()) {
                watched.push_back({d, &t->gameObject().transform(), true});
                if (auto* b = dynamic_cast<engine::ui::Button*>(s);
                    b && b->onClick.listenerCount() == 0 && !IsAllowed(d->name, ""))
                    faults.push_back(d->name + " looks like a live button but nothing answers its tap");
            }
            break;
        }
    }
    // A text drawn over a picture that does not hold all of its letters: an icon over part of
    // a number, a label running off its strip.
    for (const Watched& w : watched) {
        if (w.control) continue;
        const Drawn& x = *w.drawn;
        for (const Drawn* y : seen) {
            if (y == &x) break;
            if (IsBelow(x.graphic->transform(), y->graphic->transform()) || dynamic_cast<engine::ui::Text*>(y->graphic))
                continue;
            if (y->screen != x.screen) continue;
            if (Covers(y->bounds, screen) || Covers(y->bounds, x.bounds)) continue;
            const Rect both = x.bounds.intersect(y->bounds);
            if (both.width() <= slack || both.height() <= slack || IsAllowed(x.name, y->name)) continue;
            faults.push_back("the text " + x.name + " runs onto " + y->name + " at " + Box(both));
        }
    }
    for (const Watched& w : watched) {
        const Drawn& x = *w.drawn;
        const int xLevel = StackIndex(menus, x.screen);
        bool past = false;
        for (const Drawn* y : seen) {
            if (y == &x) {
                past = true;
                continue;
            }
            if (!past || IsBelow(y->graphic->transform(), *w.owner)) continue;
            // A popup in front covers the screen it lies over on purpose, as does a screen's own
            // dimming under an overlay; what the popup or overlay puts on top is looked at.
            if (y->screen && y->screen != x.screen && StackIndex(menus, y->screen) > xLevel) continue;
            if (Covers(y->bounds, screen)) continue;
            const Rect both = x.bounds.intersect(y->bounds);
            if (both.width() <= slack || both.height() <= slack || IsAllowed(x.name, y->name)) continue;
            faults.push_back((w.control ? "the control " : "the text ") + x.name + " is covered by " + y->name + " at " +
                             Box(both));
        }
    }

    // Popups: a screen in front of another that still shows.
    for (size_t i = 1; i < menus.menuStack.size(); ++i) {
        const IMenu* popup = menus.menuStack[i];
        if (!popup->IsPanelShowing() || !menus.menuStack[i - 1]->IsPanelShowing()) continue;
        const Drawn* dim = nullptr;
        const Drawn* card = nullptr;
        for (const Drawn* d : seen) {
            if (d->screen != popup) continue;
            if (!dim) {
                dim = d;
                continue;
            }
            if (!card || d->bounds.width() * d->bounds.height() > card->bounds.width() * card->bounds.height()) card = d;
        }
        const std::string name = popup->MenuName();
        if (!dim || !Covers(dim->bounds, screen))
            faults.push_back(name + ": its dimming leaves part of the screen below undimmed: " +
                             (dim ? Box(dim->bounds) : std::string("none")) + " on " + Box(screen));
        if (card && card->alpha < kOpaqueAlpha)
            faults.push_back(name + ": its card " + card->name + " lets the screen below show through (alpha " +
                             std::to_string(card->alpha) + ")");
    }
    return faults;
}

std::string ScreenLayoutCheck::Describe(const std::vector<std::string>& faults) {
    std::string out;
    for (const std::string& f : faults) out += "\n  " + f;
    return out;
}
