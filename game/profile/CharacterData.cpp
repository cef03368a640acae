/*
 * Turns catalogue rows into the rider list that is looked up by id, and carries out unlocking,
 * advert progress and selection for a row. Both load routes end in install, which swaps the static
 * list as a whole, and a lookup loads it on demand. Ownership is read from the stored profile at
 * each question, so rows stay const.
 */
#include "game/profile/CharacterData.h"

#include "engine/core/Log.h"
#include "game/profile/CatalogueLoader.h"
#include "game/profile/PlayerData.h"

namespace {
constexpr CatalogueFormat kFormat{"characterId", "characterObject"};
bool loadFailed = false;

engine::Status install(engine::Result<std::vector<CatalogueRow>> rows) {
    if (!rows) {
        engine::Log::error("CharacterData: " + rows.error());
        return engine::Status::failure(rows.error());
    }
    std::vector<CharacterData::Data> list;
    list.reserve(rows->size());
    for (CatalogueRow& row : *rows) {
        CharacterData::Data data;
        // Moves the shared part across; row is spent afterwards, so the lines below read from
        // data.
        static_cast<CatalogueRow&>(data) = std::move(row);
        data.characterId = static_cast<TrixelCharacterBikeIds::Characters>(data.id);
        data.characterObject = data.modelTemplate;
        list.push_back(std::move(data));
    }
    // Frees the old rows: a reference from GetDataForID must not be kept across a load or Reset.
    CharacterData::characterDataList = std::move(list);
    loadFailed = false;
    return engine::success();
}
}  // namespace

bool CharacterData::Data::IsEquipped() const { return PlayerData::CharacterSelected() == id; }

void CharacterData::Data::SetAsSelected() const {
    if (!IsUnlocked()) return;
    PlayerData::SetCharacterSelected(id);
    PlayerData::SaveAll();
}

void CharacterData::Data::UnlockAndSelect() const {
    // Unlock has to come first, because SetAsSelected ignores a locked row.
    Unlock();
    SetAsSelected();
}

void CharacterData::Data::AddVideoProgress() const {
    if (AddVideoCount()) UnlockAndSelect();
}

const CharacterData::Data& CharacterData::GetDataForID(int charId) {
    if (characterDataList.empty() && !loadFailed) {
        if (!Load()) loadFailed = true;  // logged once; a broken install won't retry every run
    }
    if (characterDataList.empty()) {
        // Static, so the returned reference stays valid; its empty unlockKey makes it read as
        // locked and store nothing.
        static const Data standIn{};
        return standIn;
    }
    for (const Data& row : characterDataList) {
        if (row.id == charId) return row;
    }
    return characterDataList.front();
}

engine::Status CharacterData::Load(std::string_view path) { return install(CatalogueLoader::Load(path, kFormat)); }

engine::Status CharacterData::LoadFromText(std::string_view text, std::string_view source) {
    return install(CatalogueLoader::Parse(text, source, kFormat));
}

void CharacterData::Reset() {
    instance = nullptr;
    characterDataList.clear();
    loadFailed = false;
}

void CharacterData::awake() {
    instance = this;
    if (characterDataList.empty()) Load();
}

void CharacterData::onDestroy() {
    if (instance == this) instance = nullptr;
}
