// The model script: a bare header, a full document with every event kind,
// keywords through the parser's tables, bounds the bone table sets, and the
// property's load by name from the character folder.
#include "presentation/character/QelCharacterXMLScript.h"

#include "presentation/character/QelPLCharacterProperty.h"
#include "presentation/core/QelTypeAnimData.h"
#include "shared/xml/IXMLDOMNode.h"
#include "tests/core/RwsTestSupport.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

// Small XML documents are written to a temporary folder, loaded into a character property, and the
// resulting fields compared. This long script serves the first test, which checks it record by
// record, and the last, which loads it through the property by name. The tests between use shorter
// documents for defaults, limits and refused input. Many elements here lack attributes or hold
// overlong names on purpose, so changing one shifts the expected values or event positions below.
const char* const kModelScript = R"(<?xml version="1.0"?>
<MODEL_SCRIPT>
  <HEADER>
    <VERSION>3</VERSION>
    <NAME>A_HUMAN_MALE</NAME>
    <MESH_FILE_PATH>character\mesh\</MESH_FILE_PATH>
    <MESH_FILE_NAME>male.dff</MESH_FILE_NAME>
    <TEXTURE_PATH>texture\character\</TEXTURE_PATH>
    <ANIM_PATH>character\anim\</ANIM_PATH>
    <SOUND_PATH>sound\character\</SOUND_PATH>
    <ANIM_BBOX>2;3;4</ANIM_BBOX>
    <FLAG>5</FLAG>
    <ALPHA_DIST>2.5</ALPHA_DIST>
  </HEADER>
  <LINK_EFFECT>
    <EFFECT NAME="aura" BONE="Bip01 Spine" ATTACH_BONE="1" OFFSET_POS="1.23456789012;2"/>
    <EFFECT NAME="glow" BONE="" ATTACH_BONE="0" OFFSET_POS="0;0.5;0"/>
  </LINK_EFFECT>
  <BONE_DATA>
    <BONE_COUNT>3</BONE_COUNT>
    <ENABLE_BONE_SCALE>1</ENABLE_BONE_SCALE>
    <ENABLE_BASE_SCALE>1</ENABLE_BASE_SCALE>
    <POS_OFFSET>0.25</POS_OFFSET>
    <BASE_SCALE>1.5</BASE_SCALE>
    <BONE_SCALE_DATA>
      <BONE_SCALE LENGTH="1.1" WIDTH="0.9"/>
      <BONE_SCALE LENGTH="1.2"/>
    </BONE_SCALE_DATA>
  </BONE_DATA>
  <ANIM_TABLE WALK="1.25" RUN="1.75">
    <ANIM_DATA KEY="RUN_FRONT" FILE="run.anm" PLAYTIME="0.8" KEYID="99"/>
    <ANIM_DATA KEY="NML_SPAWN" FILE="spawn.anm"/>
    <ANIM_DATA KEY="NO_SUCH_KEY" FILE="lost.anm"/>
    <ANIM_DATA KEY="ATK_DEF_1" FILE="attack.anm">
      <ANIM_EVENT ID="2" TIME="0.4" DAMAGE="100" TYPE="1" EFFECT="2004" BONE="Bip01 R Hand" SHAKE="0" SHAKE_FACTOR="3">
        <MULTI_VORLANEX_DIR>1;0</MULTI_VORLANEX_DIR>
        <MULTI_VORLANEX_DIR>0;1</MULTI_VORLANEX_DIR>
        <MULTI_VORLANEX_DIR>-1;0</MULTI_VORLANEX_DIR>
      </ANIM_EVENT>
      <ANIM_EVENT ID="6" TIME="0.1"/>
      <ANIM_EVENT ID="2" TIME="0.5" SHAKE="1" SHAKE_FACTOR="3" PROJ_SPEED="20" TYPE="1" EFFECT="2003" PELDAX_OFFSET="1;2;3" PELDAX_WAIT_TIME="0.5"
                  BONE="a_bone_name_that_is_far_longer_than_its_field"/>
      <ANIM_EVENT ID="3" TIME="0.2" NAME="fx_hit" BONE="Bip01 R Hand"/>
      <ANIM_EVENT ID="4" TIME="0.3" FILE_NAME="hit.wav"/>
      <ANIM_EVENT ID="5" TYPE="2"/>
      <ANIM_EVENT ID="7" LIFE="0.5"/>
      <ANIM_EVENT ID="8" LIFE="2" START_BONE="Bip01 R Hand and a name longer than a field holds" START_COLOR="10;20;30;40"/>
      <ANIM_EVENT ID="9"/>
      <ANIM_EVENT ID="10" NAME="a_post_effect_name_longer_than_31_chars" TARGET="1"/>
      <ANIM_EVENT ID="13" START_ALPHA="128"/>
      <ANIM_EVENT ID="15" TYPE="3"/>
      <ANIM_EVENT ID="16" BODY="1;2;3;4"/>
      <ANIM_EVENT ID="17" BONE1="Bip01 R UpperArm" SPEED="12"/>
      <ANIM_EVENT ID="18" TIME="0.9"/>
      <ANIM_EVENT ID="99"/>
    </ANIM_DATA>
  </ANIM_TABLE>
</MODEL_SCRIPT>
)";

// Saves a document and, where xmllint is installed, checks that it is well formed. Without the
// tool that check is skipped and the test goes on.
void Write(const char* path, const std::string& text)
{
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before xmllint opens it.
    std::ofstream(path) << text;
    // The fixtures are well-formed XML by a real parser's judgement.
    if (std::system("xmllint --version >/dev/null 2>&1") == 0) {
        EXPECT_EQ(std::system((std::string("xmllint --noout ") + path).c_str()), 0) << path;
    }
}

// Returns the event at a position as its concrete type, or null when the record is missing, the
// position is past the end or the kind differs. The caller has to pair Event with the matching
// kind, since the cast itself checks nothing.
template <class Event>
const Event* EventAt(const STypeAnimData* data, std::size_t index, unsigned int kind)
{
    if (data == nullptr || index >= data->vecAnimEvent.size() || data->vecAnimEvent[index]->eEventID != kind)
        return nullptr;
    return static_cast<const Event*>(data->vecAnimEvent[index]);
}

TEST(CharacterXMLScript, AFullDocumentFillsEveryRecord)
{
    TempFolder tmp{"vyr_model_script_"};
    Write("male.xml", kModelScript);
    // Started before the load so that reports made while parsing are caught; the last check of
    // this test searches them.
    rwstest::ReportCapture reports;
    CQelPLCharacterProperty property;
    ASSERT_TRUE(CQelCharacterXMLScript().LoadCharacterScript("male.xml", &property));

    // The version is a static member, shared by all properties, and not a field of this one.
    EXPECT_EQ(CQelPLCharacterProperty::m_strVer, 3u);
    EXPECT_EQ(property.GetName(), "A_HUMAN_MALE");
    EXPECT_EQ(property.m_strMeshFileName, "male.dff");
    EXPECT_EQ(property.m_TypeAnimTable.GetAnimPath(), "character\\anim\\");
    EXPECT_EQ(property.m_strSoundPath, "sound\\character\\");
    EXPECT_EQ(property.GetFlag(), 5u);
    EXPECT_FLOAT_EQ(property.m_fAlphaDist, 2.5f);
    // The box 2;3;4 is width, height and depth. Width and depth are split around the centre,
    // giving x from -1 to 1 and z from -2 to 2, while the height runs up from 0 to 3.
    EXPECT_FLOAT_EQ(property.m_bboxAnim.sup.x, 1.0f);
    EXPECT_FLOAT_EQ(property.m_bboxAnim.sup.y, 3.0f);
    EXPECT_FLOAT_EQ(property.m_bboxAnim.sup.z, 2.0f);
    EXPECT_FLOAT_EQ(property.m_bboxAnim.inf.x, -1.0f);
    EXPECT_FLOAT_EQ(property.m_bboxAnim.inf.y, 0.0f);
    EXPECT_FLOAT_EQ(property.m_bboxAnim.inf.z, -2.0f);

    ASSERT_EQ(property.m_vecLinkEffect.size(), 2u);
    const SEventLinkEffect* aura = property.m_vecLinkEffect[0];
    EXPECT_STREQ(aura->chEffectName, "aura");
    EXPECT_STREQ(aura->chBoneName, "Bip01 Spine");
    EXPECT_EQ(aura->bAttachBone, 1);
    // The first nine characters of 1.23456789012, with the point counted, are 1.2345678.
    EXPECT_FLOAT_EQ(aura->vOffsetPos.x, 1.2345678f) << "a part is cut to 9 characters";
    EXPECT_FLOAT_EQ(aura->vOffsetPos.y, 2.0f);
    EXPECT_FLOAT_EQ(aura->vOffsetPos.z, 2.0f) << "a missing part repeats the last";
    EXPECT_FLOAT_EQ(property.m_vecLinkEffect[1]->vOffsetPos.y, 0.5f);

    const STypeBoneData& bones = property.m_TypeBoneData;
    EXPECT_EQ(bones.nBoneCount, 3);
    EXPECT_EQ(bones.bBaseScale, 1);
    // POS_OFFSET holds the single number 0.25, and the repeat rule for missing parts carries it to
    // z. BASE_SCALE fills y with 1.5 in the same way.
    EXPECT_FLOAT_EQ(bones.vPosOffset.z, 0.25f);
    EXPECT_FLOAT_EQ(bones.vBaseScale.y, 1.5f);
    EXPECT_FLOAT_EQ(bones.BoneScale[0].fWidth, 0.9f);
    EXPECT_FLOAT_EQ(bones.BoneScale[1].fLength, 1.2f);
    EXPECT_FLOAT_EQ(bones.BoneScale[1].fWidth, 0.0f) << "read whether present or not";
    // The script has only two BONE_SCALE entries, so the third bone keeps its default of 1. That
    // differs from an entry without WIDTH, which reads 0.
    EXPECT_FLOAT_EQ(bones.BoneScale[2].fLength, 1.0f);

    EXPECT_FLOAT_EQ(property.m_fWalkAnimSpeed, 1.25f);
    EXPECT_FLOAT_EQ(property.m_fRunAnimSpeed, 1.75f);
    const CQelTypeAnimTable& table = property.m_TypeAnimTable;
    // The key word decides where the record is filed, and its KEYID of 99 is ignored, which is why
    // 99 finds nothing below.
    ASSERT_NE(table.Get(16), nullptr) << "RUN_FRONT is 16, over the record's own id";
    EXPECT_EQ(table.Get(16)->strAnimName, "run.anm");
    EXPECT_FLOAT_EQ(table.Get(16)->fPlayTime, 0.8f);
    EXPECT_EQ(table.Get(99), nullptr);
    ASSERT_NE(table.Get(1), nullptr) << "NML_SPAWN comes from table 2";
    // A key word that no table knows is not dropped: its record is filed under 0xFFFFFFFF.
    ASSERT_NE(table.Get(0xFFFFFFFFu), nullptr);
    EXPECT_EQ(table.Get(0xFFFFFFFFu)->strAnimName, "lost.anm");

    const STypeAnimData* attack = table.Get(1000);
    ASSERT_NE(attack, nullptr);
    // The script lists 16 events, and without the two refused kinds 14 remain. The refused ones
    // leave no gap, so the second hit is at index 1 although it is the third element.
    ASSERT_EQ(attack->vecAnimEvent.size(), 14u) << "kind 6 and 99 are refused, the rest kept";
    const auto* multi = EventAt<SEventAnimHit>(attack, 0, EVENT_ANIM_HIT);
    ASSERT_NE(multi, nullptr);
    EXPECT_FLOAT_EQ(multi->fTime, 0.4f);
    EXPECT_EQ(multi->uiDamage, 100u);
    // PROJ_SPEED is absent from this event, so the default of 10 stays.
    EXPECT_FLOAT_EQ(multi->fProjectileSpeed, 10.0f);
    EXPECT_FLOAT_EQ(multi->fCameraShakeFactor, 8.0f) << "no shake: the factor stays";
    EXPECT_FLOAT_EQ(multi->fCameraShakeMaxHeight, 2.0f);
    EXPECT_EQ(multi->eSoundType, 0);
    EXPECT_STREQ(multi->chBoneName, "Bip01 R Hand");
    // The repeated direction elements are all kept, in document order.
    ASSERT_EQ(multi->vecMultiDir.size(), 3u);
    EXPECT_FLOAT_EQ(multi->vecMultiDir[0][0], 1.0f);
    EXPECT_FLOAT_EQ(multi->vecMultiDir[1][1], 1.0f);
    EXPECT_FLOAT_EQ(multi->vecMultiDir[2][0], -1.0f);
    const auto* zone = EventAt<SEventAnimHit>(attack, 1, EVENT_ANIM_HIT);
    ASSERT_NE(zone, nullptr);
    // The same SHAKE_FACTOR of 3 as in the first hit, but here SHAKE is 1 and the value is taken.
    EXPECT_FLOAT_EQ(zone->fCameraShakeFactor, 3.0f);
    EXPECT_FLOAT_EQ(zone->fProjectileSpeed, 20.0f);
    EXPECT_FLOAT_EQ(zone->vTargetOffset.z, 3.0f);
    EXPECT_FLOAT_EQ(zone->fWaitTime, 0.5f);
    EXPECT_TRUE(zone->vecMultiDir.empty());
    EXPECT_STREQ(zone->chBoneName, "") << "a bone name past its field counts as missing";

    const auto* effect = EventAt<SEventVisualEffect>(attack, 2, EVENT_ANIM_VISUAL_EFFECT);
    ASSERT_NE(effect, nullptr);
    // Neither attribute is in the script, so both of these are defaults, as is the sound volume of
    // 100 below.
    EXPECT_EQ(effect->bAttach, 1);
    EXPECT_EQ(effect->bApplyScale, 1);
    const auto* sound = EventAt<SEventSound>(attack, 3, EVENT_ANIM_VISUAL_SOUND);
    ASSERT_NE(sound, nullptr);
    EXPECT_FLOAT_EQ(sound->fSoundVolume, 100.0f);
    const auto* step = EventAt<SEventFootStep>(attack, 4, EVENT_ANIM_FOOT_STEP);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->eFootStepType, 2);
    const auto* weight = EventAt<SEventWeightTime>(attack, 5, EVENT_ANIM_WEIGHT_TIME);
    ASSERT_NE(weight, nullptr);
    EXPECT_FLOAT_EQ(weight->fLifeTime, 0.5f);
    EXPECT_FLOAT_EQ(weight->fWeightValue, 0.0f) << "a missing weight reads 0";
    const auto* trace = EventAt<SEventTrace>(attack, 6, EVENT_ANIM_TRACE_EFFECT);
    ASSERT_NE(trace, nullptr);
    EXPECT_FLOAT_EQ(trace->fLifeTime, 2.0f);
    EXPECT_FLOAT_EQ(trace->fEdgeLifeTime, 0.3f);
    // Here an overlong bone name is cut to 31 characters, while the hit event above drops one
    // entirely.
    EXPECT_EQ(std::string(trace->strStartBoneName),
              std::string("Bip01 R Hand and a name longer than a field holds", 31));
    // The fourth part of START_COLOR is the alpha. END_COLOR is not given, and its alpha reads 0.
    EXPECT_EQ(trace->colStartColor.alpha, 40);
    EXPECT_EQ(trace->colEndColor.alpha, 0);
    const auto* sub = EventAt<SEventSubWeapon>(attack, 7, EVENT_ANIM_SUB_WEAPON);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->eSubWeaponActiveFlag, 1);
    const auto* post = EventAt<SEventPostEffect>(attack, 8, EVENT_ANIM_POST_EFFECT);
    ASSERT_NE(post, nullptr);
    EXPECT_STREQ(post->szPostEffectName, "") << "a name past its field is left alone";
    EXPECT_EQ(post->eTarget, 1);
    EXPECT_EQ(post->bCenterFixEnable, 1);
    const auto* alpha = EventAt<SEventAlpha>(attack, 9, EVENT_ANIM_ALPHA);
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(alpha->nStartAlpha, 128);
    // No target alpha is given, so the fade runs from 128 to 0.
    EXPECT_EQ(alpha->nDestAlpha, 0);
    const auto* direct = EventAt<SEventDirect>(attack, 10, EVENT_ANIM_DIRECT);
    ASSERT_NE(direct, nullptr);
    EXPECT_EQ(direct->eType, 3);
    const auto* colour = EventAt<SEventColorChange>(attack, 11, EVENT_ANIM_COLOR_CHANGE);
    ASSERT_NE(colour, nullptr);
    // BODY 1;2;3;4 fills red, green, blue and alpha in that order. The edge colour is not given
    // and stays opaque.
    EXPECT_EQ(colour->colorBody.green, 2);
    EXPECT_EQ(colour->colorEdge.alpha, 255);
    const auto* stretch = EventAt<SEventStretch>(attack, 12, EVENT_ANIM_STRETCH);
    ASSERT_NE(stretch, nullptr);
    EXPECT_STREQ(stretch->szBoneName[0], "Bip01 R UpperArm");
    // Only BONE1 is in the script, so the second bone and the axis bone keep their default names,
    // which belong to the left arm.
    EXPECT_STREQ(stretch->szBoneName[1], "Bip01 L Forearm");
    EXPECT_FLOAT_EQ(stretch->fStretchSpeed, 12.0f);
    EXPECT_STREQ(stretch->szAxisBone, "Bip01 L Clavicle");
    const auto* trigger = EventAt<SEventAnim>(attack, 13, EVENT_ANIM_TRIGGER);
    ASSERT_NE(trigger, nullptr);
    EXPECT_FLOAT_EQ(trigger->fTime, 0.9f);

    // An unknown event kind is reported but doesn't fail the load, which returned true above.
    EXPECT_NE(reports.Text().find("[ASSERT] !\"Not Event ID\" Failed"), std::string::npos);
}

TEST(CharacterXMLScript, ABareHeaderLeavesTheStatedDefaults)
{
    TempFolder tmp{"vyr_model_script_"};
    Write("bare.xml", "<MODEL_SCRIPT><HEADER><NAME>A_BARE</NAME><ANIM_BBOX>2;3</ANIM_BBOX></HEADER></MODEL_SCRIPT>");
    CQelPLCharacterProperty property;
    // An unusual value set beforehand, so that a box left alone can be told from one reset to a
    // default.
    property.m_bboxAnim.sup = RwV3d{7.0f, 7.0f, 7.0f};
    ASSERT_TRUE(CQelCharacterXMLScript().LoadCharacterScript("bare.xml", &property));
    EXPECT_EQ(property.GetName(), "A_BARE");
    EXPECT_EQ(property.m_strMeshPath, "");
    EXPECT_EQ(property.GetFlag(), 0u);
    // Zero is expected for the absent ALPHA_DIST, while the walk speed further down falls back to
    // 1.
    EXPECT_FLOAT_EQ(property.m_fAlphaDist, 0.0f);
    EXPECT_FLOAT_EQ(property.m_bboxAnim.sup.x, 7.0f) << "a box without two ';' is left alone";
    EXPECT_TRUE(property.m_vecLinkEffect.empty());
    EXPECT_EQ(property.m_TypeBoneData.nBoneCount, 0);
    EXPECT_EQ(property.m_TypeBoneData.bBoneScale, 0);
    EXPECT_EQ(property.m_TypeBoneData.bBaseScale, 0);
    EXPECT_FLOAT_EQ(property.m_TypeBoneData.vBaseScale.x, 1.0f) << "no BASE_SCALE keeps the model's size";
    EXPECT_FLOAT_EQ(property.m_fWalkAnimSpeed, 1.0f);
    EXPECT_TRUE(property.m_TypeAnimTable.GetTypeAnimMap().empty());
}

TEST(CharacterXMLScript, BoundsAndFailures)
{
    TempFolder tmp{"vyr_model_script_"};
    rwstest::ReportCapture reports;
    CQelPLCharacterProperty property;
    EXPECT_FALSE(CQelCharacterXMLScript().LoadCharacterScript("absent.xml", &property));
    // A null property is accepted here because the missing file ends the load first.
    EXPECT_FALSE(CQelCharacterXMLScript().LoadCharacterScript("absent.xml", nullptr));
    // Written without Write(), whose xmllint check would fail on this document: its root element
    // is never closed.
    std::ofstream("cut.xml") << "<MODEL_SCRIPT><HEADER><NAME>A_CUT</NAME></HEADER>";
    EXPECT_FALSE(CQelCharacterXMLScript().LoadCharacterScript("cut.xml", &property));
    // The NAME element is complete in the text, yet nothing is stored, because the whole document
    // has to parse before any field is filled.
    EXPECT_EQ(property.GetName(), "") << "a document that does not parse leaves the property alone";

    // One more than the 90 bones the table can hold, so the count alone makes the load fail.
    Write("many.xml", "<MODEL_SCRIPT><BONE_DATA><BONE_COUNT>91</BONE_COUNT></BONE_DATA></MODEL_SCRIPT>");
    EXPECT_FALSE(CQelCharacterXMLScript().LoadCharacterScript("many.xml", &property));

    std::string scales;
    // Builds 91 entries to go with a BONE_COUNT of 90, which is allowed, so it is the number of
    // entries that breaks the limit.
    for (int i = 0; i < 91; ++i)
        scales += "<BONE_SCALE LENGTH=\"2\" WIDTH=\"2\"/>";
    Write("scales.xml", "<MODEL_SCRIPT><BONE_DATA><BONE_COUNT>90</BONE_COUNT><ENABLE_BONE_SCALE>1</ENABLE_BONE_SCALE>"
                        "<BONE_SCALE_DATA>" +
                            scales + "</BONE_SCALE_DATA></BONE_DATA></MODEL_SCRIPT>");
    // A fresh property, so nothing from the failed loads above can affect this one.
    CQelPLCharacterProperty scaled;
    EXPECT_FALSE(CQelCharacterXMLScript().LoadCharacterScript("scales.xml", &scaled));
    EXPECT_NE(reports.Text().find("more than 90 BONE_SCALE entries"), std::string::npos);

    Write("off.xml", "<MODEL_SCRIPT><BONE_DATA><ENABLE_BONE_SCALE>0</ENABLE_BONE_SCALE><BONE_SCALE_DATA>"
                     "<BONE_SCALE LENGTH=\"2\" WIDTH=\"2\"/></BONE_SCALE_DATA></BONE_DATA></MODEL_SCRIPT>");
    CQelPLCharacterProperty off;
    ASSERT_TRUE(CQelCharacterXMLScript().LoadCharacterScript("off.xml", &off));
    // The entry asks for 2, and the default of 1 is still there.
    EXPECT_FLOAT_EQ(off.m_TypeBoneData.BoneScale[0].fLength, 1.0f) << "scales are read only when switched on";
}

TEST(CharacterXMLScript, ThePropertyLoadsTheScriptItsNodeNames)
{
    TempFolder tmp{"vyr_model_script_"};
    // The data path is static, so it is saved here and restored at the end for the tests that
    // follow.
    const std::string previous = CQelPLCharacterProperty::m_strCharacterDataPath;
    CQelPLCharacterProperty::m_strCharacterDataPath = "./";
    Write("male.xml", kModelScript);
    // Three nodes for three outcomes: a script that exists, one that doesn't, and a node with no
    // NAME.
    Write("list.xml", "<LIST><MODEL NAME=\"male.xml\"/><MODEL NAME=\"absent.xml\"/><MODEL/></LIST>");
    CQelXMLDoc doc;
    ASSERT_TRUE(doc.Create());
    ASSERT_TRUE(doc.Load("list.xml"));
    IXMLDOMNodeList* models = doc.SelectNodeList("LIST/MODEL");
    std::vector<int> results;
    rwstest::ReportCapture reports;
    VyrXmlForEachNode(models, [&](IXMLDOMNode* node) {
        // A new property for each node, so one load can't leave values behind for the next.
        CQelPLCharacterProperty property;
        results.push_back(property.Load(&doc, node));
        // Only the first node names a script that exists, so the table is checked for that one
        // alone.
        if (results.size() == 1) {
            EXPECT_NE(property.m_TypeAnimTable.Get(16), nullptr);
        }
        // Returning true carries the walk on to the next node, and the three results below depend
        // on that.
        return true;
    });
    EXPECT_EQ(results, (std::vector<int>{1, 0, 0}));
    // The reported path starts with the data path, which shows that folder and name were joined
    // before loading.
    EXPECT_NE(reports.Text().find("[ModelTool] ./absent.xml Load Fail"), std::string::npos);
    CQelPLCharacterProperty none;
    // A null node breaks the precondition, so the load reports it and returns 0 instead of reading
    // from it.
    EXPECT_EQ(none.Load(&doc, nullptr), 0);
    EXPECT_NE(reports.Text().find("Failed PRE-condition: pNode"), std::string::npos);
    doc.Destroy();
    CQelPLCharacterProperty::m_strCharacterDataPath = previous;
}

} // namespace
