// Dynamic objects: a mixing machine the server sets down takes its records
// and its name from the tables, stands on the ground and follows its states.
#include "VyrClient/Lib/QelSimulation/QelSLApiInit.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobDynamicObject.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobDynamicObjectAttr.h"
#include "presentation/core/QelPLResoucePackManager.h"
#include "shared/tables/DynamicObjectTable.h"
#include "tests/support/TempFolder.h"
#include "tools/demo/TablasDemo.h"
#include "tools/tables/TableSchema.h"
#include "tools/tables/TableWriter.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

constexpr const char* kKey = "PRUEBA_CLAVE_DE_TABLAS1";

// The tables must be on disk and the root folder set before the layer starts, because the start is
// what loads them. The test then makes its objects from those records through the event generator.
class DynamicObjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::filesystem::path data = tmp.Path() / "data";
        std::filesystem::create_directories(data);
        // A fatal failure here leaves SetUp; gtest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(vyr_demo::EscribirTablasDemo(data.string()));
        // Machine 55 names a text that does not exist and dynamic object 7.
        Write(data, "table_item_mix_machine_data", "CItemMixMachineTable",
              {{"Tblidx", "Validity_Able", "Name", "Dynamic_Object_Tblidx"}, {{"55", "1", "987654", "7"}}});
        // Row 7 is the target of machine 55's Dynamic_Object_Tblidx. The key must match in both
        // tables, or the machine finds no dynamic object record.
        Write(data, "table_dynamic_object_data", "CDynamicObjectTable",
              {{"Tblidx", "Validity_Able", "Type", "Model_Name", "Spawn_Animation", "Idle_Animation",
                "Despawn_Animation", "Boundary_Distance"},
               {{"7", "1", "1", "MIX_MACHINE_01", "100", "101", "102", "3"}}});
        // The root is the folder above "data", not "data" itself.
        CQelPLResoucePackManager::GetInstance()->SetRootFolder(tmp.Path().string());
        RWS::CEventHandler::Open(0, 0);
        ASSERT_EQ(API_SLInit(0, nullptr, 1, 0), 1);
    }
    // Undoes SetUp in reverse: the layer stops while the event handler is still open. The pack
    // manager is a singleton that outlives the test, so its root is put back for the tests that
    // follow.
    void TearDown() override
    {
        API_SLTerminate();
        RWS::CEventHandler::Close();
        CQelPLResoucePackManager::GetInstance()->SetRootFolder(".");
    }
    // Returns void because ASSERT_TRUE may only stand in a function without a result. The schema
    // is dereferenced at once, so its name must be one FindTableSchema knows.
    static void Write(const std::filesystem::path& data, const char* file, const char* schema,
                      const vyr_tables::TableData& rows)
    {
        ASSERT_TRUE(vyr_tables::CTableWriter::WriteAllForms((data / file).string(),
                                                            *vyr_tables::FindTableSchema(schema), rows, kKey));
    }

    // Made with the fixture and destroyed after TearDown, so the folder's object outlives the
    // layer that reads from it.
    TempFolder tmp{"vyr_dynamic_", TempFolder::Stay};
};

TEST_F(DynamicObjectTest, AMixingMachineTakesItsRecordsAndItsStates)
{
    // The call gives owner 91, type 1 and table index 55, which are read back below. The cast
    // yields null for any other kind of object, and the assertion then ends the test.
    auto* machine = dynamic_cast<CQelSobDynamicObject*>(
        CQelSLEventGenerator::SobDynamicObject(91, 26, 2601, 1, 55, {2, 5, 2}, CQelSobDynamicObject::STATE_SPAWN));
    ASSERT_NE(machine, nullptr);
    const auto* attr = dynamic_cast<CQelSobDynamicObjectAttr*>(machine->GetSobAttr());
    ASSERT_NE(attr, nullptr);
    EXPECT_EQ(attr->GetDynamicObjectType(), 1);
    EXPECT_EQ(attr->GetTableIndexForType(), 55u);
    // Reached in two steps: index 55 finds the machine's record, and the 7 in that record finds
    // the dynamic object.
    ASSERT_NE(attr->GetDynamicObjectTbl(), nullptr) << "the record the machine names";
    EXPECT_EQ(attr->GetDynamicObjectTbl()->tblidx, 7u);
    // With no text under 987654, the name becomes a table mark followed by the missing index, so
    // it is still not empty.
    EXPECT_EQ(attr->m_wstrName, L"(ITEM_T_TBL)987654") << "a name text that is missing";
    EXPECT_EQ(attr->m_bNameCreate, 1);
    EXPECT_EQ(machine->GetOwnerID(), 91u);
    EXPECT_TRUE(Logic_IsCommunityActor(machine));
    EXPECT_EQ(machine->GetState(), CQelSobDynamicObject::STATE_SPAWN);

    // The new state travels as raw bytes seen through the state struct's pointer. The array holds
    // one byte, so the handler can count on that first byte only, and it must live until
    // HandleEvents returns.
    const std::uint8_t despawn[] = {CQelSobDynamicObject::STATE_DESPAWN};
    SQelEventDynamicObjectUpdateState update{machine->GetSerialID(), nullptr,
                                             reinterpret_cast<const sDYNAMIC_OBJECT_STATE*>(despawn)};
    RWS::CMsg msg(g_EventDynamicObjectUpdateState, &update);
    machine->HandleEvents(msg);
    EXPECT_EQ(machine->GetState(), CQelSobDynamicObject::STATE_DESPAWN);
    // The change keeps the state it replaced, here the spawn state given at creation.
    EXPECT_EQ(machine->GetPrevState(), CQelSobDynamicObject::STATE_SPAWN);

    // A type that is not known keeps no record and no name to show.
    auto* other = CQelSLEventGenerator::SobDynamicObject(91, 26, 2602, 4, 55, {}, 0);
    // Index 55 is the same as before and only the type, 4, differs, so the null record is due to
    // the type.
    const auto* otherAttr = dynamic_cast<CQelSobDynamicObjectAttr*>(other->GetSobAttr());
    EXPECT_EQ(otherAttr->GetDynamicObjectTbl(), nullptr);
}

} // namespace
