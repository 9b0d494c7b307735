/*
 * Sorts the surface cubes of a board into corners, edges and face cubes, orders each kind by
 * preference, and lets the groups draw from these pools until their member counts are met. The
 * result depends only on n and the groups, so the same input gives the same tags in the same
 * order.
 */
#include "scenes/cube_groups.h"

#include <algorithm>
#include <array>
#include <deque>
#include <tuple>

#include "game/tags.h"

namespace mv {
namespace {

// The values double as pool indexes and equal 3 minus the number of outer coordinates, so their
// order must not change.
enum Place { corner, edge, faceCube, placeCount };

constexpr std::string_view kRest = "Rest";

// Every other name, "Rest" included, starts with the face cubes.
Place placeFor(std::string_view tag) {
    if (tag == "Corner") return corner;
    if (tag == "Edge" || tag == "Edge2") return edge;
    return faceCube;
}

}  // namespace

std::vector<SurfaceCube> surfaceCubes(int n, std::span<const CubeGroup> groups) {
    struct Candidate {
        SurfaceCube cube;
        float centrality;  // distance from the middle of its edge or face
    };
    std::array<std::vector<Candidate>, placeCount> byPlace;
    const float h = static_cast<float>(n - 1) / 2.0f;
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y)
            for (int z = 0; z < n; ++z) {
                const std::array<int, 3> c = {x, y, z};
                int outer = 0;
                float centrality = 0;
                for (int v : c) {
                    // Only inner coordinates add to the squared distance, so corners all score 0.
                    // For n = 5, cube (0, 1, 2) has one outer coordinate and scores (1 - 2)² + 0 =
                    // 1.
                    if (v == 0 || v == n - 1)
                        ++outer;
                    else
                        centrality += (static_cast<float>(v) - h) * (static_cast<float>(v) - h);
                }
                if (outer == 0) continue;
                byPlace[static_cast<size_t>(3 - outer)].push_back({{x, y, z, tags::Cube}, centrality});
            }
    std::array<std::deque<SurfaceCube>, placeCount> pools;
    for (size_t p = 0; p < byPlace.size(); ++p) {
        auto& list = byPlace[p];
        std::stable_sort(list.begin(), list.end(), [](const Candidate& a, const Candidate& b) {
            // Ties go to the higher cube, then the lower x, then the lower z, which leaves no two
            // cubes equal.
            return std::tuple(a.centrality, -a.cube.y, a.cube.x, a.cube.z) <
                   std::tuple(b.centrality, -b.cube.y, b.cube.x, b.cube.z);
        });
        for (const Candidate& c : list) pools[p].push_back(c.cube);
    }

    // When the wanted pool is empty, the search steps backwards and wraps: edges fall back to
    // corners, then face cubes; corners to face cubes, then edges. Adding placeCount keeps the
    // remainder from going negative.
    auto take = [&pools](Place first) -> std::optional<SurfaceCube> {
        for (int step = 0; step < placeCount; ++step) {
            auto& pool = pools[static_cast<size_t>((first + placeCount - step) % placeCount)];
            if (pool.empty()) continue;
            SurfaceCube cube = pool.front();
            pool.pop_front();
            return cube;
        }
        return std::nullopt;
    };

    // Kept per group, so a "Rest" listed before a named group chooses after it yet still comes out
    // in table order.
    std::vector<std::vector<SurfaceCube>> members(groups.size());
    // Named groups choose first; "Rest" is what remains.
    for (int pass = 0; pass < 2; ++pass)
        for (size_t g = 0; g < groups.size(); ++g) {
            const bool rest = groups[g].tag == kRest;
            if (rest != (pass == 1)) continue;
            for (int m = 0; m < groups[g].memberCount; ++m) {
                std::optional<SurfaceCube> cube = take(placeFor(groups[g].tag));
                // Every pool is empty, so the group stays short of its count.
                if (!cube) break;
                cube->tag = groups[g].tag;
                members[g].push_back(*cube);
            }
        }

    std::vector<SurfaceCube> out;
    for (const auto& group : members) out.insert(out.end(), group.begin(), group.end());
    // Leftovers still carry the tag set at the start.
    for (auto& pool : pools) out.insert(out.end(), pool.begin(), pool.end());
    return out;
}

std::span<const CubeGroup> singlePlayerGroups(int n) {
    const auto tables = BlueCountTable::singlePlayer();
    const int row = n - 3;
    // Checked before the cast, since a negative row would become a huge index.
    if (row < 0 || row >= static_cast<int>(tables.size())) return {};
    return tables[static_cast<size_t>(row)].groups;
}

}  // namespace mv
