// Which game tables the simulation loads, from which folder and in which form.
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLTableSelection.h"
#include "presentation/core/QelPLResoucePackManager.h"
#include "shared/tables/TableContainer.h"
#include "tests/support/TempFolder.h"
#include "tools/demo/TablesDemo.h"
#include "tools/tables/TableSchema.h"
#include "tools/tables/TableWriter.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <set>
#include <string>

namespace {

// The selected ids; 38 and 39 are the per-world tables the world table names.
const std::set<int> kSelected{0,  42, 41, 37, 6,  3,  5,  10, 9,  32, 33, 4,  2,  31, 11, 12, 21, 75, 16,
                              80, 17, 23, 25, 26, 27, 39, 61, 73, 65, 34, 38, 1,  8,  62, 68, 13, 14, 29,
                              30, 28, 18, 35, 48, 49, 50, 52, 53, 51, 57, 56, 54, 60, 58, 43, 19, 72, 67};

// CreateTableContainer takes its files from below the resource manager's root folder, so each test
// first points the root at its own temporary folder and then writes the tables it wants found. The
// load leaves its result in the global g_pTableContainer, which TearDown has to delete and clear,
// or the next test would start with the tables of this one.
class TableSelectionTest : public ::testing::Test
{
protected:
    void SetUp() override { CQelPLResoucePackManager::GetInstance()->SetRootFolder(tmp.Path().string()); }
    void TearDown() override
    {
        // Deleting a null pointer does nothing, so a test that stops before its load passes
        // through here as well.
        delete g_pTableContainer;
        g_pTableContainer = nullptr;
        CQelPLResoucePackManager::GetInstance()->SetRootFolder(".");
    }
    // The display texts are a table of their own kind.
    bool Has(int id) const
    {
        if (id == CTableContainer::TABLE_TEXT_ALL)
            return g_pTableContainer->GetTextAllTable() != nullptr;
        return g_pTableContainer->GetTable(static_cast<CTableContainer::eTABLE>(id)) != nullptr;
    }

    TempFolder tmp{"vyr_sl_tables_", TempFolder::Stay};
};

TEST_F(TableSelectionTest, TheBinaryFormIsReadFromTheDataFolderAndOnlyTheSelectedTablesExist)
{
    // A set drops duplicates silently, so the count catches an id that an edit of the list lost or
    // wrote twice.
    ASSERT_EQ(kSelected.size(), 57u);
    std::filesystem::create_directories(tmp.Path() / "data");
    ASSERT_TRUE(vyr_demo::WriteTablesDemo((tmp.Path() / "data").string()));
    // Argument 1 asks for the binary form and 0 for the XML form; the result is 1 on success and 0
    // on failure.
    ASSERT_EQ(CreateTableContainer(1), 1);
    ASSERT_NE(g_pTableContainer, nullptr);
    for (int id = 0; id < static_cast<int>(CTableContainer::TABLE_COUNT); ++id) {
        if (id == 38 || id == 39)
            continue;
        // The comparison works both ways: a selected table that is absent fails, and so does an
        // unselected one that was loaded. Id 7, for example, is not in the set, so Has(7) must be
        // false.
        EXPECT_EQ(Has(id), kSelected.count(id) == 1) << "table " << id;
    }
}

TEST_F(TableSelectionTest, TheXmlFormIsReadFromTheDevelopersFolder)
{
    const std::filesystem::path dev = tmp.Path() / "devdata" / "table";
    std::filesystem::create_directories(dev);
    for (const vyr_demo::TableDemo& table : vyr_demo::TablesOfClient()) {
        std::string name = table.file;
        for (char& c : name) // the packs serve lower-case names
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const std::string base = (dev / name).string();
        // The three kinds tested by name have XML writers of their own; each continue keeps them
        // away from the schema lookup and the text forms further down.
        if (std::string(table.kind) == "CQuestTextDataTable") {
            ASSERT_TRUE(
                vyr_tables::CTableWriter::WriteFile(base + ".xml", vyr_tables::CTableWriter::QuestTextToXml({})));
            continue;
        }
        if (std::string(table.kind) == "CTolvarTable") {
            ASSERT_TRUE(vyr_tables::CTableWriter::WriteFile(base + ".xml", vyr_tables::CTableWriter::TolvarToXml({})));
            continue;
        }
        if (std::string(table.kind) == "CCommonConfigTable") {
            ASSERT_TRUE(
                vyr_tables::CTableWriter::WriteFile(base + ".xml", vyr_tables::CTableWriter::CommonConfigToXml({})));
            continue;
        }
        const auto* schema = vyr_tables::FindTableSchema(table.kind);
        if (!schema) { // the text tables have a form of their own
            ASSERT_TRUE(vyr_tables::CTableWriter::WriteAllTextForms(base, {}, "PRUEBA_CLAVE_DE_TABLAS1"));
            continue;
        }
        // One column name and no rows: a table without records is enough for the load to succeed.
        ASSERT_TRUE(
            vyr_tables::CTableWriter::WriteAllForms(base, *schema, {{"Tblidx"}, {}}, "PRUEBA_CLAVE_DE_TABLAS1"));
    }
    EXPECT_EQ(CreateTableContainer(1), 0) << "the binary form is not looked for there";
    // The callback lambda captures nothing, so the text it appends to needs static storage. A
    // static outlives the test, hence the clear before each use.
    static std::string failed;
    failed.clear();
    CTable::SetErrorCallbackFunction([](const char* text, void*) { failed += text; }, nullptr);
    ASSERT_EQ(CreateTableContainer(0), 1) << failed;
    CTable::SetErrorCallbackFunction(nullptr, nullptr);
    EXPECT_TRUE(Has(CTableContainer::TABLE_ITEM));
    // Id 7 is not among the selected ids, so the XML form keeps to the selection too.
    EXPECT_FALSE(Has(7));
}

// A missing table fails the load; the container stays for the end to delete.
TEST_F(TableSelectionTest, AMissingTableFailsTheLoadAndTheContainerStays)
{
    std::filesystem::create_directories(tmp.Path() / "data");
    // The last argument names the table that is left out of the written set, which is otherwise
    // the one the first test loads.
    ASSERT_TRUE(vyr_demo::WriteTablesDemo((tmp.Path() / "data").string(), "Table_Item_Data"));
    EXPECT_EQ(CreateTableContainer(1), 0);
    EXPECT_NE(g_pTableContainer, nullptr);
}

} // namespace
