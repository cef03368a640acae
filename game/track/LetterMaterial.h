#pragma once
// Names the material of a daily-word letter model, on which the daily task puts the
// letter's texture when it places the letter.
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Material;
}

class LetterMaterial : public engine::ComponentT<LetterMaterial> {
public:
    std::shared_ptr<engine::Material> letterMat;
};
