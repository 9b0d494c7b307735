/*
 * A failed read is returned as a value, not thrown: the text stays empty and the non-empty error
 * makes ok() false.
 */
#include "core/assets.h"

namespace mv {
namespace {

class NoAssets : public Assets {
public:
    AssetText readText(std::string_view path) const override {
        std::string error = "cannot read the data file ";
        error.append(path).append(": no data directory was given");
        return {{}, std::move(error)};
    }
};

}  // namespace

std::unique_ptr<Assets> makeNoAssets() {
    return std::make_unique<NoAssets>();
}

}  // namespace mv
