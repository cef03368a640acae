/*
 * Holds one static SceneLighting that callers edit through the returned reference; reset() assigns
 * defaults into the same object, so earlier references stay valid.
 */
#include "engine/render/RenderSettings.h"

namespace engine {

namespace {
SceneLighting& state() {
    static SceneLighting s;
    return s;
}
}  // namespace

SceneLighting& RenderSettings::lighting() { return state(); }
void RenderSettings::reset() { state() = SceneLighting{}; }

}  // namespace engine
