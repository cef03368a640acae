/*
 * Keeps one shared pointer to the menus in use, without owning them.
 */
#include "game/rider/RunMenus.h"

namespace {
RunMenus* g_Menus = nullptr;
}  // namespace

RunMenus* RunMenus::Current() { return g_Menus; }
void RunMenus::Set(RunMenus* menus) { g_Menus = menus; }
void RunMenus::Reset() { g_Menus = nullptr; }
