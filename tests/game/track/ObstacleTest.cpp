// Live obstacles: hiding until near, node movement, rotation, the point test, sounds, the
// template components and a bad definition that must not stop the frame.
#include <cmath>

#include "ObstacleFixture.h"
#include "engine/audio/AudioClip.h"
#include "game/track/CellCollisionManager.h"
#include "game/track/HXBreakableObject.h"
#include "game/track/SmashObstacle.h"

using Anim = HXObstacleDefinition::AnimationType;
using Hit = HXObstacleDefinition::HitSound;
using Idle = HXObstacleDefinition::IdleSound;

// Movement tests place the rider, call OnUpdate by hand and read the obstacle's position back. A
// frame lasts 0.1 s here unless a test sets GameData::deltaTime itself, so speed times 0.1 gives
// the step to expect: 15 units/s moves 1.5 a frame.
class ObstacleTest : public ObstacleFixture {
protected:
    // Moves the rider to `dz` before the model along z.
    void RiderAt(const HXObstacle& o, float dz) { GameData::PlayerPosition.z = o.m_CachedTransform->position().z - dz; }
};

// Build already applies the first movement and rotation node, so both are checked before an update
// has run. Showing works one way: at 200.5 units the model stays hidden, at 199.5 it appears, and
// the rider passing it does not hide it again.
TEST_F(ObstacleTest, StandsHiddenOnItsFirstNodeUntilTheRiderIsNear) {
    HXObstacleDefinition def = Def({{1.5f, 0.0f, -4.0f}, {1.5f, 0.0f, 6.0f}});
    def.RotationNodes = {{0.0f, 90.0f, 0.0f}, {0.0f, 0.0f, 0.0f}};
    HXObstacle& o = Build(def);
    EXPECT_EQ(Offset(o), glm::vec3(1.5f, 0.0f, -4.0f));
    EXPECT_NEAR(o.m_CachedTransform->eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_FALSE(o.ObjectMesh->gameObject()->activeSelf());
    RiderAt(o, 200.5f);
    o.OnUpdate();
    EXPECT_FALSE(o.ObjectMesh->gameObject()->activeSelf());
    RiderAt(o, 199.5f);
    o.OnUpdate();
    EXPECT_TRUE(o.ObjectMesh->gameObject()->activeSelf());
    // A negative distance puts the rider beyond the model, here 500 units past it. The distance is
    // measured from where the model stands at the time of the call, so a moving obstacle needs a
    // new call to restore it.
    RiderAt(o, -500.0f);  // far behind: it stays shown
    o.OnUpdate();
    EXPECT_TRUE(o.ObjectMesh->gameObject()->activeSelf());
}

// Moving and turning have distances of their own. At 50 units the rider is inside the movement
// distance of 100 but outside the turn distance of 10, so the lone rotation node must wait. At 5
// units a single update puts the full 30 degrees on the model.
TEST_F(ObstacleTest, OneNodeStaysPutAndItsRotationAppliesWithinTheTurnDistance) {
    HXObstacleDefinition def = Def({{-1.5f, 0.0f, 2.0f}}, WrapMode::Loop, 5.0f, 100.0f);
    def.RotationNodes = {{0.0f, 30.0f, 0.0f}};
    def.RotationActivationDistance = 10.0f;
    HXObstacle& o = Build(def);
    // Build has already turned the model to 30 degrees. Without setting it back to zero, the later
    // check for 30 would pass even if OnUpdate never applied the node.
    o.m_CachedTransform->setEulerAngles(glm::vec3(0.0f));  // something else turned it
    RiderAt(o, 50.0f);
    // Twenty updates at 5 units/s would carry the model 10 units if a lone node were taken as
    // something to travel towards.
    for (int i = 0; i < 20; ++i) o.OnUpdate();
    EXPECT_EQ(Offset(o), glm::vec3(-1.5f, 0.0f, 2.0f));
    EXPECT_NEAR(o.m_CachedTransform->eulerAngles().y, 0.0f, 1e-3f) << "turned outside the turn distance";
    RiderAt(o, 5.0f);
    o.OnUpdate();
    EXPECT_NEAR(o.m_CachedTransform->eulerAngles().y, 30.0f, 1e-3f);
    EXPECT_EQ(Offset(o), glm::vec3(-1.5f, 0.0f, 2.0f));
}

// Two equal nodes leave no direction to travel in: normalizing a zero-length vector divides by
// zero and gives NaN, which would then spread into the transform. The three wrap modes pick their
// next node differently, so each gets its own run, and the rotation nodes are equal for the same
// reason.
TEST_F(ObstacleTest, EqualNodesAreAStandingObstacleNeverNaN) {
    for (WrapMode wrap : {WrapMode::Once, WrapMode::Loop, WrapMode::PingPong}) {
        HXObstacleDefinition def = Def({{0.0f, 0.0f, 3.0f}, {0.0f, 0.0f, 3.0f}}, wrap, 4.0f, 100.0f);
        def.RotationNodes = {{0.0f, 10.0f, 0.0f}, {0.0f, 10.0f, 0.0f}};
        HXObstacle& o = Build(def);
        RiderAt(o, 20.0f);
        for (int i = 0; i < 10; ++i) o.OnUpdate();
        const glm::vec3 p = Offset(o);
        EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z)) << static_cast<int>(wrap);
        EXPECT_EQ(p, glm::vec3(0.0f, 0.0f, 3.0f)) << static_cast<int>(wrap);
        // Gives the model back before the next wrap mode builds its own obstacle.
        o.Release();
    }
    // Equal nodes count as a valid standing obstacle, so they must not be reported as a bad
    // definition either.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
}

// A step never carries its surplus past a node. Frame 1 has 10 units for a gap of 4, stops at z 4
// and drops the other 6; frame 2 covers exactly 10 to z 14; frame 3 gets to 24; frame 4 needs just
// 6 of its 10 and ends at 30.
TEST_F(ObstacleTest, OnceOvershootLandsOnTheNodeAndGoesOnNextFrame) {
    // 10 units a frame towards a node 4 away, then on towards a node 10 further.
    const HXObstacleDefinition def = Def({{0, 0, 0}, {0, 0, 4}, {0, 0, 14}, {0, 0, 30}}, WrapMode::Once, 100.0f, 1000.0f);
    HXObstacle& o = Build(def);
    RiderAt(o, 100.0f);
    o.OnUpdate();
    EXPECT_EQ(Offset(o), glm::vec3(0, 0, 4));
    // The index names the node being walked to, so after arriving at node 1 it already reads 2.
    EXPECT_EQ(o.m_CurrentMovementNode, 2);
    o.OnUpdate();
    EXPECT_EQ(Offset(o), glm::vec3(0, 0, 14)) << "an exact fit also arrives";
    o.OnUpdate();
    EXPECT_NEAR(Offset(o).z, 24.0f, 1e-4f);
    for (int i = 0; i < 5; ++i) o.OnUpdate();
    EXPECT_EQ(Offset(o), glm::vec3(0, 0, 30)) << "stays on its last node";
    // Past the last node the index equals the node count. Code that uses it to look up a node must
    // check the range first once a Once obstacle has finished.
    EXPECT_EQ(o.m_CurrentMovementNode, 4);
}

// The first sample is already node 1, because Build stands the model on node 0. At either end the
// direction flips without a repeated end node: after 1.5 comes 0, not 1.5 again.
TEST_F(ObstacleTest, PingPongOverThreeNodesWalksBackAndForth) {
    const HXObstacleDefinition def = Def({{-1.5f, 0, 0}, {0, 0, 0}, {1.5f, 0, 0}}, WrapMode::PingPong, 15.0f, 1000.0f);
    HXObstacle& o = Build(def);  // 1.5 a frame: one node a frame
    RiderAt(o, 100.0f);
    std::vector<float> xs;
    for (int i = 0; i < 7; ++i) {
        o.OnUpdate();
        xs.push_back(Offset(o).x);
    }
    // Exact float comparison works because an arrival takes over the node's own coordinates
    // instead of adding up steps.
    EXPECT_EQ(xs, (std::vector<float>{0.0f, 1.5f, 0.0f, -1.5f, 0.0f, 1.5f, 0.0f}));
}

// At 20 units/s a frame covers 2 units. The gaps are 1, 1 and, for the diagonal way back, about
// 1.41, so each update reaches exactly one node and drops the rest of its step.
TEST_F(ObstacleTest, LoopGoesFromItsLastNodeStraightBackToTheFirst) {
    HXObstacleDefinition def = Def({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}}, WrapMode::Loop, 20.0f, 1000.0f);
    def.RotationNodes = {{0, 0, 0}, {0, 90, 0}, {0, 180, 0}};
    HXObstacle& o = Build(def);
    RiderAt(o, 100.0f);
    std::vector<glm::vec3> seen;
    for (int i = 0; i < 4; ++i) {
        o.OnUpdate();
        seen.push_back(o.m_AnimationPosition);
    }
    EXPECT_EQ(seen, (std::vector<glm::vec3>{{0, 0, 1}, {1, 0, 1}, {0, 0, 0}, {0, 0, 1}}));
    // The fourth update arrives at node 1 for the second time, so the rotation must be node 1's 90
    // degrees again and not the 180 of the last node.
    EXPECT_EQ(o.m_AnimationRotation, glm::vec3(0, 90, 0)) << "takes the rotation of each node it reaches";
}

// With Once the step is speed x frame time x run speed: 1 x 0.1 x 0.5 = 0.05. Loop and PingPong
// leave the run speed out, so their 0.1 stays the same at half speed.
TEST_F(ObstacleTest, OnceKeepsPaceWithTheRunAndLoopAndPingPongDoNot) {
    struct Case {
        WrapMode wrap;
        float runSpeed;
        float expectedZ;
    };
    // 1 unit/s for 0.1 s: Once also times the run speed.
    for (const Case& c : {Case{WrapMode::Once, 0.5f, 0.05f}, Case{WrapMode::Once, 1.0f, 0.1f},
                          Case{WrapMode::Loop, 0.5f, 0.1f}, Case{WrapMode::PingPong, 0.5f, 0.1f}}) {
        const HXObstacleDefinition def = Def({{0, 0, 0}, {0, 0, 10}}, c.wrap, 1.0f, 1000.0f);
        HXObstacle& o = Build(def);
        // The run speed is read during the update, so setting it after Build is early enough.
        GameData::PlayerRunSpeed = c.runSpeed;
        RiderAt(o, 100.0f);
        o.OnUpdate();
        EXPECT_NEAR(o.m_AnimationPosition.z, c.expectedZ, 1e-6f) << "wrap " << static_cast<int>(c.wrap) << " speed " << c.runSpeed;
        o.Release();
    }
}

// Zero turns movement off altogether; it does not mean "start when the rider arrives". The
// distances therefore include exactly 0 and 1 unit past the model, where a plain comparison of
// distances could let it through.
TEST_F(ObstacleTest, ActivationDistanceZeroNeverMovesOrTurns) {
    HXObstacleDefinition def = Def({{0, 0, 0}, {0, 0, 10}}, WrapMode::Once, 50.0f, 0.0f);
    def.RotationNodes = {{0, 0, 0}, {0, 90, 0}};
    def.RotationSpeed = 500.0f;
    HXObstacle& o = Build(def);
    for (float dz : {100.0f, 1.0f, 0.0f, -1.0f}) {
        RiderAt(o, dz);
        o.OnUpdate();
    }
    EXPECT_EQ(Offset(o), glm::vec3(0.0f));
    EXPECT_NEAR(o.m_CachedTransform->eulerAngles().y, 0.0f, 1e-3f);
}

// Rotation walks its own nodes here, as there is one movement node and three rotation nodes. A
// frame turns 200 x 0.1 x 1 = 20 degrees, so 40 degrees about y take two frames and 20 about z a
// third.
TEST_F(ObstacleTest, OnceRotationWalksItsNodesAtTheRunSpeed) {
    HXObstacleDefinition def = Def({{0, 0, 0}}, WrapMode::Once);
    def.RotationNodes = {{0, 0, 0}, {0, 40, 0}, {0, 40, 20}};
    def.RotationSpeed = 200.0f;  // degrees/s; x 0.1 s x run speed 1
    def.RotationActivationDistance = 1000.0f;
    HXObstacle& o = Build(def);
    RiderAt(o, 100.0f);
    o.OnUpdate();
    EXPECT_EQ(o.m_AnimationRotation, glm::vec3(0, 20, 0));
    o.OnUpdate();
    EXPECT_EQ(o.m_AnimationRotation, glm::vec3(0, 40, 0));
    o.OnUpdate();
    // A fourth update after the last node is reached must leave the rotation there.
    o.OnUpdate();
    EXPECT_EQ(o.m_AnimationRotation, glm::vec3(0, 40, 20));
    o.StopMovement();
    // Clearing the stored rotation makes a stray write visible: if a stopped obstacle still copied
    // it to the transform, z would read 0 and not the 20 it stopped at.
    o.m_AnimationRotation = glm::vec3(0.0f);
    o.OnUpdate();
    EXPECT_NEAR(o.m_CachedTransform->eulerAngles().z, 20.0f, 1e-3f) << "a stopped obstacle does not turn";
}

// One frame of 0.05 s at 10 units/s moves 0.5, and the five updates after StopMovement add
// nothing. Stopping keeps the place between two nodes; it neither goes back nor finishes the way.
TEST_F(ObstacleTest, StoppedObstacleFreezesWhereItIs) {
    const HXObstacleDefinition def = Def({{0, 0, 0}, {0, 0, 10}}, WrapMode::Loop, 10.0f, 1000.0f);
    HXObstacle& o = Build(def);
    RiderAt(o, 100.0f);
    GameData::deltaTime = 0.05f;
    o.OnUpdate();
    o.StopMovement();
    for (int i = 0; i < 5; ++i) o.OnUpdate();
    EXPECT_NEAR(Offset(o).z, 0.5f, 1e-5f);
}

// Two kinds of bad definition run beside a good one. The first has a wrap mode that movement does
// not support. The second stands on one node but has two rotation nodes to walk, and Loop is not
// accepted for such a turn.
TEST_F(ObstacleTest, BadWrapModeIsLoggedOnceAndTheFrameGoesOn) {
    HXObstacleDefinition bad = Def({{0, 0, 0}, {0, 0, 10}}, WrapMode::ClampForever, 10.0f, 1000.0f);
    HXObstacleDefinition badTurn = Def({{0, 0, 0}}, WrapMode::Loop);
    badTurn.RotationNodes = {{0, 0, 0}, {0, 90, 0}};
    badTurn.RotationActivationDistance = 1000.0f;
    const HXObstacleDefinition good = Def({{0, 0, 0}, {0, 0, 10}}, WrapMode::Loop, 10.0f, 1000.0f);
    HXObstacle& a = Build(bad);
    HXObstacle& b = Build(badTurn);
    HXObstacle& c = Build(good);
    RiderAt(a, 100.0f);
    for (int i = 0; i < 5; ++i) {
        a.OnUpdate();
        b.OnUpdate();
        c.OnUpdate();
    }
    // Fifteen updates run in total, yet there is one error for each bad obstacle. Logging on each
    // frame would give ten.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log.contains("Wrap mode not set correctly for obstacle (Taxi"));
    EXPECT_EQ(Offset(a), glm::vec3(0.0f));
    EXPECT_NEAR(b.m_CachedTransform->eulerAngles().y, 0.0f, 1e-3f);
    EXPECT_GT(Offset(c).z, 0.0f) << "a good obstacle beside bad ones still moves";
    EXPECT_TRUE(a.ObjectMesh->gameObject()->activeSelf()) << "a bad obstacle is still shown and hit";
}

// The obstacle is constructed directly with a null prefab, so it never gets a mesh. The first
// update reports it, the second stays quiet, and the other calls must each cope with the missing
// model; for them, getting through without a crash is the check.
TEST_F(ObstacleTest, ObstacleWithoutModelIsLoggedOnce) {
    const HXObstacleDefinition def = Def({{0, 0, 0}});
    HXObstacle o(nullptr, def, cell);
    o.OnUpdate();
    o.OnUpdate();
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.contains("Obstacle was created without any mesh data!"));
    engine::Transform* t = nullptr;
    EXPECT_FALSE(o.CheckIfCollides(cell->cellPosition, t));
    o.StopIdleSounds();
    o.Mute();
    o.Pause();
    o.Release();
}

// Three obstacles share one place: one on the default layer, one on another layer and one without
// a collider. The first alone may report a hit.
TEST_F(ObstacleTest, PointTestHitsTheBoxOnlyOnTheDefaultLayer) {
    const HXObstacleDefinition def = Def({{1.5f, 0, 0}});
    HXObstacle& onDefault = Build(def);
    HXObstacle& onWalkable = Build(def, MakePrefab("Ramp", 14));
    engine::GameObject* bare = engine::GameObject::create("Sign");
    bare->markAsAsset();
    HXObstacle& noBox = Build(def, bare);
    // No update runs in this test, so the models would still be hidden from Build, and a hidden
    // model cannot be hit.
    for (HXObstacle* o : {&onDefault, &onWalkable, &noBox}) o->ObjectMesh->gameObject()->setActive(true);

    const glm::vec3 base = cell->cellPosition + glm::vec3(1.5f, 0, 0);
    struct Case {
        glm::vec3 offset;
        bool hits;
    };
    // Around the model's origin the box reaches 1 to either side in x, from the ground up to 3 in
    // y, and 4 each way in z. The corner (1, 3, 4) lies exactly on the surface and counts as a
    // hit; 1.01 in x is already a miss.
    for (const Case& c : {Case{{0, 1, 0}, true}, Case{{0.99f, 2.9f, 3.9f}, true}, Case{{1, 3, 4}, true},
                          Case{{1.01f, 1, 0}, false}, Case{{0, 3.1f, 0}, false}, Case{{0, 1, -4.1f}, false}}) {
        engine::Transform* t = nullptr;
        EXPECT_EQ(onDefault.CheckIfCollides(base + c.offset, t), c.hits)
            << c.offset.x << "," << c.offset.y << "," << c.offset.z;
        // The out pointer must agree with the return value: set on a hit, null on a miss.
        EXPECT_EQ(t != nullptr, c.hits);
        if (t) {
            EXPECT_EQ(t->gameObject().name(), "Body");
        }
    }
    // Starting from a non-null pointer shows that a miss overwrites it, so a caller cannot pick up
    // the transform of an earlier hit.
    engine::Transform* t = &onWalkable.ObjectMesh->gameObject()->transform();  // cleared on a miss
    EXPECT_FALSE(onWalkable.CheckIfCollides(base + glm::vec3(0, 1, 0), t));
    EXPECT_EQ(t, nullptr);
    EXPECT_FALSE(noBox.CheckIfCollides(base + glm::vec3(0, 1, 0), t));

    // Hidden (the rider far away) it is not hit either, wherever it is.
    onDefault.ObjectMesh->gameObject()->setActive(false);
    EXPECT_FALSE(onDefault.CheckIfCollides(base + glm::vec3(0, 1, 0), t));
    EXPECT_FALSE(onDefault.CheckIfCollides(glm::vec3(0.0f), t));
}

// Pooled models keep their components between uses, so each Build has to write the override values
// again. If DEFAULT merely left the fields alone, the second obstacle would keep the sign sound
// and the moving-bus idle of the first.
TEST_F(ObstacleTest, OverrideTakesTheDefinitionOrTheTemplateDefaultsOnAReusedModel) {
    HXObstacleDefinition first = Def({{0, 0, 0}});
    first.animationToPlay = Anim::HIT_MOVING;
    first.hitSoundToPlay = Hit::HIT_SIGN;
    first.idleSoundToPlay = Idle::BUS_MOVING;
    const HXObstacleDefinition second = Def({{0, 0, 0}});  // all DEFAULT
    HXObstacle& a = Build(first);
    engine::GameObject* model = a.ObjectMesh->gameObject();
    // This pointer stays good across Release and the second Build, because the model goes back to
    // the pool and is not destroyed.
    auto* o = model->getComponent<ObstacleOverride>();
    EXPECT_EQ(o->animationToPlay, Anim::HIT_MOVING);
    EXPECT_EQ(o->hitSoundToPlay, Hit::HIT_SIGN);
    EXPECT_EQ(o->idleSoundToPlay, Idle::BUS_MOVING);
    a.Release();
    HXObstacle& b = Build(second);
    ASSERT_EQ(b.ObjectMesh->gameObject(), model) << "the pool hands the same model back";
    EXPECT_EQ(o->animationToPlay, Anim::HIT_LARGE);
    EXPECT_EQ(o->hitSoundToPlay, Hit::HIT_BUS);
    EXPECT_EQ(o->idleSoundToPlay, Idle::BUS_STATIONARY);
}

// Follows one audio source through its life: set up by Build, started when the model is shown,
// paused, unmuted, stopped, then reused by a definition without an idle sound.
TEST_F(ObstacleTest, IdleSoundLoopsOnceShownAndFollowsTheCommands) {
    auto clip = std::make_shared<engine::AudioClip>("Idle", std::vector<int16_t>(88200, 0));
    auto* sounds = engine::GameObject::create("Audio")->addComponent<GameAudioController>();
    sounds->BusMovings = {clip};
    // A different clip in the neighbouring list makes a mix-up of the two idle sounds fail the
    // clip check below.
    sounds->BusStationarys = {std::make_shared<engine::AudioClip>("Other", std::vector<int16_t>(88200, 0))};
    // Must come before Build, which takes the starting volume from the mute flag.
    AudioManager::SFXMuted = true;
    HXObstacleDefinition loud = Def({{0, 0, 0}});
    loud.idleSoundToPlay = Idle::BUS_MOVING;
    HXObstacle& o = Build(loud);
    engine::AudioSource* s = o.m_AudioSource;
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->clip(), clip);
    EXPECT_TRUE(s->loop());
    EXPECT_EQ(s->volume(), 0.0f) << "built while effects are muted";
    RiderAt(o, 10.0f);
    o.OnUpdate();
    EXPECT_TRUE(s->isPlaying()) << "the loop runs once the model is shown";
    o.Pause();
    EXPECT_TRUE(s->isPaused());
    o.UnPause();
    EXPECT_TRUE(s->isPlaying());
    o.UnMute();
    EXPECT_EQ(s->volume(), 1.0f);
    // Stopping also disables the source, which goes further than Pause: a paused one can be
    // resumed with UnPause.
    o.StopIdleSounds();
    EXPECT_FALSE(s->enabled());
    EXPECT_FALSE(s->isPlaying());

    // The same model for a silent definition: the source stays off.
    o.Release();
    AudioManager::SFXMuted = false;
    const HXObstacleDefinition quiet = Def({{0, 0, 0}});
    HXObstacle& q = Build(quiet);
    // Having the same source again is what makes the rest meaningful: the clip, loop and volume of
    // the first use could still be on it. The volume must be back at 1 because effects are no
    // longer muted.
    ASSERT_EQ(q.m_AudioSource, s);
    RiderAt(q, 10.0f);
    q.OnUpdate();
    EXPECT_FALSE(s->enabled());
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->volume(), 1.0f);
}

TEST_F(ObstacleTest, ReleaseGivesTheModelBackHidden) {
    const HXObstacleDefinition def = Def({{0, 0, 0}});
    HXObstacle& o = Build(def);
    // Kept in a local because Release clears ObjectMesh, and the model's own state has to be
    // checked afterwards.
    KTManagedGameObject* model = o.ObjectMesh;
    RiderAt(o, 10.0f);
    o.OnUpdate();
    o.Release();
    EXPECT_FALSE(model->activeInScene());
    EXPECT_FALSE(model->gameObject()->activeSelf());
    EXPECT_EQ(o.ObjectMesh, nullptr);
    EXPECT_EQ(o.ObstacleDefinition, nullptr);
    // A released obstacle also has no mesh, but unlike one built without a model it must not log
    // the missing-mesh error.
    o.OnUpdate();  // nothing, and no complaint
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
}

// The model can vanish while the obstacle still refers to it. Updates, sound commands and the
// point test all have to notice that and do nothing.
TEST_F(ObstacleTest, DestroyedModelIsLeftAlone) {
    const HXObstacleDefinition def = Def({{0, 0, 0}, {0, 0, 5}}, WrapMode::Loop, 1.0f, 1000.0f);
    HXObstacle& o = Build(def);
    engine::GameObject::destroyImmediate(o.ObjectMesh->gameObject());
    o.OnUpdate();
    o.Mute();
    o.StopIdleSounds();
    engine::Transform* t = nullptr;
    EXPECT_FALSE(o.CheckIfCollides(cell->cellPosition, t));
}

// MakeProp builds a template with one collider on the root and one on a child, then returns the
// SmashObstacle of a pooled copy. Tests thus work on the copy, as the game does, while propPrefab
// keeps the template so that a later obstacle can be built from the same pool.
class SmashObstacleTest : public ObstacleFixture {
protected:
    SmashObstacle* MakeProp(std::vector<std::string> paths = {}) {
        engine::GameObject* root = engine::GameObject::create("Cone");
        root->addComponent<engine::BoxCollider>();
        engine::GameObject* top = engine::GameObject::create("Top", &root->transform());
        top->addComponent<engine::BoxCollider>();
        auto* s = root->addComponent<SmashObstacle>();
        // Has to be set before the pool makes its copy, which finds its colliders through these
        // paths. An empty list takes both colliders; {"Top"} takes the child's alone.
        s->colliderPaths = std::move(paths);
        root->markAsAsset();
        propPrefab = root;
        return PoolingManager::Create(root)->gameObject()->getComponent<SmashObstacle>();
    }
    engine::GameObject* propPrefab = nullptr;
};

// With two colliders and Ignore at 1, index 0 goes off and index 1 stays on. Passing false marks
// the prop as hit but chooses no side, so direction and rotation stay zero.
TEST_F(SmashObstacleTest, HitWithoutSmashOnlySwitchesTheCollidersOff) {
    SmashObstacle* s = MakeProp();
    ASSERT_EQ(s->boxColliders.size(), 2u);
    // The two entries must sit on different objects, the root and its child. The next check ties
    // the first entry to this copy's root and not to the template's.
    EXPECT_NE(&s->boxColliders[0]->gameObject(), &s->boxColliders[1]->gameObject()) << "the copy's own colliders";
    EXPECT_EQ(&s->boxColliders[0]->gameObject(), &s->gameObject());
    s->Ignore = 1;
    s->OnHit(false);
    EXPECT_TRUE(s->beenHit);
    EXPECT_FALSE(s->boxColliders[0]->enabled());
    EXPECT_TRUE(s->boxColliders[1]->enabled());
    EXPECT_EQ(s->hitRotationDirection, 0.0f);
    EXPECT_EQ(s->hitDirection, glm::vec3(0.0f));
}

// Each OnHit(true) draws a side again, even on a prop that was already hit, which lets one prop
// supply 300 samples. The sign of the sideways push always matches the chosen rotation.
TEST_F(SmashObstacleTest, SmashPicksASideMostlyLeftAndAReusedPropStandsAgain) {
    SmashObstacle* s = MakeProp({"Top"});
    ASSERT_EQ(s->boxColliders.size(), 1u);
    int left = 0;
    for (int i = 0; i < 300; ++i) {
        s->OnHit(true);
        if (s->hitRotationDirection == SmashObstacle::hitRotLeft) {
            ++left;
            EXPECT_NEAR(s->hitDirection.x, -0.03f, 1e-6f);
        } else {
            EXPECT_EQ(s->hitRotationDirection, SmashObstacle::hitRotRight);
            EXPECT_NEAR(s->hitDirection.x, 0.03f, 1e-6f);
        }
        EXPECT_NEAR(s->hitDirection.y, 0.01f, 1e-6f);
    }
    // The bounds lie around 200 of 300, a share of two thirds. An even split would land near 150
    // and fail, while the margin of 30 leaves room for chance.
    EXPECT_GT(left, 170);
    EXPECT_LT(left, 230);
    EXPECT_FALSE(s->boxColliders[0]->enabled());
    EXPECT_TRUE(s->gameObject().getComponent<engine::BoxCollider>()->enabled()) << "not in its list";

    // Taken again by a new obstacle: standing, colliders on.
    PoolingManager::Recycle(&s->gameObject());
    // Building from the same template makes the pool return the very prop that was just hit. Its
    // flag and collider have to be restored by then, or a new obstacle would start out already
    // smashed.
    const HXObstacleDefinition def = Def({{0, 0, 0}});
    HXObstacle& o = Build(def, propPrefab);
    ASSERT_EQ(o.ObjectMesh->gameObject(), &s->gameObject());
    EXPECT_FALSE(s->beenHit);
    EXPECT_TRUE(s->boxColliders[0]->enabled());
}

class NoJumpZoneTest : public ObstacleFixture {};

// Zones join a shared list when they start, so the engine has to step once before a query can find
// them. The test then covers the radius, a switched-off zone, a destroyed one and an engine reset.
TEST_F(NoJumpZoneTest, ZonesAnswerInsideTheirRadiusWhileActiveAndLeaveWhenDestroyed) {
    engine::GameObject* a = engine::GameObject::create("Underpass");
    a->transform().setPosition(glm::vec3(0, 0, 50));
    a->addComponent<NoJumpZone>()->Radius = 3.0f;
    engine::GameObject* b = engine::GameObject::create("Tunnel");
    b->transform().setPosition(glm::vec3(0, 0, 100));
    b->addComponent<NoJumpZone>();
    EXPECT_FALSE(NoJumpZone::IsInNoJumpZone(glm::vec3(0, 0, 50))) << "not started yet";
    engine::Engine::get().step(1.0f / 60.0f);
    ASSERT_EQ(NoJumpZone::Zones().size(), 2u);
    EXPECT_TRUE(NoJumpZone::IsInNoJumpZone(glm::vec3(0, 0, 52.9f)));
    // The comparison is strict: with radius 3 around z 50, a point 2.9 away is inside and one
    // exactly 3 away is not.
    EXPECT_FALSE(NoJumpZone::IsInNoJumpZone(glm::vec3(0, 0, 53.0f))) << "the edge is outside";
    EXPECT_TRUE(NoJumpZone::IsInNoJumpZone(glm::vec3(0.5f, 0, 100)));
    a->setActive(false);
    EXPECT_FALSE(NoJumpZone::IsInNoJumpZone(glm::vec3(0, 0, 50)));
    // Switched on again so that the miss after the destruction cannot be explained by the zone
    // being inactive.
    a->setActive(true);
    engine::GameObject::destroy(a);
    engine::Engine::get().step(1.0f / 60.0f);
    EXPECT_EQ(NoJumpZone::Zones().size(), 1u);
    EXPECT_FALSE(NoJumpZone::IsInNoJumpZone(glm::vec3(0, 0, 50)));
    engine::Engine::reset();  // a scene change takes every zone with it
    EXPECT_TRUE(NoJumpZone::Zones().empty());
    EXPECT_FALSE(NoJumpZone::IsInNoJumpZone(glm::vec3(0, 0, 100)));
}

class BreakableTest : public ObstacleFixture {};

// BreakWithVelocity takes a linear velocity and a spin in degrees per second. Two engine steps
// follow, yet three flight steps are counted, because the first runs inside the call itself. The
// vertical speed drops by 0.738 per 0.1 s step.
TEST_F(BreakableTest, FliesUnderGravityUntilResetWhereItStood) {
    engine::GameObject* prop = engine::GameObject::create("Cone");
    prop->transform().setLocalPosition(glm::vec3(1.0f, 0.0f, 5.0f));
    auto* b = prop->addComponent<HXBreakableObject>();
    b->ResetPosition();  // remembers where it stands
    // Needed before the break, since the first flight step uses it at once.
    GameData::deltaTime = 0.1f;
    b->BreakWithVelocity(glm::vec3(0.0f, 2.0f, 1.0f), glm::vec3(0.0f, 90.0f, 0.0f));
    EXPECT_FALSE(b->IsActive);
    // The first step runs at once, then one a frame: y += 2, 1.262, 0.524 (x 0.1).
    engine::Engine::get().step(0.1f);
    engine::Engine::get().step(0.1f);
    EXPECT_NEAR(b->Position().y, 0.1f * (2.0f + 1.262f + 0.524f), 1e-4f);
    EXPECT_NEAR(b->Position().z, 5.3f, 1e-4f);
    // Three steps of 0.1 s at 90 degrees/s make 27 degrees; likewise z moves 3 x 0.1 x 1 from 5 to
    // 5.3.
    EXPECT_NEAR(prop->transform().localEulerAngles().y, 27.0f, 1e-3f);
    b->ResetPosition();
    // A further step after the reset shows that the flight has really ended. If it were still
    // running, the prop would leave its place again.
    engine::Engine::get().step(0.1f);
    EXPECT_TRUE(b->IsActive);
    EXPECT_EQ(b->Position(), glm::vec3(1.0f, 0.0f, 5.0f));
}

// Lengths are fractions of the cell, held to 0..1, and leans are held to -1.5..1.5. All four
// values start outside their range, so each limit is tested once.
TEST_F(BreakableTest, CollisionAreasStayInsideTheCell) {
    auto* m = engine::GameObject::create("Tile")->addComponent<CellCollisionManager>();
    m->CollisionAreas.push_back({-0.5f, 2.0f, -3.0f, 4.0f});
    m->ClampAreas();
    const CellCollisionArea& a = m->CollisionAreas[0];
    EXPECT_EQ(a.LengthStart, 0.0f);
    EXPECT_EQ(a.LengthEnd, 1.0f);
    EXPECT_EQ(a.LeanStart, -1.5f);
    EXPECT_EQ(a.LeanEnd, 1.5f);
    glm::vec3 from, to;
    m->AreaCorners(a, from, to);
    // The first corner takes the larger x and z with the lower y, the second the opposite. The
    // full area is 3 wide, 0.6 high and 39.99 long.
    EXPECT_EQ(from, glm::vec3(1.5f, 0.0f, 19.995f));
    EXPECT_EQ(to, glm::vec3(-1.5f, 0.6f, -19.995f));
}
