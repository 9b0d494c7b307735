#include <iostream>

#include "app/headless_run.h"
#include "app/options.h"
#include "app/windowed_run.h"

int main(int argc, char** argv) {
    const mv::ParsedOptions parsed = mv::parseOptions(argc, argv, std::cout, std::cerr);
    if (parsed.exitCode) return *parsed.exitCode;
    if (parsed.options.headless) return mv::runHeadless(parsed.options, std::cout, std::cerr);
    return mv::runWindowed(parsed.options, std::cerr);
}
