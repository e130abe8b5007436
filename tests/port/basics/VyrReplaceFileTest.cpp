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
    std::string Ruta() const { return m_tmp.File("estado.txt"); }
    TempFolder m_tmp{"vyr_reemplazo_", TempFolder::Stay};
};

TEST_F(VyrReplaceFile, ReplacesTheContentAndLeavesNoTemporaryFile)
{
    for (Durability d : {Durability::Cache, Durability::Sincronizada}) {
        TempFolder::Write(Ruta(), "viejo");
        const vyr_fs::ReplaceResult r = vyr_fs::ReplaceFile(Ruta(), "nuevo", d);
        EXPECT_TRUE(r.Ok());
        EXPECT_EQ(r.temporal, Ruta() + ".tmp");
        EXPECT_EQ(TempFolder::Read(Ruta()), "nuevo");
        EXPECT_FALSE(std::filesystem::exists(Ruta() + ".tmp"));
    }
    // An empty content is a file of no bytes, not a failure.
    EXPECT_TRUE(vyr_fs::ReplaceFile(Ruta(), "", Durability::Cache).Ok());
    EXPECT_EQ(std::filesystem::file_size(Ruta()), 0u);
}

TEST_F(VyrReplaceFile, EveryInjectedStepKeepsTheOldFile)
{
    struct Caso {
        ReplaceStep step;
        Durability durability;
    };
    for (const Caso& c :
         {Caso{ReplaceStep::Write, Durability::Cache}, Caso{ReplaceStep::Write, Durability::Sincronizada},
          Caso{ReplaceStep::Sincronizar, Durability::Sincronizada},
          Caso{ReplaceStep::Renombrar, Durability::Cache},
          Caso{ReplaceStep::Renombrar, Durability::Sincronizada}}) {
        SCOPED_TRACE(static_cast<int>(c.step));
        TempFolder::Write(Ruta(), "viejo");
        vyr_fs::FailReplace(c.step);
        const vyr_fs::ReplaceResult r = vyr_fs::ReplaceFile(Ruta(), "nuevo", c.durability);
        EXPECT_FALSE(r.Ok());
        EXPECT_EQ(r.fallo, c.step);
        EXPECT_NE(r.error, 0);
        EXPECT_EQ(TempFolder::Read(Ruta()), "viejo");
        EXPECT_FALSE(std::filesystem::exists(Ruta() + ".tmp"));
    }
}

TEST_F(VyrReplaceFile, ACacheWriteIsNeverSynced)
{
    TempFolder::Write(Ruta(), "viejo");
    vyr_fs::FailReplace(ReplaceStep::Sincronizar);
    EXPECT_TRUE(vyr_fs::ReplaceFile(Ruta(), "nuevo", Durability::Cache).Ok());
    EXPECT_EQ(TempFolder::Read(Ruta()), "nuevo");
}

TEST_F(VyrReplaceFile, AnInjectedFailureHitsOnlyFilesOfItsName)
{
    const std::string otra = m_tmp.File("otro.txt");
    vyr_fs::FailReplace(ReplaceStep::Renombrar, "estado.txt");
    EXPECT_FALSE(vyr_fs::ReplaceFile(Ruta(), "nuevo", Durability::Cache).Ok());
    EXPECT_TRUE(vyr_fs::ReplaceFile(otra, "nuevo", Durability::Cache).Ok());
    vyr_fs::FailReplace(ReplaceStep::None);
    EXPECT_TRUE(vyr_fs::ReplaceFile(Ruta(), "nuevo", Durability::Cache).Ok());
}

TEST_F(VyrReplaceFile, RealFailuresAreReportedWithTheirStep)
{
    TempFolder::Write(Ruta(), "viejo");

    // The writer's own refusal.
    vyr_fs::ReplaceResult r = vyr_fs::ReplaceFile(
        Ruta(), [](std::FILE*) { return false; }, Durability::Sincronizada);
    EXPECT_EQ(r.fallo, ReplaceStep::Write);

    // No space left: the write fails once the stream is flushed.
    std::filesystem::create_symlink("/dev/full", Ruta() + ".tmp");
    r = vyr_fs::ReplaceFile(Ruta(), std::string(10000, 'n'), Durability::Sincronizada);
    EXPECT_EQ(r.fallo, ReplaceStep::Write);
    EXPECT_EQ(r.error, ENOSPC);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(Ruta() + ".tmp")));

    // A folder in the temporary file's place cannot be opened.
    std::filesystem::create_directory(Ruta() + ".tmp");
    r = vyr_fs::ReplaceFile(Ruta(), "nuevo", Durability::Cache);
    EXPECT_EQ(r.fallo, ReplaceStep::Abrir);
    std::filesystem::remove(Ruta() + ".tmp");

    // A folder holding files in the target's place cannot be renamed over.
    std::filesystem::remove(Ruta());
    std::filesystem::create_directories(std::filesystem::path(Ruta()) / "lleno");
    r = vyr_fs::ReplaceFile(Ruta(), "nuevo", Durability::Cache);
    EXPECT_EQ(r.fallo, ReplaceStep::Renombrar);
    EXPECT_FALSE(std::filesystem::exists(Ruta() + ".tmp"));
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(Ruta()) / "lleno"));
}
} // namespace

namespace {
// A secret is never readable by others, not even while it is being written:
// an old file of open mode and a left-over temporary file of open mode are
// both replaced by owner-only ones.
TEST_F(VyrReplaceFile, OwnerOnlyFilesAreMadeSoFromTheFirstByte)
{
    TempFolder::Write(Ruta(), "viejo");
    TempFolder::Write(Ruta() + ".tmp", "resto");
    std::filesystem::permissions(Ruta(), std::filesystem::perms::all);
    std::filesystem::permissions(Ruta() + ".tmp", std::filesystem::perms::all);
    mode_t modoDurante = 0;
    const auto r = vyr_fs::ReplaceFile(
        Ruta(),
        [&](std::FILE* f) {
            modoDurante = static_cast<mode_t>(std::filesystem::status(Ruta() + ".tmp").permissions());
            return std::fputs("secreto", f) >= 0;
        },
        Durability::Sincronizada, vyr_fs::Permisos::SoloDueno);
    ASSERT_TRUE(r.Ok());
    EXPECT_EQ(modoDurante & 0777, 0600u);
    EXPECT_EQ(static_cast<int>(std::filesystem::status(Ruta()).permissions()) & 0777, 0600);
    EXPECT_EQ(TempFolder::Read(Ruta()), "secreto");
}
} // namespace

namespace {
namespace fs = std::filesystem;

// What an interrupted save can leave in the temporary file's place.
enum class Resto { Nada, OwnedFile, EnlaceDuro };

void Dejar(Resto rest, const std::string& temporal, const std::string& vecino)
{
    if (rest == Resto::OwnedFile)
        TempFolder::Write(temporal, "resto de un guardado cortado");
    if (rest == Resto::EnlaceDuro)
        fs::create_hard_link(vecino, temporal);
}

// A left-over temporary file is removed before the write, never written
// through: a hard link to another file keeps that file's bytes.
TEST_F(VyrReplaceFile, ALeftOverTemporaryFileIsRemovedBeforeTheWrite)
{
    const std::string vecino = m_tmp.File("vecino.txt");
    for (Resto rest : {Resto::Nada, Resto::OwnedFile, Resto::EnlaceDuro}) {
        TempFolder::Write(vecino, "del vecino");
        Dejar(rest, Ruta() + ".tmp", vecino);
        EXPECT_TRUE(vyr_fs::ReplaceFile(Ruta(), "nuevo", Durability::Cache).Ok());
        EXPECT_EQ(TempFolder::Read(Ruta()), "nuevo") << int(rest);
        EXPECT_EQ(TempFolder::Read(vecino), "del vecino") << int(rest);
        EXPECT_FALSE(fs::exists(Ruta() + ".tmp"));
    }
}

// The start's clean-up: a plain left-over file goes; the file itself, and
// what the writer never makes (a folder, a link), stay.
TEST_F(VyrReplaceFile, TheStartRemovesOnlyPlainLeftOverTemporaryFiles)
{
    const std::string temporal = Ruta() + ".tmp";
    TempFolder::Write(Ruta(), "guardado");
    EXPECT_FALSE(vyr_fs::RemoveTemporary(Ruta()));

    for (Resto rest : {Resto::OwnedFile, Resto::EnlaceDuro}) {
        Dejar(rest, temporal, Ruta());
        EXPECT_TRUE(vyr_fs::RemoveTemporary(Ruta())) << int(rest);
        EXPECT_FALSE(fs::exists(fs::symlink_status(temporal))) << int(rest);
        EXPECT_EQ(TempFolder::Read(Ruta()), "guardado") << int(rest);
    }

    fs::create_directory(temporal);
    EXPECT_FALSE(vyr_fs::RemoveTemporary(Ruta()));
    EXPECT_TRUE(fs::is_directory(temporal));
    fs::remove(temporal);
    fs::create_symlink(Ruta(), temporal);
    EXPECT_FALSE(vyr_fs::RemoveTemporary(Ruta()));
    EXPECT_TRUE(fs::is_symlink(temporal));
}
} // namespace
