#pragma once
// The rider catalogue: one row per rider (resources/Profile/CharacterData.json), each knowing
// whether it is owned, unlocking itself, making itself the selection and counting adverts
// watched towards it. The component marks the catalogue's place in the game scene; the rows
// are static so the run state can ask for the selected rider's free revives at any time.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Result.h"
#include "game/profile/CatalogueRow.h"
#include "game/profile/TrixelCharacterBikeIds.h"

class CharacterData : public engine::ComponentT<CharacterData> {
public:
    using SaveType = CatalogueSaveType;
    static constexpr const char* kResourcePath = "Profile/CharacterData";

    struct Data : CatalogueRow {
        TrixelCharacterBikeIds::Characters characterId = TrixelCharacterBikeIds::Characters::Kit;
        std::string characterObject;  // the rider's model template

        bool IsEquipped() const;
        // Owned rows only: selects the rider and saves the profile. A locked row does nothing.
        void SetAsSelected() const;
        void UnlockAndSelect() const;
        // One more advert watched; reaching the price unlocks and selects the row.
        void AddVideoProgress() const;
    };

    static inline CharacterData* instance = nullptr;
    static inline std::vector<Data> characterDataList;

    // The first row with the id; the first row when none has it. Loads the catalogue on first
    // need; if it can't be loaded, a locked stand-in row (no free revives) after one logged
    // error, so a broken install never crashes a run.
    static const Data& GetDataForID(int charId);
    static const Data& GetDataForID(TrixelCharacterBikeIds::Characters charId) {
        return GetDataForID(static_cast<int>(charId));
    }

    // Replaces the rows only when the whole catalogue loaded.
    static engine::Status Load(std::string_view path = kResourcePath);
    static engine::Status LoadFromText(std::string_view text, std::string_view source);

    static void Reset();

protected:
    void awake() override;
    void onDestroy() override;
};
