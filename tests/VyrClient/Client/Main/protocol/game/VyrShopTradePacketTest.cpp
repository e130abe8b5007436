// The shop's and the trade's replies: the shop event each success raises,
// the dialog event of a refused opening, the trade event kinds with their
// values, the asker kept and forgotten, the ask put to the player or answered
// at once, and the cancel closing an open cart.
#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/events/VyrShopEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrShopEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptTrade.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobPlayerAttr.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLBlackList.h"
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"
#include "tests/core/RwsTestSupport.h"

#include <cstring>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

namespace shoptradepackets {

using prottest::Body;
using prottest::Bytes;
using prottest::DispatchExact;

// Replies are written into raw bodies by offset, and every event they raise becomes a short line
// of text in one list. Comparing the whole list catches a missing event, an extra one and a wrong
// order alike. Two globals stand behind the dialog hooks and let a test decide whether the cart is
// open and whether asks are taken. The trade ask tests build on the same fixture, adding an
// avatar, players in sight and a sender that keeps what is sent.
template <typename T>
void Put(Bytes& body, std::size_t at, T value)
{
    // Copying the bytes allows odd offsets such as 7. The body must already be large enough for at
    // + sizeof value, and the type of the argument decides the width, so callers spell it out, as
    // in std::uint32_t{77}.
    std::memcpy(body.data() + at, &value, sizeof value);
}

// The dialog hooks are lambdas without captures, so they read these globals instead of fixture
// members. TearDown puts both back, because they outlive each test.
bool g_bCartOpen = false;
bool g_bTakesAsks = true;

class ShopTradePacketTest : public prottest::ProtocolFixture
{
protected:
    void SetUp() override
    {
        ProtocolFixture::SetUp();
        SVyrDialogLink link;
        // Only dialog 19, the cart, can ever be reported open.
        link.pfnIsOpenDialog = [](int id) { return id == 19 && g_bCartOpen; };
        link.pfnCanAcceptOthersAsk = [] { return g_bTakesAsks; };
        Vyr_LinkDialogs(link);
        recorder = std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{
            &g_EventSysMsg, &g_EventShop, &g_EventDialog, &g_EventUserTrade, &g_EventMsgBoxShow});
        recorder->onMessage = [this](RWS::CMsg& msg) {
            if (msg.Id == g_EventMsgBoxShow) {
                seen.push_back(std::string("box ") + static_cast<const SVyrEventMsgBoxShow*>(msg.pData)->pcKey);
            } else if (msg.Id == g_EventSysMsg) {
                seen.push_back("alarm " + static_cast<const SQelEventSysMsg*>(msg.pData)->strMsg);
            } else if (msg.Id == g_EventShop) {
                const auto& s = *static_cast<const SVyrEventShop*>(msg.pData);
                seen.push_back("shop " + std::to_string(s.iType) + " " + std::to_string(s.uiSerial));
            } else if (msg.Id == g_EventDialog) {
                const auto& d = *static_cast<const SVyrEventDialog*>(msg.pData);
                seen.push_back("dialog " + std::to_string(d.iType) + " to " + std::to_string(d.iDestDialog));
            } else if (msg.Id == g_EventUserTrade) {
                const auto& t = *static_cast<const SVyrEventUserTrade*>(msg.pData);
                // A partner that is not named has serial 0xFFFFFFFF, which is printed as
                // 4294967295.
                std::string line = "trade " + std::to_string(t.byEventType) + " " + std::to_string(t.uiSerial) + " " +
                                   std::to_string(t.uiValue) + " " + std::to_string(t.byValue);
                // The extra data is read only for kinds 5 and 10, the two confirmations, where it
                // points to a one-byte flag; reading it as a byte for other kinds would assume a
                // type they may not have.
                if (t.pExData && (t.byEventType == 5 || t.byEventType == 10))
                    line += " flag " + std::to_string(*static_cast<const std::uint8_t*>(t.pExData));
                seen.push_back(line);
            }
        };
    }

    void TearDown() override
    {
        // The recorder goes first, so no event raised during the rest of the teardown reaches the
        // list.
        recorder.reset();
        // An empty link takes the hooks of this fixture out again.
        Vyr_LinkDialogs({});
        g_bCartOpen = false;
        g_bTakesAsks = true;
        ProtocolFixture::TearDown();
    }

    // The size counts the opcode, and resultAt is the offset of the 16-bit result: a body of 9
    // with its result at 7 ends exactly with it.
    static Bytes Reply(std::uint16_t opcode, std::size_t size, std::size_t resultAt, std::uint16_t result)
    {
        Bytes body = Body(opcode, size);
        Put(body, resultAt, result);
        return body;
    }

    CQelSLGlobal sl;
    std::unique_ptr<sltest::Recorder> recorder;
    std::vector<std::string> seen;
};

TEST_F(ShopTradePacketTest, EachShopReplyRaisesItsShopEventOrShowsItsResult)
{
    struct Case {
        const char* name;
        Bytes body;
        std::vector<std::string> expected;
    };
    // These replies share one layout: the opcode in bytes 0 and 1, the merchant's handle in 2 to 5
    // and the result in 6 and 7.
    auto npcReply = [](std::uint16_t opcode, std::uint16_t result) {
        Bytes b = Reply(opcode, 8, 6, result);
        Put(b, 2, std::uint32_t{77});
        return b;
    };
    Bytes start = Reply(5141, 9, 7, 500);
    Put(start, 2, std::uint32_t{77});
    Bytes swap = start;
    // Byte 6 sits between the handle and the result and chooses the item-swap shop, which turns
    // shop event 0 into 1.
    swap[6] = 1;
    Bytes refused = start;
    Put(refused, 7, std::uint16_t{60000});
    // Any result other than 500 counts as refused, shown here with 60000. A refused opening raises
    // its dialog event before the alarm, while a refused purchase only shows the alarm. The sold
    // reply carries handle 77, yet its event names 0.
    const Case cases[] = {
        {"shop opened", start, {"shop 0 77"}},
        {"item-swap shop opened", swap, {"shop 1 77"}},
        {"opening refused", refused, {"dialog 7 to 100", "alarm GU_SHOP_START_RES"}},
        {"bought", npcReply(5142, 500), {"shop 5 77"}},
        {"buying refused", npcReply(5142, 60000), {"alarm GU_SHOP_BUY_RES"}},
        {"sold", npcReply(5140, 500), {"shop 6 0"}},
        {"closed", Reply(5143, 4, 2, 500), {"shop 7 0"}},
        {"event shop opened", npcReply(5363, 500), {"shop 0 77"}},
        {"event shop refused", npcReply(5363, 60000), {"dialog 7 to 100", "alarm GU_SHOP_EVENTITEM_START_RES"}},
        {"event shop bought", npcReply(5364, 500), {"shop 5 77"}},
        {"event shop closed", Reply(5365, 4, 2, 500), {"shop 7 0"}},
    };
    for (const Case& c : cases) {
        seen.clear();
        DispatchExact(c.body);
        EXPECT_EQ(seen, c.expected) << c.name;
    }
}

// Both sides of an accepted ask start the trade with its partner; the items,
// money and confirmations follow as their kinds, partner unnamed.
TEST_F(ShopTradePacketTest, ATradeRunsFromItsStartToBothConfirmations)
{
    // The trade concept that keeps the partner's handle lives in this object, so it must exist
    // before the start is dispatched.
    CQelWorldConcept concepts;
    // A leftover asker is planted so that the check below can see the start forget it.
    global.m_hTradeRequester = 0x55;
    Bytes start = Reply(5225, 13, 10, 500);
    Put(start, 2, std::uint32_t{9});
    // The partner 0xB01 is 2817 in decimal. With 9 at offset 2 and 3 in byte 12, the start is
    // heard as "trade 0 2817 9 3".
    Put(start, 6, std::uint32_t{0xB01});
    start[12] = 3;
    Bytes added = Reply(5229, 9, 7, 500);
    Put(added, 2, std::uint32_t{0x7B01});
    added[6] = 2;
    // The partner's item comes as a full record: its handle is at offset 2 and its count in the
    // last byte, 138. There is no result field, since this is a notice and not a reply.
    Bytes partnerAdded = Body(5228, 139);
    Put(partnerAdded, 2, std::uint32_t{0x7B10});
    partnerAdded[138] = 1;
    Bytes money = Reply(5235, 12, 10, 500);
    Put(money, 6, std::uint32_t{300});
    Bytes partnerMoney = Body(5234, 10);
    Put(partnerMoney, 6, std::uint32_t{40});
    Bytes mine = Reply(5237, 13, 10, 500);
    mine[12] = 1;
    // The flag follows the result in both confirmations, but this body is shorter: byte 8 here
    // against byte 12 in the avatar's own.
    Bytes theirs = Reply(5236, 9, 6, 500);
    theirs[8] = 1;
    for (const Bytes& body : {start, added, partnerAdded, money, partnerMoney, mine, theirs})
        DispatchExact(body);
    // The avatar's own steps are kinds 1, 4 and 5, and the partner's matching ones are 6, 9 and
    // 10. The item handles 0x7B01 and 0x7B10 appear as 31489 and 31504.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"trade 0 2817 9 3", "trade 1 4294967295 31489 2", "trade 6 4294967295 31504 1",
                                        "trade 4 4294967295 300 0", "trade 9 4294967295 40 0",
                                        "trade 5 4294967295 0 0 flag 1", "trade 10 4294967295 0 0 flag 1"}));
    EXPECT_EQ(global.m_hTradeRequester, 0xFFFFFFFFu);
    // The cast gives null both for a missing controller and for one of another type, and the
    // assertion below stops on either.
    auto* trade = dynamic_cast<CQelWorldConceptTrade*>(concepts.GetWorldConceptController(WORLD_PLAY_TRADE));
    ASSERT_NE(trade, nullptr);
    EXPECT_EQ(trade->GetOtherPCHandle(), 0xB01u);
}

TEST_F(ShopTradePacketTest, ACancelClosesAnOpenCartAndAFailedChangeOnlySaysSo)
{
    struct Case {
        const char* name;
        bool cartOpen;
        Bytes body;
        std::vector<std::string> expected;
    };
    // A cancel raises trade event 11 only while the cart is open. A cancel notice with a failing
    // result shows that result first and then still closes the cart. The deny replies raise 12 or
    // 13 by the flag in byte 2.
    const Case cases[] = {
        {"partner cancels",
         true,
         Reply(5238, 8, 6, 500),
         {"alarm DST_TRADE_OTHER_CANCLE_TRADE", "trade 11 4294967295 0 0"}},
        {"server cancels with a result",
         true,
         Reply(5238, 8, 6, 60000),
         {"alarm GU_TRADE_CANCEL_NFY", "alarm DST_TRADE_OTHER_CANCLE_TRADE", "trade 11 4294967295 0 0"}},
        {"avatar cancels, no cart", false, Reply(5239, 8, 6, 500), {}},
        {"avatar cancels", true, Reply(5239, 8, 6, 500), {"trade 11 4294967295 0 0"}},
        {"add refused", true, Reply(5229, 9, 7, 60000), {"alarm GU_TRADE_ADD_RES"}},
        {"deny on",
         false,
         [] {
             Bytes b = Reply(5240, 5, 3, 500);
             b[2] = 1;
             return b;
         }(),
         {"trade 12 4294967295 0 0"}},
        {"deny off", false, Reply(5240, 5, 3, 500), {"trade 13 4294967295 0 0"}},
    };
    for (const Case& c : cases) {
        seen.clear();
        g_bCartOpen = c.cartOpen;
        global.m_hTradeRequester = 0x55;
        DispatchExact(c.body);
        EXPECT_EQ(seen, c.expected) << c.name;
        // The body starts with the low byte of the opcode, 0x76 for 5238 and 0x77 for 5239, which
        // no other case here shares. Both cancels forget the asker, even with no cart open.
        if (c.body[0] == (5238 & 0xFF) || c.body[0] == (5239 & 0xFF)) {
            EXPECT_EQ(global.m_hTradeRequester, 0xFFFFFFFFu) << c.name;
        }
    }
}

// A start that finds no trade concept to hold its partner says so and still
// opens the cart.
TEST_F(ShopTradePacketTest, AStartWithoutATradeConceptAssertsAndStillOpensTheCart)
{
    // Opcode 5226 is the other start packet, with the same layout as 5225. Bytes 2 to 5 stay zero,
    // hence the 0 after the partner in the expected line.
    Bytes start = Reply(5226, 13, 10, 500);
    Put(start, 6, std::uint32_t{0xB01});
    start[12] = 12;
    // The capture has to be in place before the dispatch to receive the assertion's text.
    rwstest::ReportCapture reports;
    DispatchExact(start);
    EXPECT_EQ(seen, (std::vector<std::string>{"trade 0 2817 0 12"}));
    EXPECT_NE(reports.Text().find("[ASSERT]"), std::string::npos) << reports.Text();
}

// The avatar is asked to trade by a player in sight: the ask is answered at
// once while the avatar takes no asks (2) or when the asker is on the black
// list (0), and is put to the player otherwise, the asker kept for the answer.
class TradeAskTest : public ShopTradePacketTest
{
protected:
    // No player is created for kStranger, which makes it the asker out of sight.
    static constexpr std::uint32_t kAvatar = 70, kAsker = 0x1101, kBlocked = 0x1102, kStranger = 0x1103;

    void SetUp() override
    {
        ShopTradePacketTest::SetUp();
        sobs.Create();
        sl.GetAvatarInfo()->uiSerialID = kAvatar;
        auto* avatar = static_cast<CQelSobAvatar*>(CQelSLEventGenerator::SobAvatarCreate(1, kAvatar, nullptr, 0));
        ASSERT_NE(avatar, nullptr);
        auto blocked = std::make_unique<sCommunityMember>();
        // This name must equal the one given to kBlocked below, since the name is all that ties
        // that player to the black list entry.
        std::wcscpy(blocked->wszMemberName, L"Malo");
        ASSERT_TRUE(avatar->GetBlackList()->AddMember(9, std::move(blocked)));
        Player(kAsker, L"Bea");
        Player(kBlocked, L"Malo");
        // The answer to an ask goes out through this global generator. It points at a fixture
        // member, so TearDown clears it before that member is destroyed.
        global.SetGamePacketGenerator(&game);
    }
    void TearDown() override
    {
        global.SetGamePacketGenerator(nullptr);
        sobs.RemoveAllObject();
        sobs.Destroy();
        ShopTradePacketTest::TearDown();
    }
    void Player(std::uint32_t handle, const wchar_t* name)
    {
        CQelSob* player = CQelSLEventGenerator::SobPlayerCreate(2, handle, {0, 0, 12}, {0, 0, -1}, nullptr, nullptr, 0);
        ASSERT_NE(player, nullptr);
        // The player is created without any description, so the name is written straight into its
        // attributes.
        dynamic_cast<CQelSobPlayerAttr*>(player->GetSobAttr())->m_wstrName = name;
    }

    CQelSobManager sobs;
    prottest::CapturingSender sender;
    // The generator keeps working through the sender's address, so the sender is declared first
    // and destroyed after it.
    CGamePacketGenerator game{&sender};
};

TEST_F(TradeAskTest, AnAskIsAnsweredAtOnceOrPutToThePlayer)
{
    struct Case {
        const char* name;
        bool takesAsks;
        std::uint32_t asker;
        std::vector<std::string> heard;
        int answer; // -1: none sent
        std::uint32_t keptAsker;
    };
    // The fourth case fixes the order of the checks: a black-listed asker gets 2, not 0, while no
    // asks are taken. An asker out of sight gets 2 as well. Only the ask that is put to the player
    // keeps its asker.
    const Case cases[] = {
        {"asks taken", true, kAsker, {"box DST_TRADE_ACCEPT_TRADE"}, -1, kAsker},
        {"asks not taken", false, kAsker, {}, 2, 0xFFFFFFFF},
        {"black listed", true, kBlocked, {}, 0, 0xFFFFFFFF},
        {"black listed while asks are not taken", false, kBlocked, {}, 2, 0xFFFFFFFF},
        {"asker not in sight", true, kStranger, {}, 2, 0xFFFFFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        sender.sent.clear();
        g_bTakesAsks = c.takesAsks;
        // The old asker 0x55 must not survive any case: it is either replaced by the new one or
        // reset to 0xFFFFFFFF.
        global.m_hTradeRequester = 0x55;
        Bytes ask = Body(5227, 6);
        Put(ask, 2, c.asker);
        DispatchExact(ask);
        EXPECT_EQ(seen, c.heard);
        EXPECT_EQ(global.m_hTradeRequester, c.keptAsker);
        if (c.answer < 0) {
            EXPECT_TRUE(sender.sent.empty());
            continue;
        }
        // Exactly one answer is required before the first one is read.
        ASSERT_EQ(sender.sent.size(), 1u);
        // The answer names the asker's handle first and then the one-byte choice.
        EXPECT_EQ(sender.sent[0], Bytes(prottest::Fields(4104).U32(c.asker).U8(static_cast<std::uint8_t>(c.answer))));
    }
}

} // namespace shoptradepackets
