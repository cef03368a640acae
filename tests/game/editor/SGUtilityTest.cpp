// The editor's helpers on the shipped models (colliders, pickers, triangles, bounds), its
// material cache, its floating windows and the toolbox's GUI-scale field.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/editor/DebugLogWindow.h"
#include "game/editor/EditorFixture.h"
#include "game/editor/PlacedTileStandIn.h"
#include "game/editor/SGSelectableObject.h"

using engine::GameObject;
using engine::KeyCode;

class SGUtilityTest : public EditorFixture {
protected:
    // Loads the model as a template and returns a new instance of it, so a test can change the
    // tile without touching the template. A failed load gives null and a recorded failure: ASSERT
    // cannot be used in a function that returns a value, so callers assert on the result
    // themselves.
    GameObject* shippedTile() {
        GameObject* prototype = engine::Resources::loadTemplate(PlacedTileStandIn::kModel);
        EXPECT_NE(prototype, nullptr);
        return prototype ? GameObject::instantiate(*prototype) : nullptr;
    }
};

TEST_F(SGUtilityTest, ModifierKeys) {
    struct Case {
        KeyCode key;
        bool commandControl;
        bool shift;
    };
    // The Alt row is a modifier that must count as neither kind; the other rows mix left and right
    // keys.
    for (const Case& k : {Case{KeyCode::RightCommand, true, false}, Case{KeyCode::LeftControl, true, false},
                          Case{KeyCode::LeftAlt, false, false}, Case{KeyCode::RightShift, false, true}}) {
        SCOPED_TRACE(int(k.key));
        script.keyDown(k.key);
        frames(1);
        EXPECT_EQ(SGUtility::CommandControlHeld(), k.commandControl);
        EXPECT_EQ(SGUtility::ShiftHeld(), k.shift);
        // The key is let go and a frame run before the next case, or a held Control would still
        // read as held while Alt is tested.
        script.keyUp(k.key);
        frames(1);
    }
}

TEST_F(SGUtilityTest, AShippedTileGetsOneMeshColliderAndOnePickerPerPartAndItsTriangleCount) {
    GameObject* tile = shippedTile();
    ASSERT_NE(tile, nullptr);
    std::vector<engine::MeshRenderer*> renderers;
    tile->getComponentsInChildren(renderers, true);
    ASSERT_FALSE(renderers.empty());
    size_t triangles = 0;
    // Three indices make one triangle. The sum is taken straight from the meshes, so it does not
    // depend on the helper checked at the end.
    for (auto* r : renderers) triangles += r->mesh()->indices().size() / 3;

    SGBaseInstance first, second;
    // Both helpers run twice on the same tile, the second time with another object. The checks
    // below then show that a repeat adds no second collider and does not hand the pickers over to
    // `second`.
    for (int pass = 0; pass < 2; ++pass) {
        SGUtility::ApplyMeshCollidersToGameObject(tile);
        SGUtility::ApplyMouseSelectorsToGameObject(tile, pass == 0 ? &first : &second);
    }
    for (auto* r : renderers) {
        std::vector<engine::MeshCollider*> meshColliders;
        r->gameObject().getComponentsInChildren(meshColliders, true);
        // The search also returns colliders of nested parts, so the owner's address is compared
        // and just those on the part itself are counted.
        size_t own = 0;
        for (auto* m : meshColliders) own += &m->gameObject() == &r->gameObject();
        EXPECT_EQ(own, 1u) << r->gameObject().name();
    }
    // Gathered by the base class, so a collider of another kind on the tile needs a picker as
    // well.
    std::vector<engine::Collider*> colliders;
    tile->getComponentsInChildren(colliders, true);
    for (auto* c : colliders) {
        auto* picker = c->gameObject().getComponent<SGSelectableObject>();
        ASSERT_NE(picker, nullptr) << c->gameObject().name();
        EXPECT_EQ(picker->SGObject(), &first) << "a second pass keeps the first picker and its object";
    }
    EXPECT_EQ(SGUtility::CalculateObjectTriangleCount(tile), int(triangles));
}

TEST_F(SGUtilityTest, TrianglesAreCountedPerMeshAndBoundsGrowFromTheOrigin) {
    GameObject* root = GameObject::create("Two meshes");
    // 12 indices make 4 triangles and 9 make 3, so the root must report 7 over its two children.
    for (int indices : {12, 9}) {
        auto mesh = std::make_shared<engine::Mesh>();
        std::vector<engine::Vertex> v(3);
        // The indices may all be zero: the count follows from the length of the list, not from the
        // shape of the triangles.
        std::vector<uint32_t> idx(size_t(indices), 0);
        mesh->set(v, idx);
        GameObject::create("Part", &root->transform())->addComponent<engine::MeshRenderer>(mesh, nullptr);
    }
    EXPECT_EQ(SGUtility::CalculateObjectTriangleCount(root), 4 + 3);

    GameObject* box = GameObject::create("Box");
    box->transform().setPosition({3, 1, 0});
    box->addComponent<engine::BoxCollider>()->setSize({2, 2, 2});
    // Both start at 9 to show that the call overwrites them. A box of size 2 at (3, 1, 0) spans
    // (2, 0, -1) to (4, 2, 1). The origin is taken in too, which pulls the low corner to (0, 0,
    // -1) and leaves the high one as it was.
    glm::vec3 lo(9), hi(9);
    SGUtility::CalculateColliderBounds(box, lo, hi);
    EXPECT_EQ(lo, glm::vec3(0, 0, -1));
    EXPECT_EQ(hi, glm::vec3(4, 2, 1));
    // Without a collider both corners become zero; the box's values from the call before must not
    // stay in them.
    SGUtility::CalculateColliderBounds(GameObject::create("Bare"), lo, hi);
    EXPECT_EQ(lo, glm::vec3(0));
    EXPECT_EQ(hi, glm::vec3(0));
    EXPECT_EQ(SGUtility::CalculateObjectTriangleCount(nullptr), 0);
}

TEST_F(SGUtilityTest, MaterialsAreSharedPerTextureAndUntexturedPartsKeepTheirColourUnlit) {
    SGMaterialManager& materials = SGMaterialManager::Instance();
    EXPECT_EQ(materials.GetBasicMaterial(nullptr), nullptr);
    auto texture = std::make_shared<engine::Texture>("Road");
    auto a = materials.GetBasicMaterial(texture);
    EXPECT_EQ(materials.GetBasicMaterial(texture), a);
    // The alpha material is cached apart from the basic one, so one texture can have several
    // materials, one for each way of drawing it.
    EXPECT_NE(materials.GetBasicAlphaMaterial(texture), a);
    EXPECT_EQ(a->shading, engine::Shading::Unlit);
    EXPECT_EQ(materials.GetSemiAlphaMaterial(texture)->blend, engine::BlendMode::Alpha);

    GameObject* tile = shippedTile();
    ASSERT_NE(tile, nullptr);
    std::vector<engine::MeshRenderer*> renderers;
    tile->getComponentsInChildren(renderers, true);
    // Copied by value before the conversion, because the renderer's material is replaced or
    // changed by the next call.
    const glm::vec4 colour = renderers[0]->material()->color;
    materials.SetAllChildRenderersBasic(tile);
    // Counted after the first pass, so the materials that pass had to make are included and a
    // second pass must add none.
    const size_t cached = materials.CachedMaterialCount();
    materials.SetAllChildRenderersBasic(tile);
    EXPECT_EQ(materials.CachedMaterialCount(), cached) << "the same model again makes no new materials";
    ASSERT_NE(renderers[0]->material(), nullptr);
    EXPECT_EQ(renderers[0]->material()->shading, engine::Shading::Unlit);
    EXPECT_EQ(renderers[0]->material()->color, colour);
}

TEST_F(SGUtilityTest, OneWindowPerClassKeptOnScreenAndClosedAtTheNextFrame) {
    auto* logs = Segwright::BaseWindow::GetWindow<Segwright::DebugLogWindow>();
    EXPECT_EQ(Segwright::BaseWindow::GetWindow<Segwright::DebugLogWindow>(), logs);
    struct Case {
        glm::vec2 at;
        glm::vec2 opensAt;
    };
    // The screen is 1280 wide. An x of 1275 is moved back to 880 so that the right edge fits, -500
    // is moved to 0, and 300 fits and stays. The y given makes no difference: it comes out as 400
    // in the three cases.
    for (const Case& k : {Case{{1280 - 5, 100}, {1280 - 400, 400}}, Case{{300, -30}, {300, 400}}, Case{{-500, 0}, {0, 400}}}) {
        logs->windowRect.min = k.at;
        logs->Open();  // the log window always opens at the bottom edge
        EXPECT_EQ(logs->windowRect.min, k.opensAt) << k.at.x << ", " << k.at.y;
    }
    frames(1);
    // Close is just a request. The window still counts as open until the next frame has run, so
    // code that reads isOpen straight after Close sees true.
    logs->Close();
    EXPECT_TRUE(logs->isOpen);
    frames(1);
    EXPECT_FALSE(logs->isOpen);
    // Empties the window list. `logs` is not used after this; the next GetWindow has to make a
    // window again.
    Segwright::BaseWindow::DestroyAllWindows();
    EXPECT_EQ(Segwright::BaseWindow::WindowCount(), 0u);
    EXPECT_NE(Segwright::BaseWindow::GetWindow<Segwright::DebugLogWindow>(), nullptr);
}

TEST_F(SGUtilityTest, TheGuiScaleFieldAppliesOnlyAPlainPositiveNumber) {
    struct Case {
        const char* typed;
        bool applies;
        float scale;
    };
    // A refused text must leave the scale at 1, which is why those rows expect 1. The row with 0.5
    // has to stay last, because the layout checks after the loop use the scale it leaves behind.
    for (const Case& k : {Case{"abc", false, 1}, Case{"0", false, 1}, Case{"-2", false, 1}, Case{"1,5", false, 1},
                          Case{"0.5", true, 0.5f}}) {
        SCOPED_TRACE(k.typed);
        // Set back before each case, so that a scale applied by one row cannot pass for the result
        // of the next.
        SGMain::guiScaleFloat = 1;
        editor->delayedGuiSizeString = k.typed;
        frames(1);
        ImGuiWindow* toolbox = ImGui::FindWindowByName("##Toolbox");
        ASSERT_NE(toolbox, nullptr);
        // "Apply" is laid out only under a number it can use.
        const bool shown = [&] {
            // Moves the mouse down the panel at x = 37 in steps of 4 pixels and runs a frame at
            // each, since ImGui works out the hovered widget while it lays out a frame. A button
            // taller than the step cannot be missed. Reaching the bottom without a hit means the
            // button was not laid out.
            for (float y = toolbox->Pos.y; y < toolbox->Pos.y + toolbox->Size.y; y += 4) {
                mouseEvent(engine::InputEvent::Type::MouseMove, {37, y}, engine::MouseButton::Left, 0);
                frames(1);
                if (GImGui->HoveredId == toolbox->GetID("Apply")) return true;
            }
            return false;
        }();
        EXPECT_EQ(shown, k.applies);
        // Clicked just where it was found; for a refused text there is no button to look up.
        if (shown) click(findWidget("##Toolbox", "Apply", 37));
        EXPECT_FLOAT_EQ(SGMain::guiScaleFloat, k.scale);
    }
    // At half scale every panel is half its size and the hierarchy still ends at the right edge.
    EXPECT_FLOAT_EQ(SGMain::guiScaleVector.x, 0.5f);
    // The scale changed with the last click, so one more frame is run to lay the panels out at the
    // new size. The hierarchy is then 120 wide, half of 240, and must start at 1160 to end at
    // 1280.
    frames(1);
    ImGuiWindow* hierarchy = ImGui::FindWindowByName("##Hierarchy");
    ASSERT_NE(hierarchy, nullptr);
    EXPECT_FLOAT_EQ(hierarchy->Size.x, 120);
    EXPECT_FLOAT_EQ(hierarchy->Pos.x + hierarchy->Size.x, 1280);
}
