// The file replacer: the old content survives every failed step, real or
// injected, and the temporary file never outlives the call.
#include "port/basics/VyrReplaceFile.h"

#include <gtest/gtest.h>

#include <sys/types.h>

#include <cerrno>
#include <filesystem>

#include "tests/support/TempFolder.h"

namespace {
using vyr_fs::Durability;
using vyr_fs::ReplaceStep;

class VyrReplaceFile : public testing::Test
{
protected:
    void TearDown() override { vyr_fs::FailReplace(ReplaceStep::None); }
    std::string Path() const { return m_tmp.File("estado.txt"); }
    TempFolder m_tmp{"vyr_reemplazo_", TempFolder::Stay};
};

TEST_F(VyrReplaceFile, ReplacesTheContentAndLeavesNoTemporaryFile)
{
    for (Durability d : {Durability::Cache, Durability::Synchronised}) {
        TempFolder::Write(Path(), "viejo");
        const vyr_fs::ReplaceResult r = vyr_fs::ReplaceFile(Path(), "nuevo", d);
        EXPECT_TRUE(r.Ok());
        EXPECT_EQ(r.temporal, Path() + ".tmp");
        EXPECT_EQ(TempFolder::Read(Path()), "nuevo");
        EXPECT_FALSE(std::filesystem::exists(Path() + ".tmp"));
    }
    // An empty content is a file of no bytes, not a failure.
    EXPECT_TRUE(vyr_fs::ReplaceFile(Path(), "", Durability::Cache).Ok());
    EXPECT_EQ(std::filesystem::file_size(Path()), 0u);
}

TEST_F(VyrReplaceFile, EveryInjectedStepKeepsTheOldFile)
{
    struct Row {
        ReplaceStep step;
        Durability durability;
    };
    for (const Row& c :
         {Row{ReplaceStep::Write, Durability::Cache}, Row{ReplaceStep::Write, Durability::Synchronised},
          Row{ReplaceStep::Synchronise, Durability::Synchronised},
          Row{ReplaceStep::Rename, Durability::Cache},
          Row{ReplaceStep::Rename, Durability::Synchronised}}) {
        SCOPED_TRACE(static_cast<int>(c.step));
        TempFolder::Write(Path(), "viejo");
        vyr_fs::FailReplace(c.step);
        const vyr_fs::ReplaceResult r = vyr_fs::ReplaceFile(Path(), "nuevo", c.durability);
        EXPECT_FALSE(r.Ok());
        EXPECT_EQ(r.fallo, c.step);
        EXPECT_NE(r.error, 0);
        EXPECT_EQ(TempFolder::Read(Path()), "viejo");
        EXPECT_FALSE(std::filesystem::exists(Path() + ".tmp"));
    }
}

TEST_F(VyrReplaceFile, ACacheWriteIsNeverSynced)
{
    TempFolder::Write(Path(), "viejo");
    vyr_fs::FailReplace(ReplaceStep::Synchronise);
    EXPECT_TRUE(vyr_fs::ReplaceFile(Path(), "nuevo", Durability::Cache).Ok());
    EXPECT_EQ(TempFolder::Read(Path()), "nuevo");
}

TEST_F(VyrReplaceFile, AnInjectedFailureHitsOnlyFilesOfItsName)
{
    const std::string other = m_tmp.File("other.txt");
    vyr_fs::FailReplace(ReplaceStep::Rename, "estado.txt");
    EXPECT_FALSE(vyr_fs::ReplaceFile(Path(), "nuevo", Durability::Cache).Ok());
    EXPECT_TRUE(vyr_fs::ReplaceFile(other, "nuevo", Durability::Cache).Ok());
    vyr_fs::FailReplace(ReplaceStep::None);
    EXPECT_TRUE(vyr_fs::ReplaceFile(Path(), "nuevo", Durability::Cache).Ok());
}

TEST_F(VyrReplaceFile, RealFailuresAreReportedWithTheirStep)
{
    TempFolder::Write(Path(), "viejo");

    // The writer's own refusal.
    vyr_fs::ReplaceResult r = vyr_fs::ReplaceFile(
        Path(), [](std::FILE*) { return false; }, Durability::Synchronised);
    EXPECT_EQ(r.fallo, ReplaceStep::Write);

    // No space left: the write fails once the stream is flushed.
    std::filesystem::create_symlink("/dev/full", Path() + ".tmp");
    r = vyr_fs::ReplaceFile(Path(), std::string(10000, 'n'), Durability::Synchronised);
    EXPECT_EQ(r.fallo, ReplaceStep::Write);
    EXPECT_EQ(r.error, ENOSPC);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(Path() + ".tmp")));

    // A folder in the temporary file's place cannot be opened.
    std::filesystem::create_directory(Path() + ".tmp");
    r = vyr_fs::ReplaceFile(Path(), "nuevo", Durability::Cache);
    EXPECT_EQ(r.fallo, ReplaceStep::Abrir);
    std::filesystem::remove(Path() + ".tmp");

    // A folder holding files in the target's place cannot be renamed over.
    std::filesystem::remove(Path());
    std::filesystem::create_directories(std::filesystem::path(Path()) / "lleno");
    r = vyr_fs::ReplaceFile(Path(), "nuevo", Durability::Cache);
    EXPECT_EQ(r.fallo, ReplaceStep::Rename);
    EXPECT_FALSE(std::filesystem::exists(Path() + ".tmp"));
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(Path()) / "lleno"));
}
} // namespace

namespace {
// A secret is never readable by others, not even while it is being written:
// an old file of open mode and a left-over temporary file of open mode are
// both replaced by owner-only ones.
TEST_F(VyrReplaceFile, OwnerOnlyFilesAreMadeSoFromTheFirstByte)
{
    TempFolder::Write(Path(), "viejo");
    TempFolder::Write(Path() + ".tmp", "resto");
    std::filesystem::permissions(Path(), std::filesystem::perms::all);
    std::filesystem::permissions(Path() + ".tmp", std::filesystem::perms::all);
    mode_t modeDuring = 0;
    const auto r = vyr_fs::ReplaceFile(
        Path(),
        [&](std::FILE* f) {
            modeDuring = static_cast<mode_t>(std::filesystem::status(Path() + ".tmp").permissions());
            return std::fputs("secreto", f) >= 0;
        },
        Durability::Synchronised, vyr_fs::Permissions::OnlyOwner);
    ASSERT_TRUE(r.Ok());
    EXPECT_EQ(modeDuring & 0777, 0600u);
    EXPECT_EQ(static_cast<int>(std::filesystem::status(Path()).permissions()) & 0777, 0600);
    EXPECT_EQ(TempFolder::Read(Path()), "secreto");
}
} // namespace

namespace {
namespace fs = std::filesystem;

// What an interrupted save can leave in the temporary file's place.
enum class Rest { Nothing, OwnedFile, HardLink };

void Leave(Rest rest, const std::string& temporal, const std::string& neighbour)
{
    if (rest == Rest::OwnedFile)
        TempFolder::Write(temporal, "resto de un guardado cortado");
    if (rest == Rest::HardLink)
        fs::create_hard_link(neighbour, temporal);
}

// A left-over temporary file is removed before the write, never written
// through: a hard link to another file keeps that file's bytes.
TEST_F(VyrReplaceFile, ALeftOverTemporaryFileIsRemovedBeforeTheWrite)
{
    const std::string neighbour = m_tmp.File("neighbour.txt");
    for (Rest rest : {Rest::Nothing, Rest::OwnedFile, Rest::HardLink}) {
        TempFolder::Write(neighbour, "del vecino");
        Leave(rest, Path() + ".tmp", neighbour);
        EXPECT_TRUE(vyr_fs::ReplaceFile(Path(), "nuevo", Durability::Cache).Ok());
        EXPECT_EQ(TempFolder::Read(Path()), "nuevo") << int(rest);
        EXPECT_EQ(TempFolder::Read(neighbour), "del vecino") << int(rest);
        EXPECT_FALSE(fs::exists(Path() + ".tmp"));
    }
}

// The start's clean-up: a plain left-over file goes; the file itself, and
// what the writer never makes (a folder, a link), stay.
TEST_F(VyrReplaceFile, TheStartRemovesOnlyPlainLeftOverTemporaryFiles)
{
    const std::string temporal = Path() + ".tmp";
    TempFolder::Write(Path(), "guardado");
    EXPECT_FALSE(vyr_fs::RemoveTemporary(Path()));

    for (Rest rest : {Rest::OwnedFile, Rest::HardLink}) {
        Leave(rest, temporal, Path());
        EXPECT_TRUE(vyr_fs::RemoveTemporary(Path())) << int(rest);
        EXPECT_FALSE(fs::exists(fs::symlink_status(temporal))) << int(rest);
        EXPECT_EQ(TempFolder::Read(Path()), "guardado") << int(rest);
    }

    fs::create_directory(temporal);
    EXPECT_FALSE(vyr_fs::RemoveTemporary(Path()));
    EXPECT_TRUE(fs::is_directory(temporal));
    fs::remove(temporal);
    fs::create_symlink(Path(), temporal);
    EXPECT_FALSE(vyr_fs::RemoveTemporary(Path()));
    EXPECT_TRUE(fs::is_symlink(temporal));
}
} // namespace
