/*
 * Returns a copy of a 3D vector with only y or z shifted.
 */
#pragma once
#include <glm/vec3.hpp>

class Vector3X {
public:
    static glm::vec3 AddY(glm::vec3 _input, float _yValue) { return {_input.x, _input.y + _yValue, _input.z}; }
    static glm::vec3 AddZ(glm::vec3 _input, float _zValue) { return {_input.x, _input.y, _input.z + _zValue}; }
};
