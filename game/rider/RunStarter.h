#pragma once
// Starts one run as soon as the run controller's start-up has built the track, as the play
// button would. For scenes that open straight into a run.
#include "engine/core/Component.h"

class RunStarter : public engine::ComponentT<RunStarter> {
public:
    bool started = false;

protected:
    void update() override;
};
