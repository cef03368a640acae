#include "game/editor/SGMain.h"

bool SGMain::isInTestingMode = false;
float SGMain::testingSpeed = 0.4f;

void SGMain::Reset() {
    isInTestingMode = false;
    testingSpeed = 0.4f;
}
