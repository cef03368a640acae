// 1,000 ray casts against a street of 200 colliders: the rider's ground and forward probes
// spread along the street. Goal: under a microsecond a ray. Also the autoplay pilot's look
// down the lanes, ray by ray and through one gathered region.
//   build/bench/PhysicsRaycastBench  (per_ray is the time of one ray)
#include <benchmark/benchmark.h>

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;

namespace {

constexpr int kColliders = 200;
constexpr int kRays = 1000;
constexpr float kCell = 40.0f;

std::shared_ptr<const TriangleMesh> rampMesh() {
    std::vector<glm::vec3> v = {{-0.75f, 0, -4}, {0.75f, 0, -4}, {0.75f, 1.5f, 4}, {-0.75f, 1.5f, 4}};
    return *TriangleMesh::create("bench-ramp", v, {0, 2, 1, 0, 3, 2});
}

// Per cell: a ground slab, a bus, a fence, a lamp post, a ramp; 40 cells make 200 colliders.
void buildStreet(PhysicsWorld& world) {
    auto ramp = rampMesh();
    const float lanes[3] = {-1.5f, 0.0f, 1.5f};
    for (int cell = 0; world.bodyCount() < kColliders; ++cell) {
        float z = cell * kCell;
        auto at = [&](float x, float y, float dz) { return glm::translate(glm::mat4(1.0f), {x, y, z + dz}); };
        world.add(CollisionShape::box({0, -0.5f, 0}, {6, 1, kCell}), at(0, 0, 0), 14, nullptr);
        world.add(CollisionShape::box({0, 1.2f, 0}, {1.2f, 2.4f, 8}), at(lanes[cell % 3], 0, -10), 0, nullptr);
        world.add(CollisionShape::box({0, 0.5f, 0}, {1.2f, 1, 0.2f}), at(lanes[(cell + 1) % 3], 0, 5), 0, nullptr);
        world.add(CollisionShape::capsule({0, 2, 0}, 0.15f, 4, 1), at(3.5f, 0, 0), 18, nullptr);
        world.add(CollisionShape::mesh(ramp), at(lanes[(cell + 2) % 3], 0, 14), 17, nullptr);
    }
}

void BM_StreetRaycasts(benchmark::State& state) {
    PhysicsWorld world;
    buildStreet(world);
    const float length = kColliders / 5 * kCell;
    const uint32_t walkable = PhysicsWorld::kAllLayers & ~(1u << 13);
    PhysicsWorld::Hit hit;
    int hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < kRays; ++i) {
            float z = length * (i + 0.5f) / kRays;
            float x = -1.5f + 1.5f * (i % 3);
            bool found = (i % 2 == 0)
                             ? world.raycast({x, 0.55f + (i % 5), z}, {0, -1, 0}, hit, 300.0f, walkable)
                             : world.raycast({x, 1.0f, z}, {0, 0, 1}, hit, 4.0f, walkable);
            hits += found;
        }
        benchmark::DoNotOptimize(hits);
    }
    // Seconds per ray (the report prints it with an SI prefix: 150n is 150 ns).
    state.counters["hit_share"] = static_cast<double>(hits) / (static_cast<double>(state.iterations()) * kRays);
    state.counters["per_ray"] = benchmark::Counter(static_cast<double>(state.iterations()) * kRays,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StreetRaycasts)->Unit(benchmark::kMicrosecond);

// The autoplay pilot's look down the three lanes: per lane two probes forward and a row of
// down probes every 3.5 units, cast one by one (0) or through one gathered region (1). Both
// give the same answers; per_look is the time of one look at all three lanes.
void BM_LaneLooks(benchmark::State& state) {
    const bool region = state.range(0) != 0;
    PhysicsWorld world;
    buildStreet(world);
    const float length = kColliders / 5 * kCell;
    const float lanes[3] = {-1.5f, 0.0f, 1.5f};
    const float reach = 50.0f;
    PhysicsWorld::Region lane;
    PhysicsWorld::Hit hit;
    int hits = 0, looks = 0;
    for (auto _ : state) {
        const float z = std::fmod(float(looks++) * 7.3f, length - reach);
        for (float x : lanes) {
            if (region) world.gather(lane, Aabb::fromMinMax({x, -6.0f, z - 0.5f}, {x, 3.0f, z + reach}));
            auto cast = [&](glm::vec3 from, glm::vec3 dir, float far, uint32_t mask) {
                return region ? world.raycast(lane, from, dir, hit, far, mask) : world.raycast(from, dir, hit, far, mask);
            };
            const uint32_t forward = PhysicsWorld::kAllLayers & ~((1u << 9) | (1u << 13) | (1u << 14) | (1u << 17) | (1u << 18));
            hits += cast({x, 0.35f, z - 0.5f}, {0, 0, 1}, reach, forward);
            hits += cast({x, 1.35f, z - 0.5f}, {0, 0, 1}, reach, forward);
            for (float d = 3.0f; d <= reach; d += 3.5f) hits += cast({x, 3.0f, z + d}, {0, -1, 0}, 9.0f, PhysicsWorld::kAllLayers);
        }
        benchmark::DoNotOptimize(hits);
    }
    state.counters["per_look"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LaneLooks)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same street as scene objects: the figure the game sees, with the collider sync in front
// of every query (free here, as nothing moves between the casts).
// state.range(0): 1 moves the rider (a collider of its own) before every cast, as the rider
// does between its probes: each cast then re-checks every collider's transform first.
void BM_StreetRaycastsThroughColliders(benchmark::State& state) {
    const bool moving = state.range(0) != 0;
    Engine::reset();
    Physics::reset();
    auto ramp = rampMesh();
    const float lanes[3] = {-1.5f, 0.0f, 1.5f};
    auto object = [](const char* name, float x, float y, float z, int layer) {
        GameObject* o = GameObject::create(name);
        o->transform().setPosition({x, y, z});
        o->setLayer(layer);
        return o;
    };
    for (int cell = 0; Physics::colliderCount() < kColliders; ++cell) {
        const float z = cell * kCell;
        auto* ground = object("Ground", 0, 0, z, 14)->addComponent<BoxCollider>();
        ground->setCenter({0, -0.5f, 0});
        ground->setSize({6, 1, kCell});
        auto* bus = object("Bus", lanes[cell % 3], 0, z - 10, 0)->addComponent<BoxCollider>();
        bus->setCenter({0, 1.2f, 0});
        bus->setSize({1.2f, 2.4f, 8});
        auto* fence = object("Fence", lanes[(cell + 1) % 3], 0, z + 5, 0)->addComponent<BoxCollider>();
        fence->setCenter({0, 0.5f, 0});
        fence->setSize({1.2f, 1, 0.2f});
        auto* post = object("Post", 3.5f, 0, z, 18)->addComponent<CapsuleCollider>();
        post->setCenter({0, 2, 0});
        post->setRadius(0.15f);
        post->setHeight(4);
        object("Ramp", lanes[(cell + 2) % 3], 0, z + 14, 17)->addComponent<MeshCollider>()->setSharedMesh(ramp);
    }
    GameObject* rider = object("Rider", 0, 0, 0, 9);
    rider->addComponent<CapsuleCollider>()->setCenter({0, 1, 0});
    const float length = kColliders / 5 * kCell;
    const uint32_t walkable = Physics::kAllLayers & ~(1u << 13);
    RaycastHit hit;
    int hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < kRays; ++i) {
            float z = length * (i + 0.5f) / kRays;
            float x = -1.5f + 1.5f * (i % 3);
            // A third of a unit a cast: 20 units a second at one cast a 1/60 s step.
            if (moving) rider->transform().setPosition({0, 0, std::fmod(i * 0.33f, length)});
            bool found = (i % 2 == 0) ? Physics::raycast({x, 0.55f + (i % 5), z}, {0, -1, 0}, hit, 300.0f, walkable)
                                      : Physics::raycast({x, 1.0f, z}, {0, 0, 1}, hit, 4.0f, walkable);
            hits += found;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hit_share"] = static_cast<double>(hits) / (static_cast<double>(state.iterations()) * kRays);
    state.counters["per_ray"] = benchmark::Counter(static_cast<double>(state.iterations()) * kRays,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Engine::reset();
}
BENCHMARK(BM_StreetRaycastsThroughColliders)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
