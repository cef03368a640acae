/*
 * Checks ray casts and overlap queries against colliders on game objects. Tests place shapes,
 * change a transform, layer, parent or active state, and query again at once, since queries are
 * expected to see the current state without an update call. The scenes can be worked out by hand:
 * the ground's top is at y = 0 and downward rays start at y = 5 or 10. Physics is reached through
 * static functions, so SetUp resets it before each test. The last tests build colliders from JSON
 * templates.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/RenderTemplates.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class PhysicsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Physics::reset();
        Physics::registerTemplateTypes();
        // The ramp template holds a MeshRenderer, so the render types are needed here as well.
        RenderTemplates::registerTypes();
    }
    // The box is centred on its object, so at is the centre in the parent's space: y = -0.5 with
    // height 1 puts the top at 0. Tests reach the object through the returned collider.
    static BoxCollider* box(const char* name, const glm::vec3& at, const glm::vec3& size, int layer = 0,
                            Transform* parent = nullptr) {
        GameObject* o = GameObject::create(name, parent);
        o->transform().setLocalPosition(at);
        o->setLayer(layer);
        auto* c = o->addComponent<BoxCollider>();
        c->setSize(size);
        return c;
    }
    // Gives the object of the first hit straight below, or nullptr when nothing in the mask lies
    // within 100 units.
    static GameObject* hitDown(const glm::vec3& from, uint32_t mask = Physics::kAllLayers) {
        RaycastHit hit;
        return Physics::raycast(from, {0, -1, 0}, hit, 100.0f, mask) ? hit.gameObject : nullptr;
    }
};

}  // namespace

TEST_F(PhysicsTest, CollidersFollowTheirTransformsThroughParents) {
    GameObject* cell = GameObject::create("Cell");
    BoxCollider* bus = box("Bus", {0, 1, 0}, {2, 2, 8}, 0, &cell->transform());
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, bus);
    EXPECT_EQ(hit.transform, &bus->transform());
    // The bus spans y 0 to 2, so a ray from 10 travels 8.
    EXPECT_NEAR(hit.distance, 8.0f, 1e-4f);

    // Moving the parent moves the collider, with no call to the physics in between.
    cell->transform().setPosition({0, 0, 40});
    EXPECT_EQ(hitDown({0, 10, 0}), nullptr);
    ASSERT_TRUE(Physics::raycast({0, 10, 40}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, bus);

    // Scale and rotation of the parent apply too: the bus now lies across the street, twice as wide.
    cell->transform().setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    // The scale acts on the cell's own z before the rotation turns it. The length of 8 becomes 16
    // and lies along world x from -8 to 8, so x = 7.5 hits and 8.5 misses; the width of 2 lies
    // along z from 39 to 41.
    cell->transform().setLocalScale({1, 1, 2});
    EXPECT_EQ(hitDown({7.5f, 10, 40}), &bus->gameObject());
    EXPECT_EQ(hitDown({8.5f, 10, 40}), nullptr);
    Aabb b = bus->bounds();
    EXPECT_NEAR(b.min().x, -8.0f, 1e-4f);
    EXPECT_NEAR(b.max().x, 8.0f, 1e-4f);
    EXPECT_NEAR(b.max().z, 41.0f, 1e-4f);
}

TEST_F(PhysicsTest, InactiveObjectsAndDisabledCollidersAreNeverHit) {
    BoxCollider* ground = box("Ground", {0, -0.5f, 0}, {10, 1, 100}, 14);
    BoxCollider* crate = box("Crate", {0, 0.5f, 0}, {1, 1, 1});
    EXPECT_EQ(hitDown({0, 5, 0}), &crate->gameObject());

    crate->setEnabled(false);
    EXPECT_EQ(hitDown({0, 5, 0}), &ground->gameObject());
    // While disabled, a collider reports a default Aabb and not its last bounds.
    EXPECT_EQ(crate->bounds(), Aabb());
    crate->setEnabled(true);
    EXPECT_EQ(hitDown({0, 5, 0}), &crate->gameObject());

    // Moved while its object was off: found where it is now once back on.
    crate->gameObject().setActive(false);
    EXPECT_EQ(hitDown({0, 5, 0}), &ground->gameObject());
    crate->transform().setPosition({3, 0.5f, 0});
    crate->gameObject().setActive(true);
    // The ground is 10 wide, so it lies under x = 3 too and is what this ray meets whenever the
    // crate is gone.
    EXPECT_EQ(hitDown({3, 5, 0}), &crate->gameObject());
    EXPECT_EQ(hitDown({0, 5, 0}), &ground->gameObject());

    // A parent switched off takes its children's colliders with it.
    GameObject* parent = GameObject::create("Parent");
    crate->transform().setParent(&parent->transform());
    parent->setActive(false);
    EXPECT_EQ(hitDown({3, 5, 0}), &ground->gameObject());

    // Destroyed: gone after the frame, and nothing dangles.
    parent->setActive(true);
    GameObject::destroy(parent);
    frames(1);
    EXPECT_EQ(hitDown({3, 5, 0}), &ground->gameObject());
    // The ground's collider alone is left: destroying the parent also removed that of the crate
    // under it.
    EXPECT_EQ(Physics::colliderCount(), 1u);
}

namespace {
// Destroys its target in its update, then casts at it in the same frame.
struct Demolisher : ComponentT<Demolisher> {
    GameObject* target = nullptr;
    // Starts as a value no object has, so the test fails if update never runs; nullptr would look
    // like a ray that hit nothing. It is compared, never dereferenced.
    GameObject* seen = reinterpret_cast<GameObject*>(1);
    void update() override {
        GameObject::destroy(target);
        RaycastHit hit;
        seen = Physics::raycast({0, 5, 0}, {0, -1, 0}, hit) ? hit.gameObject : nullptr;
    }
};
}  // namespace

TEST_F(PhysicsTest, AnObjectDestroyedDuringAFrameIsGoneForTheRestOfIt) {
    BoxCollider* ground = box("Ground", {0, -0.5f, 0}, {10, 1, 100});
    BoxCollider* crate = box("Crate", {0, 0.5f, 0}, {1, 1, 1});
    auto* d = GameObject::create("Demolisher")->addComponent<Demolisher>();
    // Must be set before the first frame, when update uses it. With the crate destroyed, the ray
    // has to pass on to the ground.
    d->target = &crate->gameObject();
    frames(1);
    EXPECT_EQ(d->seen, &ground->gameObject());
}

TEST_F(PhysicsTest, LayerAndTagComeFromTheObject) {
    BoxCollider* ground = box("Ground", {0, -0.5f, 0}, {10, 1, 100}, 14);
    BoxCollider* fence = box("Fence", {0, 0.5f, 0}, {2, 1, 0.2f}, 13);
    fence->gameObject().setTag("Wall");
    // All bits but 13, the fence's layer, so the ray goes through the fence to the ground.
    const uint32_t notBreakable = Physics::kAllLayers & ~(1u << 13);
    EXPECT_EQ(hitDown({0, 5, 0}, notBreakable), &ground->gameObject());
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 5, 0}, {0, -1, 0}, hit));
    EXPECT_TRUE(hit.gameObject->compareTag("Wall"));

    fence->gameObject().setLayer(15);  // seen by the very next query
    EXPECT_EQ(hitDown({0, 5, 0}, notBreakable), &fence->gameObject());
}

TEST_F(PhysicsTest, TriggersAreHitUnlessQueriesSkipThem) {
    BoxCollider* ground = box("Ground", {0, -0.5f, 0}, {10, 1, 100});
    BoxCollider* zone = box("Zone", {0, 1, 0}, {2, 2, 2});
    zone->setTrigger(true);
    EXPECT_EQ(hitDown({0, 5, 0}), &zone->gameObject());
    Physics::setQueriesHitTriggers(false);
    EXPECT_EQ(hitDown({0, 5, 0}), &ground->gameObject());
    std::vector<Collider*> found;
    // The sphere sits in the middle of the zone and 0.9 clear of the ground's top, so the zone is
    // the one thing it could find.
    EXPECT_EQ(Physics::overlapSphere({0, 1, 0}, 0.1f, found), 0u);
    Physics::setQueriesHitTriggers(true);
    ASSERT_EQ(Physics::overlapSphere({0, 1, 0}, 0.1f, found), 1u);
    EXPECT_EQ(found[0], zone);
}

TEST_F(PhysicsTest, RaycastAllAndOverlapReportColliders) {
    box("Ground", {0, -0.5f, 0}, {10, 1, 100}, 14);
    GameObject* ball = GameObject::create("Ball");
    ball->transform().setPosition({0, 1, 10});
    auto* sphere = ball->addComponent<SphereCollider>();
    sphere->setRadius(1);
    GameObject* pole = GameObject::create("Pole");
    pole->transform().setPosition({0, 2, 20});
    auto* capsule = pole->addComponent<CapsuleCollider>();
    capsule->setRadius(0.25f);
    capsule->setHeight(4);

    std::vector<RaycastHit> hits;
    // The ray runs at y = 1, parallel to the ground and above it. It meets the ball at 10 - 1 = 9
    // and the pole at 20 - 0.25 = 19.75, on the straight side of a capsule that spans y 0 to 4.
    ASSERT_EQ(Physics::raycastAll({0, 1, 0}, {0, 0, 1}, hits, 30), 2u);
    EXPECT_EQ(hits[0].collider, sphere);
    EXPECT_NEAR(hits[0].distance, 9.0f, 1e-4f);
    EXPECT_EQ(hits[1].collider, capsule);
    EXPECT_NEAR(hits[1].distance, 19.75f, 1e-4f);

    std::vector<Collider*> found;
    const uint32_t notGround = Physics::kAllLayers & ~(1u << 14);
    // From z = 15 the ball's surface is 4 away, the pole's 4.75 and the ground's 1, all within
    // 4.8.
    EXPECT_EQ(Physics::overlapSphere({0, 1, 15}, 4.8f, found), 3u);
    EXPECT_EQ(Physics::overlapSphere({0, 1, 15}, 4.8f, found, notGround), 2u);
    // The ball's surface is now 4.9 away, just out of reach.
    sphere->setRadius(0.1f);  // shape edits reach the world at once
    EXPECT_EQ(Physics::overlapSphere({0, 1, 15}, 4.8f, found, notGround), 1u);
    EXPECT_EQ(found[0], capsule);
}

TEST_F(PhysicsTest, TemplatesBuildCollidersAndCopiesGetTheirOwn) {
    const auto json = nlohmann::json::parse(R"({
        "name": "RampTile", "layer": 17, "tag": "Ramp",
        "components": [ { "type": "MeshRenderer", "mesh": {"primitive": "wedge", "size": [2, 1, 4]} },
                        { "type": "MeshCollider" } ],
        "children": [ { "name": "Trigger", "position": [0, 2, 0],
                        "components": [ { "type": "BoxCollider", "size": [2, 1, 1], "isTrigger": true } ] } ]
    })");
    auto proto = TemplateRegistry::build(json, "Env/RampTile");
    ASSERT_TRUE(proto.ok()) << proto.error();
    EXPECT_EQ(hitDown({0, 5, 0}), nullptr);  // a prototype is never hit

    GameObject* a = GameObject::instantiate(**proto);
    GameObject* b = GameObject::instantiate(**proto);
    b->transform().setPosition({0, 0, 40});
    RaycastHit hit;
    // The mask holds layer 17 alone, which keeps out the trigger box above the ramp, as that child
    // was given no layer.
    ASSERT_TRUE(Physics::raycast({0, 5, 0}, {0, -1, 0}, hit, 100, 1u << 17));
    EXPECT_EQ(hit.gameObject, a);
    EXPECT_NEAR(hit.distance, 5.0f, 1e-4f);  // the slope is at half height over the middle
    // The wedge rises 1 over a length of 4 towards +z, so its normal points 4 up for 1 back.
    EXPECT_NEAR(glm::length(hit.normal - glm::normalize(glm::vec3(0, 4, -1))), 0.0f, 1e-4f);
    EXPECT_TRUE(hit.gameObject->compareTag("Ramp"));
    // Without the mask the trigger is met first, since its top at 2.5 is above the ramp.
    ASSERT_TRUE(Physics::raycast({0, 5, 40}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject->name(), "Trigger");
    EXPECT_EQ(hit.transform->parent(), &b->transform());
    EXPECT_TRUE(hit.collider->isTrigger());
    // Two copies with a mesh and a box collider each; the prototype's own pair isn't counted.
    EXPECT_EQ(Physics::colliderCount(), 4u);
    // The collider took the renderer's wedge, and both copies share one triangle tree.
    EXPECT_EQ(a->getComponent<MeshCollider>()->sharedMesh(), b->getComponent<MeshCollider>()->sharedMesh());
    // A wedge has two triangular ends and three rectangles of two triangles each: 2 + 6 = 8.
    EXPECT_EQ(a->getComponent<MeshCollider>()->sharedMesh()->triangleCount(), 8u);
}

TEST_F(PhysicsTest, TemplateErrorsNameTheField) {
    struct Case {
        const char* component;
        const char* error;
    };
    const Case cases[] = {
        {R"({"type": "BoxCollider", "size": [1, 2]})", "field 'size' must be [x, y, z]"},
        {R"({"type": "BoxCollider", "size": [1, -2, 1]})", "field 'size' must not be negative"},
        {R"({"type": "BoxCollider", "sise": [1, 1, 1]})", "unknown field 'sise'"},
        {R"({"type": "SphereCollider", "radius": "big"})", "field 'radius' must be a number"},
        {R"({"type": "CapsuleCollider", "direction": 3})", "field 'direction' must be 0 (x), 1 (y) or 2 (z)"},
        {R"({"type": "BoxCollider", "isTrigger": 1})", "field 'isTrigger' must be true or false"},
        {R"({"type": "MeshCollider"})", "field 'mesh' is missing and the object has no MeshRenderer"},
        {R"({"type": "MeshCollider", "mesh": "Env/NoSuchModel"})", "field 'mesh': no model 'Env/NoSuchModel'"},
    };
    for (const Case& c : cases) {
        // The case is the object's sole component, and the MeshCollider without a mesh depends on
        // that: a MeshRenderer beside it would supply one and no error would come.
        auto json = nlohmann::json::parse(std::string(R"({"name": "Bus", "components": [)") + c.component + "]}");
        auto made = TemplateRegistry::build(json, "Obstacles/Bus");
        ASSERT_FALSE(made.ok()) << c.component;
        EXPECT_NE(made.error().find("Obstacles/Bus"), std::string::npos) << made.error();
        EXPECT_NE(made.error().find(c.error), std::string::npos) << made.error();
    }
}
