#pragma once
// One mission of the current set on the HUD's start-of-run overlay: its description and
// either its progress ("2.5/10" with a slider) or the complete mark. Not interactive.
class IMenu;
class Mission;
namespace engine {
class GameObject;
namespace ui {
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

class StartRunMissionTab {
public:
    // The row's parts below `path` of the screen's panel.
    void Find(const IMenu& screen, const char* path);
    void SetUp(Mission& mission);

private:
    engine::GameObject* incompleteObject_ = nullptr;
    engine::GameObject* completeObject_ = nullptr;
    engine::ui::Text* descriptionText_ = nullptr;
    engine::ui::Text* progressText_ = nullptr;
    engine::ui::Slider* progressSlider_ = nullptr;
};
