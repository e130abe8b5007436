// The client's table selection and the table step of the layer's start.
#include "VyrClient/Lib/QelSimulation/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/QelSLTableSelect.h"
#include "shared/tables/QelBitFlagManager.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TableFileNameList.h"
#include "tests/shared/tables/TableTestSupport.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <string>

TEST(QelSLTableSelect, FiftySevenIdsFiftyFiveNames)
{
    CQelBitFlagManager selection;
    ASSERT_TRUE(selection.Create(81));
    CTableFileNameList names;
    SelectClientTables(selection, names);
    int ids = 0, nombres = 0;
    for (unsigned id = 0; id < 81; ++id) {
        ids += selection.IsSet(id) ? 1 : 0;
        nombres += *names.GetFileName(id) ? 1 : 0;
        if (!selection.IsSet(id))
            EXPECT_STREQ(names.GetFileName(id), "") << id;
    }
    EXPECT_EQ(ids, 57);
    EXPECT_EQ(nombres, 55);
    for (unsigned sinSeleccion : {7u, 15u, 20u, 40u, 44u, 55u, 79u})
        EXPECT_FALSE(selection.IsSet(sinSeleccion)) << sinSeleccion;
    EXPECT_TRUE(selection.IsSet(38));
    EXPECT_STREQ(names.GetFileName(38), "");
    EXPECT_STREQ(names.GetFileName(10), "Table_Item_Data");
    EXPECT_STREQ(names.GetFileName(34), "Table_Text_All_Data");
}

// The XML form reads devdata\table; a table that cannot be made is reported
// by its class and fails the start; the container stays until the layer stops.
TEST(QelSLTableSelect, AFailedTableFailsTheStartAndTheContainerStays)
{
    TempFolder tmp{"vyr_sltablas_"};
    table_test::ReportSink sink;
    EXPECT_EQ(API_SLInit(0, nullptr, 0, 1), 0);
    EXPECT_TRUE(sink.Contains("InitializeTable() failed.(Table : CExpTable)")) << "the first in load order";
    ASSERT_NE(API_GetTableContainer(), nullptr);
    EXPECT_EQ(API_GetTableContainer()->GetLoadingMethod(), CTable::LOADING_METHOD_INVALID) << "emptied";
    API_SLTerminate();
    EXPECT_EQ(API_GetTableContainer(), nullptr);
}
