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
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = uViewProjection * (iModel * vec4(aPosition, 1.0));
    // Scales may differ per axis, so normals go through the inverse transpose.
    vNormal = transpose(inverse(mat3(iModel))) * aNormal;
    vUv = aUv + iUvOffset.xy;
    vColor = iColor;
}
)";

constexpr const char* kMeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uLit;
uniform vec3 uLightDirection;
uniform float uAmbient;
out vec4 fragColor;
void main() {
    vec4 c = vColor * texture(uTexture, vUv);
    if (uLit != 0) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        c.rgb *= uAmbient + (1.0 - uAmbient) * max(dot(n, uLightDirection), 0.0);
    }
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
