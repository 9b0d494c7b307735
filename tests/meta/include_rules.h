// The include rules of the source tree: which folder may include which, where backend headers may appear,
// and no include cycles. Read from the files as text, so a broken rule fails a test instead of a review.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace mv::test {

// One broken rule, naming the file (relative to the tree) and what it did.
struct IncludeViolation {
    std::string file;
    std::string message;
};

std::vector<IncludeViolation> checkIncludeRules(const std::filesystem::path& sourceRoot);

}  // namespace mv::test
