// Any bytes as a level layout file: parsing, the fit check for every board size and every tile lookup stay
// defined, and a layout that passes the check gives every top tile values that name real planes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "game/level_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const mv::ParsedLayout parsed = mv::LevelLayout::parse(text);
    for (int n = 3; n <= 6; ++n) {
        const bool fits = !mv::layoutProblem(parsed, n).has_value();
        for (int tile = -1; tile <= n * n + 1; ++tile) {
            const mv::TileLookup found = mv::positions(parsed, tile);
            const bool topTile = tile >= 1 && tile <= n * n;
            if (!fits || !topTile) continue;
            // A fitting layout has values for every top tile, each a plane index 0..3n-1.
            const auto* values = std::get_if<mv::PosValues>(&found);
            if (!values) std::abort();
            for (int v : {values->val1, values->val2, values->val3, values->val4})
                if (v < 0 || v >= 3 * n) std::abort();
        }
    }
    return 0;
}
