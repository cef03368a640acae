#pragma once
// Template component types of the rider's models: "HelmetController" or its variant
// "HelmetControllerFootballer" on a character model (without one the rider can never mount a
// board; the head bone the helmets hang on and the hat or hair the magnet helmet hides, as
// "HelmetBone" and "HatHair" paths under the model), "JetpackController" on a character model
// (the bone the jetpack hangs on and the cape it hides, as "JetpackBone" and "Cape" paths
// under the model), "JetpackParticles" on the jetpack, "AnimationSpeed" on any animated object,
// and the engine's "ParticleSystem" for the grind's sparks and the water's splash.
// The rider controller registers them when it wakes, before it loads a model; registering
// twice is harmless.
class RiderTemplateTypes {
public:
    static void Register();
};
