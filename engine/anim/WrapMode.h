#pragma once
// What a clip does at its end. The numbers are the ones level data stores for obstacle
// movement, so a stored value converts straight across.
namespace engine {

enum class WrapMode {
    Default = 0,       // whatever the clip says (a clip that says Default plays Once)
    Once = 1,          // stops at the end and rewinds
    Clamp = 1,         // the same as Once
    Loop = 2,          // starts over
    PingPong = 4,      // runs back and forth
    ClampForever = 8,  // holds the last frame and keeps playing
};

}  // namespace engine
