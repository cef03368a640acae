#pragma once
// The menu manager's advert creation, as the boot scene reaches it. The menu manager installs
// its own handler once it exists; until then the plug-in part runs alone: create the advert
// bridge once with the video network's mediation unit, and afterwards only pass the new
// consent state on.
#include <functional>

class AdvertCreation {
public:
    static void CreateAdverts();
    static void SetHandler(std::function<void()> handler);
    // What the handler does for the adverts themselves; the menu manager's handler calls it
    // before registering its own listeners.
    static void CreateOrUpdateAdverts();
    static void Reset();
};
