#pragma once
// Reads the segments document into the scheduler's nine segment lists. A scene component
// of the game scene; load it after the tiles, whose names the segments use.
//
// All nine lists are replaced together, and only when the whole document read cleanly.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Result.h"
#include "game/track/SegmentSpawnLoc.h"

class KTSegmentLoader : public engine::ComponentT<KTSegmentLoader> {
public:
    static KTSegmentLoader* instance;

    // Loads through the scene's loader; without one there is nothing to load into.
    static engine::Status Load(std::string_view _filename);
    // The built-in document, or in a test play the editor's file when the tiles came from
    // the editor too (falling back to the built-in tiles and segments, with the problem
    // shown and logged, when it is bad).
    engine::Status LoadNonStatic(std::string_view _filename);
    // Parses one segments document against the current tile list; `origin` names it in
    // errors. With honourShouldTest, segments marked "ShouldTest" are played on their own.
    static engine::Status LoadDocument(std::string_view text, std::string_view origin, bool honourShouldTest);

    // The empty text gives Anywhere.
    static engine::Result<SegmentSpawnLoc> GetSpawnLocFromName(std::string_view text);

    static void Reset();

protected:
    void awake() override;
    void onDestroy() override;
};
