// A shipped rider drawn in the canvas through UIMeshRenderer: what Configure builds from the
// model's parts, that the bake follows the pose but not the model's place in the world, the
// far-to-near order of the faces, the scale and the tint; and a setup without its model.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiTest.h"
#include "game/rider/RiderTemplateTypes.h"
#include "game/track/MainScene.h"
#include "game/ui/UIMeshGraphic.h"
#include "game/ui/UIMeshRenderer.h"

using namespace engine;

namespace {

// The tests share a rider held in one fixed running pose and a slot of 300 by 400 canvas units,
// both made anew in SetUp, so a pose, scale or disabled part from one test never reaches the next.
class UiMesh : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        MainScene::RegisterTemplateTypes();
        RiderTemplateTypes::Register();
        rider = GameObject::instantiate(*Resources::loadTemplate("Riders/Kit"));
        pose("Running_Run", 0.2f);
        slot = rect("Slot", {0, 0}, {300, 400});
    }
    // Stopping the clip first keeps playback from moving the pose on while frames run, so only
    // another call here changes it. A failed ASSERT returns from this helper alone; a test body
    // that called it carries on.
    void pose(const char* clip, float time) {
        auto* anim = rider->getComponent<Animation>();
        anim->stop();
        ASSERT_TRUE(anim->sample(clip, time));
    }
    // Read from the rider at each call, so a part switched off beforehand is missing from the
    // result. The order matters as well, since the list is compared element by element with the
    // renderer's own.
    std::vector<MeshRenderer*> activeParts() const {
        std::vector<MeshRenderer*> parts;
        rider->getComponentsInChildren<MeshRenderer>(parts);
        return parts;
    }
    // Three indices make one triangle; the sum runs over all baked meshes, so the total does not
    // depend on how the parts were grouped.
    static size_t triangles(const UIMeshRenderer& r) {
        size_t n = 0;
        for (const auto& m : r.bakedMeshes) n += m->indices().size() / 3;
        return n;
    }

    GameObject* rider = nullptr;
    ui::RectTransform* slot = nullptr;
};

TEST_F(UiMesh, ConfigureBuildsOneSortedMeshOfTheRidersPartsUnderTheRenderer) {
    // One part is switched off before Show, so that the comparison with the active parts would
    // fail if inactive ones were taken in too.
    rider->transform().find("Rig")->gameObject().getComponentInChildren<MeshRenderer>()->gameObject().setActive(false);
    UIMeshRenderer* view = UIMeshRenderer::Show(*slot, *rider);
    ASSERT_NE(view, nullptr);

    // Collected after Show, which has disabled these renderers: the lookup goes by active objects,
    // so disabled components are still listed.
    std::vector<MeshRenderer*> parts = activeParts();
    EXPECT_EQ(view->skinnedRenderers, parts) << "active parts, in the engine's order";
    // The rider's parts are untextured: one mesh, so all its faces sort together.
    ASSERT_EQ(view->uiMeshObjects.size(), 1u);
    GameObject* ui = view->uiMeshObjects[0];
    EXPECT_EQ(ui->name(), "UI_Mesh_" + parts[0]->gameObject().name());
    EXPECT_EQ(ui->transform().parent(), &view->transform());
    auto* graphic = ui->getComponent<UIMeshGraphic>();
    ASSERT_NE(graphic, nullptr);
    EXPECT_EQ(graphic->material(), view->uiMaterial);
    EXPECT_EQ(graphic->mainTexture(), nullptr) << "the plain white texture";
    EXPECT_FALSE(graphic->maskable());

    // Counted from the source meshes rather than from the bake, so a part left out or baked twice
    // changes one side only.
    size_t expected = 0;
    for (MeshRenderer* p : parts) {
        expected += p->mesh()->indices().size() / 3;
        EXPECT_FALSE(p->enabled()) << "the world's cameras no longer draw the rider";
    }
    EXPECT_EQ(triangles(*view), expected);

    // Feet on the slot's bottom edge, head near its top: 90 % of its height.
    const ui::UiVertexBuffer& geo = graphic->geometry();
    // The starting values lie far outside the canvas, so the first vertex replaces both. Heights
    // are taken after the UI object's matrix, in the same space as the slot's worldRect.
    float lo = 1e9f, hi = -1e9f;
    for (const auto& v : geo.vertices()) {
        float y = (ui->transform().localToWorldMatrix() * glm::vec4(v.position, 1)).y;
        lo = std::min(lo, y);
        hi = std::max(hi, y);
    }
    const float bottom = slot->worldRect().min.y;
    EXPECT_NEAR(lo, bottom, 0.5f);
    EXPECT_NEAR(hi - lo, 0.9f * 400, 0.5f);
}

TEST_F(UiMesh, TheBakeFollowsThePoseButNotThePlaceOrTurnInTheWorld) {
    UIMeshRenderer* view = UIMeshRenderer::Show(*slot, *rider);
    frames(1);
    // A copy, because later bakes are read through the same bakedMeshes entry and need the first
    // one to be compared with.
    std::vector<Vertex> first = view->bakedMeshes[0]->vertices();

    // Both a shift and a turn, since a bake that removed only the position would still differ
    // after the 70 degree turn.
    rider->transform().setPosition({40, 3, 900});
    rider->transform().setEulerAngles({0, 70, 0});
    frames(1);
    const auto& moved = view->bakedMeshes[0]->vertices();
    ASSERT_EQ(moved.size(), first.size());
    float drift = 0;
    for (size_t i = 0; i < first.size(); ++i) drift = std::max(drift, glm::distance(first[i].position, moved[i].position));
    // Only rounding: at 900 units a float's step is 6e-5, and each joint of the rig rounds once.
    EXPECT_LT(drift, 5e-4f);

    pose("Running_Jump", 0.3f);
    frames(1);
    float posed = 0;
    for (size_t i = 0; i < first.size(); ++i)
        posed = std::max(posed, glm::distance(first[i].position, view->bakedMeshes[0]->vertices()[i].position));
    // The bound is a hundred times the drift allowed above (0.05 against 5e-4), so rounding cannot
    // pass for a change of pose.
    EXPECT_GT(posed, 0.05f);
}

TEST_F(UiMesh, FacesAreDrawnFarToNearForThePlayerWhateverTheTurn) {
    UIMeshRenderer* view = UIMeshRenderer::Show(*slot, *rider);
    for (float yaw : {180.0f, 150.0f, 0.0f}) {
        SCOPED_TRACE(yaw);
        // The view is turned, not the rider, so the faces have to be sorted again for the new
        // direction although the pose is unchanged.
        view->transform().setLocalEulerAngles({0, yaw, 0});
        frames(1);
        const Mesh& m = *view->bakedMeshes[0];
        const glm::mat4& toCanvas = view->uiMeshObjects[0]->transform().localToWorldMatrix();
        float previous = 1e9f;
        int outOfOrder = 0;
        // Written as k + 2 < size because size - 2 would wrap round to a huge unsigned number on
        // an empty mesh.
        for (size_t k = 0; k + 2 < m.indices().size(); k += 3) {
            glm::vec3 c = (m.vertices()[m.indices()[k]].position + m.vertices()[m.indices()[k + 1]].position +
                           m.vertices()[m.indices()[k + 2]].position) / 3.0f;
            // The bake is in the model's units and the scale goes in only with the graphic's
            // geometry, so it is applied by hand here before the matrix.
            float z = (toCanvas * glm::vec4(c * view->scale, 1)).z;  // the player looks along +z
            // Each face is compared with the one before it; the small margin lets faces of equal
            // depth differ by rounding.
            if (z > previous + 1e-3f) ++outOfOrder;
            previous = z;
        }
        EXPECT_EQ(outOfOrder, 0);
    }
}

TEST_F(UiMesh, SortKeepsEachTrianglesCornersAndOrdersByMeanDepth) {
    Mesh mesh;
    std::vector<Vertex> v(9);
    // The third triangle tells the mean from the furthest corner: its mean is (2 + 2 + 8) / 3 = 4,
    // which puts it before the first one at 5, while its corner at 8 would put it after. Along -z
    // the depths become -5, 1 and -4, hence the order first, third, second.
    const float z[9] = {5, 5, 5, -1, -1, -1, 2, 2, 8};  // depths 5, -1, 4
    for (int i = 0; i < 9; ++i) v[size_t(i)].position = {float(i), 0, z[i]};
    mesh.set(v, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(UIMeshRenderer::SortTrianglesByDepth(mesh), (std::vector<uint32_t>{3, 4, 5, 6, 7, 8, 0, 1, 2}));
    EXPECT_EQ(UIMeshRenderer::SortTrianglesByDepth(mesh, {0, 0, -1}), (std::vector<uint32_t>{0, 1, 2, 6, 7, 8, 3, 4, 5}));
}

TEST_F(UiMesh, ScaleAndColourReachTheCanvasGeometry) {
    UIMeshRenderer* view = UIMeshRenderer::Show(*slot, *rider);
    frames(1);
    auto* graphic = view->uiMeshObjects[0]->getComponent<UIMeshGraphic>();
    // Copied before the change, as the geometry is rebuilt in the next frame.
    std::vector<ui::UiVertex> before = graphic->geometry().vertices();
    view->scale *= 2;
    graphic->setColor({0.5f, 0.5f, 0.5f, 1});
    frames(1);
    const auto& after = graphic->geometry().vertices();
    ASSERT_EQ(after.size(), before.size());
    // A sample of every 97th vertex. Doubling the scale must double each position about the
    // graphic's own origin, and the tint multiplies the colour already there, so half grey halves
    // the red.
    for (size_t i = 0; i < after.size(); i += 97) {
        EXPECT_NEAR(glm::distance(after[i].position, before[i].position * 2.0f), 0, 1e-2f);
        EXPECT_NEAR(after[i].color.r, before[i].color.r * 0.5f, 1e-4f);
    }
}

TEST_F(UiMesh, WithoutAModelOrMaterialItSaysSoAndBuildsNothing) {
    CaptureSink log;
    Log::addSink(&log);
    struct Case {
        const char* name;
        bool model, material;
    };
    // Each case leaves out just one of the two, so either lack alone has to stop the build.
    for (const Case& c : {Case{"no model", false, true}, Case{"no material", true, false}}) {
        SCOPED_TRACE(c.name);
        log.clear();
        GameObject* holder = &rect("View", {0, 0}, {10, 10})->gameObject();
        // Added by hand instead of through Show, so that model and material can be left unset.
        // Whatever is set must be in place before the first frame, when start configures.
        auto* view = holder->addComponent<UIMeshRenderer>();
        if (c.model) view->setSourceObject(rider);
        if (c.material) view->uiMaterial = UIMeshRenderer::DefaultMaterial();
        frames(2);  // start configures, late updates bake
        EXPECT_TRUE(log.contains(UIMeshRenderer::kMissingSetup));
        EXPECT_TRUE(view->uiMeshObjects.empty());
        EXPECT_EQ(holder->transform().childCount(), 0u);
    }
    Log::removeSink(&log);
}

}  // namespace
