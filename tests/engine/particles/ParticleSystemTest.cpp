/*
 * Runs ParticleSystem components inside the engine, from JSON template to drawn triangles.
 * sparks() makes an object from kSparks, frames() advances the engine, and the tests then look at
 * the emitter's particles or at what RecordingRenderer was handed. Template types have to be
 * registered before a template is used, which SetUp does once the base fixture is ready. Further
 * tests cover replay from a fixed random state, material defaults and template error messages.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/particles/ParticleBillboards.h"
#include "engine/particles/ParticleSimulation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticlePass.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// One burst of 25 at time 0, below the limit of 40, with lives of 0.3 to 0.6 s. The frame counts
// in the tests follow from these numbers, so change them together.
const char* kSparks = R"({
    "name": "Sparks", "position": [0, 1, 0],
    "components": [ { "type": "ParticleSystem", "maxParticles": 40, "looping": false, "duration": 0.5,
                      "rateOverTime": 0, "bursts": [[0, 25]], "startLifetime": [0.3, 0.6],
                      "startSpeed": [1, 3], "startSize": 0.2, "gravityModifier": 1,
                      "shape": "Sphere", "simulationSpace": "World",
                      "colorOverLifetime": [[0, 1, 0.8, 0.2, 1], [1, 1, 0.8, 0.2, 0]] } ]
})";

// Counts what would be drawn, as a real renderer would be handed it.
class RecordingRenderer : public Renderer {
public:
    // Has to be false, since no billboards are built for a null renderer.
    bool isNull() const override { return false; }
    void beginFrame(int, int) override {}
    void beginView(const RenderView&) override {}
    void draw(const Mesh& mesh, const Material& material, const glm::mat4&) override {
        // Both counts add up over calls and views until a test clears them.
        ++draws;
        triangles += mesh.triangleCount();
        lastMaterial = material;
    }
    void endView() override {}
    void endFrame() override {}
    Result<Image> readPixels() override { return Result<Image>::failure("none"); }
    int draws = 0;
    size_t triangles = 0;
    Material lastMaterial;
};

class ParticleSystemTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ParticleSystem::registerTemplateTypes();
    }
    ParticleSystem* sparks() {
        auto made = TemplateRegistry::instantiate(nlohmann::json::parse(kSparks), "Effects/Sparks");
        // EXPECT and not ASSERT, because ASSERT returns without a value and so needs a void
        // function. Callers get nullptr when the template fails.
        EXPECT_TRUE(made.ok()) << made.error();
        return made.ok() ? (*made)->getComponent<ParticleSystem>() : nullptr;
    }
};

}  // namespace

TEST_F(ParticleSystemTest, ABurstFromATemplateAllDiesAfterItsLifetime) {
    ParticleSystem* ps = sparks();
    ASSERT_NE(ps, nullptr);
    EXPECT_TRUE(ps->isPlaying());
    frames(1);
    EXPECT_EQ(ps->particleCount(), 25u);
    // At 3 units a second, a frame of 1/60 s moves a particle about 0.05, inside the 0.1 allowed.
    for (const auto& p : ps->emitter().particles()) EXPECT_NEAR(p.position.y, 1.0f, 0.1f);  // from the object
    frames(18);  // 0.3 s
    EXPECT_EQ(ps->particleCount(), 25u);
    // That makes 38 frames, or 0.63 s: beyond the longest life of 0.6 s and the duration of 0.5 s.
    frames(19);  // past the longest life
    EXPECT_EQ(ps->particleCount(), 0u);
    EXPECT_FALSE(ps->isAlive());
    // Played again by a script: another burst.
    ps->play();
    frames(1);
    EXPECT_EQ(ps->particleCount(), 25u);
}

TEST_F(ParticleSystemTest, SwitchedOffObjectsStopAndClear) {
    ParticleSystem* ps = sparks();
    frames(2);
    ASSERT_GT(ps->particleCount(), 0u);
    ps->gameObject().setActive(false);
    EXPECT_EQ(ps->particleCount(), 0u);
    // An inactive system leaves the simulation's list as well as dropping its particles.
    EXPECT_EQ(ParticleSimulation::get().systems().size(), 0u);
    ps->gameObject().setActive(true);  // play on awake: a pooled effect bursts again
    frames(1);
    EXPECT_EQ(ps->particleCount(), 25u);
}

TEST_F(ParticleSystemTest, SeededRunsReplayTheSameSparks) {
    // Each run starts from a reset engine and registers the types again. The random state is set
    // before sparks(), so that whatever is drawn while the object is made repeats too. Positions
    // are copied out, so the first run's can still be compared after the second has reset the
    // engine.
    auto firstPositions = [&] {
        Engine::reset();
        ParticleSystem::registerTemplateTypes();
        Random::initState(1234);
        ParticleSystem* ps = sparks();
        frames(5);
        std::vector<glm::vec3> out;
        for (const auto& p : ps->emitter().particles()) out.push_back(p.position);
        return out;
    };
    const auto a = firstPositions();
    const auto b = firstPositions();
    ASSERT_EQ(a.size(), 25u);
    EXPECT_EQ(a, b);
}

TEST_F(ParticleSystemTest, BillboardsFaceTheCameraAndHeadlessDrawsNothing) {
    ParticleSystem* ps = sparks();
    frames(3);
    const size_t n = ps->particleCount();
    ASSERT_EQ(n, 25u);

    NullRenderer headless;
    RenderView view;
    view.view = RenderView::viewFrom({0, 1, -10}, glm::quat(1, 0, 0, 0));
    // This has to come before the recording renderer's turn, which fills the mesh and would spoil
    // the check for zero vertices.
    ParticleBillboards::drawAll(headless, view);
    EXPECT_EQ(ps->mesh().vertices().size(), 0u);  // not even built

    RecordingRenderer renderer;
    ParticleBillboards::drawAll(renderer, view);
    EXPECT_EQ(renderer.draws, 1);
    // A quad is two triangles on four vertices, so 25 particles give 50 triangles and 100 vertices
    // in a single draw.
    EXPECT_EQ(renderer.triangles, 2 * n);
    EXPECT_TRUE(renderer.lastMaterial.isTransparent());
    const auto& v = ps->mesh().vertices();
    ASSERT_EQ(v.size(), 4 * n);
    // Each quad is the particle's size, square to the camera (looking along +z), around it.
    const auto& p = ps->emitter().particles()[0];
    // Vertices 0 and 2 are opposite corners: their difference gives width and height, and their
    // midpoint is the particle's position.
    EXPECT_NEAR(v[2].position.x - v[0].position.x, p.size, 1e-5f);
    EXPECT_NEAR(v[2].position.y - v[0].position.y, p.size, 1e-5f);
    EXPECT_NEAR(v[2].position.z - v[0].position.z, 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length((v[0].position + v[2].position) * 0.5f - p.position), 0.0f, 1e-5f);
    // The camera looks along +z, so a quad that faces it has its normal along -z.
    EXPECT_NEAR(glm::length(v[0].normal - glm::vec3(0, 0, -1)), 0.0f, 1e-5f);
    EXPECT_EQ(v[0].color, p.color);
}

TEST_F(ParticleSystemTest, TheRenderPassDrawsWhatEachCameraSees) {
    ParticleSystem* ps = sparks();
    ps->gameObject().setLayer(5);
    frames(2);
    GameObject* eye = GameObject::create("Camera");
    eye->transform().setPosition({0, 1, -10});
    Camera* camera = eye->addComponent<Camera>();
    RecordingRenderer renderer;
    RenderSystem rendering(renderer);
    rendering.addPass(&ParticlePass::get(), ParticlePass::kOrder);
    rendering.render();
    EXPECT_EQ(renderer.triangles, 2 * ps->particleCount());
    // Clears bit 5, the layer the sparks were put on, and leaves the other bits set. The count is
    // zeroed by hand because the recorder would otherwise keep the first render's triangles.
    camera->cullingMask = ~(1u << 5);
    renderer.triangles = 0;
    rendering.render();
    EXPECT_EQ(renderer.triangles, 0u);
}

TEST_F(ParticleSystemTest, AMaterialKeepsTheParticleLookWhereItIsSilent) {
    auto json = nlohmann::json::parse(R"({"name": "Glow", "components": [
        {"type": "ParticleSystem", "material": {"blend": "additive", "color": [1, 0, 0, 1]}}]})");
    auto made = TemplateRegistry::build(json, "Effects/Glow");
    ASSERT_TRUE(made.ok()) << made.error();
    const Material& m = (*made)->getComponent<ParticleSystem>()->material();
    EXPECT_EQ(m.blend, BlendMode::Additive);
    EXPECT_EQ(m.color, glm::vec4(1, 0, 0, 1));
    // The template names just blend and color, so unlit shading and double sides have to come from
    // the particle defaults.
    EXPECT_EQ(m.shading, Shading::Unlit);
    EXPECT_TRUE(m.doubleSided);
}

TEST_F(ParticleSystemTest, TemplateErrorsNameTheField) {
    struct Case {
        const char* component;
        const char* error;
    };
    const Case cases[] = {
        {R"({"type": "ParticleSystem", "maxParticles": -1})", "field 'maxParticles' must be a whole number"},
        {R"({"type": "ParticleSystem", "startLifetime": [2, 1]})", "field 'startLifetime' must be a number 0 or more, or [min, max]"},
        {R"({"type": "ParticleSystem", "bursts": [[0, 2.5]]})", "field 'bursts' entry 0 must be"},
        {R"({"type": "ParticleSystem", "startColor": [1, 1, 1]})", "field 'startColor' must be [r, g, b, a]"},
        {R"({"type": "ParticleSystem", "shape": "Donut"})", "field 'shape' must be one of \"Cone\", \"Sphere\""},
        {R"({"type": "ParticleSystem", "simulationSpace": "Screen"})", "field 'simulationSpace' must be one of \"Local\", \"World\""},
        {R"({"type": "ParticleSystem", "rate": 3})", "unknown field 'rate'"},
        {R"({"type": "ParticleSystem", "material": {"blend": "glow"}})", "field 'material' is wrong"},
    };
    for (const Case& c : cases) {
        // The case becomes the object's sole component, so the error must stem from it. The
        // message has to carry both the template's path and the field.
        auto json = nlohmann::json::parse(std::string(R"({"name": "Smoke", "components": [)") + c.component + "]}");
        auto made = TemplateRegistry::build(json, "Effects/Smoke");
        ASSERT_FALSE(made.ok()) << c.component;
        EXPECT_NE(made.error().find("Effects/Smoke"), std::string::npos) << made.error();
        EXPECT_NE(made.error().find(c.error), std::string::npos) << made.error();
    }
}
