/*
 * Turns a sprite and the element's rect into coloured, textured triangles. Setters store a value
 * and mark the mesh dirty, and those that alter the preferred size mark the layout too. When the
 * geometry is rebuilt, populateMesh takes the rect and the sprite's UV rect, fits the shape if
 * asked, and hands both to the builder for the current type. Without a sprite the full 0..1 UV
 * range is used and no texture is named.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

namespace {
// Maps a point of the rect to the matching point of the UV rect; a side of zero length maps to its
// start instead of dividing by zero.
glm::vec2 uvAt(const Rect& r, const Rect& uv, glm::vec2 p) {
    glm::vec2 f{r.size.x != 0 ? (p.x - r.min.x) / r.size.x : 0.0f, r.size.y != 0 ? (p.y - r.min.y) / r.size.y : 0.0f};
    return uv.min + f * uv.size;
}

// Where a ray from the centre at `angle` (radians, counter-clockwise from +x) leaves the rect.
glm::vec2 edgePoint(const Rect& r, float angle) {
    // The nearer of the vertical and horizontal sides stops the ray. A direction almost parallel
    // to a side gets a huge distance so the other one wins: in a 200 by 100 rect, angle 0 gives
    // min(100, 1e30) = 100 to the right.
    glm::vec2 c = r.center(), h = r.size * 0.5f;
    glm::vec2 d{std::cos(angle), std::sin(angle)};
    float tx = std::fabs(d.x) > 1e-6f ? h.x / std::fabs(d.x) : 1e30f;
    float ty = std::fabs(d.y) > 1e-6f ? h.y / std::fabs(d.y) : 1e30f;
    return c + d * std::min(tx, ty);
}
}  // namespace

void Image::setSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    setVerticesDirty();
    setLayoutDirty();
}
void Image::setType(Type t) {
    if (t == type_) return;
    type_ = t;
    setVerticesDirty();
    setLayoutDirty();
}
void Image::setPreserveAspect(bool on) {
    preserveAspect_ = on;
    setVerticesDirty();
}
void Image::setFillMethod(FillMethod m) {
    fillMethod_ = m;
    setVerticesDirty();
}
void Image::setFillOrigin(Origin o) {
    fillOrigin_ = o;
    setVerticesDirty();
}
void Image::setFillClockwise(bool on) {
    fillClockwise_ = on;
    setVerticesDirty();
}
void Image::setFillAmount(float amount) {
    // std::clamp would let NaN through, and NaN never equals the stored value, so it becomes an
    // empty fill.
    amount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    // The fill doesn't enter the preferred size, so a running meter needs no new layout.
    setVerticesDirty();
}
void Image::setFillCenter(bool on) {
    fillCenter_ = on;
    setVerticesDirty();
}

void Image::setNativeSize() {
    if (!sprite_) return;
    RectTransform& rt = rectTransform();
    rt.setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, sprite_->size().x);
    rt.setSizeWithCurrentAnchors(RectTransform::Axis::Vertical, sprite_->size().y);
}

std::shared_ptr<Texture> Image::mainTexture() const { return sprite_ ? sprite_->texture() : nullptr; }

// A sliced sprite asks only for its two borders, as its middle can stretch from nothing: borders
// of 12 and 12 ask for 24 whatever the sprite's width.
float Image::preferredWidth() const {
    if (!sprite_) return 0;
    return type_ == Type::Sliced ? sprite_->border().x + sprite_->border().z : sprite_->size().x;
}

float Image::preferredHeight() const {
    if (!sprite_) return 0;
    return type_ == Type::Sliced ? sprite_->border().y + sprite_->border().w : sprite_->size().y;
}

void Image::populateMesh(UiVertexBuffer& out) {
    Rect r = rectTransform().rect();
    Rect uv = sprite_ ? sprite_->uvRect() : Rect{{0, 0}, {1, 1}};
    // The size checks guard the divisions below. Sliced images are left out because their middle
    // is meant to stretch.
    if (preserveAspect_ && sprite_ && type_ != Type::Sliced && sprite_->size().x > 0 && sprite_->size().y > 0 && r.size.y > 0) {
        float spriteAspect = sprite_->size().x / sprite_->size().y;
        float rectAspect = r.size.x / r.size.y;
        glm::vec2 pivot = rectTransform().pivot();
        // The spare space is split by the pivot: a square sprite in a 200 by 100 rect becomes 100
        // wide, and pivot 0.5 moves it right by 50.
        if (rectAspect > spriteAspect) {
            float w = r.size.y * spriteAspect;
            r.min.x += (r.size.x - w) * pivot.x;
            r.size.x = w;
        } else {
            float h = r.size.x / spriteAspect;
            r.min.y += (r.size.y - h) * pivot.y;
            r.size.y = h;
        }
    }
    switch (type_) {
        case Type::Simple: simple(out, r, uv); break;
        case Type::Sliced: sliced(out, r, uv); break;
        case Type::Filled: filled(out, r, uv); break;
    }
}

void Image::simple(UiVertexBuffer& out, const Rect& r, const Rect& uv) const {
    out.addRect(r.min, r.max(), uv.min, uv.max(), color());
}

void Image::sliced(UiVertexBuffer& out, const Rect& r, const Rect& uv) const {
    glm::vec4 b = sprite_ ? sprite_->border() : glm::vec4(0.0f);
    if (b == glm::vec4(0.0f)) {
        simple(out, r, uv);
        return;
    }
    glm::vec2 texSize{1.0f};
    if (sprite_ && sprite_->texture()) texSize = {float(sprite_->texture()->width()), float(sprite_->texture()->height())};
    // A rect smaller than the two borders shrinks them alike instead of folding over.
    glm::vec2 lo{b.x, b.y}, hi{b.z, b.w};
    // Borders of 30 and 30 in a width of 40 scale by 40 / 60 to 20 each, leaving no middle.
    for (int a = 0; a < 2; ++a) {
        float sum = lo[a] + hi[a];
        if (sum > r.size[a] && sum > 0) {
            float f = r.size[a] / sum;
            lo[a] *= f;
            hi[a] *= f;
        }
    }
    float xs[4] = {r.min.x, r.min.x + lo.x, r.max().x - hi.x, r.max().x};
    float ys[4] = {r.min.y, r.min.y + lo.y, r.max().y - hi.y, r.max().y};
    // UVs use the full border, not the shrunken one, so a tight rect squeezes the border's picture
    // instead of cropping it. Texture size turns pixels into UV: 12 of 48 is 0.25.
    float us[4] = {uv.min.x, uv.min.x + b.x / texSize.x, uv.max().x - b.z / texSize.x, uv.max().x};
    float vs[4] = {uv.min.y, uv.min.y + b.y / texSize.y, uv.max().y - b.w / texSize.y, uv.max().y};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !fillCenter_) continue;
            // Drops pieces without area, such as those of a missing border or a middle squeezed to
            // nothing.
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
            out.addRect({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}, color());
        }
}

void Image::filled(UiVertexBuffer& out, const Rect& r, const Rect& uv) const {
    if (fillAmount_ <= 0.0f) return;
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        // Rect and UVs are cut by the same fraction, so the picture is uncovered, not squeezed. At
        // 0.3 a 200 wide rect shows 60, starting at the left, or at 140 for Origin1.
        int a = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
        Rect part = r, partUv = uv;
        part.size[a] = r.size[a] * fillAmount_;
        partUv.size[a] = uv.size[a] * fillAmount_;
        if (fillOrigin_ == Origin::Origin1) {  // from the right / the top
            part.min[a] = r.max()[a] - part.size[a];
            partUv.min[a] = uv.max()[a] - partUv.size[a];
        }
        out.addRect(part.min, part.max(), partUv.min, partUv.max(), color());
        return;
    }
    // Clock sweep: a fan from the centre through every rect corner the sweep passes.
    constexpr float pi = std::numbers::pi_v<float>;
    const float starts[4] = {-0.5f * pi, 0.0f, 0.5f * pi, pi};  // bottom, right, top, left
    float start = starts[int(fillOrigin_)];
    float dir = fillClockwise_ ? -1.0f : 1.0f;
    float sweep = fillAmount_ * 2.0f * pi;
    glm::vec2 h = r.size * 0.5f;
    // Sweep distances from the start angle: 0, up to four corners, and the end, hence six.
    float breaks[6];
    int n = 0;
    breaks[n++] = 0.0f;
    float cornerAngles[4] = {std::atan2(-h.y, -h.x), std::atan2(-h.y, h.x), std::atan2(h.y, h.x), std::atan2(h.y, -h.x)};
    for (float ca : cornerAngles) {
        // std::fmod keeps the sign, so negative results are moved up into one full turn. Clockwise
        // from the top of a square, a quarter fill has the top right corner at pi/4, inside the
        // sweep of pi/2, and the top left at 7pi/4, outside.
        float s = std::fmod((ca - start) * dir, 2.0f * pi);
        if (s < 0) s += 2.0f * pi;
        // A corner right at the start or end would only add a sliver triangle.
        if (s > 1e-5f && s < sweep - 1e-5f) breaks[n++] = s;
    }
    for (int i = 2; i < n; ++i)  // at most four corners: a plain insertion sort
        for (int j = i; j > 1 && breaks[j - 1] > breaks[j]; --j) std::swap(breaks[j - 1], breaks[j]);
    breaks[n++] = sweep;
    glm::vec2 c = r.center();
    glm::vec4 col = color();
    uint32_t centre = out.addVertex({{c, 0}, uvAt(r, uv, c), col});
    uint32_t prev = 0;
    // Each point after the first closes a triangle with the centre and the previous point. The
    // quarter fill above has three points and so two triangles.
    for (int i = 0; i < n; ++i) {
        glm::vec2 p = edgePoint(r, start + dir * breaks[i]);
        uint32_t v = out.addVertex({{p, 0}, uvAt(r, uv, p), col});
        if (i > 0) out.addTriangle(centre, prev, v);
        prev = v;
    }
}

}  // namespace engine::ui
