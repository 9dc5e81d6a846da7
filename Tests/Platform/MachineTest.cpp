/*
 * Reads the process's own memory map, where a line for a mapped file ends with its path, to see
 * which class archive the running virtual machine has mapped.
 */
#include <fstream>
#include <string>

#include "Tests/Platform/JavaTest.h"

namespace {

class Machine : public JavaTest {};

TEST_F(Machine, TakesTheLibrarysClassesFromThePackagesArchiveAndNotTheJdks) {
    bool packages = false, jdks = false;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        packages = packages || line.ends_with("/java/classes.jsa");
        jdks = jdks || line.ends_with("/lib/server/classes.jsa");
    }
    EXPECT_TRUE(packages) << "an archive that the build made for a JDK other than this one";
    EXPECT_FALSE(jdks);
}

}  // namespace
