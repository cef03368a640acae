/*
 * Builds game objects from JSON templates and checks that the fields reach the mesh renderer,
 * camera and audio source, or that a bad field gives a useful error. The fixture first writes real
 * asset files into a temporary folder and makes it the resource root, then registers the component
 * types; templates refer to those files by path without an extension. make() runs the text through
 * the template registry and returns either the live object or an error text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderTemplates.h"

using namespace engine;
using nlohmann::json;

namespace {

// A resource folder of its own with one texture, one model and one sound.
class Templates : public ::testing::Test {
protected:
    // Engine, audio and asset cache are shared by the whole process, so they are cleared before
    // anything is built. Otherwise a mesh or texture cached under the same name could be used
    // instead of the files written here.
    void SetUp() override {
        Engine::reset();
        Audio::reset();
        RenderAssets::clearCache();
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        root = std::filesystem::temp_directory_path() / ("runner_templates_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Env");
        Image pixels(2, 2);
        ASSERT_TRUE(pixels.writePng(root / "Env" / "Road.png"));
        // The temporary stream is destroyed at the end of the statement, which closes the file
        // before anything loads it.
        std::ofstream(root / "Env" / "Tri.obj") << "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n";
        // These 4410 samples last 0.1 seconds, the length that the audio source test checks.
        ASSERT_TRUE(AudioClip::fromSamples("coin", std::vector<float>(4410, 0.1f))->saveWav(root / "Coin.wav"));
        Resources::setRoot(root);
        RenderTemplates::registerTypes();
        AudioTemplates::registerTypes();
    }
    // The engine is reset before the cache, the audio and the files its objects were built from
    // are cleared away.
    void TearDown() override {
        Engine::reset();
        RenderAssets::clearCache();
        Audio::reset();
        std::filesystem::remove_all(root);
    }
    // The name "test.json" is only a label for error messages; no such file is read.
    Result<GameObject*> make(const json& j) { return TemplateRegistry::instantiate(j, "test.json"); }

    std::filesystem::path root;
};

}  // namespace

TEST_F(Templates, MeshRendererReadsPrimitivesModelsAndMaterials) {
    // Three ways to name a mesh appear here: an object with a primitive and its size, the path of
    // a model, and the bare name of a primitive.
    auto o = make(json::parse(R"({"name": "Bus", "components": [
        {"type": "MeshRenderer", "mesh": {"primitive": "box", "size": [2.5, 3, 10]},
         "material": {"color": "#D7263D", "texture": "Env/Road", "shading": "unlit", "blend": "alpha",
                      "fog": false, "textureScale": [2, 1]}}],
        "children": [{"name": "Tri", "components": [{"type": "MeshRenderer", "mesh": "Env/Tri"}]},
                     {"name": "Ramp", "components": [{"type": "MeshRenderer", "mesh": "ramp"}]}]})"));
    ASSERT_TRUE(o) << o.error();
    auto* r = (*o)->getComponent<MeshRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(r->mesh()->bounds().size().z, 10.0f, 1e-4f);
    EXPECT_NEAR(r->material()->color.r, 0xD7 / 255.0f, 1e-5f);
    EXPECT_EQ(r->material()->shading, Shading::Unlit);
    EXPECT_EQ(r->material()->blend, BlendMode::Alpha);
    EXPECT_FALSE(r->material()->fog);
    ASSERT_NE(r->material()->texture, nullptr);
    EXPECT_EQ(r->material()->texture->width(), 2);
    EXPECT_EQ(r->material()->textureScale, glm::vec2(2, 1));

    auto* tri = (*o)->transform().find("Tri")->gameObject().getComponent<MeshRenderer>();
    // Tri.obj holds a single face with three corners.
    EXPECT_EQ(tri->mesh()->triangleCount(), 1u);
    EXPECT_EQ(tri->material()->shading, Shading::Lit);  // the default material
    auto* ramp = (*o)->transform().find("Ramp")->gameObject().getComponent<MeshRenderer>();
    // No file called ramp exists in the resource folder, so the shape must be the built-in one. It
    // has 8 triangles.
    EXPECT_EQ(ramp->mesh()->triangleCount(), 8u);

    // A copy shares mesh and material: instances of one template recolour together.
    GameObject* copy = GameObject::instantiate(**o);
    // Compares pointers, not contents: a change to the material through one object is seen by the
    // other.
    EXPECT_EQ(copy->getComponent<MeshRenderer>()->material(), r->material());
    // Asking again for the same path must return the very mesh the child already uses.
    EXPECT_EQ(RenderAssets::mesh("Env/Tri")->get(), tri->mesh().get()) << "models are loaded once";
}

TEST_F(Templates, CameraAndAudioSourceFields) {
    auto o = make(json::parse(R"({"name": "Main Camera", "tag": "MainCamera", "components": [
        {"type": "Camera", "fieldOfView": 45, "near": 0.5, "far": 400, "depth": -1, "clear": "depth",
         "background": "#CFE9F7", "viewport": [0, 0, 1, 0.5], "cullingMask": 3},
        {"type": "AudioSource", "clip": "Coin", "loop": true, "volume": 0.5, "pitch": 1.5, "playOnAwake": true}]})"));
    ASSERT_TRUE(o) << o.error();
    Camera* c = Camera::main();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(&c->gameObject(), *o);
    EXPECT_EQ(c->fieldOfView, 45.0f);
    EXPECT_EQ(c->farClipPlane, 400.0f);
    EXPECT_EQ(c->clearFlags, CameraClear::DepthOnly);
    // The viewport is given as x, y, width and height, so w holds the height.
    EXPECT_EQ(c->viewportRect.w, 0.5f);
    // The value 3 has bits 0 and 1 set, which selects layers 0 and 1.
    EXPECT_EQ(c->cullingMask, 3u);
    auto* s = (*o)->getComponent<AudioSource>();
    ASSERT_NE(s, nullptr);
    EXPECT_NEAR(s->clip()->length(), 0.1, 1e-3);
    EXPECT_TRUE(s->loop());
    EXPECT_EQ(s->volume(), 0.5f);
    EXPECT_EQ(s->pitch(), 1.5f);
    EXPECT_TRUE(s->isPlaying()) << "playOnAwake starts the live copy";
}

TEST_F(Templates, BadFieldsAreErrorsNamingTheFieldAndPath) {
    struct Case {
        const char* component;
        const char* fragment;
    };
    // Each entry has one fault and the part of the message that must point to it: a missing or
    // unknown field, an asset that does not exist, a value out of range or a word that is not on
    // the list.
    const Case cases[] = {
        {R"({"type": "MeshRenderer"})", "field 'mesh' is missing"},
        {R"({"type": "MeshRenderer", "mesh": "Env/Nothing"})", "no model 'Env/Nothing'"},
        {R"({"type": "MeshRenderer", "mesh": {"primitive": "torus"}})", "unknown primitive 'torus'"},
        {R"({"type": "MeshRenderer", "mesh": {"primitive": "cylinder", "segments": 2}})", "field 'segments'"},
        {R"({"type": "MeshRenderer", "mesh": "box", "material": {"color": "red"}})", "field 'color'"},
        {R"({"type": "MeshRenderer", "mesh": "box", "material": {"texture": "Env/Missing"}})", "Env/Missing"},
        {R"({"type": "MeshRenderer", "mesh": "box", "material": {"blend": "multiply"}})", "\"opaque\", \"alpha\", \"additive\""},
        {R"({"type": "MeshRenderer", "mesh": "box", "colour": "#fff"})", "unknown field 'colour'"},
        {R"({"type": "Camera", "near": 10, "far": 5})", "'far' must be beyond 'near'"},
        {R"({"type": "Camera", "fieldOfView": 0})", "field 'fieldOfView'"},
        {R"({"type": "Camera", "clear": "sky"})", "field 'clear'"},
        {R"({"type": "AudioSource", "clip": "Sounds/none"})", "Sounds/none"},
        {R"({"type": "AudioSource", "clip": "Coin", "volume": 2})", "field 'volume'"},
    };
    for (const Case& c : cases) {
        // The faulty component sits in a child, so the error has to give the path Root/Child and
        // not just the root. json::array is spelled out because nlohmann's brace lists turn into
        // objects or arrays depending on their contents.
        json j = {{"name", "Root"}, {"children", json::array({{{"name", "Child"}, {"components", json::array({json::parse(c.component)})}}})}};
        auto o = make(j);
        // One bad field fails the whole template; no partly built object is returned.
        ASSERT_FALSE(o) << c.component;
        EXPECT_NE(o.error().find("test.json"), std::string::npos) << o.error();
        EXPECT_NE(o.error().find("Root/Child"), std::string::npos) << o.error();
        EXPECT_NE(o.error().find(c.fragment), std::string::npos) << o.error();
    }
}
