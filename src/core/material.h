// What a surface looks like: colour, shader, texture. Renderers share one through a shared_ptr, so a change
// (a tile lighting up) shows on every renderer that holds it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/math.h"

namespace mv {

class Log;

enum class Shader {
    diffuse,  // lit by the scene's key light
    unlit,    // the colour as given, whatever the light
};

// "Diffuse" or "Unlit"; an unknown name falls back to Diffuse and says so in the log.
Shader findShader(std::string_view name, Log& log);
std::string_view shaderName(Shader shader);

// Where a texture's pixels come from: generated, or a PNG file.
struct TextureSource {
    enum class Kind { none, checker, disc, file };

    Kind kind = Kind::none;
    int cells = 8;  // checker squares along each side
    Vec4 colorA{1.0f};
    Vec4 colorB{0.0f, 0.0f, 0.0f, 1.0f};
    std::string path;  // a PNG; relative paths are tried in the working directory, then the asset folder

    static TextureSource checker(int cells, Vec4 a = Vec4(1.0f), Vec4 b = Vec4(0.0f, 0.0f, 0.0f, 1.0f));
    // A white disc with a soft rim, for particles and round sprites.
    static TextureSource disc();
    static TextureSource file(std::string path);

    bool operator==(const TextureSource&) const = default;
};

inline constexpr std::string_view kMainTexture = "_MainTex";
inline constexpr std::string_view kBumpMap = "_BumpMap";

class Material {
public:
    Vec4 color{1.0f};  // alpha below 1 draws the surface blended, after the opaque ones
    Shader shader = Shader::diffuse;
    TextureSource texture;

    Material() = default;
    explicit Material(Vec4 color, Shader shader = Shader::diffuse) : color(color), shader(shader) {}

    // Offsets of texture coordinates per texture property; kMainTexture moves the visible texture.
    void setTextureOffset(std::string_view property, Vec2 offset);
    Vec2 textureOffset(std::string_view property) const;  // zero when never set

    bool transparent() const { return color.a < 1.0f; }

private:
    std::vector<std::pair<std::string, Vec2>> offsets_;
};

std::shared_ptr<Material> makeMaterial(Vec4 color = Vec4(1.0f), Shader shader = Shader::diffuse);

}  // namespace mv
