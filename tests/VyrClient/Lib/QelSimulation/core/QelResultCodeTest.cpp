// Result-code names: each band's edges, the unnamed slots and the codes
// outside every band.
#include "VyrClient/Lib/QelSimulation/core/QelResultCode.h"

#include <gtest/gtest.h>

namespace {

TEST(QelResultCode, BandsAndTheirEdges)
{
    struct Case {
        unsigned short code;
        const char* name;
    };
    // Codes 118 and 119 lie inside a band but have no name: they give an empty string, not the
    // default.
    const Case cases[] = {
        {1, "RESULT_FAIL"},
        {101, "AUTH_FAIL"},
        {117, "AUTH_IP_BLOCK"},
        {118, ""},
        {119, ""},
        {201, "CHARACTER_FAIL"},
        {235, "CHARACTER_DELETE_CHAR_TMP_FAIL"},
        {301, "COMMUNITY_FAIL"},
        {1457, "GAME_SKILL_CANT_USE_SKILL_WHEN_RABIES"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Logic_GetResultCodeString(c.code, "DEFAULT"), c.name) << c.code;
}

TEST(QelResultCode, CodesOutsideEveryBandGiveTheDefault)
{
    for (unsigned short code : {0, 2, 100, 120, 200, 236, 300, 373, 500, 1458, 65535})
        EXPECT_EQ(Logic_GetResultCodeString(code, "GU_GAME_ENTER_RES"), "GU_GAME_ENTER_RES") << code;
    // With an empty default, unnamed codes and codes outside the bands both come back empty, so
    // the count covers named codes alone. The counter is wider than 16 bits because an unsigned
    // short would wrap to 0 after 65535 and never end the loop.
    int named = 0;
    for (unsigned code = 0; code <= 0xFFFF; ++code)
        named += Logic_GetResultCodeString(static_cast<unsigned short>(code), "").empty() ? 0 : 1;
    EXPECT_EQ(named, 1082);
}

} // namespace
