#pragma once
// The template component types of the obstacle and pickup models: "ObstacleOverride"
// (animation, hitSound, idleSound by their level-data names), "SmashObstacle" (colliders:
// paths below the prop, ignore, shouldFlip) and "NoJumpZone" (radius). Registering twice is
// harmless.
class ObstacleTemplateTypes {
public:
    static void Register();
};
