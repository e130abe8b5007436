// The linked-item transform list: its XML file, the later of two records
// winning, neutral entries, case-blind type names and a load ended half-way.
#include "presentation/character/LinkItemTrasformList.h"
#include "tests/core/RwsTestSupport.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// The records are ordered for the load test, and moving them changes what it proves. One type
// appears twice under A_SWORD with different SCL_X and POS_Y values, to show which one is kept.
// The record without ROT_X stands between two complete ones in B_BAG, with a further prefix after
// it, to show where reading stops.
const char* const kXml = R"(<?xml version="1.0"?>
<ITEM_TRANSFORM>
  <LINK_MESH_PREFIX TYPE="A_SWORD">
    <DATA TYPE="x" CHAR_TYPE="HUMAN_CHILD_MALE_FIGHTER" SCL_X="2" SCL_Y="3" SCL_Z="4" ROT_X="5" POS_X="6" POS_Y="7" POS_Z="8"/>
    <DATA TYPE="x" CHAR_TYPE="HUMAN_CHILD_MALE_FIGHTER" SCL_X="9" SCL_Y="3" SCL_Z="4" ROT_X="5" POS_X="6" POS_Y="0.5" POS_Z="8"/>
    <DATA TYPE="x" CHAR_TYPE="human_adult_male_fighter" SCL_X="1" SCL_Y="1" SCL_Z="1" ROT_X="0" POS_X="0" POS_Y="1.5" POS_Z="0"/>
  </LINK_MESH_PREFIX>
  <LINK_MESH_PREFIX TYPE="B_BAG">
    <DATA TYPE="x" CHAR_TYPE="GUMERI_CHILD_FEMALE_WONDER" SCL_X="1" SCL_Y="1" SCL_Z="1" ROT_X="0" POS_X="0" POS_Y="2" POS_Z="0"/>
    <DATA TYPE="x" CHAR_TYPE="VUREVO_ADULT_FIGHTER" SCL_X="1" SCL_Y="1" SCL_Z="1" POS_X="0" POS_Y="2" POS_Z="0"/>
    <DATA TYPE="x" CHAR_TYPE="VUREVO_ADULT_MYSTIC" SCL_X="1" SCL_Y="1" SCL_Z="1" ROT_X="0" POS_X="0" POS_Y="3" POS_Z="0"/>
  </LINK_MESH_PREFIX>
  <LINK_MESH_PREFIX TYPE="C_LATE">
    <DATA TYPE="x" CHAR_TYPE="VUREVO_ADULT_MYSTIC" SCL_X="1" SCL_Y="1" SCL_Z="1" ROT_X="0" POS_X="0" POS_Y="3" POS_Z="0"/>
  </LINK_MESH_PREFIX>
</ITEM_TRANSFORM>
)";

TEST(LinkItemTrasformList, RefreshReadsTheFileAndAMissingAttributeEndsTheLoad)
{
    TempFolder tmp{"vyr_link_item_"};
    std::filesystem::create_directories("script");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // on disk before Refresh reads it.
    std::ofstream("script/LinkItemTrasformList.xml") << kXml;
    rwstest::ReportCapture reports;
    // The list is a shared instance that outlives the test. The last Refresh, made without the
    // file, leaves it empty again.
    CLinkItemTrasformList* list = CLinkItemTrasformList::GetInstance();
    list->Refresh();

    std::string sword = "A_SWORD";
    const sLINK_ITEM_TRASFORM* child = list->Get(sword, static_cast<eRACE_GENDER_CLASS_TYPE>(3));
    ASSERT_NE(child, nullptr);
    EXPECT_FLOAT_EQ(child->SCL_X, 9.0f) << "the later record wins";
    EXPECT_FLOAT_EQ(child->POS_Y, 0.5f);
    EXPECT_FLOAT_EQ(child->ROT_X, 5.0f);
    // The records carry no ROT_Y or ROT_Z, and the load does not count that as an error as it does
    // a missing ROT_X. Both read as 1.
    EXPECT_FLOAT_EQ(child->ROT_Y, 1.0f);
    EXPECT_FLOAT_EQ(child->ROT_Z, 1.0f);
    const sLINK_ITEM_TRASFORM* adult = list->Get(sword, static_cast<eRACE_GENDER_CLASS_TYPE>(0));
    ASSERT_NE(adult, nullptr);
    EXPECT_FLOAT_EQ(adult->POS_Y, 1.5f) << "a lower-case type name matches";
    // No record names this type, yet the prefix has an entry for it: scale 1 and position 0, which
    // leave an item as it is. Null is returned for an unknown prefix or the invalid type.
    const sLINK_ITEM_TRASFORM* neutral = list->Get(sword, static_cast<eRACE_GENDER_CLASS_TYPE>(4));
    ASSERT_NE(neutral, nullptr);
    EXPECT_FLOAT_EQ(neutral->SCL_Y, 1.0f);
    EXPECT_FLOAT_EQ(neutral->POS_Y, 0.0f);
    EXPECT_EQ(list->Get(sword, RACE_GENDER_CLASS_TYPE_INVALID), nullptr);

    // The bag's second record has no ROT_X: what came before stays, nothing after is read.
    std::string bag = "B_BAG", late = "C_LATE";
    ASSERT_NE(list->Get(bag, static_cast<eRACE_GENDER_CLASS_TYPE>(23)), nullptr);
    EXPECT_FLOAT_EQ(list->Get(bag, static_cast<eRACE_GENDER_CLASS_TYPE>(23))->POS_Y, 2.0f);
    // The bag was entered in the list before its load broke off, so this type is found with the
    // neutral POS_Y of 0. C_LATE comes after the break and is not found at all.
    EXPECT_FLOAT_EQ(list->Get(bag, static_cast<eRACE_GENDER_CLASS_TYPE>(13))->POS_Y, 0.0f);
    EXPECT_EQ(list->Get(late, static_cast<eRACE_GENDER_CLASS_TYPE>(13)), nullptr);
    EXPECT_NE(reports.Text().find("!XMLDoc.GetTextWithAttributeName(pDataNode,ROT_X, szType, sizeof(szType))"),
              std::string::npos);

    // Without the file the list empties and says so.
    std::filesystem::remove("script/LinkItemTrasformList.xml");
    // The list is emptied by this call, so the entries fetched above must not be used any more;
    // the check below asks for the sword afresh.
    list->Refresh();
    EXPECT_EQ(list->GetCount(), 0u);
    EXPECT_EQ(list->Get(sword, static_cast<eRACE_GENDER_CLASS_TYPE>(3)), nullptr);
    EXPECT_NE(reports.Text().find("!XMLDoc.Load(dLINK_ITEM_TRANSFORM_LIST_XML_FILE_PATH)"), std::string::npos);
}

// A name has to match in full, apart from case: cutting the last word off a valid name gives the
// invalid type, not the nearest match.
TEST(LinkItemTrasformList, TypeNames)
{
    EXPECT_EQ(CLinkItemTrasformList::TypeFromName("HUMAN_ADULT_MALE_FIGHTER"), 0);
    EXPECT_EQ(CLinkItemTrasformList::TypeFromName("Gumeri_Child_Female_Wonder"), 23);
    EXPECT_EQ(CLinkItemTrasformList::TypeFromName("HUMAN_ADULT_MALE"), RACE_GENDER_CLASS_TYPE_INVALID);
}

} // namespace
