// Builds the hot-seat match's canvas and fills the match manager's references with it: the intro pages,
// the HUD (match clock, gems, each side's turn clock, steps and plane turns, its turn indicator, End turn),
// the turn banners, the notices, the two gem popups and the two result panels with the way on and the share
// buttons. Every button is named after the handler it calls, so scripts click it by name.
#pragma once

namespace mv {

class HotseatManager;
class World;

void buildHotseatPanels(World& world, HotseatManager& manager);

}  // namespace mv
