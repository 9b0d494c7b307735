#include "scenes/layout_read.h"

#include <utility>

#include "core/assets.h"
#include "core/object.h"
#include "core/ui_canvas.h"
#include "core/world.h"
#include "game/level_layout.h"
#include "scenes/ui_kit.h"

namespace mv {

ReadLayout readLayout(World& world, std::string_view file, int n) {
    AssetText layout = world.assets().readText(file);
    if (!layout.ok()) return {{}, layout.error};
    if (auto problem = layoutProblem(LevelLayout::parse(layout.text), n))
        return {std::move(layout.text), std::string(file) + ": " + *problem};
    return {std::move(layout.text), std::nullopt};
}

void showLayoutFault(World& world, std::string_view title, const std::string& fault) {
    const UiKit ui{world};
    Object& canvasObject = world.createObject("LayoutFault");
    canvasObject.addComponent<Canvas>().sortingOrder = 1;
    Object& card = ui.panel(canvasObject, "Card", {680, 460}, {0, 0}, Vec4(Vec3(kPanel), 1.0f));
    ui.label(card, "Title", std::string(title), 34, {580, 60}, {0, 90}, kAmber);
    ui.label(card, "Fault", fault, 22, {580, 160}, {0, -30});
}

}  // namespace mv
