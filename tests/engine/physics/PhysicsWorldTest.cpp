#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

glm::mat4 at(const glm::vec3& p) { return glm::translate(glm::mat4(1.0f), p); }

// A wedge rising along +z: y = 0 at z = 0 to y = height at z = length, x in [-1, 1].
// Triangles are turned to face away from the solid, as an exported model would be.
std::shared_ptr<const TriangleMesh> ramp(float length = 4.0f, float height = 1.0f) {
    std::vector<glm::vec3> v = {{-1, 0, 0}, {1, 0, 0}, {1, height, length}, {-1, height, length},
                                {-1, 0, length}, {1, 0, length}};
    std::vector<uint32_t> tris = {0, 1, 2, 0, 2, 3,   // slope
                                  0, 1, 5, 0, 5, 4,   // bottom
                                  4, 5, 2, 4, 2, 3,   // back wall
                                  0, 3, 4, 1, 2, 5};  // sides
    glm::vec3 inner = (v[0] + v[1] + v[2] + v[3] + v[4] + v[5]) / 6.0f;
    for (size_t i = 0; i < tris.size(); i += 3) {
        glm::vec3 a = v[tris[i]], b = v[tris[i + 1]], c = v[tris[i + 2]];
        if (glm::dot(glm::cross(b - a, c - a), a - inner) < 0) std::swap(tris[i + 1], tris[i + 2]);
    }
    auto mesh = TriangleMesh::create("ramp", v, tris);
    EXPECT_TRUE(mesh.ok()) << mesh.error();
    return *mesh;
}

struct Street : ::testing::Test {
    PhysicsWorld world;
    int tags[8] = {0, 1, 2, 3, 4, 5, 6, 7};  // owners the hits point back to
    PhysicsWorld::Body ground, wall, ball, pole, slope;

    void SetUp() override {
        // Ground slab on layer 14, top at y = 0.
        ground = world.add(CollisionShape::box({0, -0.5f, 0}, {10, 1, 100}), glm::mat4(1.0f), 14, &tags[0]);
        // Wall across the street at z = 20 on layer 13, 1 thick, 3 tall.
        wall = world.add(CollisionShape::box({0, 0, 0}, {10, 3, 1}), at({0, 1.5f, 20}), 13, &tags[1]);
        ball = world.add(CollisionShape::sphere({0, 0, 0}, 1.0f), at({0, 1, 10}), 16, &tags[2]);
        pole = world.add(CollisionShape::capsule({0, 0, 0}, 0.25f, 4.0f, 1), at({3, 2, 10}), 18, &tags[3]);
        slope = world.add(CollisionShape::mesh(ramp()), at({-3, 0, 30}), 17, &tags[4]);
    }
};

}  // namespace

TEST_F(Street, RayCastTable) {
    struct Case {
        const char* name;
        glm::vec3 origin, dir;
        float maxDistance;
        uint32_t mask;
        int owner;  // -1: no hit
        float distance;
        glm::vec3 normal;
    };
    const uint32_t all = PhysicsWorld::kAllLayers;
    const Case cases[] = {
        {"down onto the ground", {0, 5, 0}, {0, -1, 0}, 100, all, 0, 5, {0, 1, 0}},
        {"unnormalised direction", {0, 5, 0}, {0, -7, 0}, 100, all, 0, 5, {0, 1, 0}},
        {"forward into the wall", {0, 2.5f, 15}, {0, 0, 1}, 100, all, 1, 4.5f, {0, 0, -1}},
        {"forward into the ball first", {0, 1, 0}, {0, 0, 1}, 100, all, 2, 9, {0, 0, -1}},
        {"mask skips the ball", {0, 1, 0}, {0, 0, 1}, 100, all & ~(1u << 16), 1, 19.5f, {0, 0, -1}},
        {"mask of the ball only", {0, 5, 10}, {0, -1, 0}, 100, 1u << 16, 2, 3, {0, 1, 0}},
        {"empty mask", {0, 5, 0}, {0, -1, 0}, 100, 0u, -1, 0, {}},
        {"short of the ground", {0, 5, 0}, {0, -1, 0}, 4.99f, all, -1, 0, {}},
        {"exactly reaching the ground", {0, 5, 0}, {0, -1, 0}, 5.0f, all, 0, 5, {0, 1, 0}},
        {"unbounded", {0, 500, 0}, {0, -1, 0}, kInf, all, 0, 500, {0, 1, 0}},
        {"side of the pole", {0, 2, 10}, {1, 0, 0}, 100, 1u << 18, 3, 2.75f, {-1, 0, 0}},
        {"top cap of the pole", {3, 10, 10}, {0, -1, 0}, 100, all, 3, 6, {0, 1, 0}},
        {"down onto the ramp", {-3, 5, 32}, {0, -1, 0}, 100, all, 4, 4.5f, glm::normalize(glm::vec3(0, 4, -1))},
        {"up into the ramp's bottom", {-3, -0.5f, 32}, {0, 1, 0}, 100, 1u << 17, 4, 0.5f, {0, -1, 0}},
        {"away from everything", {0, 5, 0}, {0, 1, 0}, 100, all, -1, 0, {}},
        {"zero direction", {0, 5, 0}, {0, 0, 0}, 100, all, -1, 0, {}},
        {"zero distance", {0, 5, 0}, {0, -1, 0}, 0, all, -1, 0, {}},
        {"negative distance", {0, 5, 0}, {0, -1, 0}, -1, all, -1, 0, {}},
        {"NaN distance", {0, 5, 0}, {0, -1, 0}, std::nanf(""), all, -1, 0, {}},
        {"NaN origin", {std::nanf(""), 5, 0}, {0, -1, 0}, 100, all, -1, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld::Hit hit;
        bool found = world.raycast(c.origin, c.dir, hit, c.maxDistance, c.mask);
        ASSERT_EQ(found, c.owner >= 0);
        if (!found) continue;
        EXPECT_EQ(hit.owner, &tags[c.owner]);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        EXPECT_NEAR(glm::length(hit.point - (c.origin + glm::normalize(c.dir) * c.distance)), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::length(hit.normal - c.normal), 0.0f, 1e-4f);
    }
}

TEST_F(Street, RayStartingInsideAColliderPassesThroughIt) {
    struct Case {
        const char* name;
        glm::vec3 origin, dir;
        int owner;
        float distance;
    };
    const Case cases[] = {
        // From inside the ground slab, a ray down leaves through its bottom: nothing else below.
        {"inside the box, down", {0, -0.5f, 0}, {0, -1, 0}, -1, 0},
        // Inside the wall, a ray forward hits nothing of the wall.
        {"inside the box, forward", {0, 1.5f, 20}, {0, 0, 1}, -1, 0},
        // Inside the ball, a ray down still finds the ground under it.
        {"inside the sphere", {0, 1, 10}, {0, -1, 0}, 0, 1},
        {"inside the capsule", {3, 3, 10}, {0, -1, 0}, 0, 3},
        // Inside the closed ramp, its faces are seen from behind: the ray reaches the ground.
        {"inside the mesh", {-3, 0.3f, 32}, {0, -1, 0}, 0, 0.3f},
        {"inside the mesh, up and out", {-3, 0.3f, 32}, {0, 1, 0}, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld::Hit hit;
        bool found = world.raycast(c.origin, c.dir, hit, 100.0f);
        ASSERT_EQ(found, c.owner >= 0);
        if (found) {
            EXPECT_EQ(hit.owner, &tags[c.owner]);
            EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        }
    }
}

TEST_F(Street, DisabledAndTriggerBodies) {
    PhysicsWorld::Hit hit;
    world.setEnabled(ball, false);
    ASSERT_TRUE(world.raycast({0, 1, 0}, {0, 0, 1}, hit, 100));
    EXPECT_EQ(hit.owner, &tags[1]);  // straight through to the wall

    world.setEnabled(ball, true);
    world.setTrigger(ball, true);
    ASSERT_TRUE(world.raycast({0, 1, 0}, {0, 0, 1}, hit, 100));
    EXPECT_EQ(hit.owner, &tags[2]);
    ASSERT_TRUE(world.raycast({0, 1, 0}, {0, 0, 1}, hit, 100, PhysicsWorld::kAllLayers, PhysicsWorld::Triggers::Ignore));
    EXPECT_EQ(hit.owner, &tags[1]);
}

TEST_F(Street, RayCastAllGivesOneHitPerBodyNearestFirst) {
    std::vector<PhysicsWorld::Hit> hits;
    ASSERT_EQ(world.raycastAll({0, 1, 0}, {0, 0, 1}, hits, 100), 2u);
    EXPECT_EQ(hits[0].owner, &tags[2]);
    EXPECT_EQ(hits[1].owner, &tags[1]);
    EXPECT_NEAR(hits[1].distance, 19.5f, 1e-4f);

    EXPECT_EQ(world.raycastAll({0, 1, 0}, {0, 0, 1}, hits, 15), 1u);
    EXPECT_EQ(world.raycastAll({0, 1, 0}, {0, 0, 1}, hits, 100, 1u << 14), 0u);
    EXPECT_TRUE(hits.empty());
}

TEST_F(Street, SphereOverlapTable) {
    struct Case {
        const char* name;
        glm::vec3 centre;
        float radius;
        uint32_t mask;
        std::vector<int> owners;
    };
    const uint32_t all = PhysicsWorld::kAllLayers;
    const Case cases[] = {
        {"resting on the ground", {0, 0.5f, 0}, 0.5f, all, {0}},
        {"hovering above the ground", {0, 0.6f, 0}, 0.5f, all, {}},
        {"tiny point inside the wall", {0, 1, 20}, 0.001f, all, {1}},
        {"point inside the ball", {0, 1, 10}, 0.001f, all, {2}},
        {"touching ball, pole and ground", {2, 1, 10}, 1.0f, all, {0, 2, 3}},
        {"pole and ground masked out", {2, 1, 10}, 1.0f, all & ~(1u << 18) & ~(1u << 14), {2}},
        {"between ball and pole", {2, 1.5f, 10}, 0.5f, all, {}},
        {"near the wall's corner", {5.5f, 3.5f, 20}, 0.75f, all, {1}},
        {"off the wall's corner", {5.5f, 3.5f, 20}, 0.7f, all, {}},
        {"on the ramp's slope", {-3, 0.5f + 0.3f, 32}, 0.35f, 1u << 17, {4}},
        {"above the ramp's slope", {-3, 0.5f + 0.5f, 32}, 0.35f, 1u << 17, {}},
        {"negative radius", {0, 0, 0}, -1.0f, all, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<PhysicsWorld::Body> bodies;
        world.overlapSphere(c.centre, c.radius, bodies, c.mask);
        std::vector<int> owners;
        for (auto b : bodies) owners.push_back(static_cast<int*>(world.owner(b)) - tags);
        std::sort(owners.begin(), owners.end());
        EXPECT_EQ(owners, c.owners);
    }
}

TEST(PhysicsWorld, RotatedAndScaledBoxesAreExact) {
    PhysicsWorld world;
    // A unit cube scaled to 4 x 1 x 1 and yawed 90 degrees: it now runs along z.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, 10)) *
                  glm::mat4_cast(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0))) *
                  glm::scale(glm::mat4(1.0f), glm::vec3(4, 1, 1));
    auto body = world.add(CollisionShape::box({0, 0, 0}, {1, 1, 1}), m, 0, nullptr);
    PhysicsWorld::Hit hit;
    ASSERT_TRUE(world.raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
    EXPECT_NEAR(hit.distance, 8.0f, 1e-4f);
    EXPECT_NEAR(glm::length(hit.normal - glm::vec3(0, 0, -1)), 0.0f, 1e-4f);
    ASSERT_TRUE(world.raycast({5, 0, 11.5f}, {-1, 0, 0}, hit, 100));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);

    auto b = world.bounds(body);
    ASSERT_TRUE(b);
    EXPECT_NEAR(glm::length(b->min() - glm::vec3(-0.5f, -0.5f, 8)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(b->max() - glm::vec3(0.5f, 0.5f, 12)), 0.0f, 1e-4f);

    std::vector<PhysicsWorld::Body> bodies;
    EXPECT_EQ(world.overlapSphere({0.9f, 0, 11.9f}, 0.45f, bodies), 1u);
    EXPECT_EQ(world.overlapSphere({1.2f, 0, 11.9f}, 0.45f, bodies), 0u);
}

TEST(PhysicsWorld, MovedBodiesAreFoundWhereTheyAreNow) {
    PhysicsWorld world;
    auto box = world.add(CollisionShape::box({0, 0, 0}, {1, 1, 1}), at({0, 0, 5}), 0, nullptr);
    PhysicsWorld::Hit hit;
    ASSERT_TRUE(world.raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    world.setTransform(box, at({0, 0, 50}));
    ASSERT_TRUE(world.raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
    EXPECT_NEAR(hit.distance, 49.5f, 1e-4f);
    world.setTransform(box, at({30, 0, 50}));
    EXPECT_FALSE(world.raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
    world.setShape(box, CollisionShape::sphere({-30, 0, 0}, 2));
    ASSERT_TRUE(world.raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
    EXPECT_NEAR(hit.distance, 48.0f, 1e-4f);
}

TEST(PhysicsWorld, StaleHandlesFailLoudlyAndNeverReachARecycledBody) {
    CaptureSink sink;
    Log::addSink(&sink);
    PhysicsWorld world;
    int first = 0, second = 0;
    auto a = world.add(CollisionShape::sphere({}, 1), at({0, 0, 5}), 0, &first);
    world.remove(a);
    auto b = world.add(CollisionShape::sphere({}, 1), at({0, 0, 5}), 0, &second);
    EXPECT_EQ(a.index, b.index);  // the slot is reused...
    EXPECT_FALSE(world.contains(a));
    world.setEnabled(a, false);  // ...but the old handle cannot touch it
    EXPECT_TRUE(world.enabled(b));
    EXPECT_EQ(world.owner(a), nullptr);
    world.remove(a);
    EXPECT_EQ(world.bodyCount(), 1u);
    EXPECT_GE(sink.count(LogLevel::Error), 3u);
    EXPECT_TRUE(sink.contains("removed or never added"));
    Log::removeSink(&sink);
}

TEST(PhysicsWorld, BadInputIsReportedAndContained) {
    CaptureSink sink;
    Log::addSink(&sink);
    PhysicsWorld world;
    auto body = world.add(CollisionShape::box({}, {1, 1, 1}), at({0, 0, 5}), 40, nullptr);
    EXPECT_EQ(world.layer(body), 0);
    EXPECT_TRUE(sink.contains("layer 40 is outside 0..31"));
    world.setTransform(body, glm::mat4(std::nanf("")));
    EXPECT_TRUE(sink.contains("non-finite transform"));
    PhysicsWorld::Hit hit;
    EXPECT_TRUE(world.raycast({0, 0, 0}, {0, 0, 1}, hit, 100));  // still where it was

    // Scaled flat to nothing: no hits, no NaNs.
    world.setTransform(body, glm::scale(glm::mat4(1.0f), glm::vec3(0, 1, 1)));
    EXPECT_FALSE(world.raycast({0, 0, -5}, {0, 0, 1}, hit, 100));
    Log::removeSink(&sink);

    struct MeshCase {
        const char* name;
        std::vector<glm::vec3> v;
        std::vector<uint32_t> i;
        const char* error;
    };
    const MeshCase meshes[] = {
        {"empty", {}, {}, "has no triangles"},
        {"ragged", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1}, "not a multiple of 3"},
        {"out of range", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 3}, "index 3 at position 2 is out of range"},
        {"nan", {{0, 0, 0}, {1, std::nanf(""), 0}, {0, 1, 0}}, {0, 1, 2}, "vertex 1 is not a finite number"},
    };
    for (const MeshCase& m : meshes) {
        auto r = TriangleMesh::create("Obstacles/bad", m.v, m.i);
        ASSERT_FALSE(r.ok()) << m.name;
        EXPECT_NE(r.error().find("Obstacles/bad"), std::string::npos) << r.error();
        EXPECT_NE(r.error().find(m.error), std::string::npos) << r.error();
    }
}

TEST(PhysicsWorld, WorldBoundsCoverEnabledBodies) {
    PhysicsWorld world;
    EXPECT_EQ(world.worldBounds(), Aabb());
    world.add(CollisionShape::sphere({}, 1), at({0, 0, 5}), 0, nullptr);
    auto far = world.add(CollisionShape::box({}, {2, 2, 2}), at({10, 0, -5}), 0, nullptr);
    EXPECT_EQ(world.worldBounds(), Aabb::fromMinMax({-1, -1, -6}, {11, 1, 6}));
    world.setEnabled(far, false);
    EXPECT_EQ(world.worldBounds(), Aabb::fromMinMax({-1, -1, 4}, {1, 1, 6}));
}

// The query list is kept in z order as bodies are moved, teleported, removed and switched off
// and on, as pools do, and a sweep of it stops at the nearest hit so far; whatever it holds,
// the answer must equal a plain scan over every enabled body.
TEST(PhysicsWorld, AnswersMatchAPlainScanThroughChurn) {
    PhysicsWorld world;
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-5, 5), z(0, 400), r(0.2f, 1.5f);
    struct Ball {
        PhysicsWorld::Body body;
        glm::vec3 c;
        float r;
        bool on = true;
    };
    std::vector<Ball> balls;
    for (int i = 0; i < 300; ++i) {
        Ball b{{}, {x(rng), x(rng), z(rng)}, r(rng)};
        b.body = world.add(CollisionShape::sphere({}, b.r), at(b.c), i % 32, nullptr);
        balls.push_back(b);
    }
    auto check = [&](int rays) {
        for (int i = 0; i < rays; ++i) {
            glm::vec3 o(x(rng), x(rng), z(rng));
            glm::vec3 d = glm::normalize(glm::vec3(x(rng), x(rng), x(rng) * 4));
            uint32_t mask = rng();
            float best = 50.0f;
            const Ball* expected = nullptr;
            for (const Ball& b : balls) {
                if (!b.on || !(mask & (1u << world.layer(b.body)))) continue;
                glm::vec3 m = o - b.c;
                float bb = glm::dot(m, d), cc = glm::dot(m, m) - b.r * b.r, disc = bb * bb - cc;
                if (cc < 0 || disc < 0) continue;
                float t = -bb - std::sqrt(disc);
                if (t >= 0 && t <= best) best = t, expected = &b;
            }
            PhysicsWorld::Hit hit;
            bool found = world.raycast(o, d, hit, 50.0f, mask);
            ASSERT_EQ(found, expected != nullptr) << "ray " << i;
            if (found) {
                EXPECT_EQ(hit.body, expected->body);
                EXPECT_NEAR(hit.distance, best, 1e-3f);
            }
        }
    };
    check(500);
    // Teleport a third, remove a sixth, nudge the rest.
    for (size_t i = 0; i < balls.size(); ++i) {
        if (i % 3 == 0) balls[i].c = {x(rng), x(rng), z(rng)};
        else balls[i].c += glm::vec3(0.05f, 0, 0.1f);
        world.setTransform(balls[i].body, at(balls[i].c));
    }
    for (size_t i = balls.size(); i-- > 0;)
        if (i % 6 == 1) {
            world.remove(balls[i].body);
            balls.erase(balls.begin() + static_cast<long>(i));
        }
    check(500);
    // Switch a quarter off, move some of those while off, then bring half of them back.
    for (size_t i = 0; i < balls.size(); i += 4) {
        world.setEnabled(balls[i].body, false);
        balls[i].on = false;
        if (i % 8 == 0) {
            balls[i].c = {x(rng), x(rng), z(rng)};
            world.setTransform(balls[i].body, at(balls[i].c));
        }
    }
    check(300);
    for (size_t i = 0; i < balls.size(); i += 8) {
        world.setEnabled(balls[i].body, true);
        balls[i].on = true;
    }
    for (int i = 0; i < 20; ++i) {
        Ball b{{}, {x(rng), x(rng), z(rng)}, r(rng)};
        b.body = world.add(CollisionShape::sphere({}, b.r), at(b.c), i % 32, nullptr);
        balls.push_back(b);
    }
    check(500);
}

// Bodies hit at the same distance (doubled ground, slabs meeting face to face) go to the lowest
// body index, whatever order the bodies were added, moved, or switched off and on in, and
// through a region as through a plain cast.
TEST(PhysicsWorld, EqualHitsGoToTheLowestBodyIndex) {
    PhysicsWorld world;
    std::vector<PhysicsWorld::Body> slabs;
    for (int i = 0; i < 4; ++i) slabs.push_back(world.add(CollisionShape::box({0, -0.5f, 0}, {6, 1, 10}), at({0, 0, 0}), 14, nullptr));
    world.add(CollisionShape::box({0, -0.5f, 0}, {6, 1, 10}), at({0, 0, 10}), 14, nullptr);  // the next slab along
    PhysicsWorld::Region region;
    auto expectWinner = [&](const PhysicsWorld::Body& winner, const char* after) {
        PhysicsWorld::Hit hit;
        ASSERT_TRUE(world.raycast({0, 3, 2}, {0, -1, 0}, hit, 9)) << after;
        EXPECT_EQ(hit.body, winner) << after;
        world.gather(region, Aabb::fromMinMax({0, -6, 0}, {0, 3, 10}));
        ASSERT_TRUE(world.raycast(region, {0, 3, 2}, {0, -1, 0}, hit, 9)) << after;
        EXPECT_EQ(hit.body, winner) << after;
        // On the seam with the slab beyond: the same distance again.
        ASSERT_TRUE(world.raycast({0, 3, 5}, {0, -1, 0}, hit, 9)) << after;
        EXPECT_EQ(hit.body, winner) << after;
    };
    expectWinner(slabs[0], "added in order");
    world.setEnabled(slabs[0], false);
    world.setEnabled(slabs[1], false);
    world.setEnabled(slabs[1], true);
    world.setEnabled(slabs[0], true);
    expectWinner(slabs[0], "the first two switched off and on again");
    world.setTransform(slabs[0], at({0, 0, 40}));
    world.setTransform(slabs[0], at({0, 0, 0}));
    expectWinner(slabs[0], "the first moved away and back");
    world.remove(slabs[0]);
    expectWinner(slabs[1], "the first removed");
    // Added last, into the freed slot: the lowest index now.
    const PhysicsWorld::Body late = world.add(CollisionShape::box({0, -0.5f, 0}, {6, 1, 10}), at({0, 0, 0}), 14, nullptr);
    ASSERT_LT(late.index, slabs[1].index);
    expectWinner(late, "one added last into the first's slot");
}

// Rows of probes through a region, as the autoplay's pilot looks down a lane: every answer is
// the plain cast's to the bit, ties between touching and doubled bodies included, for rays
// inside the box, for rays that leave it, and after the world changed under the region.
TEST(PhysicsWorld, RegionCastsGiveThePlainCastsAnswerToTheBit) {
    PhysicsWorld world;
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> lane(-2, 2), along(0, 300), unit(0, 1);
    std::vector<PhysicsWorld::Body> bodies;
    for (int i = 0; i < 30; ++i) {
        // Ground slabs meeting face to face, some doubled: down rays at the seams tie.
        const glm::mat4 slab = at({0, 0, 10.0f * float(i)});
        bodies.push_back(world.add(CollisionShape::box({0, -0.5f, 0}, {6, 1, 10}), slab, 14, nullptr));
        if (i % 4 == 0) bodies.push_back(world.add(CollisionShape::box({0, -0.5f, 0}, {6, 1, 10}), slab, 14, nullptr));
    }
    for (int i = 0; i < 120; ++i) {
        const glm::mat4 where = at({lane(rng), unit(rng) * 2, along(rng)});
        const CollisionShape shape = i % 3 == 0   ? CollisionShape::sphere({}, 0.5f + unit(rng))
                                     : i % 3 == 1 ? CollisionShape::capsule({}, 0.3f, 2.0f, 1)
                                                  : CollisionShape::box({0, 0.5f, 0}, {1, 1 + unit(rng), 2});
        bodies.push_back(world.add(shape, where, int(rng() % 20), nullptr));
    }
    auto same = [](bool a, const PhysicsWorld::Hit& x, bool b, const PhysicsWorld::Hit& y) {
        return a == b && (!a || (x.body == y.body && std::memcmp(&x.point, &y.point, sizeof x.point) == 0 &&
                                 std::memcmp(&x.normal, &y.normal, sizeof x.normal) == 0 &&
                                 std::memcmp(&x.distance, &y.distance, sizeof x.distance) == 0));
    };
    PhysicsWorld::Region region;
    int rays = 0;
    auto look = [&](float x, float y, float z, float reach) {
        world.gather(region, Aabb::fromMinMax({x, y - 6, z - 0.5f}, {x, y + 3, z + reach}));
        EXPECT_LT(region.bodies.size(), bodies.size() / 2) << "the region should hold a lane, not the street";
        const uint32_t mask = rng();
        struct Ray {
            glm::vec3 from, dir;
            float length;
        };
        std::vector<Ray> probes = {{{x, y + 0.35f, z - 0.5f}, {0, 0, 1}, reach}, {{x, y + 1.35f, z - 0.5f}, {0, 0, 1}, reach},
                                   {{x, y + 1.0f, z - 0.5f}, {0, 0, 1}, reach * 3}};  // this one leaves the box
        for (float d = 3; d <= reach; d += 2.5f) probes.push_back({{x, y + 3, z + d}, {0, -1, 0}, 9});
        for (const Ray& p : probes)
            for (uint32_t m : {PhysicsWorld::kAllLayers, mask}) {
                PhysicsWorld::Hit plain, through;
                const bool a = world.raycast(p.from, p.dir, plain, p.length, m);
                const bool b = world.raycast(region, p.from, p.dir, through, p.length, m);
                EXPECT_TRUE(same(a, plain, b, through)) << "ray " << rays;
                ++rays;
            }
    };
    for (int i = 0; i < 40; ++i) look(std::round(lane(rng)) * 1.5f, 0.0f, 10.0f * float(i % 25) + (i % 2 ? 0.0f : 5.0f), 40);
    // The world moves under a region gathered before: the casts still answer for the world as it is.
    world.gather(region, Aabb::fromMinMax({0, -6, 0}, {0, 3, 60}));
    world.setTransform(bodies.back(), at({0, 0.5f, 20}));
    PhysicsWorld::Hit plain, through;
    const bool a = world.raycast({0, 1, -0.5f}, {0, 0, 1}, plain, 60);
    const bool b = world.raycast(region, {0, 1, -0.5f}, {0, 0, 1}, through, 60);
    EXPECT_TRUE(a);
    EXPECT_TRUE(same(a, plain, b, through));
}
