// The daily word's letter template: the shipped one names the material the letter's texture
// goes on, and a template that names it without a renderer to show it is refused by name.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "game/GameSceneInventory.h"
#include "game/track/LetterMaterial.h"
#include "game/track/MainScene.h"

namespace {
class LetterTemplateTest : public ::testing::Test {
protected:
    // Both tests load or build templates, so cached resources and engine state are cleared before
    // and after each one; neither test then depends on what ran earlier.
    void SetUp() override {
        engine::Engine::reset();
        engine::Resources::clearCache();
        MainScene::RegisterTemplateTypes();
    }
    void TearDown() override {
        engine::Engine::reset();
        engine::Resources::clearCache();
    }
};
}  // namespace

TEST_F(LetterTemplateTest, TheShippedLetterShowsItsTextureOnItsRenderersMaterial) {
    engine::GameObject* letter = engine::Resources::loadTemplate(GameSceneInventory::kLetterTemplate);
    ASSERT_NE(letter, nullptr);
    // The letter component may sit on a child, so the renderer is fetched from the object that
    // holds it, not from the template's root.
    auto* look = letter->getComponentInChildren<LetterMaterial>(true);
    ASSERT_NE(look, nullptr);
    auto* renderer = look->gameObject().getComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // Compares against the renderer's own material: a letterMat set to a different one fails here.
    EXPECT_EQ(look->letterMat, renderer->material());
}

TEST_F(LetterTemplateTest, ALetterMaterialWithoutARendererBeforeItIsRefusedByName) {
    const char* renderer = R"({"type": "MeshRenderer", "mesh": {"primitive": "box", "size": [1, 1, 0.1]}})";
    // Two lists are tried: LetterMaterial alone, then LetterMaterial followed by a MeshRenderer.
    // The second must fail too, because the order in the list counts and a renderer that comes
    // later doesn't satisfy it.
    for (const std::string& components : {std::string(R"([{"type": "LetterMaterial"}])"),
                                         std::string(R"([{"type": "LetterMaterial"}, )") + renderer + "]"}) {
        SCOPED_TRACE(components);
        const auto doc = nlohmann::json::parse(R"({"name": "Tile", "components": )" + components + "}");
        auto built = engine::TemplateRegistry::build(doc, "Powerups/Test");
        ASSERT_FALSE(built.ok());
        EXPECT_NE(built.error().find("LetterMaterial needs a MeshRenderer"), std::string::npos) << built.error();
        // The quoted object name must appear as well, so the message tells which object to mend.
        EXPECT_NE(built.error().find("\"Tile\""), std::string::npos) << built.error();
    }
}
