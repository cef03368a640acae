#pragma once
// The phone's app store, reached by its details link for an application id, and the phone's
// browser for the game's own web pages (the privacy policy). There is no store here: the
// link is logged and recorded, and on a desktop with a display it is handed to xdg-open. Opening is off until the app turns it on for a windowed run, so tests and
// headless runs never start an outside program.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class AppStore {
public:
    // The store's details link of an application, e.g. "market://details?id=com.example.game".
    static std::string detailsLink(std::string_view applicationId);
    // Logs and records the link; opens it when external opening is on. An id with characters
    // outside letters, digits, '.' and '_' is refused (logged, nothing opened).
    static bool openDetailsPage(std::string_view applicationId);
    // The same for a web page. Only an "https://" address without spaces or control
    // characters is opened; anything else is refused (logged, nothing opened).
    static bool openWebPage(std::string_view url);

    static void setOpensExternally(bool on);
    static bool opensExternally();
    // Every link asked for in this process, oldest first.
    static const std::vector<std::string>& openedLinks();
    static void reset();
};

}  // namespace platform
