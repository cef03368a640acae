#pragma once
// The editor's definition of one tile: name, cell type, the camera-effect text carried
// through the document, and its power-ups, obstacles, single coins, coin sets and coin
// curves. Every element is made, copied and removed through here, and every view of the
// tile hears of it, so that all the places showing the same tile stay in step.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "engine/json/JsonValue.h"
#include "game/editor/SGCoinCurveData.h"
#include "game/editor/SGCoinData.h"
#include "game/editor/SGCoinSetData.h"
#include "game/editor/SGObstacleData.h"
#include "game/editor/SGPowerupData.h"
#include "game/editor/SGSubscribers.h"
#include "game/track/enCellType.h"

class SGTileData {
public:
    class Observer {
    public:
        virtual void OnPowerupCreated(const SGPowerupData::Ref& element) { (void)element; }
        virtual void OnObstacleCreated(const SGObstacleData::Ref& element) { (void)element; }
        virtual void OnCoinCreated(const SGCoinData::Ref& element) { (void)element; }
        virtual void OnCoinSetCreated(const SGCoinSetData::Ref& element) { (void)element; }
        virtual void OnCoinCurveCreated(const SGCoinCurveData::Ref& element) { (void)element; }
        virtual void OnPowerupRemoved(const SGPowerupData::Ref& element) { (void)element; }
        virtual void OnObstacleRemoved(const SGObstacleData::Ref& element) { (void)element; }
        virtual void OnCoinRemoved(const SGCoinData::Ref& element) { (void)element; }
        virtual void OnCoinSetRemoved(const SGCoinSetData::Ref& element) { (void)element; }
        virtual void OnCoinCurveRemoved(const SGCoinCurveData::Ref& element) { (void)element; }
        virtual void OnTileTypeChanged(enCellType type) { (void)type; }

    protected:
        ~Observer() = default;
    };
    using Ref = std::shared_ptr<SGTileData>;

    SGTileData() = default;
    SGTileData(const SGTileData&) = delete;
    SGTileData& operator=(const SGTileData&) = delete;

    bool IsDirty() const { return m_IsDirty; }
    void SetIsDirty(bool value) { m_IsDirty = value; }
    enCellType Type() const { return m_Type; }
    // A different type is stored, told to every view and marks the tile dirty.
    void SetType(enCellType value);
    void SendTileTypeChanged();

    std::string Name;
    std::string CameraEffect;
    std::vector<SGPowerupData::Ref> Powerups;
    std::vector<SGObstacleData::Ref> Obstacles;
    std::vector<SGCoinData::Ref> CoinData;
    std::vector<SGCoinSetData::Ref> CoinSetData;
    std::vector<SGCoinCurveData::Ref> CoinCurveData;

    // Create: a new element with its defaults. Duplicate: a copy of the source (which need
    // not be this tile's). Both append, tell every view and mark the tile dirty; both
    // return the new element. Remove: takes the element out and tells the views when it is
    // the tile's; marks the tile dirty in any case.
    SGPowerupData::Ref CreateNewPowerup();
    SGObstacleData::Ref CreateNewObstacle();
    SGCoinData::Ref CreateNewCoin();
    SGCoinSetData::Ref CreateNewCoinSet();
    SGCoinCurveData::Ref CreateNewCoinCurve();
    SGPowerupData::Ref DuplicatePowerup(const SGPowerupData& source);
    SGObstacleData::Ref DuplicateObstacle(const SGObstacleData& source);
    SGCoinData::Ref DuplicateCoin(const SGCoinData& source);
    SGCoinSetData::Ref DuplicateCoinSet(const SGCoinSetData& source);
    SGCoinCurveData::Ref DuplicateCoinCurve(const SGCoinCurveData& source);
    void RemovePowerup(const SGPowerupData::Ref& element);
    void RemoveObstacle(const SGObstacleData::Ref& element);
    void RemoveCoin(const SGCoinData::Ref& element);
    void RemoveCoinSet(const SGCoinSetData::Ref& element);
    void RemoveCoinCurve(const SGCoinCurveData::Ref& element);

    // The tile object of the tiles document.
    std::string ConstructJSONString();
    // A tile object of a document; an error names the element and the key. The result is
    // clean (not dirty).
    static engine::Result<Ref> CreateFromJSONNode(const engine::JsonValue& node);

    SGSubscribers<Observer> SubscribedTiles;

private:
    template <typename T, typename Hook>
    typename T::element_type::Ref Add(std::vector<T>& list, T element, Hook hook);
    template <typename T, typename Hook>
    void Remove(std::vector<T>& list, const T& element, Hook hook);

    bool m_IsDirty = true;
    enCellType m_Type = enCellType::StartTile;
};
