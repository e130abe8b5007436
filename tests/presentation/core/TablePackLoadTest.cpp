// The table loader through the pack manager: names normalised and served from
// the table folder, deciphered with the key, refused when they climb out.
#include <cstring>
#include <filesystem>

#include <gtest/gtest.h>

#include "presentation/core/QelPLResoucePackManager.h"
#include "presentation/core/TablePackLoad.h"
#include "shared/rules/QelBitFlagManager.h"
#include "shared/io/QelFileSerializer.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TableFileNameList.h"
#include "shared/tables/WorldZoneTable.h"
#include "tools/tables/TableWriter.h"
#include "tests/support/TempFolder.h"

namespace {

const char* const kTableTestKey = "PRUEBA_CLAVE_DE_TABLAS1";

// Each test gets a temporary folder holding one zone table of two rows, written in every form
// under the same base name, and the pack manager is pointed at that folder. The manager is a
// singleton, so its root folder outlives a test; TearDown puts it back to the current directory.
class TablePackLoadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(root / "data");
        CQelPLResoucePackManager::GetInstance()->SetRootFolder(root.string());
        const vyr_tables::TableData zones{{"Tblidx", "World"}, {{"1", "2"}, {"3", "4"}}};
        // The base name is lower case because the pack manager lowers the names it is asked for,
        // which matters where file names are case sensitive.
        ASSERT_TRUE(vyr_tables::CTableWriter::WriteAllForms((root / "data" / "table_world_zone_data").string(),
                                                            *vyr_tables::FindTableSchema("CWorldZoneTable"), zones,
                                                            kTableTestKey));
    }
    void TearDown() override { CQelPLResoucePackManager::GetInstance()->SetRootFolder("."); }

    // Must stay declared before root: members are initialised in declaration order, and root
    // refers to the path tmp holds.
    TempFolder tmp{"vyr_table_pack_load_", TempFolder::Stay};
    const std::filesystem::path& root = tmp.Path();
};

TEST_F(TablePackLoadTest, NormalisesNames)
{
    // Letters are lowered and the double slash becomes one backslash; the next case drops a
    // leading dot folder.
    EXPECT_EQ(CQelPLResoucePackManager::NormalizeName("Data//Table_X.RDF"), "data\\table_x.rdf");
    EXPECT_EQ(CQelPLResoucePackManager::NormalizeName(".\\data\\\\a"), "data\\a");
}

TEST_F(TablePackLoadTest, ServesTheFolderAndRefusesEscapes)
{
    // Neither null nor zero, so an output the loader left untouched would show.
    void* buffer = reinterpret_cast<void*>(1);
    int length = -1;
    auto* packs = CQelPLResoucePackManager::GetInstance();
    EXPECT_TRUE(packs->LoadTable("data\\Table_World_Zone_Data.rdf", &buffer, &length));
    // One leading byte and two rows of 100 bytes give 201.
    EXPECT_EQ(length, 1 + 2 * 100);
    delete[] static_cast<char*>(buffer);
    // A climb through parent folders, a rooted path, a drive path and a plain missing file all
    // fail alike. The buffer was just deleted but still holds its old address, so the null check
    // proves that a refusal resets both outputs.
    for (const char* bad : {"data\\..\\..\\etc\\passwd", "\\etc\\passwd", "c:\\x", "data\\missing.rdf"}) {
        EXPECT_FALSE(packs->LoadTable(bad, &buffer, &length)) << bad;
        EXPECT_EQ(buffer, nullptr);
        EXPECT_EQ(length, 0);
    }
}

TEST_F(TablePackLoadTest, ContainerLoadsEveryFormThroughTheLoader)
{
    CTablePackLoad loader;
    CTableContainer::SetTableKey(kTableTestKey);
    for (auto method :
         {CTable::LOADING_METHOD_XML, CTable::LOADING_METHOD_BINARY, CTable::LOADING_METHOD_SECURED_BINARY}) {
        // Selection, names and container are built anew for each form, so a table loaded by an
        // earlier pass cannot satisfy the checks.
        CQelBitFlagManager selection;
        selection.Create(81);
        selection.Set(CTableContainer::TABLE_WORLD_ZONE);
        CTableFileNameList names;
        names.SetFileName(CTableContainer::TABLE_WORLD_ZONE, "Table_World_Zone_Data");
        CTableContainer container;
        ASSERT_TRUE(container.Create(selection, "data", &names, method, 65001, &loader)) << int(method);
        ASSERT_NE(container.GetWorldZoneTable(), nullptr);
        EXPECT_EQ(container.GetWorldZoneTable()->GetNumberOfTables(), 2u);
    }
    // Without the right key the enciphered form does not load.
    CTableContainer::SetTableKey("OTRA_CLAVE_QUE_NO_ES_LA");
    CQelBitFlagManager selection;
    selection.Create(81);
    selection.Set(CTableContainer::TABLE_WORLD_ZONE);
    CTableFileNameList names;
    names.SetFileName(CTableContainer::TABLE_WORLD_ZONE, "Table_World_Zone_Data");
    CTableContainer container;
    // Files, names and loader match the last pass of the loop; only the key differs, so the
    // failure comes from it.
    EXPECT_FALSE(container.Create(selection, "data", &names, CTable::LOADING_METHOD_SECURED_BINARY, 65001, &loader));
}

TEST_F(TablePackLoadTest, MissingFileGivesFalse)
{
    CTablePackLoad loader;
    CQelFileSerializer serializer;
    EXPECT_FALSE(loader.Call("data\\nothing.rdf", &serializer, nullptr));
    EXPECT_TRUE(loader.Call("data\\table_world_zone_data.rdf", &serializer, nullptr));
    // The same serializer went through the failed call first, and the size is still exactly one
    // table's 201 bytes.
    EXPECT_EQ(serializer.GetDataSize(), 201);
}

} // namespace
