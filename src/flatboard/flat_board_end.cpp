#include "flatboard/flat_board_end.h"

namespace mv {

bool showsEndOfDemo(int autoLevels) {
    return autoLevels > kLastFullBoard;
}

int gemsAfterYes(int gems) {
    return gems > 0 ? gems - 1 : gems;
}

}  // namespace mv
