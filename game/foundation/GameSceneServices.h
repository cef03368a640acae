#pragma once
// The game scene's sound, message box and notification objects, added after the track's own
// objects (the main camera, whose source carries the music, comes with those):
//   "GameAudioController" - the sound table, loaded from resources/Sounds
//   "AudioManager"        - the sound-source pool with its one-shot and pitch sources
//   "KTMsgBox"            - the message box on its own canvas
//   "NotificationController"
// Muting effects reaches the run controller's obstacles through AudioManager::MuteObstacles.
class GameSceneServices {
public:
    static void Build();
};
