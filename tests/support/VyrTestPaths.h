// Where the tests find the sources, the build tree, the outside test suites and the programs they
// start. The build writes the values into one source of its own tree, so the test files that use
// them compile alike in every clone and find their objects in the compiler cache there.
#pragma once

#include <string>
#include <string_view>

namespace vyr_tests {

const std::string& SourceDir();
const std::string& BuildDir();
// The outside test suites (VYR_SHARED_DIR at configure time: ../shared beside the sources).
const std::string& SharedDir();
// A program of this build tree by its target's name, "" for one the test program did not ask for
// (vyr_test_program in its CMakeLists.txt).
const std::string& Program(std::string_view target);

} // namespace vyr_tests

#define VYR_SOURCE_DIR (::vyr_tests::SourceDir())
#define VYR_BUILD_DIR (::vyr_tests::BuildDir())
#define VYR_SHARED_DIR (::vyr_tests::SharedDir())
