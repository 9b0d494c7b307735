/*
 * Applies one small change through a handle or pointer, checking first that the target exists and
 * then that it has the needed component. The handle overloads resolve to a raw pointer for
 * immediate use and do not keep it.
 */
#include "core/handle_actions.h"

#include "core/animator.h"
#include "core/mesh_renderer.h"
#include "core/object.h"
#include "core/ui_image.h"
#include "core/ui_text.h"

namespace mv {

void setShown(const Handle<Object>& object, bool shown) {
    if (object) object->setActive(shown);
}

void playState(Object* object, std::string_view state) {
    if (!object) return;
    if (Animator* animator = object->getComponent<Animator>()) animator->Play(std::string(state));
}

void playState(const Handle<Object>& object, std::string_view state) {
    playState(object.get(), state);
}

void enableAnimator(const Handle<Object>& object) {
    if (!object) return;
    if (Animator* animator = object->getComponent<Animator>()) animator->setEnabled(true);
}

void setText(const Handle<Text>& label, std::string_view text) {
    if (Text* t = label.get()) t->text = std::string(text);
}

void setAlpha(const Handle<Image>& image, float alpha) {
    // Only the alpha changes; the tint's rgb stays.
    if (Image* i = image.get()) i->color.a = alpha;
}

void setMaterial(Object& object, const std::shared_ptr<Material>& material) {
    if (!material) return;
    // The renderer shares this material with its other holders, so later edits to the material
    // affect them all.
    if (MeshRenderer* mesh = object.getComponent<MeshRenderer>()) mesh->material = material;
}

Object* firstChild(Object* object) {
    // Child 0 may only be asked for once the count is known to be above zero.
    return object && object->transform().childCount() > 0 ? &object->transform().child(0).object() : nullptr;
}

Object* firstChild(const Handle<Object>& object) {
    return firstChild(object.get());
}

}  // namespace mv
