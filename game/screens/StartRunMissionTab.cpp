/*
 * Looks up the widgets of one mission row and fills them from a mission. Find has to run before
 * SetUp: until then the pointers are null and SetUp changes nothing on screen. Each widget is
 * checked on its own, so a row that lacks some of its parts still shows the rest.
 */
#include "game/screens/StartRunMissionTab.h"

#include <string>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameCulture.h"
#include "game/profile/Mission.h"
#include "game/screens/ScreenParts.h"
#include "game/ui/IMenu.h"

void StartRunMissionTab::Find(const IMenu& screen, const char* path) {
    const std::string base(path);
    incompleteObject_ = ScreenParts::Object(screen, base + "/Incomplete");
    completeObject_ = ScreenParts::Object(screen, base + "/Complete");
    descriptionText_ = screen.Find<engine::ui::Text>(base + "/Description");
    progressText_ = screen.Find<engine::ui::Text>(base + "/Incomplete/Progress");
    progressSlider_ = screen.Find<engine::ui::Slider>(base + "/Incomplete/Slider");
}

void StartRunMissionTab::SetUp(Mission& mission) {
    if (descriptionText_) descriptionText_->setText(mission.Description());
    const float progress = mission.Progress();
    const bool complete = progress >= mission.goal;
    if (incompleteObject_) incompleteObject_->setActive(!complete);
    if (completeObject_) completeObject_->setActive(complete);
    // The text and slider below belong to the Incomplete part, so a finished mission leaves their
    // old values alone. With a goal of 10, progress 2.5 goes on and sets the slider to 0.25;
    // progress 10 returns here.
    if (complete) return;
    if (progressText_)
        progressText_->setText(GameCulture::FormatFloat(progress) + "/" + GameCulture::FormatFloat(mission.goal));
    // A damaged save's negative progress against a goal of 0 would divide by nothing.
    if (progressSlider_) progressSlider_->setValue(mission.goal > 0 ? progress / mission.goal : 0.0f);
}
