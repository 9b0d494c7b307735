// A picture on a canvas: a sprite stretched over its object's rect and tinted by its colour.
#pragma once

#include "core/material.h"
#include "core/ui_graphic.h"

namespace mv {

class Image : public Graphic {
public:
    TextureSource sprite;  // none draws the plain colour; checker and disc are generated; file reads a PNG
    Vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // the part of the sprite shown
};

}  // namespace mv
