#include "game/foundation/KTUtility.h"

#include <array>
#include <cfenv>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/TweenAnchoredPosition.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "game/foundation/DeviceProfiles.h"
#include "game/foundation/GameCulture.h"
#include "game/foundation/TextEncoding.h"
#include "game/foundation/TextureResource.h"

// --- rotations and DPI ---

float KTUtility::CurrentDPI() {
    if (!s_dpiRead) {
        m_CurrentDPI = DeviceProfiles::GetDeviceDPI();
        s_dpiRead = true;
    }
    return m_CurrentDPI;
}

float KTUtility::TouchInputModifier() {
    float dpi = CurrentDPI();
    return dpi == 0.0f ? 1.0f : TARGET_DPI / dpi;
}

void KTUtility::Reset() {
    s_dpiRead = false;
    m_CurrentDPI = 0.0f;
}

// --- curves ---

glm::vec3 KTUtility::Bezier(const std::vector<glm::vec3>* curvePoints, float t) {
    if (curvePoints == nullptr) return glm::vec3(0.0f);
    return Bezier(std::span<const glm::vec3>(*curvePoints), t);
}

glm::vec3 KTUtility::Bezier(std::span<const glm::vec3> curvePoints, float t) {
    if (curvePoints.empty()) {
        engine::Log::error("KTUtility: Bezier needs at least one control point");
        return glm::vec3(0.0f);
    }
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    // De Casteljau in place over one column; coin arcs have a handful of points, so the
    // working copy stays on the stack and placing coins allocates nothing.
    constexpr size_t kStack = 32;
    std::array<glm::vec3, kStack> local;
    std::vector<glm::vec3> heap;
    glm::vec3* work = local.data();
    if (curvePoints.size() > kStack) {
        heap.assign(curvePoints.begin(), curvePoints.end());
        work = heap.data();
    } else {
        std::copy(curvePoints.begin(), curvePoints.end(), local.begin());
    }
    const size_t n = curvePoints.size();
    for (size_t i = 1; i < n; ++i) {
        for (size_t j = 0; j + i < n; ++j) work[j] = work[j] + (work[j + 1] - work[j]) * t;
    }
    return work[0];
}

// --- rounding ---

int KTUtility::RoundFloatToInt(float val) {
    int whole = int(val);
    return (val - float(whole)) > 0.5f ? whole + 1 : whole;
}

int KTUtility::RoundUp(float val) {
    int whole = int(val);
    return (val - float(whole)) > 0.0f ? whole + 1 : whole;
}

int KTUtility::RoundToNumber(int val, int target) {
    if (target <= 0) {
        engine::Log::error("KTUtility: RoundToNumber target must be positive, got " + std::to_string(target));
        return val;
    }
    if (val < target) return 0;
    return (val / target) * target;
}

engine::Result<double> KTUtility::Round(double value, int digits) {
    if (digits < -15 || digits > 15) {
        return engine::Result<double>::failure(
            "digits: Rounding digits must be between -15 and 15, inclusive.");
    }
    // nearbyint rounds halves to even in the default rounding mode; make sure of the mode.
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    double result;
    if (digits >= 0) {
        double p = std::pow(10.0, digits);
        double scaled = value * p;
        // Past 2^52 every double is already whole; scaling back would only lose digits.
        result = std::fabs(value) < 1e16 ? std::nearbyint(scaled) / p : value;
    } else {
        double p = std::pow(10.0, -digits);
        result = p * std::nearbyint(value / p);
    }
    std::fesetround(previous);
    return engine::Result<double>(result);
}

// --- text ---

std::string KTUtility::NumberWithCommas(int val) { return GameCulture::FormatN0(int64_t(val)); }

engine::Result<std::string> KTUtility::ShortenName(std::string_view name, int length) {
    std::u16string n = TextEncoding::ToUtf16(name);
    if (length < 0) length = 0;
    if (n.size() <= size_t(length)) return engine::Result<std::string>(std::string(name));
    size_t space = n.find(u' ');
    if (space == std::u16string::npos || space + 1 >= n.size() || n[space + 1] == u' ') {
        return engine::Result<std::string>::failure("ShortenName: \"" + std::string(name) +
                                                    "\" is longer than " + std::to_string(length) +
                                                    " characters and has no second word");
    }
    std::u16string shortName = n.substr(0, space) + u' ' + n[space + 1] + u'.';
    if (shortName.size() > size_t(length)) shortName = n.substr(0, size_t(length));
    return engine::Result<std::string>(TextEncoding::ToUtf8(shortName));
}

namespace {
bool IsWhite16(char16_t c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}
}  // namespace

int KTUtility::BreakLine(std::u16string_view text, int pos, int max) {
    auto white = [&](int i) { return size_t(pos + i) >= text.size() || IsWhite16(text[size_t(pos + i)]); };
    // Look back from the first character beyond the line for white space.
    int i = max;
    while (i >= 0 && !white(i)) --i;
    if (i < 0) return max;  // no white space: cut the word
    // Skip that run of white space; the line ends after the character before it.
    while (i >= 0 && white(i)) --i;
    return i + 1;
}

std::string KTUtility::WordWrap(std::string_view text, int width) {
    if (width <= 0) return std::string(text);
    std::u16string t = TextEncoding::ToUtf16(text);
    std::u16string out;
    out.reserve(t.size() + t.size() / size_t(width) + 1);
    size_t pos = 0;
    while (pos < t.size()) {
        size_t eol = t.find(u'\n', pos);
        size_t next = eol == std::u16string::npos ? t.size() : eol + 1;
        if (eol == std::u16string::npos) eol = t.size();
        if (eol == pos) {
            out += u'\n';
        } else {
            size_t p = pos;
            while (p < eol) {
                size_t len = eol - p;
                if (len > size_t(width)) {
                    len = size_t(BreakLine(std::u16string_view(t).substr(0, eol), int(p), width));
                }
                out.append(t, p, len);
                out += u'\n';
                p += len;
                while (p < eol && IsWhite16(t[p])) ++p;
            }
        }
        pos = next;
    }
    return TextEncoding::ToUtf8(out);
}

std::string KTUtility::URLEscape(std::string_view url) {
    if (!TextEncoding::IsValidUtf8(url)) {
        engine::Log::error("KTUtility.URLEscape Exception on URL [" + std::string(url) +
                           "]: the text is not valid UTF-8");
        return std::string(url);
    }
    static const char* kKeep =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~:/?#[]@!$&'()*+,;=";
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    out.reserve(url.size());
    for (char c : url) {
        if (c != '\0' && std::strchr(kKeep, c) != nullptr) {
            out += c;
        } else {
            unsigned char b = static_cast<unsigned char>(c);
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 0x0F];
        }
    }
    return out;
}

// --- scrambler and digest ---

char16_t KTUtility::ScrambleChar(char16_t c, int addend) {
    char16_t s = char16_t(c + addend);  // the sum taken as a 16-bit character
    if (s < ScrambleBandLow) return ScrambleBandLow;
    if (s > ScrambleBandHigh) return ScrambleBandHigh;
    return s;
}

std::string KTUtility::ScrambleStringFlip(std::string_view src) {
    std::u16string in = TextEncoding::ToUtf16(src);
    // Even positions go to the back, odd ones to the front: build both halves and join,
    // so the output never has to be shifted.
    std::string front;
    std::string back;
    front.reserve(in.size() / 2);
    back.reserve(in.size() / 2 + 1);
    for (size_t i = 0; i < in.size(); ++i) {
        if (i % 2 == 0) {
            back += char(ScrambleChar(in[i], ScrambleEvenAddend));
        } else {
            front += char(ScrambleChar(in[i], ScrambleOddAddend));
        }
    }
    std::string out(front.rbegin(), front.rend());
    out += back;
    return out;
}

std::string KTUtility::ScrambleString(std::string_view src) {
    std::u16string in = TextEncoding::ToUtf16(src);
    std::string out;
    out.reserve(in.size());
    for (char16_t c : in) out += char(ScrambleChar(c, ScrambleEvenAddend));
    return out;
}

namespace {

// MD5 (RFC 1321).
struct Md5 {
    uint32_t a = 0x67452301, b = 0xefcdab89, c = 0x98badcfe, d = 0x10325476;

    static uint32_t Rotl(uint32_t x, int s) { return (x << s) | (x >> (32 - s)); }

    void Block(const unsigned char* p) {
        static const uint32_t K[64] = {
            0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613,
            0xfd469501, 0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193,
            0xa679438e, 0x49b40821, 0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d,
            0x02441453, 0xd8a1e681, 0xe7d3fbc8, 0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed,
            0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a, 0xfffa3942, 0x8771f681, 0x6d9d6122,
            0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70, 0x289b7ec6, 0xeaa127fa,
            0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665, 0xf4292244,
            0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
            0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb,
            0xeb86d391};
        static const int S[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                  5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                  4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                  6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
        uint32_t M[16];
        for (int i = 0; i < 16; ++i) {
            M[i] = uint32_t(p[i * 4]) | (uint32_t(p[i * 4 + 1]) << 8) | (uint32_t(p[i * 4 + 2]) << 16) |
                   (uint32_t(p[i * 4 + 3]) << 24);
        }
        uint32_t A = a, B = b, C = c, D = d;
        for (int i = 0; i < 64; ++i) {
            uint32_t F;
            int g;
            if (i < 16) {
                F = (B & C) | (~B & D);
                g = i;
            } else if (i < 32) {
                F = (D & B) | (~D & C);
                g = (5 * i + 1) % 16;
            } else if (i < 48) {
                F = B ^ C ^ D;
                g = (3 * i + 5) % 16;
            } else {
                F = C ^ (B | ~D);
                g = (7 * i) % 16;
            }
            uint32_t tmp = D;
            D = C;
            C = B;
            B = B + Rotl(A + F + K[i] + M[g], S[i]);
            A = tmp;
        }
        a += A;
        b += B;
        c += C;
        d += D;
    }
};

}  // namespace

std::string KTUtility::Md5Sum(std::string_view strToEncrypt) {
    // The game's texts are already UTF-8, which is what the digest is taken over.
    Md5 md;
    const auto* data = reinterpret_cast<const unsigned char*>(strToEncrypt.data());
    size_t len = strToEncrypt.size();
    size_t full = len / 64;
    for (size_t i = 0; i < full; ++i) md.Block(data + i * 64);
    unsigned char tail[128] = {};
    size_t rest = len - full * 64;
    std::memcpy(tail, data + full * 64, rest);
    tail[rest] = 0x80;
    size_t tailLen = rest < 56 ? 64 : 128;
    uint64_t bits = uint64_t(len) * 8;
    for (int i = 0; i < 8; ++i) tail[tailLen - 8 + i] = static_cast<unsigned char>(bits >> (8 * i));
    md.Block(tail);
    if (tailLen == 128) md.Block(tail + 64);
    static const char* kHex = "0123456789abcdef";
    std::string out;
    out.reserve(32);
    for (uint32_t w : {md.a, md.b, md.c, md.d}) {
        for (int i = 0; i < 4; ++i) {
            unsigned char byte = static_cast<unsigned char>(w >> (8 * i));
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

// --- dates ---

DateTime KTUtility::GetNextOccurringDay(const DateTime& src, DayOfWeek dow) {
    int delta = int(dow) - int(src.DayOfWeek());
    return src.Date().AddDays(delta);
}

DateTime KTUtility::GetNextOccurringDay(const DateTime& src, DayOfWeek dow, TimeSpan ts) {
    DateTime d = GetNextOccurringDay(src, dow) + ts;
    if (d < src) d = d.AddDays(7);
    return d;
}

// --- scene objects ---

void KTUtility::TweenPositionEaseInOut(engine::GameObject* _obj, float _duration, const glm::vec3& _position) {
    if (_obj == nullptr) {
        engine::Log::error("KTUtility: TweenPositionEaseInOut on no object");
        return;
    }
    engine::ui::TweenPosition::begin(*_obj, _duration, _position)->setMethod(engine::ui::Tweener::Method::EaseInOut);
}

void KTUtility::TweenAnchoredPositionEaseInOut(engine::GameObject* _obj, float _duration, const glm::vec2& _position) {
    if (_obj == nullptr) {
        engine::Log::error("KTUtility: TweenAnchoredPositionEaseInOut on no object");
        return;
    }
    engine::ui::TweenAnchoredPosition::begin(*_obj, _duration, _position)
        ->setMethod(engine::ui::Tweener::Method::EaseInOut);
}

void KTUtility::TweenScaleEaseInOut(engine::GameObject* obj, float duration, const glm::vec3& position) {
    if (obj == nullptr) {
        engine::Log::error("KTUtility: TweenScaleEaseInOut on no object");
        return;
    }
    engine::ui::TweenScale::begin(*obj, duration, position)->setMethod(engine::ui::Tweener::Method::EaseInOut);
}

engine::GameObject* KTUtility::Instantiate(const engine::GameObject& original) {
    return engine::GameObject::instantiate(original);
}

std::shared_ptr<engine::Mesh> KTUtility::CreatePlaneMesh(float size) {
    const float s = size;
    const glm::vec3 n(0.0f, 0.0f, 1.0f);  // the winding 0,1,2 / 0,2,3 faces +z
    std::vector<engine::Vertex> v = {
        {{-s, -s, 0.01f}, n, {0.0f, 0.0f}, glm::vec4(1.0f)},
        {{s, -s, 0.01f}, n, {0.0f, 1.0f}, glm::vec4(1.0f)},
        {{s, s, 0.01f}, n, {1.0f, 1.0f}, glm::vec4(1.0f)},
        {{-s, s, 0.01f}, n, {1.0f, 0.0f}, glm::vec4(1.0f)},
    };
    auto mesh = std::make_shared<engine::Mesh>("Scripted_Plane_New_Mesh");
    mesh->set(std::move(v), {0, 1, 2, 0, 2, 3});
    return mesh;
}

engine::GameObject* KTUtility::CreatePlane(float size) {
    engine::GameObject* go = engine::GameObject::create("New_Plane_Fom_Script");
    go->addComponent<engine::MeshRenderer>(CreatePlaneMesh(size), std::make_shared<engine::Material>());
    return go;
}

engine::GameObject* KTUtility::CreatePlaneWithTexture(std::string_view textureName) {
    auto material = std::make_shared<engine::Material>();
    auto tex = TextureResource::Load(textureName);
    if (tex) {
        material->texture = *tex;
    } else {
        engine::Log::warning("KTUtility: CreatePlaneWithTexture(" + std::string(textureName) +
                             ") - no texture: " + tex.error());
    }
    engine::GameObject* go = engine::GameObject::create("Plane");
    go->addComponent<engine::MeshRenderer>(engine::MeshPrimitives::plane(), std::move(material));
    return go;
}
