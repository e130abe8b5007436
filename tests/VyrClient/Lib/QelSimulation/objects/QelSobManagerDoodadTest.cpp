// A loaded sector's trigger doodads become trigger objects of the active
// world, each under the handle its place in the world's object table gives.
#include "tests/VyrClient/Lib/QelSimulation/InventoryTestSupport.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLEventGenerator.h"
#include "presentation/core/QelPLEventHandler.h"
#include "presentation/world/object/QelPLObject.h"
#include "shared/rules/VyrSmallRules.h"

#include <filesystem>

namespace {

using namespace invtest;

// These tests check that trigger doodads of a loaded sector become trigger objects of class 23,
// under handles built from the world's offset and the row's place in the object table. The fixture
// adds an object table to the data its base prepares, opens the presentation's message registry
// and restarts the shared manager on top of it. The test then raises a create event through the
// presentation and reads the result back from the manager. Teardown runs in the reverse order.
class DoodadTest : public InventoryFixture
{
protected:
    void WriteMoreTables(const std::filesystem::path& data) override
    {
        using vyr_tables::CTableWriter;
        // Row order matters: 7 is at index 0 and 8 at index 1, so a handle taken from the id
        // instead of the place would not be found.
        const vyr_tables::TableData objects{{"Tblidx", "Name"}, {{"7", "1"}, {"8", "2"}}};
        ASSERT_TRUE(CTableWriter::WriteAllForms((data / "table_object_demo").string(),
                                                *vyr_tables::FindTableSchema("CObjectTable"), objects, kTableKey));
    }
    void SetUp() override
    {
        InventoryFixture::SetUp();
        // The manager links the presentation's messages that are registered when it starts.
        pl.Create();
        CQelSobManager::GetInstance()->Destroy();
        CQelSobManager::GetInstance()->Create();
    }
    void TearDown() override
    {
        CQelSobManager::GetInstance()->Destroy();
        pl.Destroy();
        InventoryFixture::TearDown();
    }

    CQelPLEventHandler pl;
};

TEST_F(DoodadTest, KnownDoodadsBecomeTriggerObjectsUnderTheWorldsHandles)
{
    Info().sWorldInfo.tblidx = 1;
    Info().sWorldInfo.hTriggerObjectOffset = 0x100000;
    CQelPLObject known, second, unknown;
    known.SetObjectSerialID(8);
    second.SetObjectSerialID(7);
    unknown.SetObjectSerialID(9);
    // The unlisted doodad sits between the two listed ones, so skipping it must not end the loop.
    sQEL_EVENT_TRI_DOODADS doodads{TRI_DOODADS_CREATE, {&known, &unknown, &second}};
    CQelPLEventGenerator::OnTriDoodadsEvent(&doodads);
    CQelSobManager* manager = CQelSobManager::GetInstance();
    EXPECT_EQ(manager->GetSobObjectCount(23), 2) << "an object the world does not list is skipped";
    CQelSob* made = manager->GetSobObject(MakeTriggerObjectHandle(0x100000, 1));
    ASSERT_NE(made, nullptr) << "object 8 is the second of the world's table";
    EXPECT_EQ(made->GetClassID(), 23u);
    EXPECT_NE(manager->GetSobObject(MakeTriggerObjectHandle(0x100000, 0)), nullptr);
}

} // namespace
