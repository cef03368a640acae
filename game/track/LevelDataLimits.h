#pragma once
// The bounds every number of the level documents must keep, checked at load. They are
// written down for designers in resources/JSON/LevelData/FORMAT.md; change both together.
//
// Why bounds at all: a coordinate of 1e30 overflows the collision library's boxes, a coin
// count of two billion overflows the arc's arithmetic, and a few million coins or obstacles
// on one tile stall the scene start for minutes. The bounds sit far beyond anything the
// shipped level uses (about ten times its largest value) so no honest design meets them.
struct LevelDataLimits {
    struct Range {
        float min;
        float max;
    };

    // Offsets from the cell's origin, metres, each axis: coin spots, arc starts, power-up
    // slots and obstacle position nodes.
    static constexpr Range Position{-1000.0f, 1000.0f};
    // Obstacle rotation nodes, degrees, each axis.
    static constexpr Range Rotation{-720.0f, 720.0f};
    // Obstacle movement along its nodes, metres per second.
    static constexpr Range Speed{0.0f, 200.0f};
    // Obstacle turning, degrees per second; negative turns the other way.
    static constexpr Range RotationSpeed{-3600.0f, 3600.0f};
    // How far ahead of the rider an obstacle starts moving or turning, metres.
    static constexpr Range ActivationDistance{0.0f, 1000.0f};
    // A power-up slot's own spawn chance, percent.
    static constexpr Range Chance{0.0f, 100.0f};
    // A segment's spawn window, as fractions of the scheduler's speed scale (0.45 to 0.8).
    static constexpr Range SpawnSpeed{0.0f, 10.0f};
    // A segment's lock-out after it is queued, seconds.
    static constexpr Range LockOutSeconds{0.0f, 3600.0f};

    static constexpr int CoinsPerArc = 100;          // "MinCoins" and "MaxCoins", each 0 to this
    static constexpr int CoinArcsPerTile = 16;
    static constexpr int CoinsPerTile = 500;         // the tile's spots plus its obstacles' spots
    static constexpr int PowerupsPerTile = 16;
    static constexpr int ObstaclesPerTile = 32;
    static constexpr int NodesPerObstacle = 32;      // position nodes, and rotation nodes, each
    static constexpr int TilesPerSegment = 64;
};
