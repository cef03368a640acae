/*
 * Tests helpers whose results are meshes, renderers or playing clips on scene objects. Each test
 * builds its objects on a freshly reset engine, calls the helper and reads the components back,
 * with a sink catching what is logged. The pooled case goes through PoolingManager, so it depends
 * on an owner object being in the scene before a copy is asked for.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/ExtensionMethods.h"
#include "game/foundation/KTUtility.h"
#include "game/foundation/PoolingManager.h"
#include "game/foundation/PooledObject.h"

class RenderedHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::reset();
        PoolingManager::Reset();
        engine::Log::addSink(&log_);
    }
    // The plane test points the resource root at a temporary folder and then deletes it, so the
    // root must be reset or a later test would look in a folder that is gone.
    void TearDown() override {
        engine::Log::removeSink(&log_);
        engine::Engine::reset();
        engine::Resources::reset();
    }
    engine::CaptureSink log_;
};

TEST_F(RenderedHelpersTest, PlanesCarryTheirMeshAndTexture) {
    engine::GameObject* plane = KTUtility::CreatePlane(0.5f);
    EXPECT_EQ(plane->name(), "New_Plane_Fom_Script");
    auto* r = plane->getComponent<engine::MeshRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->mesh()->name(), "Scripted_Plane_New_Mesh");
    // The size is measured from the centre to an edge: 0.5 puts this corner at (0.5, 0.5), for a
    // plane of side 1. The small z offset does not grow with the size.
    EXPECT_EQ(r->mesh()->vertices()[2].position, glm::vec3(0.5f, 0.5f, 0.01f));
    ASSERT_NE(r->material(), nullptr);

    // The process id in the folder name keeps test runs at the same time from sharing files.
    const auto dir = std::filesystem::temp_directory_path() / ("runner-plane-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Letters");
    ASSERT_TRUE(engine::Image(4, 4).writePng(dir / "Letters" / "A.png").ok());
    engine::Resources::setRoot(dir);
    // The texture path is relative to the resource root and has no file extension; here it finds
    // Letters/A.png, whose width of 4 is checked below.
    engine::GameObject* lettered = KTUtility::CreatePlaneWithTexture("Letters/A");
    ASSERT_NE(lettered, nullptr);
    auto* lr = lettered->getComponent<engine::MeshRenderer>();
    ASSERT_NE(lr->material()->texture, nullptr);
    EXPECT_EQ(lr->material()->texture->width(), 4);

    // A missing texture does not stop the plane from being made. The caller gets an object whose
    // material has no texture, and the log names the path.
    engine::GameObject* blank = KTUtility::CreatePlaneWithTexture("Letters/Missing");
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->getComponent<engine::MeshRenderer>()->material()->texture, nullptr);
    EXPECT_TRUE(log_.contains("CreatePlaneWithTexture(Letters/Missing)"));
    std::filesystem::remove_all(dir);
}

TEST_F(RenderedHelpersTest, PooledObjectCachesItselfAndItsRenderers) {
    engine::GameObject::create("PoolingManager")->addComponent<PoolingManager>();
    engine::GameObject* cloud = engine::GameObject::create("Cloud");
    cloud->addComponent<engine::MeshRenderer>();
    engine::GameObject* puff = engine::GameObject::create("Puff", &cloud->transform());
    puff->addComponent<engine::MeshRenderer>();
    puff->setActive(false);  // inactive children count too
    // The flag is set on the template and looked for on the copy, which shows that component
    // settings are carried over.
    cloud->addComponent<PooledObject>()->DisableRenderers = true;
    cloud->markAsAsset();

    KTManagedGameObject* h = PoolingManager::Create(cloud);
    ASSERT_NE(h, nullptr);
    auto* pooled = h->gameObject()->getComponent<PooledObject>();
    ASSERT_NE(pooled, nullptr);
    // The cached pointers have to name the copy, not the template it came from, or users of the
    // component would move the wrong object.
    EXPECT_EQ(pooled->gameObjCached, h->gameObject());
    EXPECT_EQ(pooled->transformCached, h->transform());
    EXPECT_TRUE(pooled->DisableRenderers);
    ASSERT_EQ(pooled->Renderers.size(), 2u);
    // The renderer on the object itself comes before those of its children: Cloud first, then the
    // inactive Puff.
    EXPECT_EQ(&pooled->Renderers[0]->gameObject(), h->gameObject());
}

TEST_F(RenderedHelpersTest, IsPlayingMatchesByOption) {
    engine::GameObject* rider = engine::GameObject::create("Rider");
    auto* anim = rider->addComponent<engine::Animation>();
    // Without this a clip could start by itself, and the first check needs nothing to be playing.
    anim->setPlayAutomatically(false);
    // Two looping clips are loaded but only one is started, so the Jump case shows that a clip
    // which is merely present does not match.
    for (const char* name : {"Run_Fast", "Jump"}) {
        auto clip = std::make_shared<engine::AnimationClip>(name, engine::WrapMode::Loop);
        clip->addPositionKey("", 0.0f, glm::vec3(0));
        clip->addPositionKey("", 1.0f, glm::vec3(0, 1, 0));
        anim->addClip(clip);
    }
    using O = AnimatorIsPlayingOption;
    EXPECT_FALSE(ExtensionMethods::IsPlaying(*anim, "Run_Fast", O::ExactOrdinal));
    ASSERT_TRUE(anim->play("Run_Fast"));
    struct C {
        const char* name;
        O option;
        bool expected;
    };
    // The Contains options look for the given text inside the name of the playing clip. "Run" is
    // found in "Run_Fast", while "FAST" is found only when case is ignored.
    const C cases[] = {{"Run_Fast", O::ExactOrdinal, true},          {"run_fast", O::ExactOrdinal, false},
                       {"run_fast", O::ExactOrdinalIgnoreCase, true}, {"Run", O::ExactOrdinal, false},
                       {"Run", O::ContainsOrdinal, true},            {"FAST", O::ContainsOrdinal, false},
                       {"FAST", O::ContainsOrdinalIgnoreCase, true}, {"Jump", O::ContainsOrdinal, false}};
    for (const C& c : cases) EXPECT_EQ(ExtensionMethods::IsPlaying(*anim, c.name, c.option), c.expected) << c.name;
}
