// The item script: every section, the defaults a script leaves, keywords of
// the item animations, a too-long slot text, and the property's load by name.
#include "presentation/character/QelPLItemXMLScript.h"

#include "presentation/character/QelPLItemParser.h"
#include "presentation/character/QelPLItemProperty.h"
#include "shared/xml/IXMLDOMNode.h"
#include "tests/core/RwsTestSupport.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

// A raw string, so the backslashes in the paths reach the parser as they are. ITEM_IDLE has no
// PLAYTIME, OFFSET_2 is absent and LIFE is set to 9; the test relies on each of these.
const char* const kItemScriptXml = R"(<?xml version="1.0"?>
<ITEM_SCRIPT>
  <HEADER>
    <VERSION>2</VERSION>
    <NAME>A_SWORD_01</NAME>
    <MESH_PATH>item\weapon\</MESH_PATH>
    <MESH_FILE_NAME>sword_01.dff</MESH_FILE_NAME>
    <FLAG>3</FLAG>
  </HEADER>
  <BODY>
    <ATTACH_TYPE>1</ATTACH_TYPE>
    <SLOT_TYPE>20</SLOT_TYPE>
    <ATTACH_OFFSET>0.5;1;-2</ATTACH_OFFSET>
    <TRACE_ENABLE>1</TRACE_ENABLE>
  </BODY>
  <LINK_EFFECT>
    <EFFECT NAME="fx_blade" BONE="Dummy_Blade" ATTACH_BONE="1" OFFSET_POS="0;0.25;0"/>
  </LINK_EFFECT>
  <ANIM_TABLE ANIM_PATH="item\anim\">
    <ANIM_DATA KEY="ITEM_ATTACK" FILE="sword_attack.anm" PLAYTIME="0.75"/>
    <ANIM_DATA KEY="ITEM_IDLE" FILE="sword_idle.anm"/>
  </ANIM_TABLE>
  <TRACE_EVENT START_BONE="Dummy_Trace_1" END_BONE="Dummy_Trace_2" TEXTURE="trace_blue" SPLINE_COUNT="20"
               START_COLOR="0;0;255;200" LIFE="9"/>
  <UPGRADE_EFFECT BONE_1="Dummy_Up_1" BONE_2="Dummy_Up_2" OFFSET_1="0;1;0" EFFECT_NAME_0="fx_up_0"
                  EFFECT_NAME_15="fx_up_15"/>
</ITEM_SCRIPT>
)";

// The temporary stream is closed at the end of its statement, so xmllint sees the complete text.
// The check runs only where xmllint is installed, and it makes a malformed test script fail here
// rather than look like a loader fault.
void WriteItemXml(const char* path, const std::string& text)
{
    std::ofstream(path) << text;
    if (std::system("xmllint --version >/dev/null 2>&1") == 0) {
        EXPECT_EQ(std::system((std::string("xmllint --noout ") + path).c_str()), 0) << path;
    }
}

TEST(ItemScript, EverySectionFillsTheProperty)
{
    TempFolder tmp{"vyr_item_script_"};
    WriteItemXml("sword.xml", kItemScriptXml);
    CQelPLItemProperty property;
    ASSERT_EQ(CQelPLItemXMLScript().LoadItemScript("sword.xml", &property), 1);
    EXPECT_EQ(property.GetName(), "A_SWORD_01");
    // The two parts join without a separator because the path in the script ends in a backslash.
    EXPECT_EQ(property.m_strMeshPath + property.m_strMeshFileName, "item\\weapon\\sword_01.dff");
    EXPECT_EQ(property.GetFlag(), 3u);
    EXPECT_EQ(property.m_eResType, 1);
    EXPECT_EQ(property.m_eSlotType, 20);
    // Vectors are written as x;y;z, so "0.5;1;-2" puts -2 in z.
    EXPECT_FLOAT_EQ(property.m_vAttachOffset.z, -2.0f);
    EXPECT_EQ(property.m_bTraceEnable, 1);
    ASSERT_EQ(property.m_vecLinkEffect.size(), 1u);
    EXPECT_STREQ(property.m_vecLinkEffect[0]->chBoneName, "Dummy_Blade");
    EXPECT_FLOAT_EQ(property.m_vecLinkEffect[0]->vOffsetPos.y, 0.25f);
    EXPECT_EQ(property.m_TypeAnimTable.GetAnimPath(), "item\\anim\\");
    // Animations are stored by the number of their keyword rather than by file order: ITEM_ATTACK
    // comes first in the script but is 2, and ITEM_IDLE is 1.
    ASSERT_NE(property.m_TypeAnimTable.Get(2), nullptr) << "ITEM_ATTACK is 2";
    EXPECT_FLOAT_EQ(property.m_TypeAnimTable.Get(2)->fPlayTime, 0.75f);
    ASSERT_NE(property.m_TypeAnimTable.Get(1), nullptr);
    EXPECT_EQ(property.m_TypeAnimTable.Get(1)->strAnimName, "sword_idle.anm");

    const SEventTrace& trace = property.m_eventTrace;
    EXPECT_STREQ(trace.strStartBoneName, "Dummy_Trace_1");
    EXPECT_STREQ(trace.strTexture, "trace_blue");
    EXPECT_EQ(trace.nSplinePointCount, 20);
    // "0;0;255;200" reads as red, green, blue, alpha.
    EXPECT_EQ(trace.colStartColor.blue, 255);
    EXPECT_EQ(trace.colStartColor.alpha, 200);
    // The script says LIFE="9", yet the value stays at its default of 1.
    EXPECT_FLOAT_EQ(trace.fLifeTime, 1.0f) << "item scripts do not set the trail's lives";
    EXPECT_FLOAT_EQ(trace.fEdgeGap, 0.03f);
    EXPECT_EQ(trace.nMaxEdgeCount, 500);

    const SUpgradeEffectProperty& glow = property.m_UpgradeEffect;
    EXPECT_STREQ(glow.szBone1, "Dummy_Up_1");
    EXPECT_STREQ(glow.szBone2, "Dummy_Up_2");
    EXPECT_FLOAT_EQ(glow.vOffset1.y, 1.0f);
    EXPECT_FLOAT_EQ(glow.vOffset2.y, 0.0f);
    // The number that ends the attribute's name picks the slot. The script fills slots 0 and 15,
    // and slot 1 shows that a gap stays empty.
    EXPECT_STREQ(glow.szEffectName[0], "fx_up_0");
    EXPECT_STREQ(glow.szEffectName[1], "");
    EXPECT_STREQ(glow.szEffectName[15], "fx_up_15");
}

TEST(ItemScript, WhatAScriptLeavesOutKeepsItsDefaults)
{
    TempFolder tmp{"vyr_item_script_"};
    WriteItemXml("plain.xml",
                 "<ITEM_SCRIPT><HEADER><NAME>A_PLAIN</NAME></HEADER><BODY><SLOT_TYPE>1234</SLOT_TYPE></BODY>"
                 "<ANIM_TABLE><ANIM_DATA KEY=\"ITEM_DANCE\" FILE=\"x.anm\"/></ANIM_TABLE></ITEM_SCRIPT>");
    CQelPLItemProperty property;
    ASSERT_EQ(CQelPLItemXMLScript().LoadItemScript("plain.xml", &property), 1);
    // "1234" leaves the slot at 0 and is not shortened to "123", and the load as a whole still
    // returns 1.
    EXPECT_EQ(property.m_eSlotType, 0) << "four characters do not fit the slot's buffer";
    EXPECT_FLOAT_EQ(property.m_eventTrace.fEdgeGap, 0.03f);
    EXPECT_EQ(property.m_eventTrace.nSplinePointCount, 10);
    EXPECT_EQ(property.m_eventTrace.colEndColor.alpha, 0);
    EXPECT_STREQ(property.m_UpgradeEffect.szBone1, "");
    EXPECT_FLOAT_EQ(property.m_UpgradeEffect.vOffset1.x, 0.0f);
    // ITEM_DANCE is no known keyword. Its entry is not dropped but stored under 0xFFFFFFFF.
    EXPECT_NE(property.m_TypeAnimTable.Get(0xFFFFFFFFu), nullptr) << "an unknown keyword is kept under no id";
    EXPECT_EQ(CQelPLItemParser::GetInstance()->GetTable().GetKey("ITEM_IDLE"), 1u);

    CQelPLItemProperty none;
    // An absent file and a null property both give 0, the second even though plain.xml itself
    // loads.
    EXPECT_EQ(CQelPLItemXMLScript().LoadItemScript("absent.xml", &none), 0);
    EXPECT_EQ(CQelPLItemXMLScript().LoadItemScript("plain.xml", nullptr), 0);
}

TEST(ItemScript, ThePropertyLoadsTheScriptItsNodeNames)
{
    TempFolder tmp{"vyr_item_script_"};
    // The data path is static and shared by all properties, so it is saved here and put back at
    // the end. "./" makes the names in the list resolve against the current folder, where the
    // scripts are written.
    const std::string previous = CQelPLItemProperty::m_strItemDataPath;
    CQelPLItemProperty::m_strItemDataPath = "./";
    WriteItemXml("sword.xml", kItemScriptXml);
    // One item for each outcome: a script that exists, one that does not, and an item without a
    // NAME. They give 1, 0 and 0 in list order.
    WriteItemXml("list.xml", "<LIST><ITEM NAME=\"sword.xml\"/><ITEM NAME=\"absent.xml\"/><ITEM/></LIST>");
    CQelXMLDoc doc;
    ASSERT_TRUE(doc.Create());
    ASSERT_TRUE(doc.Load("list.xml"));
    std::vector<int> results;
    VyrXmlForEachNode(doc.SelectNodeList("LIST/ITEM"), [&](IXMLDOMNode* node) {
        CQelPLItemProperty property;
        results.push_back(property.Load(&doc, node));
        // The result is pushed before this test, so a size of 1 means the first item, the only one
        // with a script to check.
        if (results.size() == 1) {
            EXPECT_EQ(property.GetName(), "A_SWORD_01");
        }
        // Returning true goes on to the next node, which the later items need after a failed load.
        return true;
    });
    EXPECT_EQ(results, (std::vector<int>{1, 0, 0}));
    rwstest::ReportCapture reports;
    CQelPLItemProperty none;
    // A null document is refused with a report and 0.
    EXPECT_EQ(none.Load(nullptr, nullptr), 0);
    EXPECT_NE(reports.Text().find("Failed PRE-condition: pDoc"), std::string::npos);
    doc.Destroy();
    CQelPLItemProperty::m_strItemDataPath = previous;
}

} // namespace
