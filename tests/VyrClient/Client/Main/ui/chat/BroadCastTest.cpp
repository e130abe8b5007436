// The broadcast window: which broadcast plays when another comes, what waits
// and comes back, how entries and pages follow each other and how the
// window ends; the packet that raises a broadcast and the one that ends it.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/ui/chat/CBroadCastGui.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "core/RwsMsg.h"
#include "gui/core/CFontManager.h"
#include "gui/richtext/CHtmlBox.h"
#include "gui/widgets/CStaticBox.h"
#include "tests/gui/GuiFontFixture.h"
#include "tools/dialogs/DialogScriptWriter.h"

#include <cstring>
#include <string>
#include <vector>

void PacketHandler_GUBroad_Message_Beg_Nfy(void* data, int length);
void PacketHandler_GUBroad_Message_End_Nfy(void* data, int length);

namespace broadcasttest {

sBROAD_MSG_DATA Speech(const wchar_t* text, float seconds = 1.0f, int showHide = 0)
{
    sBROAD_MSG_DATA entry;
    entry.eUIDirType = 5; // no shake
    entry.eUIShowHideType = showHide;
    entry.eUIBalloonShapeType = 0;
    entry.eUISpeechDirType = 0;
    entry.wstrSpeech = text;
    entry.fDisplayTime = seconds;
    return entry;
}

class BroadCastTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        fonts = gui_test::LoadGameFonts();
        ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WriteBroadCast("."));
        ASSERT_EQ(window.Create(), 1);
    }
    void TearDown() override
    {
        window.Destroy();
        gui::g_FontMgr.Terminate();
        GuiFixture::TearDown();
    }
    static void Begin(std::uint8_t kind, std::vector<sBROAD_MSG_DATA> entries)
    {
        SQelEventBroadMsgBegNfy payload{kind, std::move(entries)};
        RWS::CMsg msg(g_EventBroadMsgBegNfy, &payload);
        RWS::_SendMsg(msg);
    }
    static void End(std::uint8_t kind)
    {
        SQelEventBroadMsgEndNfy payload{kind};
        RWS::CMsg msg(g_EventBroadMsgEndNfy, &payload);
        RWS::_SendMsg(msg);
    }
    // Frames of 0.25 s.
    void Run(int frames)
    {
        for (int i = 0; i < frames; ++i)
            window.Update(0.25f);
    }
    std::wstring Speaking() const { return window.GetCurMsgData().wstrSpeech; }
    std::vector<std::uint8_t> QueuedKinds() const
    {
        std::vector<std::uint8_t> kinds;
        for (const CBroadCastUnit& unit : window.GetQueue())
            kinds.push_back(unit.m_byMsgType);
        return kinds;
    }

    CBroadCastGui window;
    bool fonts = false;
};

// Entries play one after the other for their time each, then the window goes out and closes.
TEST_F(BroadCastTest, EntriesPlayInTurnAndTheWindowCloses)
{
    EXPECT_EQ(window.GetState(), CBroadCastGui::STATE_CLOSE);
    Begin(0, {Speech(L"first"), Speech(L"second")});
    EXPECT_TRUE(window.IsPlaying());
    EXPECT_EQ(window.GetState(), CBroadCastGui::STATE_DIRECTION_IN_START);
    EXPECT_EQ(window.GetRoot()->GetPriority(), 48500);
    EXPECT_EQ(window.GetNameBox()->GetText(), L"?") << "a speaker the tables do not hold";
    Run(3);
    EXPECT_EQ(window.GetState(), CBroadCastGui::STATE_OPEN);
    EXPECT_EQ(Speaking(), L"first");
    Run(5);
    EXPECT_EQ(window.GetState(), CBroadCastGui::STATE_DIRECTION_OUT_START) << "past its second the entry goes";
    Run(1);
    EXPECT_EQ(Speaking(), L"second") << "and the next one opens in its place";
    EXPECT_EQ(window.GetState(), CBroadCastGui::STATE_OPEN);
    Run(12);
    EXPECT_EQ(window.GetState(), CBroadCastGui::STATE_CLOSE);
    EXPECT_FALSE(window.IsPlaying());
    EXPECT_FALSE(window.IsActive());
}

// A mini narration breaks in and the broadcast comes back after it with what it had left;
// broadcasts of kinds 0 and 1 replace each other without waiting.
TEST_F(BroadCastTest, ANarrationBreaksInAndTheBroadcastComesBack)
{
    Begin(0, {Speech(L"broadcast one"), Speech(L"broadcast two")});
    Run(9);
    ASSERT_EQ(Speaking(), L"broadcast two");
    Begin(2, {Speech(L"narration")});
    EXPECT_EQ(window.GetRoot()->GetPriority(), 350);
    EXPECT_EQ(QueuedKinds(), std::vector<std::uint8_t>{0});
    EXPECT_EQ(window.GetQueue().front().m_vecMsgDataList.size(), 1u) << "the broadcast waits with what it had left";
    Run(20);
    EXPECT_EQ(Speaking(), L"broadcast two") << "and comes back after the narration";
    EXPECT_TRUE(window.GetQueue().empty());

    Begin(1, {Speech(L"emergency")});
    EXPECT_TRUE(window.GetQueue().empty()) << "an emergency replaces a broadcast without queueing it";
    EXPECT_EQ(Speaking(), L"emergency");
    EXPECT_EQ(window.GetRoot()->GetPriority(), 49500);
}

// An end message of another kind drops only the waiting ones of that kind; of the playing kind it ends it.
TEST_F(BroadCastTest, EndMessagesAndAWorldChange)
{
    Begin(2, {Speech(L"narration", 1000.0f)});
    Begin(0, {Speech(L"broadcast", 1000.0f)});
    EXPECT_EQ(QueuedKinds(), std::vector<std::uint8_t>{2});
    End(2);
    EXPECT_TRUE(window.GetQueue().empty());
    EXPECT_TRUE(window.IsPlaying()) << "the playing broadcast goes on";
    End(0);
    EXPECT_FALSE(window.IsPlaying());
    Run(4);
    EXPECT_EQ(window.GetState(), CBroadCastGui::STATE_CLOSE);

    Begin(0, {Speech(L"again", 1000.0f)});
    SQelEventWorldChange same{0};
    RWS::CMsg stay(g_EventWorldChange, &same);
    RWS::_SendMsg(stay);
    EXPECT_TRUE(window.IsPlaying()) << "a teleport within the world changes nothing";
    SQelEventWorldChange other{1};
    RWS::CMsg leave(g_EventWorldChange, &other);
    RWS::_SendMsg(leave);
    EXPECT_FALSE(window.IsPlaying());
    EXPECT_EQ(window.GetState(), CBroadCastGui::STATE_DIRECTION_OUT_START);
}

// A speech of fewer than 34 plain characters takes the small balloon.
TEST_F(BroadCastTest, ShortSpeechesTakeTheSmallBalloon)
{
    const std::wstring short33(33, L'a');
    window.SetHtmlString(short33.c_str(), static_cast<int>(short33.size()));
    EXPECT_TRUE(window.IsSmallBalloon());
    EXPECT_EQ(window.GetHtml()->GetPosition().GetWidth(), 143);
    const std::wstring long34(34, L'a');
    window.SetHtmlString(long34.c_str(), static_cast<int>(long34.size()));
    EXPECT_FALSE(window.IsSmallBalloon());
    EXPECT_EQ(window.GetHtml()->GetPosition().GetWidth(), 286);
}

// The server's broadcast packet raises a broadcast of kind 0 with its values; its end packet ends it.
TEST_F(BroadCastTest, TheServersPacketsBeginAndEndABroadcast)
{
    std::uint8_t packet[20] = {};
    packet[2] = 1; // shake: warning
    packet[3] = 0; // shown at once
    packet[4] = 1; // star balloon
    packet[5] = 0; // text at once
    packet[6] = 2; // picture variant
    packet[7] = 0; // an NPC
    const std::uint32_t owner = 7, text = 99;
    const float seconds = 4.0f;
    std::memcpy(packet + 8, &owner, 4);
    std::memcpy(packet + 12, &text, 4);
    std::memcpy(packet + 16, &seconds, 4);
    PacketHandler_GUBroad_Message_Beg_Nfy(packet, sizeof packet);
    ASSERT_TRUE(window.IsPlaying());
    EXPECT_EQ(window.GetCurUnit().m_byMsgType, 0);
    const sBROAD_MSG_DATA& speech = window.GetCurMsgData();
    EXPECT_EQ(speech.eUIDirType, 1);
    EXPECT_EQ(speech.eUIBalloonShapeType, 1);
    EXPECT_EQ(speech.uiOwnerCondition, 2u);
    EXPECT_EQ(speech.uiOwnerTblidx, 7u);
    EXPECT_FLOAT_EQ(speech.fDisplayTime, 4.0f);
    std::uint8_t end[2] = {};
    PacketHandler_GUBroad_Message_End_Nfy(end, sizeof end);
    EXPECT_FALSE(window.IsPlaying());
}

} // namespace broadcasttest
