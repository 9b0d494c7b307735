/*
 * Resolves shader names, builds texture descriptions and keeps a material's texture offsets, which
 * are found by linear search over property names.
 */
#include "core/material.h"

#include <string>

#include "core/log.h"

namespace mv {

Shader findShader(std::string_view name, Log& log) {
    if (name == "Diffuse") return Shader::diffuse;
    if (name == "Unlit") return Shader::unlit;
    log.print("Material: no shader named \"" + std::string(name) + "\"; using Diffuse");
    return Shader::diffuse;
}

std::string_view shaderName(Shader shader) {
    return shader == Shader::unlit ? "Unlit" : "Diffuse";
}

TextureSource TextureSource::checker(int cells, Vec4 a, Vec4 b) {
    TextureSource t;
    t.kind = Kind::checker;
    // At least one square per side: 0 or -3 becomes 1.
    t.cells = cells < 1 ? 1 : cells;
    t.colorA = a;
    t.colorB = b;
    return t;
}

TextureSource TextureSource::disc() {
    TextureSource t;
    t.kind = Kind::disc;
    return t;
}

// Only records the path; nothing is opened or checked here, so a bad path goes unreported at this
// point.
TextureSource TextureSource::file(std::string path) {
    TextureSource t;
    t.kind = Kind::file;
    t.path = std::move(path);
    return t;
}

void Material::setTextureOffset(std::string_view property, Vec2 offset) {
    // Overwriting in place keeps one entry per name; textureOffset returns the first match, so an
    // appended duplicate would never be read.
    for (auto& [name, value] : offsets_)
        if (name == property) {
            value = offset;
            return;
        }
    offsets_.emplace_back(std::string(property), offset);
}

Vec2 Material::textureOffset(std::string_view property) const {
    for (const auto& [name, value] : offsets_)
        if (name == property) return value;
    return Vec2(0.0f);
}

std::shared_ptr<Material> makeMaterial(Vec4 color, Shader shader) {
    return std::make_shared<Material>(color, shader);
}

}  // namespace mv
