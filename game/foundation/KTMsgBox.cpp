/*
 * Builds the message box in code and runs its queue. Show only appends a request; update takes the
 * next one when no message is current, and ShowNext fits the panel to its type. Buttons and the
 * Escape key end in FinishMsgDialog, which runs the callback and then opens the next request or
 * hides the panel. An Ok request with particles passes through the DelayAndSparkle routine first.
 * currentMessage marks a box as open and stays set until its answer has been handled.
 */
#include "game/foundation/KTMsgBox.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShapeSprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenScale.h"
#include "game/foundation/GameAudioController.h"
#include "game/foundation/KTUtility.h"
#include "game/profile/GameData.h"
#include "game/track/AnimateCoin.h"
#include "game/track/LevelDataSource.h"

using engine::GameObject;
using namespace engine::ui;

namespace {

Image* fill(RectTransform* rt, const char* hex, const std::shared_ptr<Sprite>& sprite) {
    auto* img = rt->gameObject().addComponent<Image>();
    // Without a sprite the image stays a plain coloured area, as the shade uses it; with one it is
    // sliced, so the corners keep their shape at different sizes.
    if (sprite) {
        img->setSprite(sprite);
        img->setType(Image::Type::Sliced);
    }
    img->setColor(engine::Color::hex(hex));
    return img;
}

Text* label(RectTransform* rt, float size, bool bold) {
    auto* t = rt->gameObject().addComponent<Text>();
    t->setFontSize(size);
    t->setAlignment(TextAnchor::MiddleCenter);
    t->setFontStyle(bold ? Text::FontStyle::Bold : Text::FontStyle::Normal);
    t->setWrap(true);
    // Labels lie on top of the buttons, so they must not catch the touches meant for them.
    t->setRaycastTarget(false);
    return t;
}

Button* button(GameObject& parent, const char* name, glm::vec2 pos, const char* text, const char* hex,
               const std::shared_ptr<Sprite>& shape) {
    RectTransform* rt = RectTransform::createChild(parent, name, {0.5f, 0}, pos, {230, 92});
    fill(rt, hex, shape);
    label(RectTransform::createChild(rt->gameObject(), "Label", {0.5f, 0.5f}, {0, 0}, {210, 80}), 34, true)->setText(text);
    return rt->gameObject().addComponent<Button>();
}

}  // namespace

// Clears the static state only; the scene object itself is not destroyed here.
void KTMsgBox::Reset() {
    instance = nullptr;
    CoinCounterTransform = nullptr;
}

KTMsgBox* KTMsgBox::Build(engine::Transform* parent) {
    GameObject* root = GameObject::create("KTMsgBox", parent);
    root->addComponent<Canvas>()->setSortingOrder(kSortingOrder);
    auto* box = root->addComponent<KTMsgBox>();
    const auto shape = ShapeSprites::roundedRect();

    // The shade covers the screen and takes every touch, so the menus under the box wait.
    RectTransform* panel = RectTransform::createChild(*root, "Panel", {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Anchored to opposite corners with a size of zero, the panel follows the size of the canvas.
    panel->setAnchors({0, 0}, {1, 1});
    fill(panel, "#000000A0", nullptr);
    box->panelParent = &panel->gameObject();

    RectTransform* card = RectTransform::createChild(*box->panelParent, "Box", {0.5f, 0.5f}, {0, 20}, {560, 520});
    fill(card, "#1D2D44F0", shape);
    // The pop-in scales the card and not the panel, so the shade covers the whole screen from the
    // first frame.
    box->scaleParent = &card->gameObject();
    box->titleLabel = label(RectTransform::createChild(*box->scaleParent, "Title", {0.5f, 1}, {0, -64}, {510, 70}), 40, true);
    box->mainTextLabel = label(RectTransform::createChild(*box->scaleParent, "Text", {0.5f, 0.5f}, {0, 30}, {500, 240}), 30, false);

    box->buttonYes = button(*box->scaleParent, "Yes", {-130, 78}, "YES", "#06D6A0", shape);
    box->buttonNo = button(*box->scaleParent, "No", {130, 78}, "NO", "#7E8FA6", shape);
    box->buttonOk = button(*box->scaleParent, "Ok", {0, 78}, "OK", "#06D6A0", shape);

    // The advert icon sits on the Yes button's corner: yes means watching an advert.
    RectTransform* ad = RectTransform::createChild(box->buttonYes->gameObject(), "AdIcon", {1, 1}, {-6, -6}, {52, 52});
    fill(ad, "#FFBE0B", shape);
    auto* adText = label(RectTransform::createChild(ad->gameObject(), "Label", {0.5f, 0.5f}, {0, 0}, {52, 52}), 22, true);
    adText->setText("AD");
    adText->setColor(engine::Color::hex("#1D2D44"));
    box->adIcon = &ad->gameObject();

    RectTransform* coin = RectTransform::createChild(*root, "FlyingCoin", {0.5f, 0.5f}, {0, 0}, {56, 56});
    // Static, so the disc sprite is made once and shared by later builds.
    static std::shared_ptr<Sprite> disc = ShapeSprites::disc();
    coin->gameObject().addComponent<Image>()->setSprite(disc);
    coin->gameObject().getComponent<Image>()->setColor(engine::Color::hex("#F5C518"));
    coin->gameObject().getComponent<Image>()->setRaycastTarget(false);
    coin->gameObject().addComponent<AnimateCoin>();
    // The coin is a template: it stays inactive and DelayAndSparkle activates the copies it makes.
    coin->gameObject().setActive(false);
    box->coinAnim = &coin->gameObject();

    // An empty object that only supplies a position, 110 to the right of the top left corner and
    // 50 below it.
    box->coinMark = &RectTransform::createChild(*root, "CoinMark", {0, 1}, {110, -50}, {10, 10})->gameObject();

    box->panelParent->setActive(false);
    return box;
}

void KTMsgBox::awake() {
    instance = this;
    // Lets the level data code report problems through the box by way of a function pointer.
    LevelDataSource::ShowProblem = &KTMsgBox::ShowLevelDataProblem;
}

void KTMsgBox::onDestroy() {
    // If another box has become the instance since, its registration must survive the end of this
    // one.
    if (instance != this) return;
    instance = nullptr;
    if (LevelDataSource::ShowProblem == &KTMsgBox::ShowLevelDataProblem) LevelDataSource::ShowProblem = nullptr;
}

void KTMsgBox::start() {
    // Listeners may be added only once. With two on a button, one click would answer the open box
    // and then the next one in the queue as well.
    if (wired_) return;
    wired_ = true;
    if (buttonYes) buttonYes->onClick.addListener([this] { ButtonYesOnClick(); });
    if (buttonNo) buttonNo->onClick.addListener([this] { ButtonNoOnClick(); });
    if (buttonOk) buttonOk->onClick.addListener([this] { ButtonOkOnClick(); });
}

void KTMsgBox::ShowLevelDataProblem(std::string_view message) { Show("Level data", std::string(message)); }

std::string KTMsgBox::UpperCase(std::string_view text) {
    // The culture is en-GB and the game's titles are plain English: letters outside ASCII
    // (bytes of multi-byte characters) are left as they are rather than broken.
    std::string out(text);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x80) c = char(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

void KTMsgBox::Show(const std::string& _title, const std::string& _message) {
    Show(_title, _message, KTMsgBoxType::Ok, nullptr, false);
}

void KTMsgBox::Show(const std::string& _title, const std::string& _message, KTMsgBoxType _type) {
    Show(_title, _message, _type, nullptr, false);
}

void KTMsgBox::Show(const std::string& _title, const std::string& _message, KTMsgBoxType _type,
                    KTMsgBoxHandler _callbackHandle, bool _playParticles) {
    if (!instance) {
        // Dropped silently, a question the player was meant to answer simply never came.
        engine::Log::warning("KTMsgBox: no message box in the scene; dropped \"" + _title + "\": " + _message);
        return;
    }
    KTMsgBoxMessage m;
    m.title = UpperCase(_title);
    m.message = _message;
    m.callBack = std::move(_callbackHandle);
    m.msgType = _type;
    m.playParticles = _playParticles;
    // Nothing is shown yet: the request waits for update or for the end of the box now open, so
    // Show may be called from inside a callback.
    instance->messageBoxQueue.push_back(std::move(m));
}

// Covers the open box only; a request still waiting in the queue does not count.
bool KTMsgBox::IsShowingDialog() { return instance && instance->currentMessage.has_value(); }

void KTMsgBox::ShowOkDialogFromExternalRequest(const std::string& _message) {
    const size_t hash = _message.find('#');
    if (hash == std::string::npos) return;
    const size_t next = _message.find('#', hash + 1);
    // For "News#Hello#x" hash is 4 and next is 10, so the title is "News" and the text is the 5
    // characters from position 5, "Hello". Without a second '#' the text runs to the end.
    Show(_message.substr(0, hash), _message.substr(hash + 1, next == std::string::npos ? std::string::npos : next - hash - 1),
         KTMsgBoxType::Ok);
}

void KTMsgBox::update() {
    if (currentMessage) {
        if (engine::Input::getKeyDown(engine::KeyCode::Escape)) {
            // Escape on an Ok box takes the button's path, so the coin burst still plays and a
            // second press during it is ignored. Other types are answered with No.
            if (currentMessage->msgType == KTMsgBoxType::Ok)
                ButtonOkOnClick();
            else
                FinishMsgDialog(KTMsgBoxResponse::No);
        }
        return;
    }
    if (!messageBoxQueue.empty()) {
        ShowNext();
        return;
    }
    // Reached with no message open and none waiting; hides a panel that was left active.
    if (panelParent && panelParent->activeSelf()) HidePanel();
}

// The queue must not be empty, which both callers check. It replaces currentMessage, so the
// previous answer must already have been delivered.
void KTMsgBox::ShowNext() {
    currentMessage = std::move(messageBoxQueue.front());
    messageBoxQueue.pop_front();
    const KTMsgBoxMessage& m = *currentMessage;
    if (panelParent) panelParent->setActive(true);
    if (titleLabel) titleLabel->setText(m.title);
    if (mainTextLabel) mainTextLabel->setText(m.message);
    const bool ok = m.msgType == KTMsgBoxType::Ok;
    if (buttonYes) buttonYes->gameObject().setActive(!ok);
    if (buttonNo) buttonNo->gameObject().setActive(!ok);
    if (buttonOk) buttonOk->gameObject().setActive(ok);
    if (adIcon) adIcon->setActive(m.msgType == KTMsgBoxType::YesNoAD);
    if (scaleParent) {
        // The scale is set back first because the last pop-in left the card at full size. It then
        // grows from 0.25 to 1 in 0.3 seconds.
        scaleParent->transform().setLocalScale(glm::vec3(kPopInScale));
        KTUtility::TweenScaleEaseInOut(scaleParent, kPopInSeconds, glm::vec3(1.0f));
    }
}

void KTMsgBox::HidePanel() {
    if (panelParent) panelParent->setActive(false);
}

void KTMsgBox::ButtonYesOnClick() { FinishMsgDialog(KTMsgBoxResponse::Yes); }
void KTMsgBox::ButtonNoOnClick() { FinishMsgDialog(KTMsgBoxResponse::No); }

void KTMsgBox::ButtonOkOnClick() {
    // A running burst blocks further presses, which would otherwise start a second routine and
    // answer the box twice.
    if (sparklyParticly || !currentMessage) return;
    if (currentMessage->playParticles)
        startRoutine(DelayAndSparkle());
    else
        FinishMsgDialog(KTMsgBoxResponse::Ok);
}

void KTMsgBox::FinishMsgDialog(KTMsgBoxResponse response) {
    // The answer may come from a button, the Escape key or the burst routine; without an open
    // message there is nothing to answer and no sound is played.
    if (!currentMessage) return;
    GameAudioController::PlayMenuForward();
    // The callback may queue further boxes, and may even be the last owner of itself.
    KTMsgBoxHandler callback = currentMessage->callBack;
    // currentMessage is still set here, so IsShowingDialog returns true inside the callback.
    if (callback) callback(response);
    // Checked after the callback, so a box it has just asked for opens at once, without the panel
    // being hidden in between.
    if (!messageBoxQueue.empty()) {
        ShowNext();
        return;
    }
    currentMessage.reset();
    HidePanel();
}

// Runs over many frames while the Ok box stays open; the box is answered only at its end.
engine::Routine KTMsgBox::DelayAndSparkle() {
    sparklyParticly = true;
    GameAudioController::PlayJackpot();
    const glm::vec3 start = buttonOk ? buttonOk->transform().position() : transform().position();
    engine::Transform* target = CoinCounterTransform ? CoinCounterTransform() : nullptr;
    // The fallbacks run from the menu's counter to the box's own mark and last to the starting
    // point, so the coins have an end position in each case.
    if (!target && coinMark) target = &coinMark->transform();
    const glm::vec3 end = target ? target->position() : start;
    for (int i = 0; i < kBurstCoins; ++i) {
        if (coinAnim) {
            // Each coin is a fresh copy under the box's root and not under the card, so the card's
            // scale does not affect it.
            GameObject* coin = GameObject::instantiate(*coinAnim, &transform());
            coin->setActive(true);
            if (auto* fly = coin->getComponent<AnimateCoin>())
                fly->StartAnim(start, end, glm::vec3(0.3f), glm::vec3(0.1f), 1.25f);
        }
        // 20 coins at 0.05 seconds apart spread the burst over about one second, before the
        // closing wait below.
        co_await engine::WaitSeconds{kBurstCoinInterval};
    }
    co_await GameData::waitForPointFive;
    // Cleared before the answer goes out, because FinishMsgDialog may open another Ok box at once
    // and its button must work.
    sparklyParticly = false;
    FinishMsgDialog(KTMsgBoxResponse::Ok);
}
