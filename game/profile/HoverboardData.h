#pragma once
// The board catalogue: one row per hoverboard (resources/Profile/HoverboardData.json), with
// the same ownership rules as the riders'; the selection is the profile's BikeSelected.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Result.h"
#include "game/profile/CatalogueRow.h"
#include "game/profile/TrixelCharacterBikeIds.h"

class HoverboardData : public engine::ComponentT<HoverboardData> {
public:
    using SaveType = CatalogueSaveType;
    static constexpr const char* kResourcePath = "Profile/HoverboardData";

    struct Data : CatalogueRow {
        TrixelCharacterBikeIds::Hoverboards boardId = TrixelCharacterBikeIds::Hoverboards::Plank;
        std::string boardObject;  // the board's model template

        bool IsEquipped() const;
        // Owned rows only: selects the board and saves the profile. A locked row does nothing.
        void SetAsSelected() const;
        void UnlockAndSelect() const;
        // One more advert watched; reaching the price unlocks and selects the row.
        void AddVideoProgress() const;
    };

    static inline HoverboardData* instance = nullptr;
    static inline std::vector<Data> dataList;

    // The first row with the id; the first row when none has it (loading as the riders do).
    static const Data& GetDataForId(int boardId);
    static const Data& GetDataForId(TrixelCharacterBikeIds::Hoverboards boardId) {
        return GetDataForId(static_cast<int>(boardId));
    }

    // Replaces the rows only when the whole catalogue loaded.
    static engine::Status Load(std::string_view path = kResourcePath);
    static engine::Status LoadFromText(std::string_view text, std::string_view source);

    static void Reset();

protected:
    void awake() override;
    void onDestroy() override;
};
