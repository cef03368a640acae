/*
 * Answers a revive offer at once, inside the opening call itself.
 */
#include "game/rider/StandInRunMenus.h"

#include "game/rider/ResurrectionAnswer.h"

void StandInRunMenus::OpenResurrectionMenu(ResurrectionAnswer& rider) {
    ++offersOpened;
    rider.SendToDeathMenu();
}
