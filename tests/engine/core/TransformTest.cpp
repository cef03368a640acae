#include <cstring>
#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
class TransformTest : public EngineTest {};

void expectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, 1e-4f))) << a.x << "," << a.y << "," << a.z << " vs " << b.x
                                                           << "," << b.y << "," << b.z;
}
}  // namespace

TEST_F(TransformTest, EulerAnglesFollowTheWorldConvention) {
    struct Case {
        glm::vec3 euler;
        glm::vec3 forward;
    };
    // Yaw turns +z towards +x; pitch turns it down; roll leaves forward alone.
    const Case cases[] = {{{0, 90, 0}, {1, 0, 0}}, {{90, 0, 0}, {0, -1, 0}}, {{0, 0, 90}, {0, 0, 1}},
                          {{0, 180, 0}, {0, 0, -1}}};
    for (const Case& c : cases) {
        GameObject* o = GameObject::create();
        o->transform().setEulerAngles(c.euler);
        expectNear(o->transform().forward(), c.forward);
        expectNear(o->transform().eulerAngles(), c.euler);
    }
    GameObject* o = GameObject::create();
    o->transform().setEulerAngles({30, -45, 10});  // read back in [0, 360)
    expectNear(o->transform().eulerAngles(), {30, 315, 10});
}

TEST_F(TransformTest, WorldPoseComposesThroughParentsAndSurvivesReparenting) {
    GameObject* parent = GameObject::create("p");
    parent->transform().setPosition({10, 0, 0});
    parent->transform().setEulerAngles({0, 90, 0});
    parent->transform().setLocalScale({2, 2, 2});
    GameObject* child = GameObject::create("c", &parent->transform());
    child->transform().setLocalPosition({0, 0, 1});
    expectNear(child->transform().position(), {12, 0, 0});
    expectNear(parent->transform().inverseTransformPoint({12, 0, 0}), {0, 0, 1});

    const uint64_t before = child->transform().worldVersion();
    parent->transform().translate({0, 5, 0});
    EXPECT_NE(child->transform().worldVersion(), before);
    expectNear(child->transform().position(), {12, 5, 0});

    child->transform().setParent(nullptr);  // keeps the world pose
    expectNear(child->transform().position(), {12, 5, 0});
    expectNear(child->transform().lossyScale(), {2, 2, 2});
    child->transform().setParent(&parent->transform(), false);  // keeps the local pose
    expectNear(child->transform().localPosition(), {12, 5, 0});
}

TEST_F(TransformTest, EveryMoveAfterAVersionIsReadGivesANewOneDownTheTree) {
    GameObject* parent = GameObject::create("p");
    GameObject* child = GameObject::create("c", &parent->transform());
    GameObject* grandchild = GameObject::create("g", &child->transform());
    Transform& p = parent->transform();
    Transform& g = grandchild->transform();

    // Read while the whole chain is still unsettled from the last move, as a cache does.
    p.setLocalPosition({1, 0, 0});
    uint64_t seen = g.worldVersion();
    const uint64_t latest = Transform::latestWorldVersion();
    p.setLocalPosition({2, 0, 0});
    EXPECT_NE(g.worldVersion(), seen);
    EXPECT_NE(Transform::latestWorldVersion(), latest);

    // Several moves between two reads: one new version, and the pose of the last move.
    seen = g.worldVersion();
    p.setLocalPosition({3, 0, 0});
    p.setLocalPosition({4, 0, 0});
    child->transform().setLocalPosition({0, 1, 0});
    const uint64_t after = g.worldVersion();
    EXPECT_NE(after, seen);
    expectNear(g.position(), {4, 1, 0});
    EXPECT_EQ(g.worldVersion(), after);  // nothing moved since

    // The parent's kept inverse follows its moves.
    expectNear(child->transform().inverseTransformPoint({4, 1, 0}), {0, 0, 0});
    p.setLocalPosition({6, 0, 0});
    expectNear(child->transform().inverseTransformPoint({4, 1, 0}), {-2, 0, 0});
    grandchild->transform().setPosition({7, 1, 0});
    expectNear(g.localPosition(), {1, 0, 0});

    // A new transform never carries an older one's version.
    GameObject* fresh = GameObject::create("f");
    fresh->transform().setLocalPosition({1, 1, 1});
    EXPECT_GT(fresh->transform().worldVersion(), after);
}

TEST_F(TransformTest, AnUnturnedUnscaledPoseGivesTheFullProductsMatrixToTheBit) {
    // The quick path for a plain translation must hand out the very bits of translate * rotate *
    // scale, signed zeros included: the autoplay's output and the UI's batches are compared byte
    // for byte. Zeros of either sign in the position and the quaternion, a half turn's w = -1,
    // mirrors and turned or mirrored parents around it.
    const glm::vec3 positions[] = {{0, 0, 0}, {-0.0f, -0.0f, -0.0f}, {-3.25f, 1e-7f, 4096.5f}, {1e20f, -1e-30f, 0.1f}};
    const glm::quat rotations[] = {{1, 0, 0, 0}, {1, -0.0f, 0, 0}, {1, 0, -0.0f, -0.0f}, {-1, 0, 0, 0},
                                   glm::angleAxis(0.3f, glm::normalize(glm::vec3(1, 2, 3)))};
    const glm::vec3 scales[] = {{1, 1, 1}, {-1, 1, 1}, {2, 0.5f, 1}};
    GameObject* turned = GameObject::create("turned");
    turned->transform().setLocalPosition({5, -7, 0.25f});
    turned->transform().setLocalRotation(glm::angleAxis(-1.1f, glm::normalize(glm::vec3(0, 1, 1))));
    turned->transform().setLocalScale({1.5f, 1.5f, 1});
    GameObject* flipped = GameObject::create("flipped");
    flipped->transform().setLocalScale({-1, 1, -0.0f});
    for (GameObject* parent : {static_cast<GameObject*>(nullptr), turned, flipped})
        for (const glm::vec3& p : positions)
            for (const glm::quat& q : rotations)
                for (const glm::vec3& s : scales) {
                    GameObject* o = GameObject::create("o", parent ? &parent->transform() : nullptr);
                    o->transform().setLocalPosition(p);
                    o->transform().setLocalRotation(q);
                    o->transform().setLocalScale(s);
                    const glm::quat stored = o->transform().localRotation();
                    const glm::mat4 local = glm::translate(glm::mat4(1.0f), p) * glm::mat4_cast(stored) * glm::scale(glm::mat4(1.0f), s);
                    const glm::mat4 expected = parent ? parent->transform().localToWorldMatrix() * local : local;
                    const glm::mat4& got = o->transform().localToWorldMatrix();
                    EXPECT_EQ(std::memcmp(&got, &expected, sizeof expected), 0)
                        << "position " << p.x << "," << p.y << "," << p.z << " rotation " << stored.w << "," << stored.x << ","
                        << stored.y << "," << stored.z << " scale " << s.x << " parent " << (parent ? parent->name() : "none");
                }
}

TEST_F(TransformTest, AWorldRotationUnderAnUnturnedParentIsTheFullInversesToTheBit) {
    // Setting a world rotation under a parent must store the very bits of
    // normalize(inverse(parent) * rotation), signed zeros included, whether the parent is
    // unturned (the quick path), unturned but for a zero's sign, turned, or a grandchild's.
    const glm::quat rotations[] = {{1, 0, 0, 0},   {1, -0.0f, 0, -0.0f}, {-1, 0, 0, 0}, {0, 0, 1, 0}, {-0.0f, 0, -1, 0},
                                   glm::angleAxis(2.5f, glm::vec3(0, 1, 0)), glm::angleAxis(0.3f, glm::normalize(glm::vec3(1, 2, 3)))};
    const glm::quat parents[] = {{1, 0, 0, 0}, {1, -0.0f, 0, 0}, {1, 0, 0, -0.0f}, glm::angleAxis(-1.1f, glm::normalize(glm::vec3(0, 1, 1)))};
    for (const glm::quat& pq : parents) {
        GameObject* root = GameObject::create("root");
        root->transform().setLocalRotation(pq);
        GameObject* parent = GameObject::create("parent", &root->transform());
        for (GameObject* holder : {root, parent})
            for (const glm::quat& q : rotations) {
                GameObject* o = GameObject::create("o", &holder->transform());
                o->transform().setRotation(q);
                const glm::quat expected = glm::normalize(glm::inverse(holder->transform().rotation()) * q);
                const glm::quat got = o->transform().localRotation();
                EXPECT_EQ(std::memcmp(&got, &expected, sizeof expected), 0)
                    << "parent " << pq.w << "," << pq.x << "," << pq.y << "," << pq.z << " rotation " << q.w << "," << q.x
                    << "," << q.y << "," << q.z << " got " << got.w << "," << got.x << "," << got.y << "," << got.z;
            }
    }
}

TEST_F(TransformTest, FindSiblingsAndCycles) {
    GameObject* root = GameObject::create("root");
    GameObject* a = GameObject::create("a", &root->transform());
    GameObject* b = GameObject::create("b", &root->transform());
    GameObject* deep = GameObject::create("deep", &a->transform());
    EXPECT_EQ(root->transform().find("a/deep"), &deep->transform());
    EXPECT_EQ(root->transform().find("a/nothing"), nullptr);
    b->transform().setSiblingIndex(0);
    EXPECT_EQ(root->transform().child(0), &b->transform());
    b->transform().setAsLastSibling();
    EXPECT_EQ(b->transform().siblingIndex(), 1);
    root->transform().setParent(&deep->transform());  // would make a cycle: refused
    EXPECT_EQ(root->transform().parent(), nullptr);
}
