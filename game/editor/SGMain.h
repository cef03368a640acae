#pragma once
// Process-wide state of the level editor that the game reads: whether the game scene is a
// test play started from the editor, and the run speed the editor chose for it.
class SGMain {
public:
    // True from the editor's test-play command until the player returns to the editor.
    // While it is set the level-data loaders read the editor's own files.
    static bool isInTestingMode;
    // The rider's base run speed during a test play (fraction of full speed).
    static float testingSpeed;

    static void Reset();
};
