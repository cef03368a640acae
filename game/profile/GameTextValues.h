#pragma once
// An empty scene component kept so that scene data naming it still loads.
#include "engine/core/Component.h"

class GameTextValues : public engine::ComponentT<GameTextValues> {};
