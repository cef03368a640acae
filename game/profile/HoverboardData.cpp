/*
 * Turns parsed catalogue rows into the shared board list and connects each row to the profile's
 * selected board. Both load paths end in install, which swaps the list in only on success. Lookups
 * load the catalogue on first use, so they also work before a component has awoken.
 */
#include "game/profile/HoverboardData.h"

#include "engine/core/Log.h"
#include "game/profile/CatalogueLoader.h"
#include "game/profile/PlayerData.h"

namespace {
constexpr CatalogueFormat kFormat{"boardId", "boardObject"};
bool loadFailed = false;

engine::Status install(engine::Result<std::vector<CatalogueRow>> rows) {
    if (!rows) {
        engine::Log::error("HoverboardData: " + rows.error());
        return engine::Status::failure(rows.error());
    }
    std::vector<HoverboardData::Data> list;
    list.reserve(rows->size());
    for (CatalogueRow& row : *rows) {
        HoverboardData::Data data;
        // Moves the shared base part in one go; id and modelTemplate are then read from data,
        // because row has been moved from.
        static_cast<CatalogueRow&>(data) = std::move(row);
        data.boardId = static_cast<TrixelCharacterBikeIds::Hoverboards>(data.id);
        data.boardObject = data.modelTemplate;
        list.push_back(std::move(data));
    }
    HoverboardData::dataList = std::move(list);
    loadFailed = false;
    return engine::success();
}
}  // namespace

bool HoverboardData::Data::IsEquipped() const { return PlayerData::BikeSelected() == id; }

void HoverboardData::Data::SetAsSelected() const {
    if (!IsUnlocked()) return;
    PlayerData::SetBikeSelected(id);
    PlayerData::SaveAll();
}

void HoverboardData::Data::UnlockAndSelect() const {
    // The order matters: SetAsSelected ignores a row that is still locked.
    Unlock();
    SetAsSelected();
}

void HoverboardData::Data::AddVideoProgress() const {
    if (AddVideoCount()) UnlockAndSelect();
}

// The reference points into dataList, so a later successful load or Reset invalidates it.
const HoverboardData::Data& HoverboardData::GetDataForId(int boardId) {
    if (dataList.empty() && !loadFailed) {
        if (!Load()) loadFailed = true;  // logged once; a broken install won't retry every run
    }
    if (dataList.empty()) {
        static const Data standIn{};
        return standIn;
    }
    for (const Data& row : dataList) {
        if (row.id == boardId) return row;
    }
    // An unknown id yields the first row, so a caller that must tell the difference has to compare
    // the returned id.
    return dataList.front();
}

engine::Status HoverboardData::Load(std::string_view path) { return install(CatalogueLoader::Load(path, kFormat)); }

engine::Status HoverboardData::LoadFromText(std::string_view text, std::string_view source) {
    return install(CatalogueLoader::Parse(text, source, kFormat));
}

void HoverboardData::Reset() {
    instance = nullptr;
    dataList.clear();
    loadFailed = false;
}

void HoverboardData::awake() {
    instance = this;
    if (dataList.empty()) Load();
}

void HoverboardData::onDestroy() {
    // A later board component may have taken over instance; it must stay registered.
    if (instance == this) instance = nullptr;
}
