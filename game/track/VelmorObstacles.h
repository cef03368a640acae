#pragma once
// The obstacle model templates of the game scene, one field per template, and the lookups
// the track builder makes on them: the template of a kind, and a bus of a kind in one of its
// four colours. The scene fills the fields from the templates under "Obstacles/".
#include <array>
#include <string_view>

#include "game/track/HXObstacleType.h"

namespace engine {
class GameObject;
}

class VelmorObstacles {
public:
    engine::GameObject* SceneryBus = nullptr;
    engine::GameObject* SceneryBusMini = nullptr;
    engine::GameObject* SceneryBusBendy = nullptr;
    engine::GameObject* SceneryBusBendyDouble = nullptr;
    engine::GameObject* SceneryBusBendyTriple = nullptr;
    engine::GameObject* SceneryBusBendyQuad = nullptr;
    engine::GameObject* SceneryBusBendyFive = nullptr;
    engine::GameObject* SceneryBusBlue = nullptr;
    engine::GameObject* SceneryBusBendyBlue = nullptr;
    engine::GameObject* SceneryBusBendyDoubleBlue = nullptr;
    engine::GameObject* SceneryBusBendyTripleBlue = nullptr;
    engine::GameObject* SceneryBusBendyQuadBlue = nullptr;
    engine::GameObject* SceneryBusBendyFiveBlue = nullptr;
    engine::GameObject* SceneryBusRed = nullptr;
    engine::GameObject* SceneryBusBendyRed = nullptr;
    engine::GameObject* SceneryBusBendyDoubleRed = nullptr;
    engine::GameObject* SceneryBusBendyTripleRed = nullptr;
    engine::GameObject* SceneryBusBendyQuadRed = nullptr;
    engine::GameObject* SceneryBusBendyFiveRed = nullptr;
    engine::GameObject* SceneryBusYellow = nullptr;
    engine::GameObject* SceneryBusBendyYellow = nullptr;
    engine::GameObject* SceneryBusBendyDoubleYellow = nullptr;
    engine::GameObject* SceneryBusBendyTripleYellow = nullptr;
    engine::GameObject* SceneryBusBendyQuadYellow = nullptr;
    engine::GameObject* SceneryBusBendyFiveYellow = nullptr;
    engine::GameObject* ScenerySafeBus = nullptr;
    engine::GameObject* ScenerySafeBusBlue = nullptr;
    engine::GameObject* ScenerySafeBusRed = nullptr;
    engine::GameObject* ScenerySafeBusYellow = nullptr;
    engine::GameObject* SceneryBollard = nullptr;
    engine::GameObject* SceneryPipe = nullptr;
    engine::GameObject* SceneryPipeLong = nullptr;
    engine::GameObject* SceneryPipeChock = nullptr;
    engine::GameObject* SceneryRamp = nullptr;
    engine::GameObject* SceneryRamp2 = nullptr;
    engine::GameObject* SceneryRoadSign = nullptr;
    engine::GameObject* SceneryTaxi = nullptr;
    engine::GameObject* SceneryTrafficCalmingMid = nullptr;
    engine::GameObject* SceneryTrafficCalmingSide = nullptr;
    engine::GameObject* SceneryTrafficCalmingSideMirror = nullptr;
    engine::GameObject* SceneryFence = nullptr;
    engine::GameObject* SceneryFenceDuck = nullptr;
    engine::GameObject* SceneryFenceJump = nullptr;
    engine::GameObject* SpringPlatform = nullptr;
    engine::GameObject* GrindSection = nullptr;
    engine::GameObject* GrindSectionUp = nullptr;
    engine::GameObject* GrindSectionDown = nullptr;
    engine::GameObject* GrindSectionHigh = nullptr;
    engine::GameObject* GrindSectionLeftToRight = nullptr;
    engine::GameObject* GrindSectionRightToLeft = nullptr;
    engine::GameObject* GrindSectionLeftToRightHigh = nullptr;
    engine::GameObject* GrindSectionRightToLeftHigh = nullptr;
    engine::GameObject* ArrowDuck = nullptr;
    engine::GameObject* GrindSectionLeftToRightKerb = nullptr;
    engine::GameObject* GrindSectionRightToLeftKerb = nullptr;
    engine::GameObject* GrindSectionDownKerb = nullptr;
    engine::GameObject* GrindSectionHighKerb = nullptr;
    engine::GameObject* GrindSectionKerb = nullptr;
    engine::GameObject* GrindSectionUpKerb = nullptr;
    engine::GameObject* SceneryAmericanFootballer = nullptr;
    engine::GameObject* SceneryBanana = nullptr;
    engine::GameObject* SceneryBurger = nullptr;
    engine::GameObject* SceneryCoffeDead = nullptr;
    engine::GameObject* SceneryCoffeeWaving = nullptr;
    engine::GameObject* SceneryRoadWorks = nullptr;
    engine::GameObject* SceneryTrex = nullptr;
    engine::GameObject* SceneryFatMan = nullptr;

    struct Slot {
        std::string_view path;  // resource path of the template
        engine::GameObject* VelmorObstacles::*field;
    };
    // Every template in the order above.
    static const std::array<Slot, 67>& Slots();

    // Loads every template; a missing one is logged by the loader and stays none.
    void Load();

    // The template for a kind: buses in a random colour (one draw per call); none for a
    // kind beyond the known ones or a template that did not load.
    engine::GameObject* TemplateFor(HXObstacleType kind) const;
    // A bus kind's template in a random colour, drawn on every call whatever the kind; none
    // for a kind that is no coloured bus.
    engine::GameObject* GetRandomBus(HXObstacleType kind) const;
    // The four colours of a bus kind (base, Blue, Yellow, Red); all none for other kinds.
    std::array<engine::GameObject*, 4> BusColours(HXObstacleType kind) const;
};
