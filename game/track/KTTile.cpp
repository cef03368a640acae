/*
 * Builds the shared plain road tile during static initialisation and puts a fresh one in its place
 * on Reset.
 */
#include "game/track/KTTile.h"

namespace {
KTTile::Ref MakeStraightEmpty() {
    auto tile = std::make_shared<KTTile>();
    tile->Name = "Straight empty";
    tile->Type = enCellType::Run;
    return tile;
}
}  // namespace

KTTile::Ref KTTile::StraightEmpty = MakeStraightEmpty();

void KTTile::Reset() { StraightEmpty = MakeStraightEmpty(); }
