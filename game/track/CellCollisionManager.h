#pragma once
// Designer's marks on a tile model: areas of the cell where the rider may jump or duck,
// drawn as boxes in an editor view. The game never reads them.
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

struct CellCollisionArea {
    float LengthStart = 0.0f;  // 0..1 along the cell
    float LengthEnd = 1.0f;
    float LeanStart = -1.5f;  // -1.5..1.5 across it
    float LeanEnd = 1.5f;
    glm::vec4 color{1.0f, 1.0f, 0.0f, 1.0f};
    bool Jumpable = false;
    bool Duckable = false;
};

class CellCollisionManager : public engine::ComponentT<CellCollisionManager> {
public:
    static constexpr float kHalfCell = 19.995f;

    std::vector<CellCollisionArea> CollisionAreas;

    // Keeps every area inside the cell.
    void ClampAreas();
    // The two opposite corners of an area's box around the object, before the object's turn.
    void AreaCorners(const CellCollisionArea& area, glm::vec3& from, glm::vec3& to) const;
};
