#pragma once
// Nine-way alignment shared by text and layout groups: row (upper, middle, lower) times
// column (left, centre, right).
namespace engine::ui {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// 0 left/top, 0.5 centre, 1 right/bottom.
inline float horizontalFraction(TextAnchor a) { return float(int(a) % 3) * 0.5f; }
inline float verticalFraction(TextAnchor a) { return float(int(a) / 3) * 0.5f; }

}  // namespace engine::ui
