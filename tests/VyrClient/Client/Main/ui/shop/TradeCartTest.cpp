// The trade replies driving the trade cart: a trade runs from its start
// through both offers to both acceptances, which close it; a change after an
// acceptance clears both; a cancel gives the cart back to the shop; a reply
// about an item the cart does not hold changes nothing and is logged once;
// the money offered is held to what the avatar has.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/shop/CTradeCart.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAvatarAttr.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tests/support/WrittenOnce.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// The partner's serial goes out low byte first, so the expected requests below show it as 0x01,
// 0x0B, 0, 0.
constexpr std::uint32_t kTradePartner = 0xB01;
// Serials of the item on each side. They differ so that an item landing on the wrong side fails
// the slot checks, and kTradeMine + 1 is still free for a second item of the avatar's.
constexpr std::uint32_t kTradeMine = 0x7B01, kTradeTheirs = 0x7B10;

using TradeBody = std::vector<std::uint8_t>;

// Writes as many bytes as T has, so the argument's type sets the field's width: pass a
// std::uint32_t for a four-byte field, not a bare literal. There is no bounds check, so at plus
// the size must stay inside body. memcpy allows odd offsets such as the result at 7.
template <typename T>
void TradePut(TradeBody& body, std::size_t at, T value)
{
    std::memcpy(body.data() + at, &value, sizeof value);
}

// Builds a zeroed body with the opcode in its first two bytes. A resultAt of -1 leaves the result
// out, for the notices here that carry none; otherwise two bytes of result go in at that offset.
// Fields a test does not set stay zero.
TradeBody TradeReply(std::uint16_t opcode, std::size_t size, int resultAt = -1, std::uint16_t result = 500)
{
    TradeBody body(size, 0);
    TradePut(body, 0, opcode);
    if (resultAt >= 0)
        TradePut(body, static_cast<std::size_t>(resultAt), result);
    return body;
}

// Takes the body by value: the handler gets a writable pointer to a copy, so a test can feed the
// same body twice unchanged.
void TradeFeed(void (*handler)(void*, int), TradeBody body)
{
    handler(body.data(), static_cast<int>(body.size()));
}

class TradeCartTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        world = std::make_unique<dlgtest::AvatarWorld>();
        // The avatar's whole money. The last test relies on this figure: an offer of 900 has to
        // come down to it.
        static_cast<CQelSobAvatarAttr*>(world->avatar->GetSobAttr())->m_uiKolda = 500;
        // From here the cart's requests end in sender.packets, where the tests read them byte by
        // byte.
        global->SetGamePacketGenerator(&game);
        SVyrDialogLink link;
        // It captures nothing and looks the manager up on each call, so it answers false once the
        // manager is gone instead of using a stale pointer.
        link.pfnIsOpenDialog = [](int id) {
            CDialogManager* dialogs = CDialogManager::GetInstance();
            return dialogs && dialogs->IsOpenDialog(id) != 0;
        };
        Vyr_LinkDialogs(link);
        ASSERT_TRUE(cart.Create());
        CDialogManager::GetInstance()->RegistDialog(CTradeCart::kShopCartDialog, &cart, &CTradeCart::SwitchDialog);
    }
    void TearDown() override
    {
        // A test may end with its trade still running, as the money test does, so both ids are
        // dropped whichever one the cart holds by then.
        CDialogManager::GetInstance()->UnRegistDialog(CTradeCart::kTradeDialog);
        CDialogManager::GetInstance()->UnRegistDialog(CTradeCart::kShopCartDialog);
        cart.Destroy();
        Vyr_LinkDialogs({});
        // The generator is a member of this fixture, so the global pointer to it must be cleared
        // before the fixture goes.
        global->SetGamePacketGenerator(nullptr);
        world.reset();
        CDialogManager::DestoryInstance();
        GuiFixture::TearDown();
    }
    // The partner's notice that the avatar's ask was taken, with three free bag slots.
    void Start()
    {
        // Thirteen bytes: the partner at 6 to 9, the result at 10 and 11, the free slots at 12.
        TradeBody start = TradeReply(GU_TRADE_START_NFY, 13, 10);
        TradePut(start, 6, kTradePartner);
        start[12] = 3;
        TradeFeed(&PacketHandler_GSTradeStartNfy, start);
    }
    // Plays the server's confirmation alone, without a request before it: the item at 2 to 5, the
    // count at 6, the result at 7 and 8.
    void MineAdded(std::uint32_t item, std::uint8_t count)
    {
        TradeBody add = TradeReply(GU_TRADE_ADD_RES, 9, 7);
        TradePut(add, 2, item);
        add[6] = count;
        TradeFeed(&PacketHandler_GSTradeAddRes, add);
    }
    void TheirsAdded()
    {
        // The item's serial stands at 2, its table row at 14 (6 + 8) and the count in the last
        // byte, 138. A notice of this kind is built without a result.
        TradeBody add = TradeReply(GU_TRADE_ADD_NFY, 139);
        TradePut(add, 2, kTradeTheirs);
        TradePut(add, 6 + 8, std::uint32_t{31}); // the copper ring's row
        add[138] = 1;
        TradeFeed(&PacketHandler_GSTradeAddNfy, add);
    }
    // Feeds one side's acceptance: flag 1 accepts, 0 does not. The avatar's own reply is four
    // bytes longer than the partner's notice, which moves the result from 6 to 10 and the flag
    // from 8 to 12.
    void Accepted(bool mine, std::uint8_t flag)
    {
        if (mine) {
            TradeBody end = TradeReply(GU_TRADE_END_RES, 13, 10);
            end[12] = flag;
            TradeFeed(&PacketHandler_GSTradeEndRes, end);
        } else {
            TradeBody end = TradeReply(GU_TRADE_END_NFY, 9, 6);
            end[8] = flag;
            TradeFeed(&PacketHandler_GSTradeEndNfy, end);
        }
    }
    void TheirMoney(std::uint32_t amount)
    {
        TradeBody money = TradeReply(GU_TRADE_KOLDA_UPDATE_NFY, 10);
        TradePut(money, 6, amount);
        TradeFeed(&PacketHandler_GSTradeKoldaUpdateNfy, money);
    }

    CQelWorldConcept concepts;
    // Declared before game, which is built with its address; members are made in this order and
    // destroyed in reverse.
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    std::unique_ptr<dlgtest::AvatarWorld> world;
    CTradeCart cart;
};

TEST_F(TradeCartTest, ATradeRunsFromItsStartThroughBothOffersToBothAcceptances)
{
    Start();
    ASSERT_TRUE(cart.IsTrading());
    EXPECT_TRUE(CDialogManager::GetInstance()->IsOpenDialog(CTradeCart::kTradeDialog));
    EXPECT_EQ(cart.GetTargetSerial(), kTradePartner);
    EXPECT_EQ(cart.GetPartnerFreeSlots(), 3);
    EXPECT_TRUE(concepts.IsActivePlayConcept(WORLD_PLAY_TRADE));

    MineAdded(kTradeMine, 2);
    TheirsAdded();
    // The avatar's own money reply has the amount at 6, like the partner's notice, but two more
    // bytes for the result at 10.
    TradeBody money = TradeReply(GU_TRADE_KOLDA_UPDATE_RES, 12, 10);
    TradePut(money, 6, std::uint32_t{300});
    TradeFeed(&PacketHandler_GSTradeKoldaUpdateRes, money);
    TheirMoney(40);
    EXPECT_EQ(cart.GiveSlot(0).hItem, kTradeMine);
    EXPECT_EQ(cart.GiveSlot(0).byCount, 2);
    EXPECT_EQ(cart.TakeSlot(0).hItem, kTradeTheirs);
    EXPECT_EQ(cart.TakeSlot(0).uiTblidx, 31u);
    EXPECT_EQ(cart.GetGiveKolda(), 300u);
    EXPECT_EQ(cart.GetTakeKolda(), 40u);
    // The added item and the 40 offered make two. The avatar's own item and its 300 do not count
    // here.
    EXPECT_EQ(cart.GetPartnerCounter(), 2u) << "the partner's two changes";

    // The acceptance carries the partner's changes the avatar saw.
    ASSERT_TRUE(cart.ClickedSellButton());
    ASSERT_EQ(sender.packets.size(), 1u);
    // Opcode 0x100D low byte first, then the partner 0xB01, the counter 2 as four bytes, and 1 for
    // accepting.
    EXPECT_EQ(sender.packets[0], (std::vector<std::uint8_t>{0x0D, 0x10, 0x01, 0x0B, 0, 0, 2, 0, 0, 0, 1}));
    // One acceptance only locks the avatar's side; the trade must go on until the partner's
    // arrives.
    Accepted(true, 1);
    EXPECT_TRUE(cart.IsGiveLocked());
    EXPECT_TRUE(cart.IsTrading());
    Accepted(false, 1);
    EXPECT_FALSE(cart.IsTrading()) << "both accepted: the exchange is the server's";
    EXPECT_FALSE(CDialogManager::GetInstance()->IsOpenDialog(CTradeCart::kTradeDialog));
    EXPECT_FALSE(concepts.IsActivePlayConcept(WORLD_PLAY_TRADE));
    EXPECT_EQ(cart.GiveSlot(0).hItem, CTradeCart::kNone);
    EXPECT_EQ(CDialogManager::GetInstance()->GetDialog(CTradeCart::kShopCartDialog), &cart) << "a shop's cart again";
}

// Either side's change after an acceptance clears both: nobody accepts what they did not see.
TEST_F(TradeCartTest, AChangeAfterAnAcceptanceClearsBoth)
{
    Start();
    MineAdded(kTradeMine, 1);
    Accepted(true, 1);
    // A partner's notice with flag 0 must neither end the trade nor undo the avatar's acceptance,
    // which the next line checks.
    Accepted(false, 0);
    ASSERT_TRUE(cart.IsGiveLocked());
    TheirMoney(10);
    EXPECT_FALSE(cart.IsGiveLocked());
    // Had the avatar's lock outlived the money change, this would be the second acceptance and
    // would close the trade.
    Accepted(false, 1);
    EXPECT_TRUE(cart.IsTrading()) << "the avatar's acceptance went with the change";
    EXPECT_TRUE(cart.IsTakeLocked());
    // The other direction: now the avatar changes its offer and the partner's acceptance must
    // fall.
    MineAdded(kTradeMine + 1, 1);
    EXPECT_FALSE(cart.IsTakeLocked());
}

TEST_F(TradeCartTest, ACancelGivesTheCartBackToTheShop)
{
    struct Case {
        const char* name;
        void (*handler)(void*, int);
        std::uint16_t opcode;
    };
    const Case cases[] = {{"the partner cancels", &PacketHandler_GSTradeCancelNfy, GU_TRADE_CANCEL_NFY},
                          {"the avatar cancels", &PacketHandler_GSTradeCancelRes, GU_TRADE_CANCEL_RES}};
    // Both rounds use the same cart, so the second one also shows that a cancelled cart can start
    // a trade again.
    for (const Case& c : cases) {
        Start();
        MineAdded(kTradeMine, 1);
        TheirsAdded();
        TradeFeed(c.handler, TradeReply(c.opcode, 8, 6));
        EXPECT_FALSE(cart.IsTrading()) << c.name;
        EXPECT_EQ(cart.GiveSlot(0).hItem, CTradeCart::kNone) << c.name;
        EXPECT_EQ(cart.TakeSlot(0).hItem, CTradeCart::kNone) << c.name;
        EXPECT_EQ(cart.GetTargetSerial(), CTradeCart::kNone) << c.name;
        EXPECT_FALSE(concepts.IsActivePlayConcept(WORLD_PLAY_TRADE)) << c.name;
        EXPECT_EQ(CDialogManager::GetInstance()->GetDialog(CTradeCart::kShopCartDialog), &cart) << c.name;
    }
}

TEST_F(TradeCartTest, AReplyAboutAnItemNotInTheCartChangesNothingAndIsLoggedOnce)
{
    Start();
    MineAdded(kTradeMine, 2);
    // Accepted first, so that a reply wrongly taken as a change would show as a lost lock.
    Accepted(true, 1);
    testing::internal::CaptureStdout();
    // The first unknown item is sent twice, then a second one through another opcode: three
    // replies in all, for which a single log line is expected.
    TradeBody gone = TradeReply(GU_TRADE_DEL_RES, 8, 6);
    TradePut(gone, 2, std::uint32_t{0x9999});
    TradeFeed(&PacketHandler_GSTradeDelRes, gone);
    TradeFeed(&PacketHandler_GSTradeDelRes, gone);
    TradeBody theirs = TradeReply(GU_TRADE_MODIFY_NFY, 11);
    TradePut(theirs, 6, std::uint32_t{0x9998});
    theirs[10] = 4;
    TradeFeed(&PacketHandler_GSTradeModifyNfy, theirs);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(cart.GiveSlot(0).hItem, kTradeMine);
    EXPECT_EQ(cart.GiveSlot(0).byCount, 2);
    EXPECT_TRUE(cart.IsGiveLocked()) << "no change, no acceptance lost";
    // The partner's notice named an unknown item, so it must not count as a change the avatar
    // would have to see.
    EXPECT_EQ(cart.GetPartnerCounter(), 0u);
    std::size_t lines = 0;
    // Each search starts one past the last hit, so every occurrence is counted once.
    for (std::size_t at = log.find("not in the cart"); at != std::string::npos;
         at = log.find("not in the cart", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << log;
}

TEST_F(TradeCartTest, TheMoneyOfferedIsHeldToWhatTheAvatarHas)
{
    Start();
    // The call succeeds even though 900 is more than the avatar has; the amount is cut, not
    // refused. In the packet 500 is 0x1F4, written as 0xF4, 0x01, 0, 0 after the partner's serial.
    ASSERT_TRUE(cart.OfferKolda(900));
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(sender.packets[0], (std::vector<std::uint8_t>{0x0C, 0x10, 0x01, 0x0B, 0, 0, 0xF4, 0x01, 0, 0}))
        << "500, all the avatar has";
}

} // namespace
