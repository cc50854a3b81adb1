/*
 * Keeps a table from test name to main function, which add() fills and run() searches for the
 * environment's choice.
 */
#include "testregistry.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {
// Filled by the tests' static initialisers, before main() runs.
std::map<std::string, TestRegistry::Main> &tests()
{
    // Built on first use, so static initialisers in other files can add in whatever order they
    // run.
    static std::map<std::string, TestRegistry::Main> registered;
    return registered;
}
} // namespace

bool TestRegistry::add(const char *sourceFile, Main main)
{
    const char *slash = std::strrchr(sourceFile, '/');
    std::string name = slash ? slash + 1 : sourceFile;
    // Cuts at the first dot: "a/tst_x.y.cpp" becomes "tst_x".
    name = name.substr(0, name.find('.'));
    // A name already taken keeps its first function and gives false.
    return tests().emplace(name, main).second;
}

int TestRegistry::run(int argc, char *argv[])
{
    const char *chosen = std::getenv("TAVRIN_TEST");
    const auto test = chosen ? tests().find(chosen) : tests().end();
    if (test != tests().end())
        return test->second(argc, argv);
    std::fprintf(stderr, "Set TAVRIN_TEST to the test to run (ctest does). This program holds:\n");
    for (const auto &entry : tests())
        std::fprintf(stderr, "  %s\n", entry.first.c_str());
    return 2;
}
