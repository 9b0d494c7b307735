#include "linegame/draw_line2.h"

namespace mv {

void DrawLine2::Update() {}

}  // namespace mv
