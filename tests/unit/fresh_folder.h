#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

// An empty folder of the test's own under the test temp folder: named by the process and a count,
// as ctest runs test processes side by side and a fixture runs many tests in one process.
inline std::filesystem::path FreshFolder(const std::string& name) {
    static int counter = 0;
    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) /
        (name + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(folder);
    return folder;
}
