// Object scripts and the object set record: what a script leaves out keeps
// its default, a saved script reads back the same (numbers to two decimals)
// and is well-formed XML, and the set record reads back whole.
#include "presentation/world/object/QelPLObjectProperty.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/io/QelSerializer.h"
#include "tests/support/TempFolder.h"

namespace {

// Each test fills or loads a CQelPLObjectProperty, sends it through a script file or a serializer,
// and checks a second object or the written text. Scripts go through real files because LoadScript
// takes a path, so Write puts the XML in the temporary folder first. The mesh, texture and
// animation folders are static members that every load can change. They are therefore shared by
// all properties in the process and are put back after each test.
class ObjectScriptTest : public ::testing::Test
{
protected:
    std::string Write(const std::string& name, const std::string& text)
    {
        const std::string path = (tmp.Path() / name).string();
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before a caller loads it.
        std::ofstream(path) << text;
        return path;
    }
    void TearDown() override
    {
        // These values outlive the objects, so without the reset a folder read in one test would
        // still be set in the next.
        CQelPLObjectProperty::m_strMeshPath.clear();
        CQelPLObjectProperty::m_strTexPath = "texture/object/";
        CQelPLObjectProperty::m_strAniPath.clear();
    }
    TempFolder tmp{"vyr_object_script_", TempFolder::Stay};
};

// Leaves OBJECT_SCRIPT open on purpose: callers append any further sections and then the closing
// tag.
std::string header(const std::string& meshPath)
{
    return "<?xml version=\"1.0\"?><OBJECT_SCRIPT><HEADER><NAME>gate</NAME><MESH_PATH>" + meshPath +
           "</MESH_PATH><TEXTURE_PATH>texture/gate/</TEXTURE_PATH><ANIM_PATH>anim/gate/</ANIM_PATH>"
           "<MESH_FILE_NAME>gate.dff</MESH_FILE_NAME></HEADER>";
}

TEST_F(ObjectScriptTest, MissingElementsKeepTheirDefaultsAndEachKindKeepsTheFoldersItWasReadWith)
{
    CQelPLObjectProperty first;
    ASSERT_EQ(first.LoadScript(Write("a.xml", header("object/a/") + "</OBJECT_SCRIPT>").c_str()), 1);
    EXPECT_EQ(first.GetName(), "gate");
    EXPECT_EQ(first.m_strMeshFileName, "gate.dff");
    // None of the elements behind these five values is in the script, so they show what a property
    // holds when only its header is read.
    EXPECT_FLOAT_EQ(first.m_fCullingDistance, 300.0f);
    EXPECT_EQ(first.m_bEnableShadow, 1);
    EXPECT_FLOAT_EQ(first.m_fUVAnimSpeed, 1.0f);
    EXPECT_EQ(first.m_bApplyPVS, 1);
    EXPECT_EQ(first.m_SoundProp.eSoundType, 7);
    CQelPLObjectProperty second;
    ASSERT_EQ(second.LoadScript(Write("b.xml", header("object/b/") + "</OBJECT_SCRIPT>").c_str()), 1);
    // Both objects are still alive here, yet the static path now holds only the second script's
    // folder. Code that needs the first object's files has to use its m_strOwn paths.
    EXPECT_EQ(CQelPLObjectProperty::m_strMeshPath, "object/b/") << "the class's folders follow the last script";
    EXPECT_EQ(CQelPLObjectProperty::m_strTexPath, "texture/gate/");
    EXPECT_EQ(second.m_TypeAnimTable.GetAnimPath(), "anim/gate/");
    // A later script moves no earlier kind's files, and a kind writes back the folder it was read with.
    EXPECT_EQ(first.m_strOwnMeshPath + first.m_strMeshFileName, "object/a/gate.dff");
    EXPECT_EQ(first.m_strOwnTexPath, "texture/gate/");
    EXPECT_EQ(first.m_strOwnAniPath, "anim/gate/");
    const std::string saved = (tmp.Path() / "a_saved.xml").string();
    // Saving after the second load is what gives this check its force: the static path is
    // object/b/ by now, so a save that used it would write the wrong folder.
    ASSERT_EQ(first.SaveScript(saved), 1);
    std::ifstream in(saved);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("object/a/"), std::string::npos) << text;
    EXPECT_EQ(text.find("object/b/"), std::string::npos) << text;

    CQelPLObjectProperty none;
    EXPECT_EQ(none.LoadScript((tmp.Path() / "missing.xml").string().c_str()), 0);
    // The file opens and parses as XML, so this failure comes from the absent HEADER and not from
    // a missing file as in the case above.
    EXPECT_EQ(none.LoadScript(Write("c.xml", "<OBJECT_SCRIPT><BODY/></OBJECT_SCRIPT>").c_str()), 0) << "no header";
}

TEST_F(ObjectScriptTest, EventsOfOtherKindsAreSkippedAndAZeroVolumeKeepsItsDefault)
{
    // VOL="0" counts as not given and leaves the volume at 100, while DIST="4" is taken as
    // written. The three events have ids 5, 4 and 13 so that a skipped one comes before two that
    // are kept.
    const std::string body =
        "<BODY><SOUND SOUNDFILE=\"gate.wav\" VOL=\"0\" DIST=\"4\"/><CULLDIST>120.5</CULLDIST></BODY>"
        "<ANIM_TABLE><ANIM_DATA KEYID=\"2\" FILE=\"open.anm\" PLAYTIME=\"1.5\" FLAG=\"1\">"
        "<ANIM_EVENT ID=\"5\" TIME=\"0.1\"/>"
        "<ANIM_EVENT ID=\"4\" TIME=\"0.2\" SOUNDFILE=\"creak.wav\" LOOP=\"1\"/>"
        "<ANIM_EVENT ID=\"13\" TIME=\"0.3\" START_ALPHA=\"200\" ATOMIC=\"3\" TYPE=\"1\"/>"
        "</ANIM_DATA></ANIM_TABLE>"
        "<LINK_EFFECT><EFFECT NAME=\"torch_fire\" BONE=\"top\" ATTACH_BONE=\"1\" "
        "OFFSET_POS=\"0.5;1;2\"/></LINK_EFFECT>";
    CQelPLObjectProperty property;
    ASSERT_EQ(property.LoadScript(Write("gate.xml", header("object/") + body + "</OBJECT_SCRIPT>").c_str()), 1);
    EXPECT_STREQ(property.m_SoundProp.chSoundName, "gate.wav");
    EXPECT_FLOAT_EQ(property.m_SoundProp.fSoundVolume, 100.0f);
    EXPECT_FLOAT_EQ(property.m_SoundProp.fSoundDist, 4.0f);
    EXPECT_FLOAT_EQ(property.m_fCullingDistance, 120.5f);
    const STypeAnimData* pOpen = property.m_TypeAnimTable.Get(2);
    ASSERT_NE(pOpen, nullptr);
    EXPECT_EQ(pOpen->strAnimName, "open.anm");
    EXPECT_FLOAT_EQ(pOpen->fPlayTime, 1.5f);
    // Dropping id 5 closes the gap: id 4 moves to index 0 and id 13 to index 1, in script order.
    // The size is asserted first because the next lines index the vector.
    ASSERT_EQ(pOpen->vecAnimEvent.size(), 2u) << "the footstep (5) is no object's event";
    EXPECT_EQ(pOpen->vecAnimEvent[0]->eEventID, 4u);
    EXPECT_FLOAT_EQ(pOpen->vecAnimEvent[1]->fTime, 0.3f);
    // The cast relies on id 13 having been built as an SEventAlpha, since the vector holds base
    // pointers.
    EXPECT_EQ(static_cast<const SEventAlpha*>(pOpen->vecAnimEvent[1])->bfAtomicList, 3u);
    ASSERT_EQ(property.m_vecLinkEffect.size(), 1u);
    EXPECT_STREQ(property.m_vecLinkEffect[0]->chEffectName, "torch_fire");
    // The offset is split at its semicolons into x, y and z, so "0.5;1;2" gives z = 2.
    EXPECT_FLOAT_EQ(property.m_vecLinkEffect[0]->vOffsetPos.z, 2.0f);
}

TEST_F(ObjectScriptTest, ASavedScriptIsWellFormedAndReadsBackTheSame)
{
    CQelPLObjectProperty saved;
    saved.SetName("well");
    saved.m_strMeshFileName = "well.dff";
    saved.m_strAnimFileName = "well_idle.anm";
    // The third decimal is there to be lost: 222.123 is written as 222.12. The other fractions
    // used here, such as 0.5 and 0.25, fit in two decimals and come back exactly.
    saved.m_fCullingDistance = 222.123f;
    saved.m_fUVAnimSpeed = 0.5f;
    saved.m_bEnableShadow = 0;
    saved.m_eObjectType = 1;
    // The upper corner comes first in RwBBox, so sup is (1, 2, 3) and inf is (-1, 0, -3). The
    // checks below read one component of each, which would catch the corners being exchanged.
    saved.m_bbox = RwBBox{{1, 2, 3}, {-1, 0, -3}};
    saved.SetFlag(8);
    std::snprintf(saved.m_SoundProp.chSoundName, 64, "%s", "water.wav");
    auto* pLink = new SEventLinkEffect;
    std::snprintf(pLink->chEffectName, 32, "%s", "splash");
    pLink->vOffsetPos = RwV3d{0.25f, 0, 0};
    saved.m_vecLinkEffect.push_back(pLink);
    auto* pAnim = new STypeAnimData;
    pAnim->strAnimName = "bucket.anm";
    pAnim->fPlayTime = 2.0f;
    auto* pSound = new SEventSound;
    pSound->fTime = 0.5f;
    std::snprintf(pSound->chSoundName, 64, "%s", "rope.wav");
    pAnim->vecAnimEvent.push_back(pSound);
    saved.m_TypeAnimTable.Add(4, pAnim);
    const std::string path = (tmp.Path() / "well.xml").string();
    ASSERT_EQ(saved.SaveScript(path), 1);
    // The outside XML check runs only where xmllint can be started. Elsewhere the read back below
    // is the only check on the file.
    if (std::system("xmllint --version >/dev/null 2>&1") == 0) {
        EXPECT_EQ(std::system(("xmllint --noout '" + path + "'").c_str()), 0);
    }

    CQelPLObjectProperty read;
    ASSERT_EQ(read.LoadScript(path.c_str()), 1);
    EXPECT_EQ(read.GetName(), "well");
    EXPECT_EQ(read.m_strAnimFileName, "well_idle.anm");
    EXPECT_FLOAT_EQ(read.m_fCullingDistance, 222.12f) << "two decimals";
    EXPECT_FLOAT_EQ(read.m_fUVAnimSpeed, 0.5f);
    EXPECT_EQ(read.m_bEnableShadow, 0);
    EXPECT_EQ(read.m_eObjectType, 1);
    EXPECT_EQ(read.GetFlag(), 8u);
    EXPECT_FLOAT_EQ(read.m_bbox.sup.z, 3.0f);
    EXPECT_FLOAT_EQ(read.m_bbox.inf.x, -1.0f);
    EXPECT_STREQ(read.m_SoundProp.chSoundName, "water.wav");
    ASSERT_EQ(read.m_vecLinkEffect.size(), 1u);
    EXPECT_FLOAT_EQ(read.m_vecLinkEffect[0]->vOffsetPos.x, 0.25f);
    const STypeAnimData* pRead = read.m_TypeAnimTable.Get(4);
    ASSERT_NE(pRead, nullptr);
    ASSERT_EQ(pRead->vecAnimEvent.size(), 1u);
    // The test never sets an event id on the sound, so the kind that reaches the file comes from
    // SEventSound itself, and the reader must rebuild that same type for this cast to hold.
    EXPECT_STREQ(static_cast<const SEventSound*>(pRead->vecAnimEvent[0])->chSoundName, "rope.wav");
}

TEST_F(ObjectScriptTest, TheSetRecordReadsBackWholeAndACutRecordFails)
{
    CQelPLObjectProperty saved;
    saved.SetName("lamp");
    saved.m_strMeshFileName = "lamp.dff";
    saved.m_fCullingDistance = 80.0f;
    saved.m_bEnablePathCollision = 1;
    saved.m_vecLinkEffect.push_back(new SEventLinkEffect);
    std::snprintf(saved.m_SoundProp.chSoundName4, 64, "%s", "hum.wav");
    CQelSerializer out(4096, 4096);
    saved.SaveSerialize(out);
    // GetDataSize is taken before Out because it sizes both the buffer and the copy.
    const int size = out.GetDataSize();

    std::vector<char> bytes(static_cast<std::size_t>(size));
    out.Out(bytes.data(), size);
    CQelSerializer in(4096, 4096);
    in.In(bytes.data(), size);
    CQelPLObjectProperty read;
    ASSERT_TRUE(read.LoadSerialize(in));
    // Zero bytes left means the reader consumed exactly what the writer produced. A field added to
    // only one of the two would leave bytes over or make the load run short.
    EXPECT_EQ(in.GetDataSize(), 0);
    EXPECT_EQ(read.m_strMeshFileName, "lamp.dff");
    EXPECT_FLOAT_EQ(read.m_fCullingDistance, 80.0f);
    EXPECT_EQ(read.m_bEnablePathCollision, 1);
    EXPECT_EQ(read.m_vecLinkEffect.size(), 1u);
    EXPECT_STREQ(read.m_SoundProp.chSoundName4, "hum.wav");

    CQelSerializer cut(4096, 4096);
    // The last 10 bytes are withheld, so the record starts correctly and runs out near its end.
    // LoadSerialize must report that as false, and the fields of partial are not checked
    // afterwards.
    cut.In(bytes.data(), size - 10);
    CQelPLObjectProperty partial;
    EXPECT_FALSE(partial.LoadSerialize(cut));
}

} // namespace
