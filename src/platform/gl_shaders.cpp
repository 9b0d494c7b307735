#include "platform/gl_shaders.h"

namespace mv {
namespace {

constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iUvOffset;
uniform mat4 uViewProjection;
uniform int uLit;
uniform vec3 uLightDirection;
uniform float uAmbient;
out vec2 vUv;
out vec4 vColor;
out vec2 vLight;  // the light on the front side and on the back side
void main() {
    gl_Position = uViewProjection * (iModel * vec4(aPosition, 1.0));
    // A box's faces that its neighbours hide (bits of iUvOffset.z, four corners a face) go past the far
    // plane, where their triangles are dropped before any pixel.
    int hidden = int(iUvOffset.z);
    if (hidden != 0 && ((hidden >> (gl_VertexID / 4)) & 1) != 0) gl_Position = vec4(0.0, 0.0, 2.0, 1.0);
    vUv = aUv + iUvOffset.xy;
    vColor = iColor;
    // Lit at the corners: a flat face has one normal, so every pixel gets the light a pixel's own normal
    // would give, for a fraction of the work; round meshes are shaded smoothly between their corners.
    // Scales may differ per axis, so normals go through the inverse transpose.
    vec3 n = normalize(transpose(inverse(mat3(iModel))) * aNormal);
    float facing = dot(n, uLightDirection);
    vLight = uLit != 0 ? uAmbient + (1.0 - uAmbient) * max(vec2(facing, -facing), 0.0) : vec2(1.0);
}
)";

constexpr const char* kMeshFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec2 vLight;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    // No branch: the software rasterizer would run both sides of one for every pixel.
    vec4 c = vColor * texture(uTexture, vUv);
    c.rgb *= gl_FrontFacing ? vLight.x : vLight.y;
    fragColor = c;
}
)";

constexpr const char* kSpriteVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

constexpr const char* kSpriteFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uPlain;
out vec4 fragColor;
void main() {
    // A plain colour would be multiplied by white: the same colour, without the texture's fetch.
    fragColor = vColor;
    if (uPlain == 0) fragColor *= texture(uTexture, vUv);
}
)";

}  // namespace

MeshProgram::MeshProgram(const GlProgramCache* cache)
    : program("mesh", kMeshVertex, kMeshFragment, cache),
      viewProjection(program.uniform("uViewProjection")),
      lit(program.uniform("uLit")),
      lightDirection(program.uniform("uLightDirection")),
      ambient(program.uniform("uAmbient")),
      texture(program.uniform("uTexture")) {}

SpriteProgram::SpriteProgram(const GlProgramCache* cache)
    : program("sprite", kSpriteVertex, kSpriteFragment, cache),
      viewProjection(program.uniform("uViewProjection")),
      texture(program.uniform("uTexture")),
      plain(program.uniform("uPlain")) {}

}  // namespace mv
