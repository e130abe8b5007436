// Dynamic objects: a mixing machine the server sets down takes its records
// and its name from the tables, stands on the ground and follows its states.
#include "VyrClient/Lib/QelSimulation/QelSLApiInit.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobDynamicObject.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobDynamicObjectAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobDynamicObjectProxy.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLEventHandler.h"
#include "presentation/core/QelPLResoucePackManager.h"
#include "presentation/world/object/QelPLObject.h"
#include "tests/VyrClient/Lib/QelSimulation/CharProxyTestSupport.h"
#include "shared/tables/DynamicObjectTable.h"
#include "tests/support/TempFolder.h"
#include "tools/demo/TablesDemo.h"
#include "tools/tables/TableSchema.h"
#include "tools/tables/TableWriter.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Write passes this key to the table writer for both of the tables the fixture replaces.
constexpr const char* kKey = "PRUEBA_CLAVE_DE_TABLAS1";

// Gives each test a running simulation and presentation layer over tables in a temporary folder.
// Item 55 there points to dynamic object 7, so one machine can be followed from its item record to
// its model. The tests create objects through the event generator, then hand events straight to
// HandleEvents, so each effect can be checked right after the call.
class DynamicObjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::filesystem::path data = tmp.Path() / "data";
        std::filesystem::create_directories(data);
        // The demo set goes down first, so it cannot overwrite the two single-row tables written
        // after it.
        ASSERT_TRUE(vyr_demo::WriteTablesDemo(data.string()));
        // Machine 55 names a text that does not exist and dynamic object 7.
        Write(data, "table_item_mix_machine_data", "CItemMixMachineTable",
              {{"Tblidx", "Validity_Able", "Name", "Dynamic_Object_Tblidx"}, {{"55", "1", "987654", "7"}}});
        // The tests look for these numbers again: type 1, then animation 100 for the spawn, 101
        // for the idle and 102 for the despawn.
        Write(data, "table_dynamic_object_data", "CDynamicObjectTable",
              {{"Tblidx", "Validity_Able", "Type", "Model_Name", "Spawn_Animation", "Idle_Animation",
                "Despawn_Animation", "Boundary_Distance"},
               {{"7", "1", "1", "MIX_MACHINE_01", "100", "101", "102", "3"}}});
        // The manager gets the folder above "data", not "data" itself. This comes after the tables
        // are on disk and before API_SLInit, so anything read through the manager during start-up
        // comes from this folder.
        CQelPLResoucePackManager::GetInstance()->SetRootFolder(tmp.Path().string());
        RWS::CEventHandler::Open(0, 0);
        pl.Create();
        // A failed assertion here skips the test body, but TearDown still runs.
        ASSERT_EQ(API_SLInit(0, nullptr, 1, 0), 1);
    }
    void TearDown() override
    {
        // Shuts down in the reverse order of SetUp, so the simulation ends while the presentation
        // layer and the event handler are still there.
        API_SLTerminate();
        pl.Destroy();
        RWS::CEventHandler::Close();
        // The manager is a singleton that outlives the test. Without this, later tests would still
        // be pointed at this test's temporary folder.
        CQelPLResoucePackManager::GetInstance()->SetRootFolder(".");
    }
    // Writes one table under the data folder. The schema name must be one FindTableSchema knows,
    // because its result is dereferenced. A failed assertion returns from this helper only: SetUp
    // goes on, but the test body is then skipped.
    static void Write(const std::filesystem::path& data, const char* file, const char* schema,
                      const vyr_tables::TableData& rows)
    {
        ASSERT_TRUE(vyr_tables::CTableWriter::WriteAllForms((data / file).string(),
                                                            *vyr_tables::FindTableSchema(schema), rows, kKey));
    }

    // Declared first, so it is built before the presentation handler and destroyed after it.
    proxytest::RecordingScene scene;
    TempFolder tmp{"vyr_dynamic_", TempFolder::Stay};
    CQelPLEventHandler pl;
};

TEST_F(DynamicObjectTest, AMixingMachineTakesItsRecordsAndItsStates)
{
    auto* machine = dynamic_cast<CQelSobDynamicObject*>(
        CQelSLEventGenerator::SobDynamicObject(91, 26, 2601, 1, 55, {2, 5, 2}, CQelSobDynamicObject::STATE_SPAWN));
    ASSERT_NE(machine, nullptr);
    const auto* attr = dynamic_cast<CQelSobDynamicObjectAttr*>(machine->GetSobAttr());
    ASSERT_NE(attr, nullptr);
    EXPECT_EQ(attr->GetDynamicObjectType(), 1);
    EXPECT_EQ(attr->GetTableIndexForType(), 55u);
    // Two lookups lead here: type 1 with index 55 finds the machine's row, and that row's
    // Dynamic_Object_Tblidx of 7 finds the record checked below.
    ASSERT_NE(attr->GetDynamicObjectTbl(), nullptr) << "the record the machine names";
    EXPECT_EQ(attr->GetDynamicObjectTbl()->tblidx, 7u);
    EXPECT_EQ(attr->m_wstrName, L"(ITEM_T_TBL)987654") << "a name text that is missing";
    EXPECT_EQ(attr->m_bNameCreate, 1);
    EXPECT_EQ(machine->GetOwnerID(), 91u);
    EXPECT_TRUE(Logic_IsCommunityActor(machine));
    EXPECT_EQ(machine->GetState(), CQelSobDynamicObject::STATE_SPAWN);

    // The state is a single byte read through an sDYNAMIC_OBJECT_STATE pointer. The event stores
    // only the pointer, so the array must live until HandleEvents returns.
    const std::uint8_t despawn[] = {CQelSobDynamicObject::STATE_DESPAWN};
    SQelEventDynamicObjectUpdateState update{machine->GetSerialID(), nullptr,
                                             reinterpret_cast<const sDYNAMIC_OBJECT_STATE*>(despawn)};
    RWS::CMsg msg(g_EventDynamicObjectUpdateState, &update);
    machine->HandleEvents(msg);
    EXPECT_EQ(machine->GetState(), CQelSobDynamicObject::STATE_DESPAWN);
    EXPECT_EQ(machine->GetPrevState(), CQelSobDynamicObject::STATE_SPAWN);

    // A type that is not known keeps no record and no name to show.
    auto* other = CQelSLEventGenerator::SobDynamicObject(91, 26, 2602, 4, 55, {}, 0);
    // Index 55 is the same valid index as before and only the type differs, so the missing record
    // shows that the type decides whether the index is looked up.
    const auto* otherAttr = dynamic_cast<CQelSobDynamicObjectAttr*>(other->GetSobAttr());
    EXPECT_EQ(otherAttr->GetDynamicObjectTbl(), nullptr);
}

// The machine's model is made where it stands; its spawn plays once, then
// it idles in a loop, and its despawn plays when the server says so.
TEST_F(DynamicObjectTest, TheMachinesModelPlaysItsSpawnThenIdlesThenDespawns)
{
    auto* machine = dynamic_cast<CQelSobDynamicObject*>(
        CQelSLEventGenerator::SobDynamicObject(91, 26, 2601, 1, 55, {2, 5, 2}, CQelSobDynamicObject::STATE_SPAWN));
    ASSERT_NE(machine, nullptr);
    auto* proxy = dynamic_cast<CQelSobDynamicObjectProxy*>(machine->GetSobProxy());
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(scene.Count(PLENTITY_OBJECT, "MIX_MACHINE_01"), 1) << "the record's model";
    // The same pointer is read after each event below, so the checks follow one model through its
    // animations. It is good only until SobDelete.
    const CQelPLObject* model = proxy->GetPLObject();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(proxy->GetPLMainEntity(), model);
    EXPECT_EQ(model->GetOwnerSerialID(), 2601u);
    EXPECT_EQ(model->GetCurrentTriggerAnimKey(), 100u) << "the spawn";

    // The serial is right but the key is the idle's, 101, while 100 is still playing. This shows
    // that the key is compared, not just the arrival of an end event.
    SQelEventAnimEnd other{2601, 101, 0};
    RWS::CMsg otherEnd(g_EventAnimEnd, &other);
    machine->HandleEvents(otherEnd);
    EXPECT_EQ(model->GetCurrentTriggerAnimKey(), 100u) << "only the spawn's end starts the idle";
    SQelEventAnimEnd spawned{2601, 100, 0};
    RWS::CMsg spawnEnd(g_EventAnimEnd, &spawned);
    machine->HandleEvents(spawnEnd);
    EXPECT_EQ(model->GetCurrentTriggerAnimKey(), 101u) << "then the idle";

    const std::uint8_t despawn[] = {CQelSobDynamicObject::STATE_DESPAWN};
    SQelEventDynamicObjectUpdateState update{machine->GetSerialID(), nullptr,
                                             reinterpret_cast<const sDYNAMIC_OBJECT_STATE*>(despawn)};
    RWS::CMsg msg(g_EventDynamicObjectUpdateState, &update);
    machine->HandleEvents(msg);
    EXPECT_EQ(model->GetCurrentTriggerAnimKey(), 102u) << "the despawn";
    const std::uint8_t unknown[] = {7};
    // msg holds the address of update, so changing pState is enough to send the same message again
    // with state 7.
    update.pState = reinterpret_cast<const sDYNAMIC_OBJECT_STATE*>(unknown);
    machine->HandleEvents(msg);
    EXPECT_EQ(model->GetCurrentTriggerAnimKey(), 102u) << "a state without an animation changes nothing";

    // A model without a box: no name plate, and the sizes it measured.
    EXPECT_EQ(proxy->GetPLPlayerName(), nullptr);
    // A type that is not known makes no model; its sizes stay 1.
    auto* odd = CQelSLEventGenerator::SobDynamicObject(91, 26, 2602, 4, 55, {}, 0);
    auto* oddProxy = dynamic_cast<CQelSobDynamicObjectProxy*>(odd->GetSobProxy());
    ASSERT_NE(oddProxy, nullptr);
    EXPECT_EQ(oddProxy->GetPLObject(), nullptr);
    EXPECT_FLOAT_EQ(oddProxy->GetPLEntityWidth(), 1.0f);
    EXPECT_FLOAT_EQ(oddProxy->GetPLEntityHeight(), 1.0f);
    // Still 1 after the second object was created with the same index 55, so the unknown type did
    // not ask for the machine's model either.
    EXPECT_EQ(scene.Count(PLENTITY_OBJECT, "MIX_MACHINE_01"), 1);

    // From here on machine, proxy and model may no longer be used, so the check asks the scene
    // instead. The odd object made no model, so the live count must drop to zero.
    CQelSLEventGenerator::SobDelete(2601);
    EXPECT_EQ(scene.Live(PLENTITY_OBJECT), 0) << "the proxy deletes the model it made";
}

} // namespace
