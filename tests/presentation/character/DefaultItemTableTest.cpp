// The default looks table: its XML file, keys that must not alias, skin
// textures shared by colour, the kind and type lookups, and the teardown.
#include "presentation/character/QelDefaultItemTable.h"

#include "engine/RwRaster.h"
#include "engine/RwTexture.h"
#include "presentation/core/QelPLResoucePackManager.h"
#include "tests/core/RwsTestSupport.h"
#include "tests/engine/EngineStartedFixture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

// Entries sit here to hit edge cases. TYPE 3 appears twice under one HEAD_MESH, 70000 does not fit
// 16 bits, RED 300 does not fit 8, and HUMAN_ELDER is a kind the loader does not know. Its place
// matters: whatever stands before it must load, and VUREVO_ADULT after it must not, so new entries
// belong above it unless they are meant to stay unread.
const char* const kDefaultItemsXml = R"(<?xml version="1.0"?>
<DEFAULT_ITEM_PROPERTY>
  <CHARACTER_TYPE TYPE="human_adult_male">
    <FACE_MESH><DATA TYPE="1" KEY_NAME="A_HFI_FACE_01"/></FACE_MESH>
    <FACE_MULTI_TEXTURE><DATA TYPE="2" COLOR_TYPE="1" TEX_NAME="face_open"/></FACE_MULTI_TEXTURE>
    <FACE_ANI_MULTI_TEXTURE><DATA TYPE="2" COLOR_TYPE="1" TEX_NAME="face_closed"/></FACE_ANI_MULTI_TEXTURE>
    <HEAD_MESH>
      <DATA TYPE="3" KEY_NAME="A_HEAD_FIRST"/>
      <DATA TYPE="3" KEY_NAME="A_HEAD_SECOND"/>
      <DATA TYPE="70000" KEY_NAME="A_HEAD_WIDE"/>
    </HEAD_MESH>
    <HEAD_MESH><DATA TYPE="4" KEY_NAME="A_HEAD_OTHER_SECTION"/></HEAD_MESH>
    <BODY_MESH>
      <DATA TYPE="1" EQUIP="equip_jacket" KEY_NAME="A_BODY_JACKET"/>
      <DATA TYPE="1" EQUIP="EQUIP_TWO_HAND" KEY_NAME="A_BODY_HANDS"/>
      <DATA TYPE="1" EQUIP="EQUIP_BOOTS" KEY_NAME="A_BODY_BOOTS"/>
    </BODY_MESH>
    <SKIN_COLOR>
      <DATA TYPE="1" RED="300" GREEN="20" BLUE="10"/>
      <DATA TYPE="2" RED="44" GREEN="20" BLUE="10"/>
      <DATA TYPE="3" RED="1" GREEN="2" BLUE="3"/>
    </SKIN_COLOR>
    <HEAD_COLOR><DATA TYPE="1" RED="9" GREEN="8" BLUE="7"/></HEAD_COLOR>
    <GAUGEL_TRANSFORM>
      <DATA TYPE="x" CHAR_TYPE="HUMAN_ADULT_MALE_MYSTIC" SCL_X="2" SCL_Y="2" SCL_Z="2" ROT_X="90" POS_X="0.5" POS_Y="1.5" POS_Z="-1"/>
    </GAUGEL_TRANSFORM>
  </CHARACTER_TYPE>
  <CHARACTER_TYPE TYPE="GUMERI_CHILD_FEMALE">
    <FACE_BASE_TEXTURE><DATA TYPE="1" COLOR_TYPE="300" TEX_NAME="too_wide"/></FACE_BASE_TEXTURE>
    <FACE_BASE_TEXTURE><DATA TYPE="1" COLOR_TYPE="2" TEX_NAME="gumeri_face"/></FACE_BASE_TEXTURE>
  </CHARACTER_TYPE>
  <CHARACTER_TYPE TYPE="HUMAN_ELDER">
    <HEAD_MESH><DATA TYPE="1" KEY_NAME="A_NEVER"/></HEAD_MESH>
  </CHARACTER_TYPE>
  <CHARACTER_TYPE TYPE="VUREVO_ADULT">
    <HEAD_MESH><DATA TYPE="1" KEY_NAME="A_NEVER_EITHER"/></HEAD_MESH>
  </CHARACTER_TYPE>
</DEFAULT_ITEM_PROPERTY>
)";

// Works on the one shared table, so entries would leak from test to test if Load and TearDown did
// not call Destroy.
class DefaultItemTableTest : public EngineStarted
{
protected:
    // A skip or fatal failure in the base SetUp leaves this early, with table still null; TearDown
    // reads that null as "nothing to undo".
    void SetUp() override
    {
        EngineStarted::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_flags = CQelPLResoucePackManager::GetInstance()->GetActiveTypeFlags();
        // The manager's flags outlive the test, so the old value is kept in m_flags and the tests
        // run with 0 whatever was set before.
        CQelPLResoucePackManager::GetInstance()->SetActiveTypeFlags(0);
        // An ofstream does not create folders; without this one Load would write nothing and
        // LoadXml would find no file.
        std::filesystem::create_directories("script");
        table = CQelDefaultItemTable::GetInstance();
    }
    // The table goes first because its skin textures are engine objects, and the base TearDown
    // comes after. The flags are put back only when SetUp got far enough to save them.
    void TearDown() override
    {
        if (table != nullptr) {
            table->Destroy();
            CQelPLResoucePackManager::GetInstance()->SetActiveTypeFlags(m_flags);
        }
        EngineStarted::TearDown();
    }

    // Writes the text as the list file, empties the table and returns what LoadXml returns. The
    // stream is a temporary, so it is flushed and closed at the end of its statement, before the
    // file is read. A false result does not mean an empty table: entries read before the failure
    // stay.
    bool Load(const char* text)
    {
        std::ofstream("script/DefaultItemList.XML") << text;
        table->Destroy();
        return table->LoadXml();
    }

    // Reads the second texel of the second row: one stride down, then 4 bytes across. The raster
    // must therefore be at least 2x2 with 4 bytes a texel. Bytes 0A 14 2C FF come back as
    // 0xFF2C140A on a little-endian machine, and a failed lock gives 0.
    static std::uint32_t TexelOf(RwTexture* texture)
    {
        RwRaster* raster = RwTextureGetRaster(texture);
        const std::uint8_t* texels = RwRasterLock(raster, 0, rwRASTERLOCKREAD);
        std::uint32_t texel = 0;
        if (texels != nullptr)
            std::memcpy(&texel, texels + raster->stride + 4, 4);
        RwRasterUnlock(raster);
        return texel;
    }

    TempFolder m_tmp{"vyr_default_items_"};
    CQelDefaultItemTable* table = nullptr;
    unsigned int m_flags = 0;
};

TEST_F(DefaultItemTableTest, TheFileFillsTheTableUntilAnUnknownKindEndsIt)
{
    // Must be alive before Load, since the report checks at the end of the test read what it
    // caught during the load.
    rwstest::ReportCapture reports;
    // HUMAN_ELDER makes the result false, yet the lookups below still find what came before it.
    EXPECT_FALSE(Load(kDefaultItemsXml));
    const unsigned int human = CLASS_GENDER_HUMAN_ADULT_MALE;

    EXPECT_STREQ(table->GetFaceKeyName(human, 1), "A_HFI_FACE_01");
    EXPECT_STREQ(table->GetFaceMultiTextureName(human, 2, 1), "face_open");
    EXPECT_STREQ(table->GetFaceAniMultiTextureName(human, 2, 1), "face_closed");
    EXPECT_EQ(table->GetFaceMultiTextureName(human, 1, 2), nullptr) << "the two parts are not interchangeable";
    EXPECT_STREQ(table->GetHeadKeyName(human, 3), "A_HEAD_FIRST") << "a taken key keeps its first entry";
    EXPECT_STREQ(table->GetHeadKeyName(human, 4), "A_HEAD_OTHER_SECTION") << "every section element is read";
    // 70000 is 65536 + 4464. A key cut to 16 bits would be found under 4464 of the same kind; one
    // whose extra bit ran into the kind would be found under 4464 of the next kind, which the
    // following check covers.
    EXPECT_EQ(table->GetHeadKeyName(human, 70000 & 0xFFFF), nullptr) << "a TYPE over 16 bits is refused";
    EXPECT_EQ(table->GetHeadKeyName(human + 1, 70000 & 0xFFFF), nullptr);
    // The file spells this slot in lower case, so EQUIP names match without regard to case. The
    // three BODY_MESH entries share TYPE 1 and differ only by slot: jacket 3, boots 5, hands 6.
    EXPECT_STREQ(table->GetBodyKeyName(human, 1, 3), "A_BODY_JACKET");
    EXPECT_STREQ(table->GetBodyKeyName(human, 1, 5), "A_BODY_BOOTS");
    EXPECT_STREQ(table->GetBodyKeyName(human, 1, 6), "A_BODY_HANDS");
    EXPECT_EQ(table->GetBodyKeyName(human, 1, 4), nullptr);

    const SDefaultItemColor* skin = table->GetSkinColor(human, 1);
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->red, 44) << "only the low 8 bits of a component count";
    EXPECT_EQ(skin->green, 20);
    EXPECT_EQ(skin->blue, 10);
    const SDefaultItemColor* hair = table->GetHeadColor(human, 1);
    ASSERT_NE(hair, nullptr);
    EXPECT_EQ(hair->red, 9);
    EXPECT_EQ(table->GetHeadColor(human, 2), nullptr);

    // Found by CHAR_TYPE, whose name stands for 1 here; the TYPE of "x" on the same element does
    // not stop it from loading.
    const SGaugelAttachInfo* device = table->GetGaugelAttachInfo(static_cast<eRACE_GENDER_CLASS_TYPE>(1));
    ASSERT_NE(device, nullptr);
    EXPECT_FLOAT_EQ(device->fRotX, 90.0f);
    EXPECT_FLOAT_EQ(device->fPosY, 1.5f);
    EXPECT_FLOAT_EQ(device->fPosZ, -1.0f);

    // A COLOR_TYPE of 300 would land on another face's key; it is refused and the load goes on.
    const unsigned int gumeri = CLASS_GENDER_GUMERI_CHILD_FEMALE;
    EXPECT_STREQ(table->GetFaceBaseTextureName(gumeri, 1, 2), "gumeri_face");
    // With the type shifted up 8 bits, TYPE 1 and COLOR_TYPE 300 would give 256 + 300 = 556, which
    // is also 2 * 256 + 44. So type 2 with colour 44 is where a stray entry would show.
    EXPECT_EQ(table->GetFaceBaseTextureName(gumeri, 2, 300 & 0xFF), nullptr);

    // The unknown kind ends the load: the kinds after it stay empty.
    EXPECT_EQ(table->GetHeadKeyName(CLASS_GENDER_VUREVO_ADULT, 1), nullptr);
    EXPECT_NE(reports.Text().find("script/DefaultItemList.xml error"), std::string::npos);
    EXPECT_NE(reports.Text().find("Item/DefaultItemList.xml parse Fail"), std::string::npos);
    EXPECT_NE(reports.Text().find("AddHeadKeyName"), std::string::npos);
}

TEST_F(DefaultItemTableTest, EqualSkinColoursShareOneTextureFoundWhateverTheAlpha)
{
    // The result is ignored on purpose: this text ends in false, but the skin colours belong to
    // the first kind and are in by then.
    Load(kDefaultItemsXml);
    // Skin types 1 and 2 both come to 44, 20, 10, since 300 keeps only 44. In hex that is 2C 14
    // 0A, the low 24 bits of the lookup value.
    RwTexture* shared = table->GetSkinTex(0xFF2C140Au);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(table->GetSkinTex(0x002C140Au), shared);
    EXPECT_EQ(table->GetSkinTex(0x802C140Au), shared);
    EXPECT_STREQ(RwTextureGetName(shared), "SkinTex");
    // The texel is opaque, although lookups with alpha 00 and 80 reach the same texture.
    EXPECT_EQ(TexelOf(shared), 0xFF2C140Au);
    RwTexture* other = table->GetSkinTex(0xFF010203u);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, shared);
    // No skin entry is black, and a lookup does not make a texture for a colour that was not
    // loaded.
    EXPECT_EQ(table->GetSkinTex(0xFF000000u), nullptr);
}

TEST_F(DefaultItemTableTest, AMissingAttributeOrFileAndTheTeardown)
{
    rwstest::ReportCapture reports;
    // The second DATA has no KEY_NAME. That ends the whole load, not just the one entry, so the
    // third DATA and the HEAD_COLOR section are lost while the first DATA stays.
    EXPECT_FALSE(Load(R"(<DEFAULT_ITEM_PROPERTY><CHARACTER_TYPE TYPE="HUMAN_CHILD_MALE">
        <HEAD_MESH><DATA TYPE="1" KEY_NAME="A_KEPT"/><DATA TYPE="2"/><DATA TYPE="3" KEY_NAME="A_LOST"/></HEAD_MESH>
        <HEAD_COLOR><DATA TYPE="1" RED="1" GREEN="1" BLUE="1"/></HEAD_COLOR>
        </CHARACTER_TYPE></DEFAULT_ITEM_PROPERTY>)"));
    EXPECT_STREQ(table->GetHeadKeyName(CLASS_GENDER_HUMAN_CHILD_MALE, 1), "A_KEPT");
    EXPECT_EQ(table->GetHeadKeyName(CLASS_GENDER_HUMAN_CHILD_MALE, 3), nullptr);
    EXPECT_EQ(table->GetHeadColor(CLASS_GENDER_HUMAN_CHILD_MALE, 1), nullptr) << "later sections are not read";

    std::string longName(64, 'k');
    // The joined string is a temporary that lives until the full expression ends, so the pointer
    // from c_str stays valid for the whole of Load.
    EXPECT_FALSE(Load(("<DEFAULT_ITEM_PROPERTY><CHARACTER_TYPE TYPE=\"HUMAN_CHILD_MALE\"><HEAD_MESH><DATA TYPE=\"1\" "
                       "KEY_NAME=\"" +
                       longName + "\"/></HEAD_MESH></CHARACTER_TYPE></DEFAULT_ITEM_PROPERTY>")
                          .c_str()));
    EXPECT_EQ(table->GetHeadKeyName(CLASS_GENDER_HUMAN_CHILD_MALE, 1), nullptr) << "a value past its room fails";

    // Here TYPE is the absent attribute, in a section with a two-part key.
    EXPECT_FALSE(Load(R"(<DEFAULT_ITEM_PROPERTY><CHARACTER_TYPE TYPE="HUMAN_CHILD_MALE">
        <FACE_BASE_TEXTURE><DATA COLOR_TYPE="1" TEX_NAME="t"/></FACE_BASE_TEXTURE>
        </CHARACTER_TYPE></DEFAULT_ITEM_PROPERTY>)"));
    EXPECT_NE(reports.Text().find("scirpt/DefaultItemList.xml error"), std::string::npos);

    EXPECT_FALSE(Load("<OTHER/>"));
    // LoadXml is called directly below because Load would write the file again.
    std::filesystem::remove("script/DefaultItemList.XML");
    table->Destroy();
    EXPECT_FALSE(table->LoadXml());

    // Load returns false for this text, so the texture lookup carries the assertion. It proves
    // there was something to tear down before the null checks that follow.
    ASSERT_TRUE(Load(kDefaultItemsXml) || table->GetSkinTex(0xFF2C140Au) != nullptr);
    table->Destroy();
    EXPECT_EQ(table->GetSkinTex(0xFF2C140Au), nullptr);
    EXPECT_EQ(table->GetFaceKeyName(CLASS_GENDER_HUMAN_ADULT_MALE, 1), nullptr);
    EXPECT_EQ(table->GetSkinColor(CLASS_GENDER_HUMAN_ADULT_MALE, 1), nullptr);
    // Destroy on an empty table must do no harm; TearDown calls it once more.
    table->Destroy();
}

TEST(DefaultItemKinds, ClassGenderAndCharacterTypes)
{
    // Race 0 splits by gender and age, and a gender of 7 lands with the child result 4 rather than
    // being refused. An adult of race 1 gives 5 for either gender. Race 3 gives 0.
    struct {
        unsigned race, gender;
        int adult;
        unsigned want;
    } const kinds[] = {
        {0, 0, 1, 1}, {0, 1, 1, 2}, {0, 0, 0, 3}, {0, 7, 0, 4},  {1, 0, 1, 5},
        {1, 1, 1, 5}, {1, 1, 0, 6}, {2, 0, 1, 7}, {2, 1, 0, 10}, {3, 0, 1, 0},
    };
    for (const auto& k : kinds)
        EXPECT_EQ(CQelDefaultItemTable::GetClassGenderType(k.race, k.gender, k.adult), k.want)
            << k.race << "/" << k.gender << "/" << k.adult;

    // 25 comes back for class 21 and for gender 2 with classes 0 and 5. Class 13 differs: it takes
    // gender 2 and gives 14.
    struct {
        unsigned charClass, gender;
        int adult;
        int want;
    } const types[] = {
        {0, 0, 1, 0},   {8, 0, 0, 3},  {7, 1, 1, 6},   {9, 1, 1, 7},  {12, 1, 0, 11}, {3, 0, 1, 12},  {13, 2, 0, 14},
        {16, 1, 1, 13}, {5, 2, 1, 25}, {17, 0, 0, 18}, {6, 1, 1, 21}, {20, 1, 0, 23}, {21, 0, 1, 25}, {0, 2, 1, 25},
    };
    for (const auto& t : types)
        EXPECT_EQ(CQelDefaultItemTable::GetCharType(t.charClass, t.gender, t.adult), t.want)
            << t.charClass << "/" << t.gender << "/" << t.adult;

    // Case does not matter, and 23 agrees with GetCharType(20, 1, 0) above. The next name has no
    // class at its end, so it is refused here although CHARACTER_TYPE accepts it as a kind.
    EXPECT_EQ(CQelDefaultItemTable::CharTypeFromName("gumeri_child_female_wonder"), 23);
    EXPECT_EQ(CQelDefaultItemTable::CharTypeFromName("HUMAN_ADULT_MALE"), RACE_GENDER_CLASS_TYPE_INVALID);
}

} // namespace
