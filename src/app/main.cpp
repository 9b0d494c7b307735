/*
 * Parses the command line, ends early when that already decides the exit code, else starts a
 * headless or windowed run.
 */
#include <iostream>

#include "app/headless_run.h"
#include "app/options.h"
#include "app/window_app.h"

int main(int argc, char** argv) {
    const mv::ParsedOptions parsed = mv::parseOptions(argc, argv, std::cout, std::cerr);
    if (parsed.exitCode) return *parsed.exitCode;
    if (parsed.options.headless) return mv::runHeadless(parsed.options, std::cout, std::cerr);
    return mv::runWindowApp(parsed.options, std::cerr);
}
