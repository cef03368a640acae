#pragma once
// Stateless helpers every subsystem calls: curve points, rounding, text helpers, the
// preference scrambler of the tamper check, date helpers and device tests.
//
// Sections: rotations and DPI; curves; rounding; text; scrambler and digest; dates;
// device tests.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Result.h"
#include "engine/render/Mesh.h"
#include "game/foundation/DateTime.h"
#include "game/foundation/TimeSpan.h"

class KTUtility {
public:
    // Kept with 0.7 rather than 0.7071 (not unit length) as they always were; nothing
    // reads them. glm's constructor order is (w, x, y, z).
    static inline const glm::quat Quaternion90DegreesY{0.7f, 0.0f, 0.7f, 0.0f};
    static inline const glm::quat Quaternion180DegreesY{0.0f, 0.0f, 1.0f, 0.0f};
    static inline const glm::quat Quaternion270DegreesY{-0.7f, 0.0f, 0.7f, 0.0f};

    static constexpr float TARGET_DPI = 300.0f;
    // The device's DPI, read once from the device table on first use.
    static float CurrentDPI();
    // TARGET_DPI / the device's DPI; 1 when the device reports none.
    static float TouchInputModifier();

    // --- curves ---
    // The point at t (clamped to 0..1) on the Bezier curve through any number of control
    // points. Null gives the zero vector; an empty set is an error (logged, zero vector).
    static glm::vec3 Bezier(const std::vector<glm::vec3>* curvePoints, float t);
    static glm::vec3 Bezier(std::span<const glm::vec3> curvePoints, float t);

    // --- rounding ---
    // Nearest with exact halves going down for positives; negatives are only truncated.
    static int RoundFloatToInt(float val);
    // Ceiling toward positive infinity (2.1 gives 3, -2.1 gives -2).
    static int RoundUp(float val);
    // 0 below target, else the largest multiple of target not above val. A target of 0 or
    // less is an error: logged, val returned unchanged.
    static int RoundToNumber(int val, int target);
    // Halves to even; digits < 0 rounds to tens, hundreds... digits outside -15..15 is an
    // error naming "digits".
    static engine::Result<double> Round(double value, int digits);

    // --- text ---
    static std::string NumberWithCommas(int val);  // "N0": 1,234,567
    // name when it fits; else "First S."; else the first `length` characters. A name too
    // long that has no second word is an error.
    static engine::Result<std::string> ShortenName(std::string_view name, int length);
    // Lines of at most `width` characters, each ending with "\n"; width <= 0 returns the
    // text unchanged. Characters are 16-bit units; the text stays UTF-8.
    static std::string WordWrap(std::string_view text, int width);
    // Length of the line that starts at pos, for at most max characters.
    static int BreakLine(std::u16string_view text, int pos, int max);
    // Escapes a whole URI (RFC 3986): unreserved and reserved characters stay, everything
    // else is percent-encoded from its UTF-8 bytes. Malformed UTF-8 is logged and the url
    // returned unchanged.
    static std::string URLEscape(std::string_view url);

    // --- scrambler of the tamper check and digest ---
    // The scrambler's constants are part of the save format: every tamper-checked value in
    // an existing profile is stored under keys and texts made with them. Never change them.
    static constexpr int ScrambleEvenAddend = 3;
    static constexpr int ScrambleOddAddend = 4;
    static constexpr char16_t ScrambleBandLow = u'!';   // 33
    static constexpr char16_t ScrambleBandHigh = u'~';  // 126
    static std::string ScrambleStringFlip(std::string_view src);
    static std::string ScrambleString(std::string_view src);
    static std::string Md5Sum(std::string_view strToEncrypt);

    // --- dates (weeks run Sunday to Saturday) ---
    static DateTime GetNextOccurringDay(const DateTime& src, DayOfWeek dow);
    static DateTime GetNextOccurringDay(const DateTime& src, DayOfWeek dow, TimeSpan ts);

    // --- scene objects ---
    // The UI toolkit's tweens (local position, anchored position, local scale) with
    // ease-in-out; a tween of the same kind already on the object restarts from where it is.
    static void TweenPositionEaseInOut(engine::GameObject* _obj, float _duration, const glm::vec3& _position);
    static void TweenAnchoredPositionEaseInOut(engine::GameObject* _obj, float _duration, const glm::vec2& _position);
    static void TweenAnchoredPositionEaseInOut(engine::GameObject* _obj, float _duration, float x, float y) {
        TweenAnchoredPositionEaseInOut(_obj, _duration, glm::vec2(x, y));
    }
    static void TweenScaleEaseInOut(engine::GameObject* obj, float duration, const glm::vec3& position);
    static engine::GameObject* Instantiate(const engine::GameObject& original);
    // The square "Scripted_Plane_New_Mesh" of half-width size at z = 0.01, with +z normals and
    // uvs (0,0) (0,1) (1,1) (1,0) in corner order.
    static std::shared_ptr<engine::Mesh> CreatePlaneMesh(float size);
    // "New_Plane_Fom_Script": that mesh with a renderer and a plain material.
    static engine::GameObject* CreatePlane(float size);
    // The engine's plane primitive with the texture at textureName (none when the path
    // holds no texture, which is logged).
    static engine::GameObject* CreatePlaneWithTexture(std::string_view textureName);

    // --- device tests ---
    static bool IsIOSDeviceGash() { return false; }
    static bool IsIOSDeviceRetina5Inch() { return false; }
    static bool IsIOSDeviceIPad() { return false; }

    static void Reset();

private:
    static char16_t ScrambleChar(char16_t c, int addend);
    static inline bool s_dpiRead = false;
    static inline float m_CurrentDPI = 0.0f;
};
