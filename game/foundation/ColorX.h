/*
 * Returns a copy of a colour with its alpha replaced.
 */
#pragma once
#include <glm/vec4.hpp>

class ColorX {
public:
    static glm::vec4 SetAlpha(glm::vec4 _thisColour, float _alphaValue) {
        _thisColour.a = _alphaValue;
        return _thisColour;
    }
};
