// On a machine that has everything nothing skips, so only this says whether
// the macro still skips on a bare machine and still fails under CI.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "tests/support/SkipUnlessInstalled.h"

namespace {

// Carries the case's choice into NeedsTheThing and, through g_wentOn, the result back out: the
// macro returns from the function it stands in, and GoogleTest's fatal and skip macros need that
// function to return void, so there is no return value to use.
bool g_present = false;
bool g_wentOn = false;

void NeedsTheThing()
{
    g_wentOn = false;
    // The reason is given as a chain of <<, not one string, so the search for "thing 7 not
    // installed" below also proves that the macro streams every piece.
    VYR_SKIP_UNLESS_INSTALLED(g_present, "thing " << 7 << " not installed");
    g_wentOn = true;
}

class SkipUnlessInstalled : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (const char* ci = std::getenv("CI"))
            m_saved = ci;
    }
    // An unset CI and an empty one are restored as they were: the optional stays empty for the
    // first and holds "" for the second.
    void TearDown() override { SetCi(m_saved ? m_saved->c_str() : nullptr); }
    static void SetCi(const char* value)
    {
        if (value)
            setenv("CI", value, 1);
        else
            unsetenv("CI");
    }

private:
    std::optional<std::string> m_saved;
};

TEST_F(SkipUnlessInstalled, SkipsOnABareMachineFailsUnderCiAndGoesOnWhereTheThingIs)
{
    enum Outcome { kGoesOn, kSkips, kFails };
    struct Case {
        const char* ci;
        bool present;
        Outcome outcome;
    } cases[] = {
        {nullptr, false, kSkips}, {"", false, kSkips},  {"false", false, kSkips}, {"0", false, kSkips},
        {"true", false, kFails},  {"1", false, kFails}, {nullptr, true, kGoesOn}, {"true", true, kGoesOn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("CI=") + (c.ci ? c.ci : "(unset)") + (c.present ? ", present" : ", missing"));
        SetCi(c.ci);
        g_present = c.present;
        ::testing::TestPartResultArray parts;
        {
            ::testing::ScopedFakeTestPartResultReporter intercept(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &parts);
            // The macro's return ends only this call, so the loop goes on to the next case.
            NeedsTheThing();
        }
        EXPECT_EQ(g_wentOn, c.outcome == kGoesOn);
        if (c.outcome == kGoesOn) {
            EXPECT_EQ(parts.size(), 0);
            continue;
        }
        // Fatal on purpose: reading result 0 of an empty array would abort the test program.
        ASSERT_EQ(parts.size(), 1);
        const ::testing::TestPartResult& part = parts.GetTestPartResult(0);
        EXPECT_EQ(part.type(),
                  c.outcome == kSkips ? ::testing::TestPartResult::kSkip : ::testing::TestPartResult::kFatalFailure);
        EXPECT_NE(std::string(part.message()).find("thing 7 not installed"), std::string::npos) << part.message();
        // The failure text names CI=true even when the variable is "1", so the outcome alone
        // decides whether it must appear.
        EXPECT_EQ(std::string(part.message()).find("CI=true") != std::string::npos, c.outcome == kFails)
            << part.message();
    }
}

} // namespace
