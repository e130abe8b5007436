// The client rules outside a world: no lobby, no running concept.
#include "VyrClient/Client/Main/logic/CVyrAlarmLink.h"
#include "VyrClient/Client/Main/logic/VyrLogicRules.h"
#include "VyrClient/Client/Main/logic/text/VyrLogicText.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventDef.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_ruleKeys;

TEST(LogicRules, WithoutAWorldTheRulesTakeTheirDefaults)
{
    CVyrAlarmLink::SHooks alarms;
    alarms.pKeyAlarm = [](const std::string& key, int) { g_ruleKeys.push_back(key); };
    CVyrAlarmLink::Link(alarms);
    g_ruleKeys.clear();
    Logic_ShowRegenBox();
    EXPECT_EQ(g_ruleKeys, std::vector<std::string>{"DST_REGEN_PLAYER_MAINWORLD_WITH_TUMO"});
    CVyrAlarmLink::UnLink();
    EXPECT_EQ(Logic_GetCurrentChannel(), 255) << "no lobby";

    const SQelEventSobInfoUpdate notice{1, 0x14, 0};
    EXPECT_TRUE(Logic_IsUpdateType(0x4, &notice));
    EXPECT_FALSE(Logic_IsUpdateType(0x2, &notice));
    EXPECT_FALSE(Logic_IsUpdateType(0x4, nullptr));
}

TEST(LogicRules, GradesAndAttributesHaveTheirColours)
{
    EXPECT_EQ(Logic_GetItemRankColor(2), 0xEABF94u);
    EXPECT_EQ(Logic_GetItemRankColor(5), 0xD279E7u);
    EXPECT_EQ(Logic_GetItemRankColor(9), 0xFEFEFEu);
    EXPECT_EQ(Logic_GetBattleAttributeColor(4), 0xFF9E26u);
    EXPECT_EQ(Logic_GetBattleAttributeColor(6), 0xB4B4B4u);
    EXPECT_EQ(Logic_GetItemRankName(0), L"") << "no grade 0";
}

} // namespace
