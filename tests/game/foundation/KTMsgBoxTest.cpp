// Message boxes in the game scene, driven frame by frame with a scripted back key: the queue
// and its answers, the back key, the coin burst's timing, the rate-me prompt and its store
// link, and the requests that reach no box.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/KTMsgBox.h"
#include "game/foundation/KTRateMe.h"
#include "game/track/LevelDataSource.h"
#include "platform/device/AppStore.h"

using R = KTMsgBoxResponse;

// Each test builds one box, queues messages with Show(), steps frames and presses buttons directly
// or through the scripted key. The handlers made by record() write into answers_, so one vector
// comparison checks the number, order and values of the answers.
class KTMsgBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::reset();
        engine::Input::reset();
        KTMsgBox::Reset();
        LevelDataSource::Reset();
        platform::AppStore::reset();
        // The log and the engine are given the addresses of members of this fixture, so TearDown()
        // removes the sink and resets the engine while those members still exist.
        engine::Log::addSink(&log_);
        engine::Engine::get().addSystem(&input_, engine::InputSystem::kOrder);
    }
    void TearDown() override {
        engine::Log::removeSink(&log_);
        engine::Engine::reset();
        engine::Input::reset();
        KTMsgBox::Reset();
        LevelDataSource::Reset();
        platform::AppStore::reset();
    }
    KTMsgBox* build() {
        // The frame after Build() gives the new objects one step before a test uses them.
        box_ = KTMsgBox::Build();
        frame();
        return box_;
    }
    void frame() { engine::Engine::get().step(1.0f / 60.0f); }
    void escape() {
        // The tap only enters the script; the input system picks it up in the frame that follows,
        // so one escape() is one press and one step.
        script_.keyTap(engine::KeyCode::Escape);
        frame();
    }
    std::string title() const { return box_->CurrentMessage() ? box_->CurrentMessage()->title : ""; }
    // The response is stored as its number, so "first=0" is a Yes, "second=1" a No and "third=2"
    // an Ok.
    KTMsgBoxHandler record(const std::string& name) {
        return [this, name](R r) { answers_.push_back(name + "=" + std::to_string(int(r))); };
    }

    engine::ScriptedInput script_;
    engine::InputSystem input_{&script_};
    engine::CaptureSink log_;
    KTMsgBox* box_ = nullptr;
    std::vector<std::string> answers_;
};

TEST_F(KTMsgBoxTest, ThreeBoxesShowInCallOrderEachFollowingItsAnswerInTheSameFrame) {
    build();
    KTMsgBox::Show("first", "one", KTMsgBoxType::YesNo, record("first"), false);
    KTMsgBox::Show("Second box", "two", KTMsgBoxType::YesNoAD, record("second"), false);
    KTMsgBox::Show("third", "three", KTMsgBoxType::Ok, record("third"), false);
    EXPECT_FALSE(KTMsgBox::IsShowingDialog());  // nothing shows before the next frame

    frame();
    ASSERT_TRUE(KTMsgBox::IsShowingDialog());
    EXPECT_EQ(title(), "FIRST");
    EXPECT_TRUE(box_->panelParent->activeSelf());
    EXPECT_EQ(box_->titleLabel->text(), "FIRST");
    EXPECT_EQ(box_->mainTextLabel->text(), "one");
    EXPECT_TRUE(box_->buttonYes->gameObject().activeSelf());
    EXPECT_FALSE(box_->buttonOk->gameObject().activeSelf());
    EXPECT_FALSE(box_->adIcon->activeSelf());
    EXPECT_FLOAT_EQ(box_->scaleParent->transform().localScale().x, KTMsgBox::kPopInScale);

    // invoke() runs the whole chain in one call: the handler gets its answer, the box closes and
    // the next queued message takes its place. No frame() may be put between this and the title
    // check, or the check would no longer show that.
    box_->buttonYes->onClick.invoke();
    EXPECT_EQ(title(), "SECOND BOX");  // at once, without a frame's gap
    EXPECT_TRUE(box_->adIcon->activeSelf());
    // 30 frames of 1/60 s make 0.5 s, comfortably past the pop-in, so the scale has settled at 1.
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_NEAR(box_->scaleParent->transform().localScale().x, 1.0f, 1e-4f);  // popped in over 0.3 s

    box_->buttonNo->onClick.invoke();
    EXPECT_EQ(title(), "THIRD");
    EXPECT_TRUE(box_->buttonOk->gameObject().activeSelf());
    EXPECT_FALSE(box_->buttonNo->gameObject().activeSelf());
    // The queue is empty after this answer, so the panel must be hidden in the same call.
    box_->buttonOk->onClick.invoke();

    EXPECT_EQ(answers_, (std::vector<std::string>{"first=0", "second=1", "third=2"}));
    EXPECT_FALSE(KTMsgBox::IsShowingDialog());
    EXPECT_FALSE(box_->panelParent->activeSelf());
    box_->ButtonYesOnClick();  // no box: ignored
    EXPECT_EQ(answers_.size(), 3u);
}

TEST_F(KTMsgBoxTest, TheBackKeyAnswersNoOrPressesOk) {
    build();
    KTMsgBox::Show("advert", "watch?", KTMsgBoxType::YesNoAD, record("ad"), false);
    KTMsgBox::Show("plain", "sure?", KTMsgBoxType::YesNo, record("plain"), false);
    KTMsgBox::Show("note", "done", KTMsgBoxType::Ok, record("note"), false);
    frame();
    // Only one frame() precedes the three presses. Each press finds a box because the answer
    // before it already brought up the next one.
    escape();
    escape();
    escape();
    EXPECT_EQ(answers_, (std::vector<std::string>{"ad=1", "plain=1", "note=2"}));
    EXPECT_FALSE(KTMsgBox::IsShowingDialog());
}

TEST_F(KTMsgBoxTest, TheCoinBurstSendsTwentyCoinsAndAnswersOkAboutASecondAndAHalfLater) {
    build();
    KTMsgBox::Show("reward", "coins!", KTMsgBoxType::Ok, record("reward"), true);
    frame();
    escape();  // the back key presses Ok: the burst starts
    ASSERT_TRUE(box_->BurstRunning());
    // Taken after the frame that handled the press, so the delay measured below starts with the
    // burst and leaves out the frame that showed the box.
    const double pressed = engine::Time::time();

    std::set<uint64_t> coins;
    double answeredAt = -1;
    // 200 frames are about 3.3 s, over twice the expected wait, so a burst that never answers ends
    // in a failed check and not in an endless loop. answeredAt stays at -1 until the first answer
    // arrives.
    for (int f = 0; f < 200 && answeredAt < 0; ++f) {
        // The presses come on frames 0, 10, 20 and so on, by key and by button. If one of them
        // counted, answers_ would hold a second entry or the answer would come too early.
        if (f % 10 == 0) {
            script_.keyTap(engine::KeyCode::Escape);  // ignored while the coins fly
            box_->buttonOk->onClick.invoke();
        }
        frame();
        engine::Transform& root = box_->transform();
        for (size_t i = 0; i < root.childCount(); ++i) {
            engine::GameObject& child = root.child(i)->gameObject();
            // A coin is seen on many frames, so its id goes into a set and counts once. Inactive
            // children are left out, as they are not in flight.
            if (child.name() == "FlyingCoin" && child.activeSelf()) coins.insert(child.id());
        }
        if (!answers_.empty()) answeredAt = engine::Time::time();
    }
    EXPECT_EQ(answers_, std::vector<std::string>{"reward=2"});
    EXPECT_EQ(coins.size(), size_t(KTMsgBox::kBurstCoins));
    // The tolerance of 0.06 s is between three and four frames of 1/60 s.
    EXPECT_NEAR(answeredAt - pressed, 1.5, 0.06);
    EXPECT_FALSE(box_->BurstRunning());
}

TEST_F(KTMsgBoxTest, RateMeAsksTwiceOpensTheStoreOnYesAndCallsBackOnce) {
    build();
    int closed = 0;
    KTRateMe::ShowRateMePopup([&] { ++closed; });
    frame();
    EXPECT_EQ(box_->CurrentMessage()->message, "Are you enjoying this app?");
    EXPECT_EQ(title(), "RATE THIS APP");
    // The first Yes queues the second question and shows it within the same call. The callback
    // waits for the end of the whole exchange, so closed is 1 after two answers, not 2.
    box_->ButtonYesOnClick();
    EXPECT_EQ(box_->CurrentMessage()->message, "Would you like to rate this app?");
    box_->ButtonYesOnClick();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(KTMsgBox::IsShowingDialog());
    ASSERT_EQ(platform::AppStore::openedLinks().size(), 1u);
    EXPECT_EQ(platform::AppStore::openedLinks()[0], std::string("market://details?id=") + KTRateMe::ApplicationId);
    EXPECT_FALSE(platform::AppStore::opensExternally());

    // A No to the first question ends the exchange: the callback still runs, but there is no
    // second question and no new store link.
    KTRateMe::ShowRateMePopup([&] { ++closed; });
    frame();
    box_->ButtonNoOnClick();
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(KTMsgBox::IsShowingDialog());
    KTRateMe::ShowRateMePopup(nullptr);  // the end-of-run screen gives no callback
    frame();
    box_->ButtonNoOnClick();
    EXPECT_EQ(platform::AppStore::openedLinks().size(), 1u);
}

TEST_F(KTMsgBoxTest, RequestsThatReachNoBoxAreLoggedAndOthersAreServed) {
    // No box has been built in this test yet, so the request has no listener and must end in the
    // log, not in a queue that a later box would show.
    KTMsgBox::Show("Lost", "nobody listens");
    EXPECT_TRUE(log_.contains("dropped \"Lost\": nobody listens"));
    EXPECT_FALSE(KTMsgBox::IsShowingDialog());

    build();
    box_->ShowOkDialogFromExternalRequest("no separator");
    // The text is split at "#" into title and message, and a third part is dropped. The request
    // before it has no "#" and must queue nothing, otherwise its box would come up first and the
    // title would not be NEWS.
    box_->ShowOkDialogFromExternalRequest("News#Fresh streets#ignored");
    frame();
    EXPECT_EQ(title(), "NEWS");
    EXPECT_EQ(box_->CurrentMessage()->message, "Fresh streets");
    EXPECT_EQ(box_->QueuedCount(), 0u);
    box_->ButtonOkOnClick();

    // A test play whose level files failed says so in a box.
    LevelDataSource::ReportTestPlayFailure("tiles: bad cell type");
    frame();
    ASSERT_TRUE(KTMsgBox::IsShowingDialog());
    EXPECT_EQ(title(), "LEVEL DATA");
    EXPECT_NE(box_->CurrentMessage()->message.find("tiles: bad cell type"), std::string::npos);

    // The destruction is checked after a further frame. Both static hooks must be empty by then,
    // because a test-play report arriving later would otherwise call into a box that is gone.
    engine::GameObject::destroy(&box_->gameObject());
    frame();
    EXPECT_EQ(KTMsgBox::instance, nullptr);
    EXPECT_EQ(LevelDataSource::ShowProblem, nullptr);
}
