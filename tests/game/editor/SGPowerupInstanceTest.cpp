// The power-up view in the editor scene the runner builds: the shipped pickup models, the
// spawn chance typed through the real input, and the keys while selected.
#include <gtest/gtest.h>

#include "EditorTileFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/editor/SGPowerupInstance.h"
#include "game/editor/SGTileInstance.h"

namespace {

using engine::KeyCode;

// Puts one new power-up on the tile, selects it, and checks its model, its spawn chance field and
// its keys. The tests act through the data object or scripted input and then compare the data with
// the mesh the view shows.
class SGPowerupInstanceTest : public EditorTileFixture {
protected:
    void SetUp() override {
        EditorTileFixture::SetUp();
        if (HasFatalFailure()) return;
        tile->data->CreateNewPowerup();
        ASSERT_EQ(tile->editorPowerups.size(), 1u);
        view = static_cast<SGPowerupInstance*>(tile->editorPowerups[0].view.get());
        ASSERT_NE(view, nullptr);
        Select(view);
    }
    // Borrowed from the tile's list entry. It points at the view itself, so it still means the
    // first power-up after a duplicate adds a second entry.
    SGPowerupInstance* view = nullptr;
};

TEST_F(SGPowerupInstanceTest, EveryTypeShowsAShippedModelAndTheRowNamesIt) {
    for (const auto& type : kPowerUpTypeNames) {
        const char* path = SGPowerupInstance::GetPowerupPrefabStringFromType(type.value);
        EXPECT_TRUE(engine::Resources::tryLoadTemplate(path)) << type.name << ": " << path;
    }
    // No frame runs between the new type and the checks: the view must have its model ready as
    // soon as the setter returns.
    view->Data->SetPowType(PowerUpType::DoubleJump);
    ASSERT_NE(view->PowerupMesh(), nullptr);
    EXPECT_EQ(view->_GetHeirarchyName(), "Powerup: DoubleJump");
    EXPECT_EQ(view->PowerupMesh()->transform().parent(), tile->GetCurrentTransform());
    EXPECT_STREQ(SGPowerupInstance::GetPowerupPrefabStringFromType(PowerUpType::Helmet), "Powerups/MysteryBox");
}

TEST_F(SGPowerupInstanceTest, SpawnChanceTakesOnlyFinitePercentagesAsTheyAreTyped) {
    frames(2);
    ImGuiWindow* w = ImGui::FindWindowByName("##PowerupInspector");
    ASSERT_NE(w, nullptr);
    const float x = w->Pos.x + ImGui::GetStyle().WindowPadding.x + ImGui::CalcTextSize("Spawn Chance (%):").x +
                    ImGui::GetStyle().ItemSpacing.x + 8;
    const glm::vec2 field = findWidget("##PowerupInspector", "##SpawnChance", x);
    click(field);
    // Unlike the obstacle's speed field, this one commits without Enter. From an empty field the
    // text grows to "5", then "50", then "500", which is over 100 and leaves the chance at 50; the
    // letter changes nothing either.
    const struct {
        const char* typed;  // appended to what the field holds
        float chance;
    } steps[] = {{"5", 5}, {"0", 50}, {"0", 50} /* 500: refused */, {"x", 50}};
    // The field starts at "0"; clear it first.
    tap(KeyCode::Backspace);
    for (const auto& s : steps) {
        script.text(s.typed);
        frames(2);
        EXPECT_EQ(view->Data->SpawnChance(), s.chance) << s.typed;
    }
    EXPECT_FALSE(SGPowerupInstance::ParseSpawnChance("1,5"));
    EXPECT_FALSE(SGPowerupInstance::ParseSpawnChance("inf"));
    EXPECT_FALSE(SGPowerupInstance::ParseSpawnChance("-1"));
    // The upper bound is included: 100 is accepted.
    EXPECT_EQ(SGPowerupInstance::ParseSpawnChance("100"), 100.0f);
}

TEST_F(SGPowerupInstanceTest, ControlDDuplicatesWithoutMovingAndBracketsSnapToLanes) {
    script.keyDown(KeyCode::LeftControl, 0);
    hold(KeyCode::D, 8);
    script.keyUp(KeyCode::LeftControl, 0);
    frames(1);
    EXPECT_EQ(tile->data->Powerups.size(), 2u);
    EXPECT_EQ(view->Data->Position().x, 0.0f);
    tap(KeyCode::LeftBracket);
    EXPECT_EQ(view->Data->Position().x, -1.5f);
    // The mesh hangs under the tile's transform, so its local position can be compared directly
    // with the position in the data.
    EXPECT_EQ(view->PowerupMesh()->transform().localPosition(), view->Data->Position());
}

}  // namespace
