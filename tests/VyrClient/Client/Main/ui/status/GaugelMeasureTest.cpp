// The power-reading display: the colour of its digits against the avatar's
// power, the offence and defence splits, which targets it measures and what
// it asks the server, and what closes it.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/status/CGaugelMeasureDlgGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageGroupGaugel.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/objects/QelMobBrief.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "gui/widgets/CProgressBar.h"
#include "shared/tables/TableContainer.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "gui/widgets/CStaticBox.h"
#include "tools/dialogs/StatusScriptWriter.h"

#include <string>

namespace {

// Drives the power display in three ways: by direct calls, through the dialog manager that opens
// and closes it, and through the simulation's measuring events. SetUp registers the display under
// its dialog id, and a recording sender behind the packet generator shows what would go to the
// server. A reading sent as an event counts only if its serial is that of the target being
// measured, so the monster test sets the avatar's target and starts a measurement before each
// event. Monster readings go on into a shared store, which that test empties before and after use.
class GaugelMeasureTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(vyr_dialogs_tools::StatusScriptWriter::WriteGaugelMeasure("."));
        world = std::make_unique<dlgtest::AvatarWorld>();
        global->SetGamePacketGenerator(&game);
        // The manager must exist before RegistDialog below, since the display is opened and closed
        // through it by id.
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        display = new CGaugelMeasureDlgGui("GaugelMeasure");
        ASSERT_TRUE(display->Create());
        CQelPLGuiManager::GetInstance()->AddGui(display);
        CDialogManager::GetInstance()->RegistDialog(CGaugelMeasureDlgGui::kDialogId, display,
                                                    &CGaugelMeasureDlgGui::SwitchDialog);
    }
    void TearDown() override
    {
        // The dialog is taken out while the manager still exists. The global packet generator is
        // cleared next, because it points at a member of this fixture and would outlive it.
        CDialogManager::GetInstance()->UnRegistDialog(CGaugelMeasureDlgGui::kDialogId);
        CDialogManager::DestoryInstance();
        global->SetGamePacketGenerator(nullptr);
        world.reset();
        GuiFixture::TearDown();
    }
    std::wstring Text(const char* name)
    {
        return static_cast<gui::CStaticBox*>(display->GetComponent(name))->GetText();
    }
    int Bar(const char* name) { return static_cast<gui::CProgressBar*>(display->GetComponent(name))->GetPos(); }

    std::unique_ptr<dlgtest::AvatarWorld> world;
    dlgtest::RecordingSender sender;
    // Built with the address of sender, so sender has to stay declared above it: members are
    // constructed in order and destroyed in reverse.
    CGamePacketGenerator game{&sender};
    CGaugelMeasureDlgGui* display = nullptr;
};

} // namespace

// Red from 1.6 times the avatar's power, yellow from 1.3, white below.
TEST_F(GaugelMeasureTest, TheDigitsTakeTheColourOfTheComparison)
{
    using C = CGaugelMeasureDlgGui;
    struct Row {
        std::uint32_t power, avatar;
        C::EPowerColour colour;
    };
    // Both limits are inclusive. Against 100, a power of 160 is red and 159 yellow, 130 is yellow
    // and 129 white. An avatar power of zero gives white, whatever the ratio would be.
    const Row rows[] = {
        {160, 100, C::POWER_RED},   {500, 100, C::POWER_RED}, {159, 100, C::POWER_YELLOW}, {130, 100, C::POWER_YELLOW},
        {129, 100, C::POWER_WHITE}, {0, 100, C::POWER_WHITE}, {100, 0, C::POWER_WHITE},
    };
    for (const Row& r : rows)
        EXPECT_EQ(C::PowerColour(r.power, r.avatar), r.colour) << r.power << " of " << r.avatar;
}

// Without a device carrying the detail effect the box stays hidden; the
// count of results grows with each one.
TEST_F(GaugelMeasureTest, AReadingWithoutTheDetailEffectHidesTheBox)
{
    display->MeasurePower_Display(1234, 0, 0, 0, 0, 5, 6);
    EXPECT_EQ(display->GetPower(), 1234u);
    EXPECT_EQ(display->GetResultCount(), 1);
    EXPECT_FALSE(display->IsDetailed());
    for (const char* name : {"dlgPhysicalEnergy", "Pn_AttackRate", "Pn_DodgeRate", "Stb_PhysicalOffence"})
        EXPECT_FALSE(display->GetComponent(name)->IsVisible()) << name;
    // A later reading replaces the power but adds to the count, so 99 takes the place of 1234
    // while the count goes from 1 to 2.
    display->MeasurePower_Display(99, 0, 0, 0, 0, 5, 6);
    EXPECT_EQ(display->GetResultCount(), 2);
    EXPECT_EQ(display->GetPower(), 99u);
}

// With no target the device only raises the alarm; nothing is asked.
TEST_F(GaugelMeasureTest, WithoutATargetNothingIsMeasured)
{
    // The avatar has been given no target, so the call fails, and the packet list, the target and
    // the visibility must all be as they were.
    EXPECT_FALSE(display->MeasurePower_Init());
    EXPECT_TRUE(sender.packets.empty());
    EXPECT_EQ(display->GetTarget(), CGaugelMeasureDlgGui::INVALID_SERIAL);
    EXPECT_FALSE(display->IsShow());
}

// A reading for another object changes nothing; the closing messages close
// an open display and forget its target.
TEST_F(GaugelMeasureTest, ClosingMessagesAndTheFifteenSecondsCloseTheDisplay)
{
    // Opened without a target, so the reading for 0x99 below matches nothing and the result count
    // stays at zero.
    CDialogManager::GetInstance()->OpenDialog(CGaugelMeasureDlgGui::kDialogId, CGaugelMeasureDlgGui::INVALID_SERIAL, 0);
    ASSERT_TRUE(display->IsShow());
    CQelSLEventGenerator::GaugelEvent(2, 0x99, 500, 1, 1, 1, 1, 1, 1);
    EXPECT_EQ(display->GetResultCount(), 0) << "not the measured target";
    display->Update(14.9f);
    EXPECT_TRUE(display->IsShow());
    // 14.9 and 0.1 seconds add up to the limit of 15, and reaching it is enough to close.
    display->Update(0.1f);
    EXPECT_FALSE(display->IsShow()) << "15 seconds from opening";
    // Both closing kinds are sent with serial 0, so they close the display without naming a
    // target.
    for (const int kind : {4, 5}) {
        CDialogManager::GetInstance()->OpenDialog(CGaugelMeasureDlgGui::kDialogId, CGaugelMeasureDlgGui::INVALID_SERIAL,
                                                  0);
        ASSERT_TRUE(display->IsShow());
        // The time has to start again at each opening; with the 15 seconds of the earlier one
        // kept, the display would close at its next update.
        EXPECT_FLOAT_EQ(display->GetElapsed(), 0.0f);
        CQelSLEventGenerator::GaugelEvent(kind, 0, 0, 0, 0, 0, 0, 0, 0);
        EXPECT_FALSE(display->IsShow()) << kind;
    }
}

namespace {

// Counts the head-name refreshes an object is given.
class CountingNameProxy : public CQelSobProxy
{
public:
    // Both overloads add to the same counter, so a refresh is counted whichever form the name
    // update uses.
    void SetNameColor(const wchar_t*, unsigned int, const wchar_t*, unsigned int, const wchar_t*,
                      unsigned int) override
    {
        ++refreshes;
    }
    void SetNameColor(const wchar_t*, unsigned int) override { ++refreshes; }
    int refreshes = 0;
};

// A monster's reading is kept in the device's store by its kind; the first reading of a kind whose
// name is not shown anyway refreshes the overhead names of every monster of that kind.
TEST_F(GaugelMeasureTest, AMonstersReadingIsKeptByItsKindAndTheFirstRefreshesTheirNames)
{
    // Mob_Group is the kind under which a reading is kept. Monsters 7 and 8 share kind 40, 9 is
    // alone in 41, and 10 in 50 is the one whose name shows anyway.
    ASSERT_TRUE(dlgtest::WriteTable("CMobTable", "table_mob_data",
                                    {{"Tblidx", "Validity_Able", "Mob_Group", "Show_Name"},
                                     {{"7", "1", "40", "0"},
                                      {"8", "1", "40", "0"},
                                      {"9", "1", "41", "0"},
                                      {"10", "1", "50", "1"}}}));
    CTableContainer tables;
    ASSERT_TRUE(dlgtest::LoadTables(tables, {{CTableContainer::TABLE_MOB, "table_mob_data"}}));
    const sltest::TablesInUse inUse(tables);
    CQelStorageManager* storage = CQelStorageManager::GetInstance();
    // The store is a singleton, so a reading left in it from earlier would turn the first reading
    // of a kind into a later one.
    storage->Reset(eQEL_STORAGE_GROUP_GAUGEL);
    auto* readings = dynamic_cast<CQelStorageGroupGaugel*>(storage->GetStorageGroup(eQEL_STORAGE_GROUP_GAUGEL));
    ASSERT_NE(readings, nullptr);

    // Each takes its proxy back before the world ends it.
    struct Monster {
        // The proxy lives inside this struct, which goes out of scope before TearDown ends the
        // world, so the object must let go of it first. The null check covers monsters not yet
        // created when a failed assertion leaves the test early.
        ~Monster()
        {
            if (sob)
                sob->SetSobProxy(nullptr);
        }
        std::uint32_t serial, tblidx;
        CQelSob* sob = nullptr;
        CountingNameProxy proxy;
    };
    Monster monsters[] = {{0x401, 7}, {0x402, 8}, {0x403, 9}, {0x404, 10}};
    for (Monster& m : monsters) {
        sMOB_BRIEF brief{};
        brief.tblidx = m.tblidx;
        brief.dwCurLP = brief.dwMaxLP = 100;
        m.sob = CQelSLEventGenerator::SobMonsterCreate(4, m.serial, {0, 0, 3}, {0, 0, 1}, &brief, nullptr, 0);
        ASSERT_NE(m.sob, nullptr);
        m.sob->SetSobProxy(&m.proxy);
    }
    // The counts are running totals, so the order of rows matters. Measuring monster 7 refreshes
    // both 7 and 8; measuring 8 next finds kind 40 already held, replaces 900 with 950 and
    // refreshes nobody. Kind 50 is stored without a refresh, and kind 41 then touches only monster
    // 9.
    const struct {
        const char* what;
        int measured;       // index into the monsters
        std::uint32_t group; // the kind kept
        std::uint32_t power;
        int refreshes[4];   // each monster's count after the reading
    } rows[] = {
        {"the first reading of a kind", 0, 40, 900, {1, 1, 0, 0}},
        {"a second reading of that kind", 1, 40, 950, {1, 1, 0, 0}},
        {"a kind whose name shows anyway", 3, 50, 300, {1, 1, 0, 0}},
        {"another kind's first reading", 2, 41, 120, {1, 1, 1, 0}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // The target must be set before MeasurePower_Init, which makes it the measured one;
        // otherwise the event below would be ignored as a reading for another object.
        world->avatar->SetTargetID(monsters[r.measured].serial);
        ASSERT_TRUE(display->MeasurePower_Init());
        CQelSLEventGenerator::GaugelEvent(2, monsters[r.measured].serial, r.power, 1, 1, 1, 1, 1, 1);
        // Gives a pointer to the power kept for a kind, looked up by group and not by serial or
        // table index.
        const unsigned int* kept = readings->IsUseMonsterGaugel(r.group);
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(*kept, r.power);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(monsters[i].proxy.refreshes, r.refreshes[i]) << i;
        // Each row ends with the display closed, so the next measurement starts from the same
        // state.
        CDialogManager::GetInstance()->CloseDialog(CGaugelMeasureDlgGui::kDialogId, 1);
        display->SwitchDialog(false);
    }
    world->avatar->SetTargetID(0xFFFFFFFF);
    storage->Reset(eQEL_STORAGE_GROUP_GAUGEL);
}

} // namespace
