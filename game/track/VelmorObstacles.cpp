/*
 * Ties each obstacle template's resource path to the field that holds it, and answers which
 * template stands for an obstacle kind. Load walks the table of Slots and fills the fields of one
 * object; the fields start as null, so a lookup made before Load finds nothing. TemplateFor picks
 * by kind: coloured bus kinds go through GetRandomBus, which draws a colour and indexes the row
 * that BusColours builds, while the other known kinds map straight to one field. The lookups hand
 * out the stored pointers, so callers get the shared template itself and not a copy.
 */
#include "game/track/VelmorObstacles.h"

#include "engine/core/Random.h"
#include "engine/core/Resources.h"

// The table is built on the first call and shared by every instance. It holds pointers to members,
// not to the fields of one object, so the same row serves any VelmorObstacles. A new template
// needs its field, a row here and a larger array size in the declaration as well as here; it also
// needs a case in TemplateFor if a kind is to reach it.
const std::array<VelmorObstacles::Slot, 67>& VelmorObstacles::Slots() {
    // The size must equal the number of rows. One row too many does not compile; one too few
    // leaves a last Slot with an empty path and a null member pointer, and Load would write
    // through that pointer, which is undefined behaviour.
    static const std::array<Slot, 67> slots{{
        {"Obstacles/Obstacles/Buses/SceneryBus", &VelmorObstacles::SceneryBus},
        {"Obstacles/Obstacles/Buses/SceneryBusMini", &VelmorObstacles::SceneryBusMini},
        {"Obstacles/Obstacles/Buses/SceneryBusBendy", &VelmorObstacles::SceneryBusBendy},
        {"Obstacles/Obstacles/Buses/SceneryBusBendyDouble", &VelmorObstacles::SceneryBusBendyDouble},
        {"Obstacles/Obstacles/Buses/SceneryBusBendyTriple", &VelmorObstacles::SceneryBusBendyTriple},
        {"Obstacles/Obstacles/Buses/SceneryBusBendyQuad", &VelmorObstacles::SceneryBusBendyQuad},
        {"Obstacles/Obstacles/Buses/SceneryBusBendyFive", &VelmorObstacles::SceneryBusBendyFive},
        {"Obstacles/Obstacles/Buses/SceneryBusBlue", &VelmorObstacles::SceneryBusBlue},
        {"Obstacles/Obstacles/Buses/SceneryBusBendyBlue", &VelmorObstacles::SceneryBusBendyBlue},
        {"Obstacles/Obstacles/Buses/SceneryBusBendyDoubleBlue", &VelmorObstacles::SceneryBusBendyDoubleBlue},
        {"Obstacles/Obstacles/Buses/SceneryBusBendyTripleBlue", &VelmorObstacles::SceneryBusBendyTripleBlue},
        {"Obstacles/Obstacles/Buses/SceneryBusBendyQuadBlue", &VelmorObstacles::SceneryBusBendyQuadBlue},
        {"Obstacles/Obstacles/Buses/SceneryBusBendyFiveBlue", &VelmorObstacles::SceneryBusBendyFiveBlue},
        {"Obstacles/Obstacles/Buses/SceneryBusRed", &VelmorObstacles::SceneryBusRed},
        {"Obstacles/Obstacles/Buses/SceneryBusBendyRed", &VelmorObstacles::SceneryBusBendyRed},
        {"Obstacles/Obstacles/Buses/SceneryBusBendyDoubleRed", &VelmorObstacles::SceneryBusBendyDoubleRed},
        {"Obstacles/Obstacles/Buses/SceneryBusBendyTripleRed", &VelmorObstacles::SceneryBusBendyTripleRed},
        {"Obstacles/Obstacles/Buses/SceneryBusBendyQuadRed", &VelmorObstacles::SceneryBusBendyQuadRed},
        {"Obstacles/Obstacles/Buses/SceneryBusBendyFiveRed", &VelmorObstacles::SceneryBusBendyFiveRed},
        {"Obstacles/Obstacles/Buses/SceneryBusYellow", &VelmorObstacles::SceneryBusYellow},
        {"Obstacles/Obstacles/Buses/SceneryBusBendyYellow", &VelmorObstacles::SceneryBusBendyYellow},
        {"Obstacles/Obstacles/Buses/SceneryBusBendyDoubleYellow", &VelmorObstacles::SceneryBusBendyDoubleYellow},
        {"Obstacles/Obstacles/Buses/SceneryBusBendyTripleYellow", &VelmorObstacles::SceneryBusBendyTripleYellow},
        {"Obstacles/Obstacles/Buses/SceneryBusBendyQuadYellow", &VelmorObstacles::SceneryBusBendyQuadYellow},
        {"Obstacles/Obstacles/Buses/SceneryBusBendyFiveYellow", &VelmorObstacles::SceneryBusBendyFiveYellow},
        {"Obstacles/Obstacles/Buses/ScenerySafeBus", &VelmorObstacles::ScenerySafeBus},
        {"Obstacles/Obstacles/Buses/ScenerySafeBusBlue", &VelmorObstacles::ScenerySafeBusBlue},
        {"Obstacles/Obstacles/Buses/ScenerySafeBusRed", &VelmorObstacles::ScenerySafeBusRed},
        {"Obstacles/Obstacles/Buses/ScenerySafeBusYellow", &VelmorObstacles::ScenerySafeBusYellow},
        {"Obstacles/Obstacles/SceneryBollard", &VelmorObstacles::SceneryBollard},
        {"Obstacles/Obstacles/SceneryPipe", &VelmorObstacles::SceneryPipe},
        {"Obstacles/Obstacles/SceneryPipeLong", &VelmorObstacles::SceneryPipeLong},
        {"Obstacles/Obstacles/SceneryPipeChock", &VelmorObstacles::SceneryPipeChock},
        {"Obstacles/Obstacles/SceneryRamp", &VelmorObstacles::SceneryRamp},
        {"Obstacles/Obstacles/SceneryRamp2", &VelmorObstacles::SceneryRamp2},
        {"Obstacles/Obstacles/SceneryRoadSign", &VelmorObstacles::SceneryRoadSign},
        {"Obstacles/Obstacles/SceneryTaxi", &VelmorObstacles::SceneryTaxi},
        {"Obstacles/Obstacles/SceneryTrafficCalmingMid", &VelmorObstacles::SceneryTrafficCalmingMid},
        {"Obstacles/Obstacles/SceneryTrafficCalmingSide", &VelmorObstacles::SceneryTrafficCalmingSide},
        {"Obstacles/Obstacles/SceneryTrafficCalmingSideMirror", &VelmorObstacles::SceneryTrafficCalmingSideMirror},
        {"Obstacles/Obstacles/SceneryFence", &VelmorObstacles::SceneryFence},
        {"Obstacles/Obstacles/SceneryFenceDuck", &VelmorObstacles::SceneryFenceDuck},
        {"Obstacles/Obstacles/SceneryFenceJump", &VelmorObstacles::SceneryFenceJump},
        {"Obstacles/Obstacles/SpringPlatform", &VelmorObstacles::SpringPlatform},
        {"Obstacles/Obstacles/GrindSection", &VelmorObstacles::GrindSection},
        {"Obstacles/Obstacles/GrindSectionUp", &VelmorObstacles::GrindSectionUp},
        {"Obstacles/Obstacles/GrindSectionDown", &VelmorObstacles::GrindSectionDown},
        {"Obstacles/Obstacles/GrindSectionHigh", &VelmorObstacles::GrindSectionHigh},
        {"Obstacles/Obstacles/GrindSectionLeftToRight", &VelmorObstacles::GrindSectionLeftToRight},
        {"Obstacles/Obstacles/GrindSectionRightToLeft", &VelmorObstacles::GrindSectionRightToLeft},
        {"Obstacles/Obstacles/GrindSectionLeftToRightHigh", &VelmorObstacles::GrindSectionLeftToRightHigh},
        {"Obstacles/Obstacles/GrindSectionRightToLeftHigh", &VelmorObstacles::GrindSectionRightToLeftHigh},
        {"Obstacles/Obstacles/ArrowDuck", &VelmorObstacles::ArrowDuck},
        {"Obstacles/Obstacles/GrindKerbs/GrindSectionLeftToRightKerb", &VelmorObstacles::GrindSectionLeftToRightKerb},
        {"Obstacles/Obstacles/GrindKerbs/GrindSectionRightToLeftKerb", &VelmorObstacles::GrindSectionRightToLeftKerb},
        {"Obstacles/Obstacles/GrindKerbs/GrindSectionDownKerb", &VelmorObstacles::GrindSectionDownKerb},
        {"Obstacles/Obstacles/GrindKerbs/GrindSectionHighKerb", &VelmorObstacles::GrindSectionHighKerb},
        {"Obstacles/Obstacles/GrindKerbs/GrindSectionKerb", &VelmorObstacles::GrindSectionKerb},
        {"Obstacles/Obstacles/GrindKerbs/GrindSectionUpKerb", &VelmorObstacles::GrindSectionUpKerb},
        {"Obstacles/Velmor Obstacles/SceneryAmericanFootballer", &VelmorObstacles::SceneryAmericanFootballer},
        {"Obstacles/Velmor Obstacles/SceneryBanana", &VelmorObstacles::SceneryBanana},
        {"Obstacles/Velmor Obstacles/SceneryBurger", &VelmorObstacles::SceneryBurger},
        {"Obstacles/Velmor Obstacles/SceneryCoffeDead", &VelmorObstacles::SceneryCoffeDead},
        {"Obstacles/Velmor Obstacles/SceneryCoffeeWaving", &VelmorObstacles::SceneryCoffeeWaving},
        {"Obstacles/Velmor Obstacles/SceneryRoadWorks", &VelmorObstacles::SceneryRoadWorks},
        {"Obstacles/Velmor Obstacles/SceneryTrex", &VelmorObstacles::SceneryTrex},
        {"Obstacles/Velmor Obstacles/SceneryFatMan", &VelmorObstacles::SceneryFatMan},
    }};
    // The reference is to the static and the paths view string literals, so both stay valid after
    // the call.
    return slots;
}

// Resolves each member pointer against this object: the first row holds
// &VelmorObstacles::SceneryBus, so its turn assigns this->SceneryBus. A second call overwrites
// every field again.
void VelmorObstacles::Load() {
    // The dot binds tighter than the arrow-star, so the member pointer is read from the slot first
    // and then applied to this.
    for (const Slot& slot : Slots()) this->*slot.field = engine::Resources::loadTemplate(slot.path);
}

// The position in the result is what a colour draw means: 0 base, 1 Blue, 2 Yellow, 3 Red. The
// rows in Slots list Red before Yellow, so their order can't be copied here. The pointers are read
// from the fields at call time; a template that did not load leaves null in its own place and the
// other colours stay usable.
std::array<engine::GameObject*, 4> VelmorObstacles::BusColours(HXObstacleType kind) const {
    using T = HXObstacleType;
    // BUS_MINI has one template and no colours, so it falls to the default like the kinds that are
    // no bus; the empty braces there give four nulls.
    switch (kind) {
        case T::BUS: return {SceneryBus, SceneryBusBlue, SceneryBusYellow, SceneryBusRed};
        case T::BENDY_BUS: return {SceneryBusBendy, SceneryBusBendyBlue, SceneryBusBendyYellow, SceneryBusBendyRed};
        // The bare BENDY_BUS_2 stands for the Double templates; the Triple, Quad and Five
        // templates have kinds that carry the length as a suffix.
        case T::BENDY_BUS_2:
            return {SceneryBusBendyDouble, SceneryBusBendyDoubleBlue, SceneryBusBendyDoubleYellow, SceneryBusBendyDoubleRed};
        case T::BENDY_BUS_2_TRIPLE:
            return {SceneryBusBendyTriple, SceneryBusBendyTripleBlue, SceneryBusBendyTripleYellow, SceneryBusBendyTripleRed};
        case T::BENDY_BUS_2_QUAD:
            return {SceneryBusBendyQuad, SceneryBusBendyQuadBlue, SceneryBusBendyQuadYellow, SceneryBusBendyQuadRed};
        case T::BENDY_BUS_2_FIVE:
            return {SceneryBusBendyFive, SceneryBusBendyFiveBlue, SceneryBusBendyFiveYellow, SceneryBusBendyFiveRed};
        // Same colour order as the rows above, since GetRandomBus indexes them all with one draw.
        case T::SAFE_BUS: return {ScenerySafeBus, ScenerySafeBusBlue, ScenerySafeBusYellow, ScenerySafeBusRed};
        default: return {};
    }
}

// Takes one entry of the kind's row. A draw of 2 for BENDY_BUS gives SceneryBusBendyYellow; the
// same draw for BOLLARD gives null, because its row is all null.
engine::GameObject* VelmorObstacles::GetRandomBus(HXObstacleType kind) const {
    // Drawn before the kind is looked at, so every call moves the random source alike.
    const int colour = engine::Random::range(0, 4);
    // The index is not checked, so the draw has to stay within 0 to 3. A fifth colour would have
    // to change the range, the array size and every row together.
    return BusColours(kind)[static_cast<size_t>(colour)];
}

engine::GameObject* VelmorObstacles::TemplateFor(HXObstacleType kind) const {
    using T = HXObstacleType;
    // There is no default label: a value without a case leaves the switch and reaches the null
    // return at the end.
    switch (kind) {
        // These seven kinds must match the rows in BusColours. A kind listed here without a row
        // there would come back null whatever the draw.
        case T::BUS:
        case T::BENDY_BUS:
        case T::BENDY_BUS_2:
        case T::SAFE_BUS:
        case T::BENDY_BUS_2_TRIPLE:
        case T::BENDY_BUS_2_QUAD:
        // The only random draw of this method. The kinds below use none, so how far a track moves
        // the random source depends on how many coloured buses it asks for.
        case T::BENDY_BUS_2_FIVE: return GetRandomBus(kind);
        // Kept out of the group above: through GetRandomBus it would find four nulls.
        case T::BUS_MINI: return SceneryBusMini;
        case T::BOLLARD: return SceneryBollard;
        case T::PIPE: return SceneryPipe;
        case T::PIPE_LONG: return SceneryPipeLong;
        case T::PIPE_CHOCK: return SceneryPipeChock;
        case T::RAMP: return SceneryRamp;
        case T::SPRING_PLATFORM: return SpringPlatform;
        case T::GRIND_SECTION: return GrindSection;
        case T::GRIND_SECTION_HIGH: return GrindSectionHigh;
        case T::GRIND_SECTION_UP: return GrindSectionUp;
        case T::GRIND_SECTION_DOWN: return GrindSectionDown;
        case T::GRIND_SECTION_LEFT_RIGHT: return GrindSectionLeftToRight;
        case T::GRIND_SECTION_RIGHT_LEFT: return GrindSectionRightToLeft;
        case T::GRIND_SECTION_LEFT_RIGHT_HIGH: return GrindSectionLeftToRightHigh;
        case T::GRIND_SECTION_RIGHT_LEFT_HIGH: return GrindSectionRightToLeftHigh;
        case T::ROAD_SIGN: return SceneryRoadSign;
        case T::TAXI: return SceneryTaxi;
        case T::TRAFFIC_CALM_MID: return SceneryTrafficCalmingMid;
        case T::TRAFFIC_CALM_SIDE: return SceneryTrafficCalmingSide;
        case T::TRAFFIC_CALM_SIDE_MIRROR: return SceneryTrafficCalmingSideMirror;
        case T::AMERICAN_FOOTBALLER: return SceneryAmericanFootballer;
        case T::BANANA: return SceneryBanana;
        case T::BURGER: return SceneryBurger;
        // The field and its resource path are spelled Coffe while the kind is spelled COFFEE; the
        // path string has to keep matching the resource.
        case T::COFFEE_DEAD: return SceneryCoffeDead;
        case T::COFFEE_WAVING: return SceneryCoffeeWaving;
        case T::ROAD_WORKS: return SceneryRoadWorks;
        case T::TREX: return SceneryTrex;
        case T::FAT_MAN: return SceneryFatMan;
        case T::FENCE: return SceneryFence;
        case T::FENCE_JUMP: return SceneryFenceJump;
        case T::FENCE_DUCK: return SceneryFenceDuck;
        case T::ARROW_DUCK: return ArrowDuck;
        // The kerb rails are kinds of their own with their own templates, not a flag on the plain
        // rails.
        case T::GRIND_SECTION_LEFT_RIGHT_KERB: return GrindSectionLeftToRightKerb;
        case T::GRIND_SECTION_RIGHT_LEFT_KERB: return GrindSectionRightToLeftKerb;
        case T::GRIND_SECTION_DOWN_KERB: return GrindSectionDownKerb;
        case T::GRIND_SECTION_HIGH_KERB: return GrindSectionHighKerb;
        case T::GRIND_SECTION_KERB: return GrindSectionKerb;
        case T::GRIND_SECTION_UP_KERB: return GrindSectionUpKerb;
    }
    // Null also comes back when a known kind's template did not load, so a caller can't tell the
    // two cases apart. csVelmor::CreateMeshForObstacleType takes either as no model.
    return nullptr;
}
