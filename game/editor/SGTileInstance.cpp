#include "game/editor/SGTileInstance.h"

SGTileInstance::SGTileInstance(SGTileData::Ref tileData) : data(std::move(tileData)) { data->SubscribedTiles.Subscribe(this); }

SGTileInstance::~SGTileInstance() { data->SubscribedTiles.Unsubscribe(this); }
