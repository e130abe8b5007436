// The entry dialog's team rows from the server's team information: each
// member's class icon, name, level and rank points; a refused or empty reply
// leaves the rows as they were.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTRequestGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/dialogs/TournamentScriptWriter.h"
#include "tests/support/WrittenOnce.h"

#include <cstring>
#include <string>

namespace tourneytickettest {

// A reply is built byte by byte, sent as a message, and the rows are then read back from the
// dialog's components by their names.
class TournamentTeamTicketTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        // The scripts are put in the working directory before request.Create() runs at the end of
        // SetUp.
        ASSERT_TRUE(vyr_tests::WrittenOnce::CopyInto(
            "entry dialog", &vyr_dialogs_tools::TournamentScriptWriter::WriteEntryDialog, "."));
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        LoadTexts({{"DST_TOLVAR_TEAM_REQ_TEAMLEVEL", L"Nv %d"}});
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        ASSERT_EQ(request.Create(), 1);
    }
    void TearDown() override
    {
        // The dialog is a member and outlives TearDown, so it is taken down by hand while the
        // dialog manager still exists.
        request.Destroy();
        CDialogManager::DestoryInstance();
        GuiFixture::TearDown();
    }
    // Members by class, name and level, with the reply's result.
    void Reply(std::uint16_t result, const std::vector<std::tuple<std::uint8_t, std::u16string, std::uint8_t>>& members)
    {
        // Starts out zeroed, so the bytes after a short name are 0 and end it.
        SQelEventTolvarJoinTeamInfoRes info{};
        info.wResultCode = result;
        info.byCount = static_cast<std::uint8_t>(members.size());
        for (std::size_t i = 0; i < members.size(); ++i) {
            // A member is raw bytes: the class at 0, the UTF-16 name from 1, the level at 35 and
            // the points as a float at 36. That leaves 34 bytes for the name, or 16 letters and a
            // closing zero.
            std::uint8_t* m = info.asMember[i].abyData;
            const auto& [cls, name, level] = members[i];
            m[0] = cls;
            // The name starts at an odd offset, so it is copied as bytes and not written through a
            // char16_t pointer.
            std::memcpy(m + 1, name.data(), name.size() * 2);
            m[35] = level;
            // Expected on screen as 12: the fraction is dropped, where rounding would give 13.
            const float points = 12.75f;
            std::memcpy(m + 36, &points, 4);
        }
        RWS::CMsg msg(g_EventTolvarJoinTeamInfoRes, &info);
        RWS::_SendMsg(msg);
    }
    std::size_t Icons(int row)
    {
        // The icon is counted as a surface of the panel. 99 stands for a panel that was not found,
        // which must not pass for a row without an icon.
        auto* panel = dynamic_cast<gui::CPanel*>(request.GetComponent("pnlMemberClass" + std::to_string(row)));
        return panel ? panel->GetSurface()->size() : 99;
    }
    std::wstring Line(const char* row, int i)
    {
        // A missing box reads as "?", since L"" is what a row without a member is expected to
        // show.
        auto* box = dynamic_cast<gui::CStaticBox*>(request.GetComponent(row + std::to_string(i)));
        return box ? box->GetText() : L"?";
    }
    CQVTRequestGui request{"QVTRequestGui"};
};

TEST_F(TournamentTeamTicketTest, EachMemberRowGetsItsClassIconAndData)
{
    // 500 is the result whose members are shown. Class 0 has an icon like the others, so a row
    // without a member cannot be told by a class of 0.
    Reply(500, {{0, u"Kael", 30}, {2, u"Bea", 28}});
    struct Row {
        std::size_t icons;
        std::wstring name, level, points;
    } rows[] = {{1, L"Kael", L"Nv 30", L"12"}, {1, L"Bea", L"Nv 28", L"12"}, {0, L"", L"", L""}};
    // Row 2 has no member in this reply and is checked for having neither icon nor text.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Icons(i), rows[i].icons);
        EXPECT_EQ(Line("stbMemberName", i), rows[i].name);
        EXPECT_EQ(Line("stbMemberLevel", i), rows[i].level);
        EXPECT_EQ(Line("stbMemberRankingPoint", i), rows[i].points);
    }
    // A second reply replaces the icon rather than adding one; a refused or empty one changes nothing.
    Reply(500, {{1, u"Tomi", 12}});
    EXPECT_EQ(Icons(0), 1u);
    EXPECT_EQ(Line("stbMemberName", 0), L"Tomi");
    // This reply has a member but another result, and the next one has the result 500 but no
    // member, so each reason to ignore a reply is tried alone.
    Reply(501, {{2, u"Rin", 9}});
    Reply(500, {});
    EXPECT_EQ(Line("stbMemberName", 0), L"Tomi");
    EXPECT_EQ(Icons(0), 1u);
}

} // namespace tourneytickettest
