// A case that needs what the set-up provides (a package, a tool, a font,
// video through the offscreen driver, the engine in the build it configures)
// skips where that is missing, so a bare machine still runs the rest. Under
// CI (CI=true) the set-up has run, so the same absence is a fault and the case
// fails with the reason. A limit of the machine itself (no tmpfs, no root, a
// CPU feature) is no such thing: it stays a plain GTEST_SKIP.
//
//     VYR_SKIP_UNLESS_INSTALLED(HaveImageMagick(), "ImageMagick's convert is not installed");
//
// Like GTEST_SKIP it returns from the function it is in, so a fixture's
// derived SetUp checks IsSkipped() || HasFatalFailure() after the base's.
#pragma once

#include <cstdlib>
#include <string_view>

#include <gtest/gtest.h>

namespace vyr_test {

inline bool UnderCi()
{
    const char* ci = std::getenv("CI");
    return ci != nullptr && (std::string_view(ci) == "true" || std::string_view(ci) == "1");
}

} // namespace vyr_test

// The switch keeps an else after the macro from binding to its if.
#define VYR_SKIP_UNLESS_INSTALLED(condition, reason)                                                                   \
    switch (0)                                                                                                         \
    case 0:                                                                                                            \
    default:                                                                                                           \
        if (condition) {                                                                                               \
        } else if (::vyr_test::UnderCi())                                                                              \
            GTEST_FAIL() << "missing under CI=true, where the set-up provides it: " << reason;                         \
        else                                                                                                           \
            GTEST_SKIP() << reason
