// Sector records: every block skipped to exactly where the next begins,
// records back to back, and lengths, counts and sizes that do not fit the
// file refused instead of followed.
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "presentation/core/QelWorldParam.h"
#include "presentation/world/QelWorldSectorInfo.h"
#include "tools/terrain/SectorRecordWriter.h"
#include "tools/terrain/WorldHeaderWriter.h"

namespace {

using namespace vyr::tools;

// Builds sector records in memory, writes them to temporary files and checks the file position at
// which each skip stops. The writer lays out a record and reports the offset of its named fields;
// the tests use those offsets both as the expected stops and as the places to damage. The skips
// share one file position, so each starts where the one before it ended and their order must be
// that of the record. A skip returns the absolute offset it reached, or -1 when it refuses the
// data. The fixture sets the global world parameters before each test and clears them afterwards.
struct SectorFileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};
using SectorFile = std::unique_ptr<FILE, SectorFileCloser>;

// The file is left at offset 0, ready for the first skip. The closer runs when the returned
// pointer goes out of scope, and a temporary file is removed on closing.
SectorFile sectorFileOf(const std::vector<std::uint8_t>& bytes)
{
    SectorFile file(std::tmpfile());
    // An empty vector may have a null data pointer, so nothing is written for it; the cut at 0
    // bytes comes this way.
    if (!bytes.empty())
        std::fwrite(bytes.data(), 1, bytes.size(), file.get());
    std::rewind(file.get());
    return file;
}

// Overwrites four bytes in place, lowest byte first, so the record keeps its size: 128 becomes 80
// 00 00 00 in hex. The access is unchecked, so at + 3 must lie inside the vector.
void sectorPatchU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Puts content into the optional blocks, since a skip that ignored a block's payload would still
// land correctly on an empty one. Variants are mixed on purpose: used and unused layers, an object
// with all its extras beside a plain one, a present and an absent lightmap, a named and an unnamed
// occluder. The decal volumes and game properties are set for both kinds, but only the indoor walk
// steps through them.
SectorRecord richSector(bool indoor)
{
    SectorRecord r;
    r.indoor = indoor;
    r.layers[0] = SectorLayer{"grass.dds", true};
    r.layers[3] = SectorLayer{"rock.dds", false};
    SectorObject tree;
    tree.property = "tree_01";
    tree.type = 1;
    tree.shadows = {SectorShadowEntry{"tree_shadow", 4}};
    tree.hasExtra = true;
    tree.lights = {SectorLightAttach{"lamp"}};
    tree.hasLightmap = true;
    SectorLightmapAtomic absent;
    absent.present = false;
    tree.lightmapAtomics = {SectorLightmapAtomic{true, "trunk", "lm_0", {{0, 0}, {1, 1}}}, absent};
    SectorObject rock;
    rock.property = "rock";
    r.objects = {tree, rock};
    r.water = SectorWater{12.0f, 8, true};
    r.shadow = SectorProjectedShadow{8};
    r.effects = {{"fire", {1, 2, 3}}};
    r.sounds = {{"bird.wav", {0, 0, 0}}, {"wind.wav", {1, 0, 0}}};
    r.bgmSounds = {{"night.ogg", {0, 0, 0}}};
    r.cull = 1;
    r.shoreLine = SectorShoreLine{"shore_a", 6};
    r.decals = {{"w_flower", {5, 0, 5}}};
    r.plants = {SectorPlantSet{3, {0, 5, 17}}};
    r.lightSpheres = 2;
    r.lightBoxes = 1;
    r.occluders = {SectorOccluder{0, "door"}, SectorOccluder{1, ""}};
    r.heatHazes = 1;
    r.lightObjects = 2;
    r.decalVolumes = {"blood"};
    r.gameProperties = 2;
    SectorDojo dojo;
    for (std::size_t i = 0; i < dojo.names.size(); ++i)
        dojo.names[i] = "level" + std::to_string(i);
    r.dojos = {dojo};
    return r;
}

class SectorRecordTest : public ::testing::Test
{
protected:
    void SetUp() override { g_sQelWorldParam = WorldHeaderWriter::Outdoor(2, 16); }
    void TearDown() override { g_sQelWorldParam = sQelWorldParam{}; }
    CQelWorldSectorInfo* info = CQelWorldSectorInfo::CreateInstance();
    SectorRecordWriter writer{16};
};

TEST_F(SectorRecordTest, EveryBlockSkipsToWhereTheNextBegins)
{
    for (bool indoor : {false, true}) {
        SCOPED_TRACE(indoor ? "indoor" : "outdoor");
        const std::vector<std::uint8_t> bytes = writer.Bytes(richSector(indoor));
        // Taken after Bytes has laid out the record for this round; the reference is used only
        // until the next round writes another.
        const auto& at = writer.Offsets();
        SectorFile file = sectorFileOf(bytes);
        struct Step {
            const char* next;
            std::function<long()> skip;
        };
        std::vector<Step> steps;
        // Only an outdoor record opens with the mesh block; the indoor walk starts at offset 0
        // with the objects.
        if (!indoor)
            steps.push_back({"objects", [&] { return info->SectorMeshSkipToFile(file.get()); }});
        steps.push_back({"water", [&] { return info->SectorObjectSkipToFile(file.get(), indoor ? 1 : 0); }});
        steps.push_back({"shadow", [&] { return info->SectorWaterSkipToFile(file.get()); }});
        steps.push_back({"effects", [&] { return info->SectorShadowSkipToFile(file.get()); }});
        steps.push_back({"sounds", [&] { return info->SectorEffectSkipToFile(file.get()); }});
        steps.push_back({"cull", [&] { return info->SectorSoundEffectSkipToFile(file.get()); }});
        steps.push_back({"tile", [&] { return info->SectorCullSkipToFile(file.get()); }});
        steps.push_back({"shore", [&] { return info->SectorTileTransparencySkipToFile(file.get()); }});
        steps.push_back({"decals", [&] { return info->SectorShoreLineSkipToFile(file.get()); }});
        steps.push_back({"plants", [&] { return info->SectorDecalSkipToFile(file.get()); }});
        steps.push_back({"lights", [&] { return info->SectorPlantSkipToFile(file.get()); }});
        steps.push_back({"occluders", [&] { return info->SectorWorldLightSkipToFile(file.get()); }});
        steps.push_back({"heathaze", [&] { return info->SectorOccluderSkipToFile(file.get()); }});
        steps.push_back({"lightobjects", [&] { return info->SectorHeatHazeObjectSkipToFile(file.get()); }});
        if (indoor) {
            steps.push_back({"decalvolumes", [&] { return info->SectorLightObjectSkipToFile(file.get()); }});
            steps.push_back({"gameproperties", [&] { return info->SectorDecalVolumeSkipToFile(file.get()); }});
            steps.push_back({"dojos", [&] { return info->SectorGamePropertySkipToFile(file.get()); }});
        } else {
            steps.push_back({"dojos", [&] { return info->SectorLightObjectSkipToFile(file.get()); }});
        }
        steps.push_back({"end", [&] { return info->SectorDojoSkipToFile(file.get()); }});
        // The skips run here, not when the steps are listed. One wrong stop usually makes the
        // following steps fail too, so the first name reported is the one to look at.
        for (const Step& s : steps)
            EXPECT_EQ(s.skip(), static_cast<long>(at.at(s.next))) << "up to " << s.next;
        EXPECT_EQ(at.at("end"), bytes.size());
    }
}

TEST_F(SectorRecordTest, RecordsFollowEachOtherInAFieldFile)
{
    std::vector<std::uint8_t> bytes = writer.Bytes(richSector(false));
    const std::size_t first = bytes.size();
    SectorRecord empty;
    const std::vector<std::uint8_t> second = writer.Bytes(empty);
    bytes.insert(bytes.end(), second.begin(), second.end());
    SectorFile file = sectorFileOf(bytes);
    EXPECT_EQ(info->OutdoorSectorSkipToFile(file.get()), static_cast<long>(first));
    // Offsets count from the start of the file, so the second result is the size of both records
    // together, not that of the second alone.
    EXPECT_EQ(info->OutdoorSectorSkipToFile(file.get()), static_cast<long>(bytes.size()));
    // An empty outdoor sector: the material with five absent layers, heights, colours, a word per block.
    const std::size_t material = 4 + 8 + 133 + 5 * 4;
    // With 16 tiles a side there are 17 x 17 = 289 vertices, each with two four-byte values: 165 +
    // 12 + 2312 + 68 = 2557 bytes.
    EXPECT_EQ(second.size(), material + 12 + 17 * 17 * 4 * 2 + 4 * 17);
}

TEST_F(SectorRecordTest, LengthsCountsAndSizesThatDoNotFitAreRefused)
{
    struct Case {
        const char* field;
        std::uint32_t value;
    };
    // The large values also probe the arithmetic: 0x40000000 elements of four bytes make 2^32
    // bytes, which is 0 in 32 bits, and 0xFFFFFFFF read as a signed number is -1. A check made
    // after such a wrap would let them through.
    const Case cases[] = {
        {"objects[0].name", 128},
        {"objects.count", 0x10000000},
        {"objects[0].shadow[0].name", 32},
        {"objects[0].shadow[0].size", 70000},
        {"objects[0].lightmap[0].uvs", 0x7FFFFFFF},
        {"effects.count", 0xFFFFFFFF},
        {"sounds[0].name", 32},
        {"bgm[0].name", 200},
        {"water.depth", 0xFFFFFFFF},
        {"shadow.size", 0x80000000},
        {"shore.vertices", 0xFFFFFFF0},
        {"decals[0].name", 1000},
        {"plants[0].tiles", 0x40000000},
        {"lights.spheres", 0x10000000},
        {"occluders[0].name", 128},
        {"heathaze.count", 0x20000000},
        {"dojos[0].name[23]", 128},
        {"material.base", 128},
        {"layer[0].name", 0xFFFFFFFF},
    };
    const std::vector<std::uint8_t> good = writer.Bytes(richSector(false));
    const auto offsets = writer.Offsets();
    for (const Case& c : cases) {
        // A fresh copy for each case, so that the patched field is the only thing wrong. An
        // unknown field name makes at() throw instead of patching the wrong place.
        std::vector<std::uint8_t> bad = good;
        sectorPatchU32(bad, offsets.at(c.field), c.value);
        SectorFile file = sectorFileOf(bad);
        EXPECT_EQ(info->OutdoorSectorSkipToFile(file.get()), -1) << c.field;
    }
    // The cuts fall before any data, inside the first word, inside the first word of the water
    // block and one byte before the end. The last needs a real comparison with the file's size,
    // because seeking past the end of a file succeeds.
    for (std::size_t cut : {std::size_t{0}, std::size_t{3}, offsets.at("water") + 2, good.size() - 1}) {
        SectorFile file = sectorFileOf(std::vector<std::uint8_t>(good.begin(), good.begin() + cut));
        EXPECT_EQ(info->OutdoorSectorSkipToFile(file.get()), -1) << cut;
    }
    EXPECT_EQ(info->SectorWaterSkipToFile(nullptr), -1);
}

} // namespace
