// Animation tables and character records: bytes made by the layout writer
// read into the records, save back to the same bytes, and cut or odd tables
// are refused rather than read as other fields.
#include <algorithm>
#include <cstring>

#include <gtest/gtest.h>

#include "presentation/character/QelPLCharacterProperty.h"
#include "presentation/character/QelPLItemProperty.h"
#include "presentation/core/QelTypeAnimTable.h"
#include "shared/io/QelSerializer.h"
#include "tests/core/RwsTestSupport.h"
#include "tools/property/ModelRecordWriter.h"

namespace {

using vyr_property::AnimEvent;
using vyr_property::AnimRecord;
using vyr_property::Bytes;
using vyr_property::CModelRecordWriter;
using vyr_property::HitEvent;

// Loads a whole image into the serializer, which the record under test then reads from the front.
void fill(CQelSerializer& s, const Bytes& bytes)
{
    s.In(bytes.data(), static_cast<int>(bytes.size()));
}

// Sizes the buffer from GetDataSize before Out drains it, so the result holds exactly what was
// saved and can be compared byte for byte.
Bytes bytesOf(CQelSerializer& s)
{
    Bytes out(static_cast<std::size_t>(s.GetDataSize()));
    s.Out(out.data(), static_cast<int>(out.size()));
    return out;
}

// A walk with a foot step and a sound, an attack with two hits and a trace.
std::vector<AnimRecord> sampleRecords()
{
    // Offsets count from the start of the event's image, whose own id sits at byte 4. The fields
    // set here start at byte 8, or at byte 24 for the trace's start bone.
    AnimEvent step = CModelRecordWriter::Fixed(5, 0.25f, 16);
    CModelRecordWriter::PutU32(step.body, 8, 3);
    AnimEvent sound = CModelRecordWriter::Fixed(4, 0.5f, 292);
    CModelRecordWriter::PutText(sound.body, 8, "step.wav");
    AnimEvent trace = CModelRecordWriter::Fixed(8, 0.1f, 176);
    CModelRecordWriter::PutText(trace.body, 24, "Bip01 R Hand");
    // cameraShake is left alone here, so the writer stores no shake factor or height for this hit;
    // the second hit stores both.
    HitEvent plain;
    plain.time = 0.4f;
    plain.damage = 60;
    plain.bone = "Bip01 R Hand";
    HitEvent shaking;
    shaking.time = 0.7f;
    shaking.damage = 40;
    shaking.cameraShake = 1;
    shaking.shakeFactor = 3.5f;
    shaking.shakeMaxHeight = 1.25f;
    // This kind makes the writer store a direction count, followed by the directions themselves.
    shaking.projectileKind = 2004;
    shaking.directions = {{1.0f, 0.0f}, {0.0f, -1.0f}};
    // The ids 15, 2 and 1000 are not in ascending order. A test that compares saved bytes has to
    // sort the records first; the one that cuts the table can use them as they are.
    return {
        {"walk.anm", 15, 1.2f, 0, {step, sound}},
        {"idle.anm", 2, 0.0f, 1, {}},
        {"attack.anm", 1000, 0.9f, 0, {trace, CModelRecordWriter::Hit(plain), CModelRecordWriter::Hit(shaking)}},
    };
}

// Comparing fields shows that each value lands in the right member, and comparing the saved bytes
// covers the fields that have no check of their own.
TEST(ItemProperty, TheRecordReadsWholeAndWritesTheSameBytes)
{
    vyr_property::ItemRecord r;
    r.name = "sword_01";
    r.flag = 4;
    r.linkEffects = {CModelRecordWriter::LinkEffect("glow", "Bip01 R Hand", true)};
    r.meshPath = "item\\";
    r.meshFile = "sword_01.dff";
    r.attachType = 1;
    r.slotType = 20;
    r.animations = {{"sword_attack.anm", 2, 0.5f, 0, {}}};
    r.attachOffset = {0.5f, 0.0f, -0.25f};
    r.traceEnable = 1;
    r.upgradeBone1 = "Dummy_Up";
    r.upgradeOffset2 = {0, 1, 0};
    // This name has 40 characters, but its field is 32 bytes with the terminator, so 31 survive:
    // "fx_upgrade_15_with_a_name_past_".
    r.upgradeEffects[15] = "fx_upgrade_15_with_a_name_past_its_field";
    const Bytes written = CModelRecordWriter::Item(r);
    CQelSerializer in;
    fill(in, written);
    CQelPLItemProperty property;
    ASSERT_TRUE(property.LoadSerialize(in));
    EXPECT_TRUE(in.IsEmpty());
    EXPECT_EQ(property.GetName(), "sword_01");
    EXPECT_EQ(property.GetFlag(), 4u);
    ASSERT_EQ(property.m_vecLinkEffect.size(), 1u);
    EXPECT_EQ(property.m_vecLinkEffect[0]->eEventID, EVENT_ANIM_LINK_EFFECT);
    EXPECT_EQ(property.m_vecLinkEffect[0]->bAttachBone, 1);
    // The test sets no trace of its own, so these numbers come from the writer's default trace.
    EXPECT_FLOAT_EQ(property.m_eventTrace.fEdgeGap, 0.03f);
    EXPECT_EQ(property.m_eventTrace.nSplinePointCount, 10);
    EXPECT_EQ(property.m_eventTrace.colEndColor.alpha, 0);
    EXPECT_EQ(property.m_eventTrace.colEndColor.red, 255);
    EXPECT_EQ(property.m_strMeshPath + property.m_strMeshFileName, "item\\sword_01.dff");
    EXPECT_EQ(property.m_eResType, 1);
    EXPECT_EQ(property.m_eSlotType, 20);
    ASSERT_NE(property.m_TypeAnimTable.Get(2), nullptr);
    EXPECT_EQ(property.m_TypeAnimTable.Get(2)->strAnimName, "sword_attack.anm");
    EXPECT_FLOAT_EQ(property.m_vAttachOffset.z, -0.25f);
    EXPECT_EQ(property.m_bTraceEnable, 1);
    EXPECT_STREQ(property.m_UpgradeEffect.szBone1, "Dummy_Up");
    EXPECT_FLOAT_EQ(property.m_UpgradeEffect.vOffset2.y, 1.0f);
    EXPECT_EQ(std::string(property.m_UpgradeEffect.szEffectName[15]), r.upgradeEffects[15].substr(0, 31));
    CQelSerializer out;
    property.SaveSerialize(out);
    EXPECT_EQ(bytesOf(out), written);

    // The upgrade record fills the last 600 bytes. The cuts therefore lose its final byte, leave
    // only 12 bytes of the early fields, or remove the whole upgrade record and one byte before
    // it.
    for (std::size_t cut : {written.size() - 1, std::size_t{12}, written.size() - 601}) {
        CQelSerializer part;
        fill(part, Bytes(written.begin(), written.begin() + static_cast<long>(cut)));
        CQelPLItemProperty cutProperty;
        EXPECT_FALSE(cutProperty.LoadSerialize(part)) << cut;
    }
}

// The trace and the upgrade record are stored as raw images with fixed 32-byte name fields, so a
// file can fill a name to its last byte. Loading has to end it inside the array.
TEST(ItemProperty, NamesInTheRawRecordsAreTerminated)
{
    vyr_property::ItemRecord r;
    r.name = "raw";
    Bytes trace = CModelRecordWriter::DefaultTrace();
    // These 96 bytes take in strStartBoneName at byte 24 and strTexture, leaving no NUL between
    // them.
    std::fill(trace.begin() + 24, trace.begin() + 120, static_cast<std::uint8_t>('x'));
    r.trace = trace;
    Bytes written = CModelRecordWriter::Item(r);
    // Every byte of the upgrade record's names is a letter: no NUL anywhere.
    std::fill(written.end() - 600, written.end() - 568, static_cast<std::uint8_t>('y'));
    // The last 512 bytes are the sixteen effect names of 32 bytes each. The fill above covers
    // szBone1, the first 32 bytes of the 600-byte record.
    std::fill(written.end() - 512, written.end(), static_cast<std::uint8_t>('z'));
    CQelSerializer in;
    fill(in, written);
    CQelPLItemProperty property;
    ASSERT_TRUE(property.LoadSerialize(in));
    // 31 letters and the terminator make up the 32-byte field. Without a NUL placed by the loader,
    // strlen would run on into the next member.
    EXPECT_EQ(std::strlen(property.m_eventTrace.strStartBoneName), 31u);
    EXPECT_EQ(std::strlen(property.m_eventTrace.strTexture), 31u);
    EXPECT_EQ(std::strlen(property.m_UpgradeEffect.szBone1), 31u);
    EXPECT_EQ(std::strlen(property.m_UpgradeEffect.szEffectName[15]), 31u);
}

} // namespace

TEST(TypeAnimTable, WrittenTablesReadIntoTheirRecordsAndSaveBackToTheSameBytes)
{
    std::vector<AnimRecord> records = sampleRecords();
    // The file keeps records in ascending id order, so the writer's must be too for a byte match.
    std::sort(records.begin(), records.end(), [](const AnimRecord& a, const AnimRecord& b) { return a.id < b.id; });
    const Bytes written = CModelRecordWriter::AnimTable("anim\\human\\", records);
    CQelSerializer in;
    fill(in, written);
    CQelTypeAnimTable table;
    ASSERT_TRUE(table.LoadSerialize(in));
    // An empty serializer shows that the reader took exactly the bytes the writer laid down, with
    // no field skipped at the end.
    EXPECT_TRUE(in.IsEmpty());
    EXPECT_EQ(table.GetAnimPath(), "anim\\human\\");
    ASSERT_EQ(table.GetTypeAnimMap().size(), 3u);
    EXPECT_STREQ(table.GetFileName(15), "walk.anm");
    // Asking for an id that is not there gives null and must not add an entry, which is why the
    // size is checked again after both lookups.
    EXPECT_EQ(table.GetFileName(16), nullptr);
    EXPECT_EQ(table.Get(16), nullptr);
    EXPECT_EQ(table.GetTypeAnimMap().size(), 3u);
    const STypeAnimData* walk = table.Get(15);
    EXPECT_EQ(walk->uiAnimKey, 15u);
    EXPECT_FLOAT_EQ(walk->fPlayTime, 1.2f);
    ASSERT_EQ(walk->vecAnimEvent.size(), 2u);
    // The cast relies on the loader having built the class that belongs to the stored event id,
    // here 5 for the foot step and 4 for the sound.
    EXPECT_EQ(static_cast<const SEventFootStep*>(walk->vecAnimEvent[0])->eFootStepType, 3);
    EXPECT_STREQ(static_cast<const SEventSound*>(walk->vecAnimEvent[1])->chSoundName, "step.wav");
    EXPECT_EQ(table.Get(2)->flagAnim, 1u);
    EXPECT_TRUE(table.Get(2)->vecAnimEvent.empty());
    const STypeAnimData* attack = table.Get(1000);
    // Events keep the order they have in the file: trace, plain hit, shaking hit.
    ASSERT_EQ(attack->vecAnimEvent.size(), 3u);
    EXPECT_STREQ(static_cast<const SEventTrace*>(attack->vecAnimEvent[0])->strStartBoneName, "Bip01 R Hand");
    const auto* plain = static_cast<const SEventAnimHit*>(attack->vecAnimEvent[1]);
    EXPECT_EQ(plain->uiDamage, 60u);
    EXPECT_STREQ(plain->chBoneName, "Bip01 R Hand");
    // Without a shake the file holds no factor and height; they keep their defaults.
    EXPECT_FLOAT_EQ(plain->fCameraShakeFactor, 8.0f);
    EXPECT_FLOAT_EQ(plain->fCameraShakeMaxHeight, 2.0f);
    const auto* shaking = static_cast<const SEventAnimHit*>(attack->vecAnimEvent[2]);
    EXPECT_FLOAT_EQ(shaking->fCameraShakeFactor, 3.5f);
    // The count of two is read before the pairs. Checking the second component of the second pair
    // shows that the reader moves on by whole pairs.
    ASSERT_EQ(shaking->vecMultiDir.size(), 2u);
    EXPECT_FLOAT_EQ(shaking->vecMultiDir[1][1], -1.0f);

    CQelSerializer out;
    table.SaveSerialize(out);
    EXPECT_EQ(bytesOf(out), written);
}

TEST(TypeAnimTable, AMultiShotHitWithoutDirectionsStoresOnlyItsCount)
{
    HitEvent hit;
    hit.projectileKind = 2004;
    // With no directions, kind 2004 still writes a count of zero. Kind 2000 writes no count at
    // all, so the two bodies differ by exactly those four bytes.
    const AnimEvent none = CModelRecordWriter::Hit(hit);
    hit.projectileKind = 2000;
    EXPECT_EQ(none.body.size(), CModelRecordWriter::Hit(hit).body.size() + 4);
    CQelSerializer in;
    fill(in, CModelRecordWriter::AnimTable("", {{"a.anm", 1, 0, 0, {none}}}));
    CQelTypeAnimTable table;
    ASSERT_TRUE(table.LoadSerialize(in));
    EXPECT_TRUE(static_cast<const SEventAnimHit*>(table.Get(1)->vecAnimEvent[0])->vecMultiDir.empty());
}

// Every image here has a length or count that disagrees with the bytes behind it, and the load has
// to return false instead of filling records from whatever follows.
TEST(TypeAnimTable, CutOddOrOversizedTablesAreRefused)
{
    const Bytes good = CModelRecordWriter::AnimTable("p\\", sampleRecords());
    struct Case {
        const char* label;
        Bytes bytes;
    };
    std::vector<Case> cases;
    // The cuts lose just the last byte, half of the table, or all but the first five bytes.
    for (std::size_t cut : {good.size() - 1, good.size() / 2, std::size_t{5}})
        cases.push_back({"cut short", Bytes(good.begin(), good.begin() + static_cast<long>(cut))});
    {
        Bytes huge = CModelRecordWriter::AnimTable("", {{"a.anm", 1, 0, 0, {}}});
        // A record without events ends in its four-byte event count. Setting the low byte turns 0
        // into 255 events with no bytes behind them.
        huge[huge.size() - 4] = 0xFF; // event count
        cases.push_back({"event count beyond the bytes", huge});
    }
    {
        Bytes huge = CModelRecordWriter::AnimTable("", {});
        // An empty table ends in its record count. Setting the high byte gives 0x7F000000, about
        // 2.1 billion records, which is still positive as a signed number.
        huge[huge.size() - 1] = 0x7F; // record count
        cases.push_back({"record count beyond the bytes", huge});
    }
    {
        HitEvent hit;
        hit.projectileKind = 2004;
        hit.directions = {{1, 1}};
        AnimEvent e = CModelRecordWriter::Hit(hit);
        // The body ends in the count (4 bytes) and one direction (8 bytes), so the count starts 12
        // bytes from the end. As a signed int the new value is -2147483648, which a check against
        // an upper limit alone would let through.
        CModelRecordWriter::PutU32(e.body, e.body.size() - 12, 0x80000000u); // a negative count
        cases.push_back({"negative direction count", CModelRecordWriter::AnimTable("", {{"a.anm", 1, 0, 0, {e}}})});
    }
    for (const Case& c : cases) {
        CQelSerializer in;
        fill(in, c.bytes);
        CQelTypeAnimTable table;
        EXPECT_FALSE(table.LoadSerialize(in)) << c.label;
    }
}

TEST(TypeAnimTable, AnEventOfAnUnknownKindIsReportedAndReadingGoesOn)
{
    // The saver writes an unknown kind as its id alone; the entries after it still load.
    const AnimEvent odd{23, {}};
    // An id of 0 counts as unknown too. It stands last in its record, so a reader that took too
    // many bytes for it would run into the record for b.anm.
    const AnimEvent zero{0, {}};
    const AnimEvent step = CModelRecordWriter::Fixed(5, 0.4f, 16);
    CQelSerializer in;
    fill(in, CModelRecordWriter::AnimTable("", {{"a.anm", 1, 0, 0, {odd, step, zero}}, {"b.anm", 2, 0, 0, {step}}}));
    CQelTypeAnimTable table;
    // The capture has to exist before the load, because the report is made while the table is
    // being read.
    rwstest::ReportCapture reports;
    ASSERT_TRUE(table.LoadSerialize(in));
    EXPECT_NE(reports.Text().find("CQelTypeAnimTable::LoadSerialize::pEventAnim, NULL"), std::string::npos);
    ASSERT_NE(table.Get(1), nullptr);
    // Three entries go in and one comes out: the unknown kinds leave no null pointers behind in
    // the vector.
    ASSERT_EQ(table.Get(1)->vecAnimEvent.size(), 1u);
    EXPECT_EQ(table.Get(1)->vecAnimEvent[0]->eEventID, 5u);
    EXPECT_FLOAT_EQ(table.Get(1)->vecAnimEvent[0]->fTime, 0.4f);
    // The second record loads only if the reader stayed in step, taking nothing but the id for
    // each unknown entry.
    ASSERT_NE(table.Get(2), nullptr);
    EXPECT_EQ(table.Get(2)->vecAnimEvent.size(), 1u);
}

TEST(TypeAnimTable, TheDispatchedIdHoldsAndFixedNamesEndInsideTheirArrays)
{
    // A 12-byte cue whose image claims to be a stretch stays a 12-byte cue.
    AnimEvent cue = CModelRecordWriter::Fixed(15, 0.3f, 12);
    // The entry's own id is 15, while byte 4 of its image now says 17. Code that goes by eEventID
    // would cast the cue to the larger stretch class, so the loader must keep 15.
    CModelRecordWriter::PutU32(cue.body, 4, 17);
    AnimEvent effect = CModelRecordWriter::Fixed(3, 0.1f, 108);
    // Both 32-byte names, at bytes 8 and 44, are filled to the end without a NUL.
    std::memset(&effect.body[8], 'x', 32);
    std::memset(&effect.body[44], 'y', 32);
    CQelSerializer in;
    fill(in, CModelRecordWriter::AnimTable("", {{"a.anm", 1, 0, 0, {cue, effect}}}));
    CQelTypeAnimTable table;
    ASSERT_TRUE(table.LoadSerialize(in));
    const STypeAnimData* record = table.Get(1);
    ASSERT_EQ(record->vecAnimEvent.size(), 2u);
    EXPECT_EQ(record->vecAnimEvent[0]->eEventID, 15u);
    const auto* visual = static_cast<const SEventVisualEffect*>(record->vecAnimEvent[1]);
    EXPECT_EQ(std::strlen(visual->chEffectName), 31u);
    EXPECT_EQ(std::strlen(visual->chBoneName), 31u);
}

TEST(CharacterProperty, ARecordReadsWholeAndSavesBackToTheSameBytes)
{
    vyr_property::CharacterRecord r;
    r.name = "human_m";
    r.flag = 1;
    r.texturePath = "texture\\character\\";
    r.meshFile = "human_m.dff";
    r.meshPath = "character\\";
    r.alphaDist = 2.5f;
    r.linkEffects = {CModelRecordWriter::LinkEffect("aura", "Bip01 Head", true)};
    r.animPath = "anim\\";
    r.animations = {{"idle.anm", 2, 0, 0, {}}};
    // With the flag set, one entry per bone is stored. Two are written here, so BoneScale[2] is
    // the first one that has to keep its default of 1.
    r.boneScale = 1;
    r.boneCount = 2;
    r.bones = {{1.5f, 0.5f, {1, 2, 3}}, {2.0f, 1.0f, {}}};
    r.baseScale = 1;
    r.baseScaleVector = {1.2f, 1.2f, 1.2f};
    // The first three numbers are the upper corner and the last three the lower one, as the checks
    // on sup.y and inf.x show.
    r.bbox = {0.5f, 1.8f, 0.4f, -0.5f, 0.0f, -0.4f};
    // No field check reads this 28-byte block; the byte comparison at the end is what shows that
    // it is kept.
    r.opaque = {Bytes(28, 7)};
    r.walkSpeed = 1.3f;
    r.runSpeed = 2.1f;
    const Bytes written = CModelRecordWriter::Character(r);
    CQelSerializer in;
    fill(in, written);
    CQelPLCharacterProperty property;
    ASSERT_TRUE(property.LoadSerialize(in));
    EXPECT_EQ(property.GetName(), "human_m");
    EXPECT_EQ(property.GetFlag(), 1u);
    EXPECT_EQ(property.m_strMeshPath + property.m_strMeshFileName, "character\\human_m.dff");
    ASSERT_EQ(property.m_vecLinkEffect.size(), 1u);
    EXPECT_STREQ(property.m_vecLinkEffect[0]->chBoneName, "Bip01 Head");
    EXPECT_NE(property.m_TypeAnimTable.Get(2), nullptr);
    EXPECT_EQ(property.m_TypeBoneData.nBoneCount, 2);
    EXPECT_FLOAT_EQ(property.m_TypeBoneData.BoneScale[0].fLength, 1.5f);
    EXPECT_FLOAT_EQ(property.m_TypeBoneData.BoneScale[2].fLength, 1.0f);
    EXPECT_FLOAT_EQ(property.m_TypeBoneData.vBaseScale.x, 1.2f);
    EXPECT_FLOAT_EQ(property.m_bboxAnim.sup.y, 1.8f);
    EXPECT_FLOAT_EQ(property.m_bboxAnim.inf.x, -0.5f);
    EXPECT_FLOAT_EQ(property.m_fWalkAnimSpeed, 1.3f);
    EXPECT_FLOAT_EQ(property.m_fRunAnimSpeed, 2.1f);
    CQelSerializer out;
    property.SaveSerialize(out);
    EXPECT_EQ(bytesOf(out), written);
}

// A new property has no id, flag or name yet, but knows the kind it is, and
// the status-window camera and speeds start where the model file would put them.
TEST(CharacterProperty, ANewPropertyStartsWithoutIdOrNameAndNamesItsKind)
{
    // Nothing is loaded, so every value below comes from the constructor.
    CQelPLCharacterProperty property;
    EXPECT_EQ(property.GetId(), 0xFFFFFFFFu);
    EXPECT_EQ(property.GetFlag(), 0u);
    EXPECT_EQ(property.GetName(), "");
    EXPECT_EQ(property.GetClassName(), "CQelPLCharacterProperty");
    EXPECT_FLOAT_EQ(property.m_vUICameraPos.z, 0.5f);
    EXPECT_FLOAT_EQ(property.m_vUICameraLookAt.y, 1.0f);
    EXPECT_FLOAT_EQ(property.m_fRunAnimSpeed, 1.0f);
}

TEST(CharacterProperty, UnsetScaleFlagsStoreNoEntriesButKeepTheCount)
{
    vyr_property::CharacterRecord r;
    r.name = "plain";
    // The count is stored even though boneScale is off, but no entries follow it. A reader that
    // went by the count alone would take the next fields for five bones, and the serializer would
    // not end up empty.
    r.boneCount = 5;
    CQelSerializer in;
    fill(in, CModelRecordWriter::Character(r));
    CQelPLCharacterProperty property;
    ASSERT_TRUE(property.LoadSerialize(in));
    EXPECT_TRUE(in.IsEmpty());
    EXPECT_EQ(property.m_TypeBoneData.nBoneCount, 5);
    EXPECT_FLOAT_EQ(property.m_TypeBoneData.BoneScale[0].fWidth, 1.0f);
    EXPECT_FLOAT_EQ(property.m_TypeBoneData.vBaseScale.z, 1.0f);
    EXPECT_TRUE(property.m_vecLinkEffect.empty());
    EXPECT_FLOAT_EQ(property.m_vUICameraPos.z, 0.5f);
}

TEST(CharacterProperty, CutRecordsAndMoreThanNinetyBonesAreRefused)
{
    vyr_property::CharacterRecord r;
    r.name = "plain";
    const Bytes whole = CModelRecordWriter::Character(r);
    for (std::size_t cut : {whole.size() - 1, std::size_t{40}}) {
        CQelSerializer in;
        fill(in, Bytes(whole.begin(), whole.begin() + static_cast<long>(cut)));
        CQelPLCharacterProperty property;
        EXPECT_FALSE(property.LoadSerialize(in)) << cut;
    }
    // All 91 entries are really in the image, so the refusal comes from the bone limit and not
    // from missing bytes.
    r.boneScale = 1;
    r.boneCount = 91;
    r.bones.resize(91);
    CQelSerializer in;
    fill(in, CModelRecordWriter::Character(r));
    CQelPLCharacterProperty property;
    EXPECT_FALSE(property.LoadSerialize(in));
}
