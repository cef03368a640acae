#pragma once
// The boost that the in-run buy popup sells.
#include <cstdint>

enum class BuyBoostType : int32_t { BonusBlast = 0, Hoverboard = 1, Superboost = 2 };
