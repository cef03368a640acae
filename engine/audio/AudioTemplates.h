#pragma once
// Template component type of the audio layer:
//   { "type": "AudioSource", "clip": "Sounds/coin", "loop": false, "volume": 1, "pitch": 1,
//     "mute": false, "playOnAwake": false, "placed": false }
// placed: the sound is at the object and fades with distance (see AudioSource).
// The clip is a resource path (.wav or .ogg); a missing clip is an error naming it.
namespace engine {

class AudioTemplates {
public:
    static void registerTypes();
};

}  // namespace engine
