// build/catalogue_pictures: draws every rider's and board's own model with the game's renderer
// into the picture files their catalogue rows name (charSprite, rankSprite, leaderboardSprite).
// Usage: catalogue_pictures [resources-folder]   (needs a display: tools/generate_catalogue_pictures.sh
// runs it under Xvfb). The same models give the same bytes: the view is framed from the
// models' own geometry, drawn four or eight times too large and averaged down in integers.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "game/profile/CharacterData.h"
#include "game/profile/HoverboardData.h"
#include "game/rider/RiderTemplateTypes.h"
#include "game/track/MainScene.h"

namespace {

using engine::GameObject;

constexpr int kDrawn = 1024;  // the window: every picture is drawn at this size and averaged down
// The background, keyed out to clear: no model of ours is this colour.
const glm::u8vec4 kKey(255, 0, 255, 255);
const glm::u8vec4 kPanel(0x1D, 0x2D, 0x44, 255);  // the UI panels' blue, behind league portraits

struct View {
    const char* clip;   // the pose the model holds
    float time;         // seconds into the clip
    float yaw, pitch;   // degrees: where the camera stands, seen from the model's front
    float fill;         // share of the picture the model's outline spans
    const char* focus;  // frame only this part and what hangs under it (none: the whole model)
    float raise = 0;    // share of the picture the framed part is lifted above the middle
};

// A rider waving hello from its bike, three-quarters from the front; its head and shoulders
// for the rank and league pictures; a board from the front and above, and from overhead.
const View kRiderPicture{"Character_Select", 1.0f, 35.0f, 12.0f, 0.9f, nullptr};
const View kRiderPortrait{"Long_Idle_Loop", 0.0f, 20.0f, 6.0f, 0.46f, "Rig/Body/Torso/Head", 0.16f};
const View kBoardPicture{"Hb_Ride", 0.0f, 40.0f, 32.0f, 0.92f, nullptr};
const View kBoardOverhead{"Hb_Ride", 0.0f, 45.0f, 70.0f, 0.92f, nullptr};

struct Renderer {
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::GlRenderer> gl;
    std::unique_ptr<engine::RenderSystem> system;
};

// Every corner of the drawn meshes under `root`, in the world.
std::vector<glm::vec3> Corners(GameObject& root) {
    std::vector<engine::MeshRenderer*> parts;
    root.getComponentsInChildren(parts, false);
    std::vector<glm::vec3> out;
    for (auto* p : parts) {
        const glm::mat4 toWorld = p->transform().localToWorldMatrix();
        for (const engine::Vertex& v : p->mesh()->vertices()) out.emplace_back(toWorld * glm::vec4(v.position, 1));
    }
    return out;
}

// Places the camera looking at the corners from (yaw, pitch) so that their outline is centred
// and spans `fill` of the picture's larger side.
void Frame(engine::Camera& camera, const std::vector<glm::vec3>& corners, const View& view) {
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (const glm::vec3& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    glm::vec3 target = (lo + hi) * 0.5f;
    const float yaw = glm::radians(view.yaw), pitch = glm::radians(view.pitch);
    // From the model (which faces +z) towards the camera.
    const glm::vec3 back(std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch));
    float distance = glm::length(hi - lo) * 2.0f;
    const float half = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    for (int pass = 0; pass < 6; ++pass) {
        engine::Transform& t = camera.transform();
        t.setPosition(target + back * distance);
        const glm::vec3 d = -back;
        t.setEulerAngles({glm::degrees(std::asin(-d.y)), glm::degrees(std::atan2(d.x, d.z)), 0.0f});
        glm::vec2 slo(1e9f), shi(-1e9f);
        for (const glm::vec3& c : corners) {
            const glm::vec3 s = camera.worldToScreenPoint(c);
            slo = glm::min(slo, glm::vec2(s));
            shi = glm::max(shi, glm::vec2(s));
        }
        const glm::vec2 size = shi - slo;
        const glm::vec2 off = (slo + shi) * 0.5f - glm::vec2(kDrawn * 0.5f);
        // A pixel at the target's distance spans this many world units.
        const float unit = 2.0f * distance * half / float(kDrawn);
        target += (t.right() * off.x + t.up() * off.y) * unit;
        distance *= std::max(size.x, size.y) / (view.fill * float(kDrawn));
    }
    engine::Transform& t = camera.transform();
    t.setPosition(t.position() - t.up() * (view.raise * 2.0f * distance * half));
}

// Averages each factor x factor block of the drawn picture into one pixel, the key colour
// counting as clear: soft edges from exact integers, the same on every run.
engine::Image Shrink(const engine::Image& drawn, int size) {
    const int factor = drawn.width() / size;
    engine::Image out(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int sum[3] = {0, 0, 0}, covered = 0;
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx) {
                    const glm::u8vec4 p = drawn.at(x * factor + dx, y * factor + dy);
                    if (p == kKey) continue;
                    sum[0] += p.r;
                    sum[1] += p.g;
                    sum[2] += p.b;
                    ++covered;
                }
            if (covered == 0) {
                out.set(x, y, {0, 0, 0, 0});
                continue;
            }
            const int all = factor * factor;
            out.set(x, y, {uint8_t((sum[0] + covered / 2) / covered), uint8_t((sum[1] + covered / 2) / covered),
                           uint8_t((sum[2] + covered / 2) / covered), uint8_t((covered * 255 + all / 2) / all)});
        }
    return out;
}

// The picture laid over a panel-blue disc filling its square, as the league rows show riders.
engine::Image OnDisc(const engine::Image& picture) {
    const int n = picture.width();
    engine::Image out(n, n);
    const float r = n * 0.5f - 1.0f;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Coverage of the disc from 4 x 4 samples in the pixel.
            int inside = 0;
            for (int k = 0; k < 16; ++k) {
                const float sx = float(x) + (float(k % 4) + 0.5f) / 4.0f - n * 0.5f;
                const float sy = float(y) + (float(k / 4) + 0.5f) / 4.0f - n * 0.5f;
                inside += sx * sx + sy * sy <= r * r;
            }
            const glm::u8vec4 p = picture.at(x, y);
            glm::u8vec4 c;
            for (int i = 0; i < 3; ++i) c[i] = uint8_t((p[i] * p.a + kPanel[i] * (255 - p.a) + 127) / 255);
            c.a = uint8_t((inside * 255 + 8) / 16);
            out.set(x, y, c);
        }
    return out;
}

// Draws the model at `templatePath` as `view` sees it and writes it at `size` pixels to each
// of `files` (resource paths without ".png"). Returns false after saying why.
bool Picture(Renderer& r, const std::string& templatePath, const View& view, int size, bool disc,
             const std::filesystem::path& out, const std::string& file) {
    if (file.empty()) return true;
    auto prototype = engine::Resources::tryLoadTemplate(templatePath);
    if (!prototype) {
        std::fprintf(stderr, "catalogue_pictures: %s\n", prototype.error().c_str());
        return false;
    }
    GameObject* model = GameObject::instantiate(**prototype);
    if (auto* anim = model->getComponent<engine::Animation>()) {
        anim->stop();
        if (!anim->sample(view.clip, view.time)) {
            std::fprintf(stderr, "catalogue_pictures: %s has no clip '%s'\n", templatePath.c_str(), view.clip);
            return false;
        }
    }
    GameObject* focus = model;
    if (view.focus) {
        engine::Transform* part = model->transform().find(view.focus);
        if (!part) {
            std::fprintf(stderr, "catalogue_pictures: %s has no part '%s'\n", templatePath.c_str(), view.focus);
            return false;
        }
        focus = &part->gameObject();
    }
    GameObject* cameraObject = GameObject::create("Picture Camera");
    cameraObject->setTag(engine::Camera::kMainCameraTag);
    auto* camera = cameraObject->addComponent<engine::Camera>();
    camera->fieldOfView = 25.0f;
    camera->nearClipPlane = 0.05f;
    camera->backgroundColor = glm::vec4(1, 0, 1, 1);
    Frame(*camera, Corners(*focus), view);
    // The light over the camera's shoulder, from above: the side the picture shows is lit as
    // the street lights a rider from behind.
    const glm::vec3 toModel = camera->transform().forward();
    engine::RenderSettings::lighting().lightDirection =
        glm::normalize(toModel + glm::vec3(0, -1.2f, 0) + camera->transform().right() * 0.35f);

    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "catalogue_picture.png";
    r.system->requestScreenshot(shot);
    engine::Engine::get().step(1.0f / 60.0f);
    GameObject::destroy(model);
    GameObject::destroy(cameraObject);
    engine::Engine::get().step(0.0f);
    if (!r.system->screenshotStatus()) {
        std::fprintf(stderr, "catalogue_pictures: %s\n", r.system->screenshotStatus().error().c_str());
        return false;
    }
    auto drawn = engine::Image::loadPng(shot);
    std::filesystem::remove(shot);
    if (!drawn) {
        std::fprintf(stderr, "catalogue_pictures: %s\n", drawn.error().c_str());
        return false;
    }
    engine::Image picture = Shrink(*drawn, size);
    if (disc) picture = OnDisc(picture);
    const std::filesystem::path target = out / (file + ".png");
    if (auto written = picture.writePng(target); !written) {
        std::fprintf(stderr, "catalogue_pictures: %s\n", written.error().c_str());
        return false;
    }
    std::printf("%s\n", (file + ".png").c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: catalogue_pictures [resources-folder]\n");
        return 2;
    }
    engine::Log::setConsoleLevel(engine::LogLevel::Error);
    const std::filesystem::path out = argc > 1 ? std::filesystem::path(argv[1]) : engine::Resources::root();

    Renderer r;
    auto window = engine::Window::create(
        {.title = "catalogue pictures", .width = kDrawn, .height = kDrawn, .resizable = false, .vsync = false});
    if (!window) {
        std::fprintf(stderr, "catalogue_pictures: %s\n", window.error().c_str());
        return 1;
    }
    r.window = std::move(*window);
    auto gl = engine::GlRenderer::create();
    if (!gl) {
        std::fprintf(stderr, "catalogue_pictures: %s\n", gl.error().c_str());
        return 1;
    }
    r.gl = std::move(*gl);
    r.system = std::make_unique<engine::RenderSystem>(*r.gl, r.window.get());
    engine::Engine::get().addSystem(r.system.get(), engine::RenderSystem::kOrder);
    engine::RenderSettings::reset();
    engine::RenderSettings::lighting() = engine::SceneLighting{};
    MainScene::RegisterTemplateTypes();
    RiderTemplateTypes::Register();

    bool ok = true;
    if (auto loaded = CharacterData::Load(); !loaded) {
        std::fprintf(stderr, "catalogue_pictures: %s\n", loaded.error().c_str());
        return 1;
    }
    if (auto loaded = HoverboardData::Load(); !loaded) {
        std::fprintf(stderr, "catalogue_pictures: %s\n", loaded.error().c_str());
        return 1;
    }
    for (const auto& row : CharacterData::characterDataList) {
        ok = Picture(r, row.characterObject, kRiderPicture, 256, false, out, row.charSprite) && ok;
        ok = Picture(r, row.characterObject, kRiderPortrait, 256, false, out, row.rankSprite) && ok;
        ok = Picture(r, row.characterObject, kRiderPortrait, 128, true, out, row.leaderboardSprite) && ok;
    }
    for (const auto& row : HoverboardData::dataList) {
        ok = Picture(r, row.boardObject, kBoardPicture, 256, false, out, row.charSprite) && ok;
        ok = Picture(r, row.boardObject, kBoardOverhead, 256, false, out, row.rankSprite) && ok;
    }
    engine::Engine::get().removeSystem(r.system.get());
    engine::Engine::reset();
    return ok ? 0 : 1;
}
