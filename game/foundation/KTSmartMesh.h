#pragma once
// A mesh resource with its materials, as the environment lists describe it.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/foundation/KTSmartMaterial.h"

class KTSmartMesh {
public:
    engine::GameObject* obj = nullptr;
    std::string Name;
    std::string MeshPath;
    std::vector<KTSmartMaterial> Materials;

    std::string ToString() const { return MeshPath.empty() ? "Unset" : MeshPath; }
};
