// Small actions on objects a component may or may not have been given: each does nothing when the handle
// is empty or its object lacks the part, so scene data can leave out what a variant does not show.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/handle.h"

namespace mv {

class Image;
class Material;
class Object;
class Text;

void setShown(const Handle<Object>& object, bool shown);
// Plays a state of the object's `Animator`.
void playState(Object* object, std::string_view state);
void playState(const Handle<Object>& object, std::string_view state);
void enableAnimator(const Handle<Object>& object);
void setText(const Handle<Text>& label, std::string_view text);
void setAlpha(const Handle<Image>& image, float alpha);
// The material of the object's `MeshRenderer`; an empty material changes nothing.
void setMaterial(Object& object, const std::shared_ptr<Material>& material);
Object* firstChild(Object* object);
Object* firstChild(const Handle<Object>& object);

}  // namespace mv
