#pragma once
// The component floats that clips may drive, by the name "Component.field" that a clip's
// curve gives. The parts that own the components register them beside their template types,
// so a clip naming a float nobody registered is refused when its template loads.
#include <string>
#include <string_view>

namespace engine {

class GameObject;

class AnimatedProperty {
public:
    // The float on `object`, or nullptr when the object has no such component.
    using Find = float* (*)(GameObject& object);

    // Registering a name twice replaces its finder.
    static void registerFloat(std::string name, Find find);
    static Find find(std::string_view name);
    // The registered names, for error texts.
    static std::string names();
    static void reset();
};

}  // namespace engine
