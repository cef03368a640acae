#include "game/rider/RunMenus.h"

#include "game/rider/StandInRunMenus.h"

namespace {
RunMenus* g_Menus = nullptr;
StandInRunMenus& standIn() {
    static StandInRunMenus menus;
    return menus;
}
}  // namespace

RunMenus& RunMenus::Current() { return g_Menus ? *g_Menus : standIn(); }
void RunMenus::Set(RunMenus* menus) { g_Menus = menus; }
void RunMenus::Reset() {
    g_Menus = nullptr;
    standIn() = StandInRunMenus{};
}
