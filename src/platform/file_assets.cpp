/*
 * Reads one whole data file below the directory into memory, turning each failure it detects into
 * an error text.
 */
#include "platform/file_assets.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace mv {

AssetText FileAssets::readText(std::string_view path) const {
    const std::filesystem::path file = dir_ / std::filesystem::path(path);
    const auto refuse = [&file](std::string_view why) {
        std::string error = "cannot read the data file ";
        error.append(file.string()).append(": ").append(why);
        return AssetText{{}, std::move(error)};
    };
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    if (!std::filesystem::exists(status)) return refuse("no such file");
    // On Linux a directory can be opened for reading and fails only later, so the type is checked
    // before opening.
    if (!std::filesystem::is_regular_file(status)) return refuse("not a regular file");
    std::ifstream in(file, std::ios::binary);
    if (!in) return refuse(std::strerror(errno));
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets failbit on text, not badbit on in, so it comes back as empty text without
    // an error.
    if (in.bad()) return refuse(std::strerror(errno));
    return {text.str(), {}};
}

}  // namespace mv
