// The community target window against the selection messages the lists raise:
// the name and the list it came from, a kind it does not know, a release and a
// world target clearing it, the client-wide record, and a rename.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include <cstring>
#include <cwchar>
#include <string>

#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/ui/community/CCommuTargetGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Skill.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventDef.h"
#include "core/RwsMsg.h"
#include "gui/widgets/CStaticBox.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tests/support/WrittenOnce.h"

namespace {

// Selects, releases and renames a community target through the simulation library's event
// generator and raw messages, then reads back the window's visibility, its two text boxes, its
// copy of the selection and the client-wide record. The tests change the window only by events,
// never by calling it, and expect the effect as soon as the sending call returns. The fixture
// allocates one window per test and registers it with the GUI manager, so the window and the
// global record are the state that the steps of a test share.
class CommuTargetTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        // Three distinct words, so the kind box alone tells which list kind the window resolved.
        LoadTexts({{"DST_COMMU_TARGET_FRIEND", L"Amigo"},
                   {"DST_COMMU_TARGET_GUILD", L"Gremio"},
                   {"DST_COMMU_TARGET_PARTY", L"Grupo"}});
        window = new CCommuTargetGui();
        ASSERT_EQ(window->Create(), 1);
        CQelPLGuiManager::GetInstance()->AddGui(window);
    }
    void TearDown() override
    {
        // The manager lets go of the window before it is destroyed and deleted, so it is not left
        // with a pointer to freed memory.
        CQelPLGuiManager::GetInstance()->RemoveGui(window);
        window->Destroy();
        delete window;
        GuiFixture::TearDown();
    }
    // The record is signed: -1 stands for no target, so handles are cast to a signed type before
    // they are compared with it.
    static std::int32_t Record() { return CVyrGlobal::GetInstance()->m_iCommunityTarget; }

    CCommuTargetGui* window = nullptr;
};

TEST_F(CommuTargetTest, ASelectionNamesTheMemberAndItsList)
{
    struct Case {
        std::uint32_t charId, handle;
        const wchar_t* name;
        std::uint32_t kind;
        const wchar_t* kindText;
        const char* why;
    };
    // The rows run in order on one window with no release between them, so each selection has to
    // replace the one before. The last row depends on this: kind 3 leaves the kind box alone, and
    // the expected "Gremio" is what the guild row wrote. Moving or inserting rows before it
    // changes that expectation.
    const Case cases[] = {
        {301, 0x2001, L"Lia", COMMU_TARGET_FRIEND, L"Amigo", "a friend"},
        {0, 0x2002, L"Bo", COMMU_TARGET_PARTY, L"Grupo", "a party member"},
        {202, 0x2003, L"Orin", COMMU_TARGET_GUILD, L"Gremio", "a guild member"},
        {0, 0x2004, L"Zed", 3, L"Gremio", "an unknown kind keeps the last kind text"},
    };
    for (const Case& c : cases) {
        // The kind is kept as a plain integer in the table so that a value outside the known kinds
        // can be passed through the cast.
        CQelSLEventGenerator::CommuTargetSelect(c.charId, c.handle, c.name, static_cast<ECommuTargetType>(c.kind));
        EXPECT_TRUE(window->IsShow()) << c.why;
        EXPECT_EQ(window->NameBox()->GetText(), c.name) << c.why;
        EXPECT_EQ(window->KindBox()->GetText(), c.kindText) << c.why;
        EXPECT_EQ(window->Selection().hSerialId, c.handle) << c.why;
        EXPECT_EQ(Record(), static_cast<std::int32_t>(c.handle)) << "the record is the world handle: " << c.why;
    }
}

TEST_F(CommuTargetTest, AReleaseAWorldTargetOrASelectionWithoutHandleClearsIt)
{
    enum class Clearing { Release, WorldTarget, NoHandle };
    for (Clearing how : {Clearing::Release, Clearing::WorldTarget, Clearing::NoHandle}) {
        // Every round selects first, so the clearing is seen on a shown window and not on one the
        // previous round had already emptied.
        CQelSLEventGenerator::CommuTargetSelect(301, 0x2001, L"Lia", COMMU_TARGET_FRIEND);
        ASSERT_TRUE(window->IsShow());
        if (how == Clearing::Release) {
            CQelSLEventGenerator::CommuTargetRelease(0x2001);
        } else if (how == Clearing::WorldTarget) {
            // The picked handle 0x1234 differs from the selected 0x2001, so the window is cleared
            // by any world target here and not by a matching handle.
            SQelEventSobTargetSelect pick{0x1234, 1, 1};
            RWS::CMsg msg(g_EventSobTargetSelect, &pick);
            RWS::_SendMsg(msg);
        } else {
            // Character id, name and kind are the same as in the valid selection; only the handle
            // is all ones, so the handle alone decides.
            CQelSLEventGenerator::CommuTargetSelect(301, 0xFFFFFFFF, L"Lia", COMMU_TARGET_FRIEND);
        }
        EXPECT_FALSE(window->IsShow()) << static_cast<int>(how);
        EXPECT_EQ(window->NameBox()->GetText(), L"") << static_cast<int>(how);
        EXPECT_EQ(window->KindBox()->GetText(), L"") << static_cast<int>(how);
        // The two empties differ: the window's copy goes to 0, while the global record goes to -1.
        EXPECT_EQ(window->Selection().hSerialId, 0u) << "the copy is zeroed " << static_cast<int>(how);
        EXPECT_EQ(Record(), -1) << static_cast<int>(how);
    }
}

TEST_F(CommuTargetTest, ARenameChangesOnlyTheShownName)
{
    CQelSLEventGenerator::CommuTargetSelect(301, 0x2001, L"Lia", COMMU_TARGET_FRIEND);
    auto rename = [this](const wchar_t* from, const wchar_t* to) {
        // Starting from zeros and copying names of at most five letters with wcsncpy leaves the
        // rest of each 16-unit copy filled with zeros.
        SQelEventChangeCharName change{};
        change.uiCharID = 301;
        std::wcsncpy(change.awchOldName, from, 16);
        std::wcsncpy(change.awchNewName, to, 16);
        RWS::CMsg msg(g_EventChangeCharName, &change);
        RWS::_SendMsg(msg);
    };
    // The message carries the selected member's own id, 301, and only the old name differs. An id
    // match is therefore not enough to change the shown name.
    rename(L"Bo", L"Bobo");
    EXPECT_EQ(window->NameBox()->GetText(), L"Lia") << "another name is left alone";
    rename(L"Lia", L"Liana");
    EXPECT_EQ(window->NameBox()->GetText(), L"Liana");
}

} // namespace
