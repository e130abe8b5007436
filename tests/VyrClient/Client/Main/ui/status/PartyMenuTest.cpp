// The party bar: the avatar's party state makes, stacks and removes the
// member gauges, and the members' LP values reach their own gauges.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/status/CPartyMemberGui.h"
#include "VyrClient/Client/Main/ui/status/CPartyMenu.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/state/QelParty.h"
#include "gui/widgets/CProgressBar.h"
#include "gui/widgets/CStaticBox.h"
#include "tools/dialogs/StatusScriptWriter.h"

namespace {

class PartyMenuTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(vyr_dialogs_tools::StatusScriptWriter::WritePartyMember("."));
        ASSERT_TRUE(vyr_dialogs_tools::StatusScriptWriter::WritePartyMenu("."));
        world = std::make_unique<dlgtest::AvatarWorld>();
        menu = std::make_unique<CPartyMenu>("PartyMenuGui");
        ASSERT_TRUE(menu->Create());
        menu->SwitchDialog(true);
        CQelSLEventGenerator::PartyCreate(L"Vyr");
    }
    void TearDown() override
    {
        menu.reset();
        world.reset();
        dlgtest::GuiFixture::TearDown();
    }
    static void Join(std::uint32_t serial, const wchar_t* name, int lp, int maxLp)
    {
        CQelSLEventGenerator::PartyMemberAdd(serial, name, 0, 1, 8, lp, maxLp, 50, 100, 1, 1, 0, 0, 0);
    }
    static int Pos(const CPartyMemberGui* gauge) { return gauge->GetLpGauge()->GetPos(); }

    std::unique_ptr<dlgtest::AvatarWorld> world;
    std::unique_ptr<CPartyMenu> menu;
};

TEST_F(PartyMenuTest, MembersComeAndGoWithTheirGaugesStacked)
{
    EXPECT_EQ(menu->GetPartyNameBox()->GetText(), L"Vyr");
    EXPECT_TRUE(menu->GetPartyNameBox()->IsVisible());
    Join(70, L"Me", 100, 100); // the avatar itself gets no gauge
    Join(0x501, L"Bea", 300, 300);
    Join(0x502, L"Bo", 120, 300);
    ASSERT_EQ(menu->GetMembers().size(), 2u);
    CPartyMemberGui* bea = menu->FindMember(0x501);
    CPartyMemberGui* bo = menu->FindMember(0x502);
    ASSERT_NE(bea, nullptr);
    ASSERT_NE(bo, nullptr);
    EXPECT_EQ(bo->GetNameBox()->GetText(), L"Bo");
    EXPECT_EQ(Pos(bea), 300);
    EXPECT_EQ(Pos(bo), 120);
    const int stride = bea->GetHeight() + CPartyMenu::kRowGap;
    EXPECT_EQ(bo->GetPosition().top - bea->GetPosition().top, stride);

    // The members' LP values reach their own gauges only.
    struct Step {
        std::uint32_t serial;
        std::uint32_t lp;
        int bea, bo;
    };
    const Step steps[] = {{0x502, 60, 300, 60}, {0x501, 10, 10, 60}, {0x503, 1, 10, 60}, {0x501, 0, 0, 60}};
    for (const Step& s : steps) {
        CQelSLEventGenerator::PartyUpdate(PARTY_VALUE_LP, s.serial, s.lp, 300);
        EXPECT_EQ(Pos(bea), s.bea) << s.serial << " " << s.lp;
        EXPECT_EQ(Pos(bo), s.bo) << s.serial << " " << s.lp;
    }

    // Bea leaves: Bo moves up to her row.
    const int beaTop = bea->GetPosition().top;
    CQelSLEventGenerator::PartyMemberDel(0x501);
    ASSERT_EQ(menu->GetMembers().size(), 1u);
    EXPECT_EQ(menu->FindMember(0x501), nullptr);
    EXPECT_EQ(menu->FindMember(0x502)->GetPosition().top, beaTop);

    // Closing hides the gauges; leaving the party removes them and the name.
    menu->SwitchDialog(false);
    EXPECT_FALSE(menu->FindMember(0x502)->IsShow());
    menu->SwitchDialog(true);
    EXPECT_TRUE(menu->FindMember(0x502)->IsShow());
    CQelSLEventGenerator::PartyDisband();
    EXPECT_TRUE(menu->GetMembers().empty());
    EXPECT_FALSE(menu->GetPartyNameBox()->IsVisible());
}

TEST_F(PartyMenuTest, ASixthGaugeIsNeverMade)
{
    for (std::uint32_t serial = 0x501; serial <= 0x506; ++serial)
        Join(serial, L"M", 100, 100);
    EXPECT_EQ(menu->GetMembers().size(), static_cast<std::size_t>(CPartyMenu::kMaxMembers));
    EXPECT_EQ(menu->FindMember(0x506), nullptr);
}

// The dungeon entries of the party's popup ask the server as the leader chose; only the leader asks.
TEST_F(PartyMenuTest, TheDungeonEntriesSendTheLeadersChoice)
{
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    global->SetGamePacketGenerator(&game);
    CQelParty* party = world->avatar->GetParty();
    struct Row {
        const char* what;
        bool leader;
        int work;
        std::vector<std::uint8_t> bytes; // empty: nothing sent
    };
    const Row rows[] = {
        {"reset the dungeon", true, 41, {0x59, 0x10}}, {"normal", true, 42, {0x58, 0x10, 0, 0, 0, 0}},
        {"hard", true, 43, {0x58, 0x10, 1, 0, 0, 0}},  {"another entry", true, 44, {}},
        {"a member who does not lead", false, 41, {}}, {"a member who does not lead, hard", false, 43, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        party->SetLeaderHandle(r.leader ? world->avatar->GetSerialID() : 0x501);
        sender.packets.clear();
        CVyrEventGenerator::IconPopupResult(0xFFFFFFFF, 30, 0, r.work);
        if (r.bytes.empty()) {
            EXPECT_TRUE(sender.packets.empty());
        } else {
            ASSERT_EQ(sender.packets.size(), 1u);
            EXPECT_EQ(sender.packets[0], r.bytes);
        }
    }
    global->SetGamePacketGenerator(nullptr);
}

} // namespace
