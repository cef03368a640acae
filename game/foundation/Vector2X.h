/*
 * Returns a copy of a 2D vector with its x shifted.
 */
#pragma once
#include <glm/vec2.hpp>

class Vector2X {
public:
    static glm::vec2 AddX(glm::vec2 _input, float _xValue) { return {_input.x + _xValue, _input.y}; }
};
