// The property container: the whole load in its order from packs and the
// override folder, the serialized sets and their round trip, the effect files.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/presentation/PackTestKey.h"
#include "presentation/character/QelPLCharacterProperty.h"
#include "presentation/core/QelPLGuiProperty.h"
#include "presentation/character/QelPLItemProperty.h"
#include "presentation/world/object/QelPLObjectProperty.h"
#include "presentation/world/environment/QelPLPlantProperty.h"
#include "presentation/core/QelPLProperty.h"
#include "presentation/world/QelPLPropertyContainer.h"
#include "presentation/core/QelPLResoucePackManager.h"
#include "presentation/world/environment/QelPLWaterProp.h"
#include "presentation/world/weather/QelPLWeatherProperty.h"
#include "presentation/effects/records/QelEffectFileVersion.h"
#include "tests/support/TempFolder.h"
#include "tools/pack/PackWriter.h"
#include "tools/property/ModelRecordWriter.h"
#include "tools/property/PropertyWriter.h"

namespace {

using vyr_property::Bytes;
using vyr_property::CPropertyWriter;

// Runs the property container against a temporary root folder that holds scripts and effect files
// under mods and the serialized sets in a pack. SetUp writes the loose files and prepares the sets
// in memory, and WriteSets packs them, reads the pack headers and turns the pack types on. A test
// therefore changes files or sets first, calls WriteSets, then loads and looks properties up with
// Get. Tests that load a single loose file skip WriteSets and set the type flags themselves. The
// pack manager is shared by the whole process, so TearDown puts its settings back.
void writeBytes(const std::filesystem::path& path, const Bytes& bytes)
{
    // An output stream does not create folders, so without this the write would fail silently.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes readBytes(const std::filesystem::path& path)
{
    // A file that cannot be opened reads as no bytes, so a set that was not saved shows up as a
    // size mismatch in the round trip test.
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Object records with a model, a sound and one trigger animation.
std::vector<Bytes> objects(std::initializer_list<const char*> list)
{
    std::vector<Bytes> out;
    for (const char* name : list) {
        vyr_property::ObjectRecord record;
        record.name = name;
        record.meshFile = std::string(name) + ".dff";
        record.cullDistance = 250.0f;
        record.soundFiles[0] = "wind.wav";
        // The whole load test looks this animation up by its number, 5, and expects its play time
        // of 1.5.
        record.animations.push_back({"open.anm", 5, 1.5f, 1, {}});
        out.push_back(vyr_property::CModelRecordWriter::Object(record));
    }
    return out;
}

// Character records carry the whole model description.
std::vector<Bytes> characters(std::initializer_list<const char*> list)
{
    std::vector<Bytes> out;
    for (const char* name : list) {
        // Everything but the name keeps the record's default.
        vyr_property::CharacterRecord record;
        record.name = name;
        out.push_back(vyr_property::CModelRecordWriter::Character(record));
    }
    return out;
}

std::vector<Bytes> items(std::initializer_list<const char*> list)
{
    // Records keep the order of the list, which matters for the round trip: it compares saved
    // bytes with a set built in name order.
    std::vector<Bytes> out;
    for (const char* name : list) {
        vyr_property::ItemRecord record;
        record.name = name;
        out.push_back(vyr_property::CModelRecordWriter::Item(record));
    }
    return out;
}

class PropertyContainerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The key has to match the one WriteSets gives the pack writer, or the headers of the
        // test's pack could not be read.
        CQelPLResourcePack::SetPackHeaderKey(packtest::kTestKey);
        packs->SetRootFolder(root.string());
        for (const auto& [path, text] : CPropertyWriter::AllScripts())
            writeBytes(root / "mods" / path, Bytes(text.begin(), text.end()));
        writeBytes(root / "mods/effect/visualeffect_01.eff",
                   CPropertyWriter::EffectFile(3, {"spiral"}, {"fire", "smoke"}));
        // Repeats spiral and fire from the first file and spells its leading word in capitals; the
        // load takes both, and line and ice come from here alone.
        writeBytes(root / "mods/effect/visualeffect_02.eff",
                   CPropertyWriter::EffectFile(3, {"spiral", "line"}, {"fire", "ice"}, "EFFECT"));
        // Tests reach these by position: 0 is the character set, which the broken set test
        // replaces, and 2 is the item set, which the round trip compares.
        sets = {
            {".\\property\\characterproperty.rdf",
             CPropertyWriter::PropertySet(7, "character\\", characters({"human", "elf"}))},
            {".\\property\\objectproperty.rdf", CPropertyWriter::PropertySet(8, "object\\", objects({"tree"}))},
            {".\\property\\itemproperty.rdf",
             CPropertyWriter::PropertySet(9, "item\\", items({"sword", "axe", "cup"}))},
        };
    }
    void TearDown() override
    {
        // The container lets go of its properties first. The manager outlives the test, so its
        // flags, root folder and packs are then reset for whichever test runs next.
        container.Destroy();
        packs->SetActiveTypeFlags(0);
        packs->SetRootFolder(".");
        CQelPLResourcePack::SetPackHeaderKey("7A2D9E05B1C3E8AA46D0B9E27C15DA3EKRQ8B6C");
        packs->DeleteAllPack();
        packs->CreateAllPack();
    }
    void WriteSets()
    {
        vyr_pack::CPackWriter prop;
        for (const auto& [path, bytes] : sets)
            prop.Add(path, bytes);
        // The file must be complete before LoadPackHeader reads it. A failed assertion leaves this
        // helper but not the test that called it.
        ASSERT_TRUE(prop.Write(root / "pack_local", "prop.pak", "prop", packtest::kTestKey));
        packs->LoadPackHeader();
        // Comes last and turns on all the types the tests use, so a test that wants fewer has to
        // set its own flags after this call.
        packs->SetActiveTypeFlags(1007);
    }
    // Takes a plain number so that types can be asked for that the container keeps no map for.
    CQelPLProperty* Get(int type, const char* name) { return container.GetProperty(EQelPLEntityType(type), name); }

    TempFolder tmp{"vyr_property_container_", TempFolder::Stay};
    // Bound to the path inside tmp, so tmp has to stay declared above it: members are initialised
    // in the order of their declaration.
    const std::filesystem::path& root = tmp.Path();
    CQelPLResoucePackManager* packs = CQelPLResoucePackManager::GetInstance();
    std::vector<std::pair<std::string, Bytes>> sets;
    CQelPLPropertyContainer container;
};

TEST_F(PropertyContainerTest, WholeLoadFilesEveryPropertyUnderItsName)
{
    WriteSets();
    ASSERT_EQ(container.LoadSerialize(0, nullptr), 1);
    // The container under test has become the one GetInstance returns, with no call here to
    // register it.
    EXPECT_EQ(CQelPLPropertyContainer::GetInstance(), &container);
    // The entries cover scripts, effect files and packed sets, and one type can hold several
    // names: type 17 has PLSound and three field sounds.
    const std::pair<int, const char*> expected[] = {
        {1, "QelWorld"},
        {4, "QelWorldWater"},
        {5, "PLShoreLIne"},
        {17, "PLSound"},
        {22, "PLPlant"},
        {17, "FIELD_SOUND_BGM"},
        {17, "FIELD_SOUND_ENV"},
        {17, "FIELD_SOUND_SHARE"},
        {24, "PLWeather_0"},
        {24, "PLWeather_1"},
        {24, "PLWeather_2"},
        {16, "Cursor"},
        {16, "Target"},
        {9, "fire"},
        {9, "smoke"},
        {9, "ice"},
        {10, "spiral"},
        {10, "line"},
        {7, "human"},
        {7, "elf"},
        {6, "tree"},
        {8, "sword"},
        {8, "axe"},
        {8, "cup"},
    };
    for (const auto& [type, name] : expected)
        EXPECT_NE(Get(type, name), nullptr) << type << " " << name;
    // Names are matched with their letter case, unlike the file paths.
    EXPECT_EQ(Get(4, "qelworldwater"), nullptr);
    auto* water = static_cast<CQelPLWaterProp*>(Get(4, "QelWorldWater"));
    EXPECT_FLOAT_EQ(water->m_fVersion, 1.5f);
    EXPECT_STREQ(water->m_chTexPath, "texture\\water\\");
    ASSERT_EQ(water->m_vecWaterProp.size(), 2u);
    EXPECT_EQ(water->m_vecWaterProp[0].strName, "sea");
    EXPECT_FLOAT_EQ(water->m_vecWaterProp[0].fFPS, 10.0f);
    EXPECT_EQ(water->m_vecWaterProp[0].iFrameCount, 4);
    EXPECT_EQ(water->m_vecWaterProp[0].bSpecular, 1);
    EXPECT_EQ(water->m_vecWaterProp[1].strName, "lake");
    EXPECT_FLOAT_EQ(water->m_vecWaterProp[1].fFPS, 7.5f);
    EXPECT_EQ(water->m_vecWaterProp[1].iFrameCount, 2);
    EXPECT_EQ(water->m_vecWaterProp[1].bSpecular, 0);
    EXPECT_FLOAT_EQ(static_cast<CQelPLPlantProperty*>(Get(22, "PLPlant"))->m_fClipDistance, 300.5f);
    EXPECT_EQ(static_cast<CQelPLWeatherProperty*>(Get(24, "PLWeather_2"))->m_strTexPath, "texture\\weather\\lv2\\");
    EXPECT_EQ(CQelPLGuiProperty::m_strVer, 3);
    EXPECT_EQ(CQelPLGuiProperty::m_strScriptPath, "script\\gui\\");
    EXPECT_EQ(CQelPLCharacterProperty::m_strVer, 7u);
    EXPECT_EQ(CQelPLObjectProperty::m_strMeshPath, "object\\");
    // Follows one record from the writer to the property: the mesh name is the record's name with
    // .dff added, and the sound, distance and animation are those set in objects.
    const auto* tree = dynamic_cast<CQelPLObjectProperty*>(Get(6, "tree"));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->m_strMeshFileName, "tree.dff");
    EXPECT_FLOAT_EQ(tree->m_fCullingDistance, 250.0f);
    EXPECT_STREQ(tree->m_SoundProp.chSoundName, "wind.wav");
    EXPECT_EQ(tree->m_bEnableShadow, 1);
    ASSERT_NE(tree->m_TypeAnimTable.Get(5), nullptr);
    EXPECT_FLOAT_EQ(tree->m_TypeAnimTable.Get(5)->fPlayTime, 1.5f);
    EXPECT_EQ(CQelPLItemProperty::m_strItemDataPath, "item\\");
    // The version given to EffectFile in SetUp, kept once for the effect files.
    EXPECT_EQ(CQelEffectFileVersion::m_nVersion, 3u);
}

TEST_F(PropertyContainerTest, TypesWithoutAMapAnswerNull)
{
    EXPECT_EQ(Get(14, "x"), nullptr);
    EXPECT_EQ(Get(15, "x"), nullptr);
    EXPECT_EQ(Get(2, "x"), nullptr);
    auto* stray = new CQelPLWaterProp;
    stray->SetName("stray");
    // A result of 1 does not mean that the property can be found: type 2 has no map, so the lookup
    // after it still gives null. A null property is refused with 0.
    EXPECT_EQ(container.AddProp(EQelPLEntityType(2), stray), 1);
    EXPECT_EQ(Get(2, "stray"), nullptr);
    EXPECT_EQ(container.AddProp(PLENTITY_WATER, nullptr), 0);
}

TEST_F(PropertyContainerTest, AMissingFileStopsTheLoadWhereItFails)
{
    // Removed before the load, so the scripts of levels 0 and 1 are there and level 2 is the first
    // to fail.
    std::filesystem::remove(root / "mods/script/weatherproperty_lv2.xml");
    WriteSets();
    EXPECT_EQ(container.Load(), 0);
    // What was loaded before the failure stays in the container. The missing field sound shows
    // that those files come after the weather in the load.
    EXPECT_NE(Get(24, "PLWeather_0"), nullptr);
    EXPECT_NE(Get(24, "PLWeather_1"), nullptr);
    EXPECT_EQ(Get(24, "PLWeather_2"), nullptr);
    EXPECT_EQ(Get(17, "FIELD_SOUND_BGM"), nullptr);
}

TEST_F(PropertyContainerTest, WaterTypesNeedAllFourShortAttributesAndAFrameCountInRange)
{
    using Type = CPropertyWriter::WaterType;
    const std::string name31(31, 'w'), name32(32, 'w');
    // The edges of each range: a name may have 31 characters but not 32, a frame count may run
    // from 0 to 1024, so -1 and 1025 fail. 2147483648 is one more than a 32-bit int holds and has
    // to be refused, not wrapped to a negative number.
    const std::vector<std::pair<Type, bool>> cases = {
        {{"sea", "10", "4", "7"}, true},           {{name31, "10", "0", "0"}, true},
        {{"sea", "10", "1024", "0"}, true},        {{name32, "10", "4", "0"}, false},
        {{"sea", "10", "-1", "0"}, false},         {{"sea", "10", "1025", "0"}, false},
        {{"sea", "10", "2147483648", "0"}, false},
    };
    // No pack is written here; the script is read from the mods folder, where each case overwrites
    // it.
    packs->SetActiveTypeFlags(1007);
    for (const auto& [type, loads] : cases) {
        const std::string text = CPropertyWriter::WaterXml("1.5", "texture\\water\\", {type});
        writeBytes(root / "mods/script/waterproperty.xml", Bytes(text.begin(), text.end()));
        EXPECT_EQ(container.LoadWater(".\\script\\waterproperty.xml"), loads ? 1 : 0) << type.name << type.frame;
        // Emptied after each case so that a property from one that loads is not still there in the
        // next.
        container.Destroy();
    }
    // An element without one of its attributes fails like a bad value.
    const std::string text = "<object_property><header ver=\"1.5\" texpath=\"t\\\"/><object_element>"
                             "<element name=\"sea\" fps=\"10\" frame=\"4\"/></object_element></object_property>";
    writeBytes(root / "mods/script/waterproperty.xml", Bytes(text.begin(), text.end()));
    EXPECT_EQ(container.LoadWater(".\\script\\waterproperty.xml"), 0);
}

TEST_F(PropertyContainerTest, WithoutThePropertyBitNoSetIsRead)
{
    WriteSets();
    // Set after WriteSets, which would turn the bit on again. 1007 is 0x3EF, and without 0x100 it
    // becomes 0x2EF, or 751. The load still succeeds, since sets that are switched off are skipped
    // and do not count as missing.
    packs->SetActiveTypeFlags(1007 & ~0x100u);
    ASSERT_EQ(container.Load(), 1);
    EXPECT_EQ(Get(7, "human"), nullptr);
    EXPECT_EQ(Get(8, "sword"), nullptr);
}

TEST_F(PropertyContainerTest, SetsThatAreMissingOrDoNotReadWholeFailTheLoad)
{
    // Each set ends too early at a different place: no bytes at all, fewer records than its count,
    // a record one byte short, a path with no closing zero, and two of the version's four bytes.
    const std::vector<std::pair<const char*, Bytes>> broken = {
        {"missing", {}},
        {"count beyond the bytes", CPropertyWriter::PropertySet(7, "character\\", {})},
        {"name without terminator",
         [] {
             Bytes b = CPropertyWriter::PropertySet(7, "c\\", characters({"human"}));
             b.pop_back();
             return b;
         }()},
        {"path without terminator", Bytes{7, 0, 0, 0, 'c', 'h'}},
        {"short version", Bytes{7, 0}},
    };
    for (const auto& [label, bytes] : broken) {
        Bytes set = bytes;
        // With no records the count is the last four bytes, and this writes its lowest one: the
        // set now claims 200 records and has none.
        if (std::string(label) == "count beyond the bytes")
            set[set.size() - 4] = 200;
        // The character set is broken while the object set stays whole. That tree is absent
        // afterwards shows that the load stops at the first bad set and does not go on to the
        // next.
        sets[0].second = set;
        WriteSets();
        EXPECT_EQ(container.Load(), 0) << label;
        EXPECT_EQ(Get(6, "tree"), nullptr) << label;
        // Clears what the failed load left, so that the check for tree speaks for one case at a
        // time.
        container.Destroy();
    }
}

TEST_F(PropertyContainerTest, SavedSetsReadBackToTheSameProperties)
{
    WriteSets();
    ASSERT_EQ(container.Load(), 1);
    const std::filesystem::path here = std::filesystem::current_path();
    // SaveSerialize writes into a property folder below the current one, so the folder is made
    // beforehand and the test steps into out for the save.
    std::filesystem::create_directories(root / "out/property");
    std::filesystem::current_path(root / "out");
    const int saved = container.SaveSerialize(0, nullptr);
    // The current folder belongs to the whole process, so it is restored before the result is
    // asserted; a failed save would otherwise leave later tests in out.
    std::filesystem::current_path(here);
    ASSERT_EQ(saved, 1);
    for (auto& [path, bytes] : sets) {
        // Cuts the path after its last backslash: .\property\itemproperty.rdf becomes
        // itemproperty.rdf. The object set is saved with capitals in its name, which matters where
        // file names are case sensitive.
        const std::string file = path.substr(path.rfind('\\') + 1);
        const Bytes written =
            readBytes(root / "out/property" / (file == "objectproperty.rdf" ? "ObjectProperty.rdf" : file));
        // Records come back in name order.
        EXPECT_EQ(written.size(), bytes.size()) << file;
        // The saved bytes take the place of the originals, so the second WriteSets packs what the
        // container wrote.
        bytes = written;
    }
    // The set was packed as sword, axe, cup and is saved as axe, cup, sword, byte for byte what
    // the writer makes from that order.
    EXPECT_EQ(sets[2].second, CPropertyWriter::PropertySet(9, "item\\", items({"axe", "cup", "sword"})));
    // Emptied first, so that the names found below can come from the saved sets and not from the
    // first load.
    container.Destroy();
    WriteSets();
    ASSERT_EQ(container.Load(), 1);
    for (const char* name : {"axe", "cup", "sword"})
        EXPECT_NE(Get(8, name), nullptr) << name;
    EXPECT_NE(Get(7, "elf"), nullptr);
}

TEST_F(PropertyContainerTest, EffectFilesAreCheckedBeforeTheyAreRead)
{
    // 600 characters are well past the longest name of 511.
    Bytes longName = CPropertyWriter::EffectFile(3, {}, {std::string(600, 'n')});
    Bytes negative = CPropertyWriter::EffectFile(3, {}, {});
    // All four bytes of a count set to 0xFF read as -1 in a signed 32-bit number.
    negative[10] = 0xFF, negative[11] = 0xFF, negative[12] = 0xFF, negative[13] = 0xFF;
    Bytes truncated = CPropertyWriter::EffectFile(3, {"spiral"}, {"fire"});
    // Two bytes fewer leave the last entry incomplete while the counts before it still promise it.
    truncated.resize(truncated.size() - 2);
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"version 1", CPropertyWriter::EffectFile(1, {}, {"fire"})},
        {"version 0", CPropertyWriter::EffectFile(0, {}, {"fire"})},
        {"other word", CPropertyWriter::EffectFile(3, {}, {"fire"}, "effekt")},
        {"name past 511 bytes", longName},
        {"negative count", negative},
        {"truncated", truncated},
        {"empty", {}},
    };
    packs->SetActiveTypeFlags(1007);
    for (const auto& [label, bytes] : cases) {
        writeBytes(root / "mods/effect/bad.eff", bytes);
        // The path is asked for with backslashes and a capital E, though the file was written
        // under effect in small letters; the good file at the end is found the same way.
        EXPECT_EQ(container.LoadEffect(".\\Effect\\bad.eff"), 0) << label;
    }
    EXPECT_EQ(container.LoadEffect(".\\Effect\\absent.eff"), 0);
    // Loaded into the same container after all the refusals, with no Destroy between, so a refused
    // file must not keep a good one from loading.
    EXPECT_EQ(container.LoadEffect(".\\Effect\\VisualEffect_02.eff"), 1);
    EXPECT_NE(Get(9, "ice"), nullptr);
}

} // namespace
