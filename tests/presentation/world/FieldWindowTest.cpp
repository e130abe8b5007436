// The field window on a 16 x 16-field world: the first update builds it at
// once, steps inside the central block move nothing, leaving it moves the
// window by a row or column through the scheduler, jumps rebuild it, and the
// fields in memory are always exactly the window's.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "presentation/world/QelWorldFieldManager.h"
#include "presentation/core/QelWorldParam.h"
#include "tests/core/RwsTestSupport.h"
#include "tests/support/TempFolder.h"
#include "tools/terrain/WorldHeaderWriter.h"

namespace {

// The trace lines written while a test looks.
std::string& fieldWindowTraces()
{
    static std::string text;
    static const bool added = [] {
        RWS::trace_dbg().GetBuffer().AddOutputCallback([](const char* line) { fieldWindowTraces() += line; });
        return true;
    }();
    (void)added;
    return text;
}

class FieldWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_sQelWorldParam = vyr::tools::WorldHeaderWriter::Outdoor(16, 16, 4);
        std::snprintf(g_sQelWorldParam.WorldProjectFolderName, 512, "%s", tmp.Path().string().c_str());
        fields.Init(nullptr, RwV3d{0.0f, 0.0f, 0.0f});
        F = static_cast<float>(g_sQelWorldParam.WorldFieldSize);
    }
    void TearDown() override
    {
        fields.Free();
        g_sQelWorldParam = sQelWorldParam{};
    }
    // The centre of field (column, row).
    RwV3d At(int column, int row) const
    {
        const float half = static_cast<float>(g_sQelWorldParam.WorldSizeHalf);
        return {-half + (column + 0.5f) * F, 0.0f, -half + (row + 0.5f) * F};
    }
    void Drain()
    {
        while (fields.m_WorldScheduler.Scheduling(1.0f, RwV3d{0, 0, 0}) != 0) {
        }
    }
    // A field's record is in memory (these fields have no sector files, so no sector of theirs loads).
    bool InMemory(int field) const { return fields.GetField(field)->GetProp() != nullptr; }
    // The fields in memory are exactly the window's.
    void ExpectLoadedIsWindow()
    {
        std::set<int> window;
        for (int f : fields.m_NewNeighborFields)
            if (f != -1)
                window.insert(f);
        for (int f = 0; f < 256; ++f)
            ASSERT_EQ(InMemory(f), window.count(f) == 1) << "field " << f;
    }
    int Cell(int field) const
    {
        const auto it = std::find(fields.m_NewNeighborFields.begin(), fields.m_NewNeighborFields.end(), field);
        return it == fields.m_NewNeighborFields.end() ? -1 : static_cast<int>(it - fields.m_NewNeighborFields.begin());
    }

    TempFolder tmp{"vyr_field_window_"};
    CQelWorldFieldManager fields;
    float F = 0;
};

// The world is ready from the first frame's window build until the window is unloaded on leaving;
// picks wait for it.
TEST_F(FieldWindowTest, TheWorldIsReadyFromTheFirstBuildUntilItIsLeft)
{
    RwV3d hit{};
    EXPECT_FALSE(fields.GetWorldReady()) << "Init builds no window";
    EXPECT_FALSE(fields.PickTerrain(At(8, 8), At(8, 8), hit));
    EXPECT_FALSE(fields.SaveCurFieldsBeforeExit()) << "nothing to unload yet";
    fields.Update(At(8, 8), 0.1f);
    EXPECT_TRUE(fields.GetWorldReady());
    EXPECT_TRUE(fields.SaveCurFields()) << "nothing is left to save";
    EXPECT_TRUE(fields.SaveCurFieldsBeforeExit());
    EXPECT_FALSE(fields.GetWorldReady()) << "left: the window is gone";
}

TEST_F(FieldWindowTest, TheFirstUpdateBuildsTheWindowAtOnce)
{
    ASSERT_TRUE(fields.UpdateFieldMap(At(8, 8)));
    EXPECT_EQ(fields.m_DatumDir, 8);
    EXPECT_EQ(Cell(8 * 16 + 8), 15);
    EXPECT_EQ(fields.m_NewNeighborFields[0], 6 * 16 + 5);
    EXPECT_EQ(fields.m_WorldScheduler.m_CreateScheduler.GetCount(), 0u) << "synchronous";
    ExpectLoadedIsWindow();
    EXPECT_FALSE(fields.UpdateFieldMap(RwV3d{1e6f, 0, 0}));
}

TEST_F(FieldWindowTest, WalkingMovesTheWindowOnlyOutOfItsCentre)
{
    ASSERT_TRUE(fields.UpdateFieldMap(At(8, 8)));
    fields.UpdateFieldMap(At(7, 8));
    EXPECT_EQ(fields.m_DatumDir, 2);
    EXPECT_EQ(fields.m_WorldScheduler.m_CreateScheduler.GetCount(), 0u) << "still in the central block";
    EXPECT_EQ(Cell(8 * 16 + 7), 14);

    fields.UpdateFieldMap(At(6, 8));
    EXPECT_EQ(fields.m_WorldScheduler.m_CreateScheduler.GetCount(), 6u);
    EXPECT_EQ(fields.m_WorldScheduler.m_DeleteScheduler.GetCount(), 6u);
    EXPECT_EQ(Cell(8 * 16 + 6), 14);
    Drain();
    ExpectLoadedIsWindow();

    // Back and forth over a border inside the central block costs nothing.
    for (int i = 0; i < 4; ++i) {
        fields.UpdateFieldMap(At(7, 8));
        fields.UpdateFieldMap(At(6, 8));
    }
    EXPECT_EQ(fields.m_WorldScheduler.m_CreateScheduler.GetCount(), 0u);

    // A diagonal step out of the block: a row and a column come in, eleven fields.
    fields.UpdateFieldMap(At(5, 7));
    EXPECT_EQ(fields.m_DatumDir, 3);
    EXPECT_EQ(fields.m_WorldScheduler.m_CreateScheduler.GetCount(), 11u);
    Drain();
    ExpectLoadedIsWindow();
}

TEST_F(FieldWindowTest, AJumpRebuildsAndTheEdgeKeepsTheWindow)
{
    ASSERT_TRUE(fields.UpdateFieldMap(At(8, 8)));
    fields.UpdateFieldMap(At(1, 1));
    EXPECT_EQ(fields.m_DatumDir, 8) << "rebuilt at once";
    EXPECT_EQ(Cell(1 * 16 + 1), 15);
    EXPECT_EQ(fields.m_NewNeighborFields[0], -1) << "outside the world";
    ExpectLoadedIsWindow();
    // Walking towards the world's corner: nothing lies beyond, the window stays.
    fields.UpdateFieldMap(At(0, 1));
    fields.UpdateFieldMap(At(0, 0));
    Drain();
    ExpectLoadedIsWindow();
    EXPECT_TRUE(fields.SaveCurFieldsBeforeExit());
    for (int f = 0; f < 256; ++f)
        ASSERT_FALSE(InMemory(f)) << f;
    EXPECT_FALSE(fields.SaveCurFieldsBeforeExit());
}

TEST_F(FieldWindowTest, ACreationQueuedBeforeItsDeletionNeverComesBack)
{
    ASSERT_TRUE(fields.UpdateFieldMap(At(8, 8)));
    fields.UpdateFieldMap(At(7, 8));
    fields.UpdateFieldMap(At(6, 8));
    ASSERT_EQ(fields.m_WorldScheduler.m_CreateScheduler.GetCount(), 6u);
    // Straight back before anything ran: the entering column leaves again.
    fields.UpdateFieldMap(At(7, 8));
    fields.UpdateFieldMap(At(8, 8));
    fields.UpdateFieldMap(At(9, 8));
    Drain();
    ExpectLoadedIsWindow();
}

// Init finds the player's field from the start position; outside the world it says so and finds none.
TEST_F(FieldWindowTest, InitFindsTheStartFieldAndLogsAStartOutsideTheWorld)
{
    const struct {
        const char* name;
        RwV3d start;
        int field;
    } cases[] = {
        {"the centre", {0.0f, 0.0f, 0.0f}, 8 * 16 + 8},
        {"a corner field", At(0, 15), 15 * 16},
        {"outside", {1e6f, 0.0f, 0.0f}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fields.Free();
        rwstest::ReportCapture reports;
        fields.Init(nullptr, c.start);
        EXPECT_EQ(fields.m_CurFieldIdx, c.field);
        EXPECT_EQ(fields.m_DatumFieldIdx, c.field);
        EXPECT_EQ(fields.m_DatumDir, -1) << "the window waits for the first update";
        // The message is the expression form, so the line carries the prefix twice.
        EXPECT_EQ(reports.Text().find(") : [ASSERT] [ASSERT] CurFieldIdx != -1 Failed") != std::string::npos,
                  c.field == -1);
    }
    // The first update builds around wherever the player stands by then.
    ASSERT_TRUE(fields.UpdateFieldMap(At(8, 8)));
    EXPECT_EQ(fields.m_DatumDir, 8);
    ExpectLoadedIsWindow();
}

// The field's two files and folder, and every swap file of its four sectors, go; others stay.
TEST_F(FieldWindowTest, DeletingAFieldsFilesLeavesOtherFieldsFiles)
{
    namespace fs = std::filesystem;
    const fs::path root = tmp.Path();
    auto touch = [](const fs::path& path) {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "x";
    };
    const int field = 3 * 16 + 5, other = field + 1;
    const std::vector<int> sectors = [&] {
        std::vector<int> list;
        for (int s = 0; s < 32 * 32; ++s) {
            const int column = s % 32, row = s / 32;
            if (column / 2 + 16 * (row / 2) == field)
                list.push_back(s);
        }
        return list;
    }();
    ASSERT_EQ(sectors.size(), 4u);
    const std::string mine = "wfif" + std::to_string(field), theirs = "wfif" + std::to_string(other);
    touch(root / "fields" / mine / mine);
    touch(root / "fields" / mine / ("wfpf" + std::to_string(field)));
    touch(root / "fields" / theirs / theirs);
    const std::pair<const char*, const char*> kinds[] = {{"", ".dif"},    {"", ".sdw"},    {"sl", ".sl"},
                                                         {"hho", ".hho"}, {"occ", ".ocq"}, {"pe", ".pe"}};
    for (const auto& [sub, ext] : kinds)
        for (int s : sectors)
            touch(root / "swap" / sub / (std::to_string(s) + "_sec" + ext));
    touch(root / "swap" / "pe" / "header.pe");
    const fs::path kept = root / "swap" / (std::to_string(sectors[0] + 2) + "_sec.dif");
    touch(kept);

    fields.DeleteFiles4Field(field);
    EXPECT_FALSE(fs::exists(root / "fields" / mine)) << "the emptied folder goes too";
    EXPECT_TRUE(fs::exists(root / "fields" / theirs / theirs));
    for (const auto& [sub, ext] : kinds)
        for (int s : sectors)
            EXPECT_FALSE(fs::exists(root / "swap" / sub / (std::to_string(s) + "_sec" + ext))) << s << ext;
    EXPECT_FALSE(fs::exists(root / "swap" / "pe" / "header.pe"));
    EXPECT_TRUE(fs::exists(kept));

    fieldWindowTraces().clear();
    fields.DeleteFiles4Field(-1);
    EXPECT_NE(fieldWindowTraces().find("CQelWorldFieldManager::DeleteFiles4Field, invalid index"), std::string::npos);
    EXPECT_TRUE(fs::exists(kept));
}

} // namespace
