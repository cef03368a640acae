#include "autoplay/Autopilot.h"

// The rider reads gestures from the touch input; until it steers by them the autopilot rides
// straight on.
void Autopilot::Think() {}
