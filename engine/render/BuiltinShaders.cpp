/*
 * Supplies the two GLSL halves of one surface program as text; the `out` names of the vertex half
 * must match the `in` names of the fragment half, or linking fails.
 */
#include "engine/render/BuiltinShaders.h"

namespace engine {

// UVs are scaled by uUvTransform.xy, then shifted by zw: 0.25 with scale 2 and offset 0.5 gives
// 1.0.
const char* BuiltinShaders::surfaceVertex() {
    return R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;

uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uUvTransform;

out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";
}

// Normals are renormalised because interpolation shortens them, and flipped on back faces.
// uLightDirection is used as given, so it must be unit length. Fog follows lighting, leaving its
// colour unshaded: range 10 to 30 at distance 20 keeps half the surface colour.
const char* BuiltinShaders::surfaceFragment() {
    return R"(
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;

uniform vec4 uColor;
uniform sampler2D uTexture;
uniform int uLit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform vec3 uEye;

layout(location = 0) out vec4 fragColor;

void main() {
    vec4 color = uColor * vColor * texture(uTexture, vUv);
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        float diffuse = max(dot(n, -uLightDirection), 0.0);
        color.rgb *= uAmbient + uLightColor * diffuse;
    }
    if (uFog == 1) {
        float distance = length(vWorldPosition - uEye);
        float visible = clamp((uFogRange.y - distance) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
        color.rgb = mix(uFogColor, color.rgb, visible);
    }
    fragColor = color;
}
)";
}

}  // namespace engine
