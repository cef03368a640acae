#pragma once
// The game's one modal message box: a panel with a title, a text and either Yes and No
// (optionally with the advert icon) or Ok. Any code asks for a box through the statics;
// requests queue and show one at a time in the order they were made, and the answer goes to
// the request's callback. The back key (Escape, which the phone's back button sends) answers
// the box on screen. An Ok box can end with a burst of coins flying to the coin counter.
//
// The box lives in the game scene on a canvas of its own, drawn over the menus. A request
// made while there is none is logged with its text and dropped.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "game/foundation/KTMsgBoxTypes.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

class KTMsgBox : public engine::ComponentT<KTMsgBox> {
public:
    struct KTMsgBoxMessage {
        KTMsgBoxType msgType = KTMsgBoxType::Ok;
        KTMsgBoxHandler callBack;
        std::string title;  // already upper-cased
        std::string message;
        bool playParticles = false;
    };

    static constexpr int kSortingOrder = 50;  // over the menus, under the services' own screens
    static constexpr int kBurstCoins = 20;
    static constexpr float kBurstCoinInterval = 0.05f;  // seconds between two flying coins
    static constexpr float kPopInSeconds = 0.3f;
    static constexpr float kPopInScale = 0.25f;

    static inline KTMsgBox* instance = nullptr;
    // Where the burst's coins fly: the top bar's coin counter, set by the menus once they are
    // up. Without it the coins fly to the box's own mark at the top left of the screen.
    static inline std::function<engine::Transform*()> CoinCounterTransform;

    KTMsgBox() = default;
    KTMsgBox(const KTMsgBox&) : engine::ComponentT<KTMsgBox>() {}

    // The box's canvas, panel, labels, buttons and flying coin, ready in the scene.
    static KTMsgBox* Build(engine::Transform* parent = nullptr);

    static void Show(const std::string& _title, const std::string& _message);
    static void Show(const std::string& _title, const std::string& _message, KTMsgBoxType _type);
    static void Show(const std::string& _title, const std::string& _message, KTMsgBoxType _type,
                     KTMsgBoxHandler _callbackHandle, bool _playParticles);
    static bool IsShowingDialog();

    // "Title#Text" from outside the game's code; further pieces are ignored, a text without
    // '#' shows nothing.
    void ShowOkDialogFromExternalRequest(const std::string& _message);

    void ButtonYesOnClick();
    void ButtonNoOnClick();
    void ButtonOkOnClick();

    const std::optional<KTMsgBoxMessage>& CurrentMessage() const { return currentMessage; }
    size_t QueuedCount() const { return messageBoxQueue.size(); }
    bool BurstRunning() const { return sparklyParticly; }

    // Scene content, wired by Build.
    engine::GameObject* panelParent = nullptr;
    engine::GameObject* scaleParent = nullptr;
    engine::GameObject* adIcon = nullptr;
    engine::GameObject* coinAnim = nullptr;  // an inactive template carrying AnimateCoin
    engine::GameObject* coinMark = nullptr;
    engine::ui::Text* titleLabel = nullptr;
    engine::ui::Text* mainTextLabel = nullptr;
    engine::ui::Button* buttonYes = nullptr;
    engine::ui::Button* buttonNo = nullptr;
    engine::ui::Button* buttonOk = nullptr;

    static void Reset();

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    static void ShowLevelDataProblem(std::string_view message);
    static std::string UpperCase(std::string_view text);
    void ShowNext();
    void HidePanel();
    void FinishMsgDialog(KTMsgBoxResponse response);
    engine::Routine DelayAndSparkle();

    std::deque<KTMsgBoxMessage> messageBoxQueue;
    std::optional<KTMsgBoxMessage> currentMessage;
    bool sparklyParticly = false;
    bool wired_ = false;
};
