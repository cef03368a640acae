/*
 * Checks how the game's asset wrappers load, share and give back textures and prefabs. The fixture
 * puts one counting loader behind both texture caches, so a test can tell how often a path was
 * really loaded from how many users hold it. A material entry takes a use of its paths in Load and
 * returns it in Unload, and the cache drops a path when its last use goes. Caches, log sinks and
 * the resource root are shared by the whole process, so the fixture resets the caches before and
 * after a test, and tests that set a root reset it themselves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Image.h"
#include "game/foundation/KTSmartMaterial.h"
#include "game/foundation/KTSmartMesh.h"
#include "game/foundation/KTSmartPrefab.h"
#include "game/foundation/SmartTexture2D.h"

// Loads are counted per path; "missing/..." paths have no texture.
class AssetCacheTest : public ::testing::Test {
protected:
    // The resets come first because a reset of the material cache also brings back its real
    // loader; a counting loader installed earlier would be lost.
    void SetUp() override {
        KTSmartMaterial::Reset();
        SmartTexture2D::Reset();
        auto loader = [this](std::string_view path) -> std::shared_ptr<engine::Texture> {
            // Counted before the check for a missing path, so failed attempts show up in loads_ as
            // well.
            ++loads_[std::string(path)];
            // "missing/" is eight characters long. A shorter path is just compared as it is, since
            // substr stops at the end.
            if (path.substr(0, 8) == "missing/") return nullptr;
            return std::make_shared<engine::Texture>(std::string(path));
        };
        KTSmartMaterial::Cache().SetLoader(loader);
        // This cache hands over a std::string where the other passes a view, so the shared
        // function is wrapped.
        SmartTexture2D::SetLoader([loader](const std::string& p) { return loader(p); });
        engine::Log::addSink(&log_);
    }
    // The sink and the counters are members of the fixture, so the log and the caches have to let
    // go of them before it is destroyed.
    void TearDown() override {
        engine::Log::removeSink(&log_);
        KTSmartMaterial::Reset();
        SmartTexture2D::Reset();
    }
    // Each call makes a material of its own, so two entries can share a texture only through the
    // cache. An empty light map path means the entry has none.
    static KTSmartMaterial Entry(std::string main, std::string lightmap = "") {
        KTSmartMaterial m;
        m.Mat = std::make_shared<engine::Material>();
        m.TexturePath = std::move(main);
        m.LightmapTexturePath = std::move(lightmap);
        return m;
    }
    std::map<std::string, int> loads_;
    engine::CaptureSink log_;
};

TEST_F(AssetCacheTest, MaterialsShareOneTextureUntilTheLastUnload) {
    KTSmartMaterial a = Entry("Env/Road");
    KTSmartMaterial b = Entry("Env/Road");
    a.Load();
    b.Load();
    ASSERT_NE(a.Mat->texture, nullptr);
    EXPECT_EQ(a.Mat->texture, b.Mat->texture);
    EXPECT_EQ(loads_["Env/Road"], 1);
    EXPECT_EQ(KTSmartMaterial::Cache().RefCount("Env/Road"), 2);
    // The count goes from 2 to 1 and the texture stays cached for b; a merely drops its pointer.
    // The second Unload takes the count to 0, and the path leaves the cache.
    a.Unload();
    EXPECT_EQ(a.Mat->texture, nullptr);
    EXPECT_EQ(KTSmartMaterial::Cache().RefCount("Env/Road"), 1);
    EXPECT_NE(b.Mat->texture, nullptr);
    b.Unload();
    EXPECT_FALSE(KTSmartMaterial::Cache().Contains("Env/Road"));
    // Unknown paths change nothing.
    KTSmartMaterial::RemoveTextureByString("Env/Never");
    EXPECT_EQ(KTSmartMaterial::Cache().Size(), 0u);
}

TEST_F(AssetCacheTest, UnloadGivesBackOnlyTheUsesItTook) {
    KTSmartMaterial user = Entry("Env/Sky", "Env/SkyLM");
    user.Load();
    ASSERT_EQ(KTSmartMaterial::Cache().RefCount("Env/Sky"), 1);
    ASSERT_EQ(KTSmartMaterial::Cache().RefCount("Env/SkyLM"), 1);
    ASSERT_NE(user.LightMap(), nullptr);

    // An entry whose material already has a texture takes no use of its path...
    KTSmartMaterial authored = Entry("Env/Sky", "Env/SkyLM");
    // A texture set before Load is kept, so the entry never becomes a user of "Env/Sky", although
    // its path names it.
    authored.Mat->texture = std::make_shared<engine::Texture>("authored");
    KTSmartMaterial::UsingLightmaps = false;  // ...and none of its light map either
    authored.Load();
    // Switched back between Load and Unload on purpose. Unload has to go by what Load really took;
    // going by the flag as it stands now, it would give back a light map use that belongs to
    // `user`.
    KTSmartMaterial::UsingLightmaps = true;
    EXPECT_EQ(authored.Mat->texture->name(), "authored");
    EXPECT_EQ(KTSmartMaterial::Cache().RefCount("Env/Sky"), 1);
    // ...so unloading it must not release the other entry's textures.
    authored.Unload();
    // The authored texture is cleared too, even though it never came from the cache.
    EXPECT_EQ(authored.Mat->texture, nullptr);
    EXPECT_EQ(KTSmartMaterial::Cache().RefCount("Env/Sky"), 1);
    EXPECT_EQ(KTSmartMaterial::Cache().RefCount("Env/SkyLM"), 1);
    EXPECT_NE(user.Mat->texture, nullptr);

    // Loading twice takes one use; unloading twice gives back one.
    user.Load();
    EXPECT_EQ(KTSmartMaterial::Cache().RefCount("Env/Sky"), 1);
    user.Unload();
    user.Unload();
    EXPECT_EQ(KTSmartMaterial::Cache().Size(), 0u);
    EXPECT_EQ(user.LightMap(), nullptr);

    KTSmartMaterial empty;  // no material: nothing happens
    empty.TexturePath = "Env/Sky";
    empty.Load();
    empty.Unload();
    EXPECT_EQ(KTSmartMaterial::Cache().Size(), 0u);
}

TEST_F(AssetCacheTest, FailedLoadIsCachedAndCounted) {
    KTSmartMaterial a = Entry("missing/Tex");
    KTSmartMaterial b = Entry("missing/Tex");
    a.Load();
    b.Load();
    EXPECT_EQ(a.Mat->texture, nullptr);
    EXPECT_EQ(loads_["missing/Tex"], 1);  // not searched for again
    // The null result is an entry like others, with two users. Their textures are null, so an
    // entry cannot tell from its texture that it holds a use, yet both Unloads must count down
    // until the cache is empty.
    EXPECT_EQ(KTSmartMaterial::Cache().RefCount("missing/Tex"), 2);
    a.Unload();
    b.Unload();
    EXPECT_EQ(KTSmartMaterial::Cache().Size(), 0u);
}

TEST_F(AssetCacheTest, ResourceLoaderNamesTheMissingPath) {
    KTSmartMaterial::Reset();  // the real loader, over an empty resource folder
    // The process id in the name keeps test runs at the same time out of each other's folders.
    const auto dir = std::filesystem::temp_directory_path() / ("runner-assets-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    engine::Resources::setRoot(dir);
    EXPECT_EQ(KTSmartMaterial::LoadTextureFromString("Env/Nowhere"), nullptr);
    EXPECT_TRUE(log_.contains("KTSmartMaterial: Problem loading texture from path: Env/Nowhere"));
    // A real PNG under the resource folder is found without its extension.
    std::filesystem::create_directories(dir / "Env");
    ASSERT_TRUE(engine::Image(2, 2).writePng(dir / "Env" / "Road.png").ok());
    auto road = KTSmartMaterial::LoadTextureFromString("Env/Road");
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(road->width(), 2);
    // The second request must return the same object, not an equal one read from disk again.
    EXPECT_EQ(KTSmartMaterial::LoadTextureFromString("Env/Road"), road);
    std::filesystem::remove_all(dir);
    engine::Resources::reset();
}

TEST_F(AssetCacheTest, ReducedVariantAtTheLowestQuality) {
    SmartTexture2D::QualityLevel = 0;
    SmartTexture2D withVariant("Menu/Logo");
    // Cleared after the constructor, so the count of 1 below shows that the load happens at the
    // first Texture() call and not before.
    loads_.clear();
    ASSERT_NE(withVariant.Texture(), nullptr);
    EXPECT_EQ(withVariant.Texture()->name(), "Menu/Logo-sd");
    EXPECT_EQ(withVariant.SizeMultiplier, 2.0f);
    EXPECT_EQ(loads_["Menu/Logo-sd"], 1);  // asked twice, loaded once

    // Refuses names ending in "-sd", so the wrapper has to fall back to the plain path and a
    // multiplier of 1. The size test guards the subtraction: for a name shorter than three
    // characters it would wrap round and substr would throw.
    SmartTexture2D::SetLoader([this](const std::string& p) -> std::shared_ptr<engine::Texture> {
        ++loads_[p];
        if (p.size() > 3 && p.substr(p.size() - 3) == "-sd") return nullptr;
        return std::make_shared<engine::Texture>(p);
    });
    SmartTexture2D plain("Menu/Back");
    EXPECT_EQ(plain.Texture()->name(), "Menu/Back");
    EXPECT_EQ(plain.SizeMultiplier, 1.0f);

    SmartTexture2D::QualityLevel = 2;
    SmartTexture2D high("Menu/Logo");
    EXPECT_EQ(high.Texture()->name(), "Menu/Logo");
    EXPECT_EQ(high.SizeMultiplier, 1.0f);
}

TEST_F(AssetCacheTest, LoadedCountFollowsRealLoadsOnly) {
    SmartTexture2D a("Menu/A");
    SmartTexture2D missing("missing/B");
    EXPECT_NE(a.Texture(), nullptr);
    EXPECT_EQ(missing.Texture(), nullptr);
    EXPECT_EQ(missing.Texture(), nullptr);
    EXPECT_EQ(SmartTexture2D::LoadedTextures(), 1);
    EXPECT_EQ(log_.count(engine::LogLevel::Error), 1u);  // reported once, not every frame
    // The failed texture was not counted when it was asked for, so its Unload must not count down
    // either: 1 falls to 0 and not to -1.
    a.Unload();
    missing.Unload();
    EXPECT_EQ(SmartTexture2D::LoadedTextures(), 0);
    EXPECT_NE(a.Texture(), nullptr);  // asking again after Unload loads again
    EXPECT_EQ(SmartTexture2D::LoadedTextures(), 1);
}

TEST_F(AssetCacheTest, MeshTextAndPrefab) {
    KTSmartMesh mesh;
    EXPECT_EQ(mesh.ToString(), "Unset");
    mesh.MeshPath = "Env/Tiles/Road";
    EXPECT_EQ(mesh.ToString(), "Env/Tiles/Road");

    engine::Engine::reset();
    const auto dir = std::filesystem::temp_directory_path() / ("runner-prefab-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Obstacles");
    // The stream is a temporary, so the file is written out and closed at the end of this line,
    // before anything reads it.
    std::ofstream(dir / "Obstacles" / "Cone.json") << R"({"name": "Cone"})";
    engine::Resources::setRoot(dir);
    engine::GameObject* holder = engine::GameObject::create("Holder");
    auto* smart = holder->addComponent<KTSmartPrefab>();
    EXPECT_EQ(smart->GetPrefab(), nullptr);  // no name: nothing
    smart->prefabName = "Obstacles/Cone";
    engine::GameObject* cone = smart->GetPrefab();
    ASSERT_NE(cone, nullptr);
    EXPECT_EQ(cone->name(), "Cone");
    smart->Unload();
    EXPECT_EQ(smart->prefabObject, nullptr);
    EXPECT_EQ(smart->GetPrefab(), cone);  // the resource cache kept it
    // Leaves prefabObject empty before the name changes, so the next call cannot answer with the
    // cone it held.
    smart->Unload();
    smart->prefabName = "Obstacles/Nothing";
    EXPECT_EQ(smart->GetPrefab(), nullptr);
    EXPECT_TRUE(log_.contains("KTSmartPrefab:"));
    EXPECT_TRUE(log_.contains("Obstacles/Nothing"));
    engine::Engine::reset();
    engine::Resources::reset();
    std::filesystem::remove_all(dir);
}
