// Slot icons: the base cooling (factor, freeze, the messages of each state
// change) and the item icon, whose cooling is shared by its cool-time group.
#include "tests/VyrClient/Lib/QelSimulation/InventoryTestSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include "VyrClient/Lib/QelSimulation/QelFSMLayer.h"
#include "VyrClient/Lib/QelSimulation/QelFSMStateBase.h"
#include "VyrClient/Lib/QelSimulation/QelInventory.h"
#include "VyrClient/Lib/QelSimulation/QelSLEventDef.h"
#include "VyrClient/Lib/QelSimulation/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/QelSobIcon.h"
#include "VyrClient/Lib/QelSimulation/QelSobItemIcon.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace invtest;
using sltest::Recorder;

// A state that lasts until it is replaced.
class Lasting : public CQelFSMStateBase
{
public:
    // Empty, so time passing never ends the state; the id set in PutAvatarIn stays in force until
    // the next call.
    void Update(float) override {}
};

// Every cooling message, copied while it is delivered.
class CoolingLog
{
public:
    // The handler keeps a pointer to this object, so a log must stay where it was made and not be
    // copied or moved.
    CoolingLog()
    {
        m_recorder.onMessage = [this](RWS::CMsg& msg) {
            const auto* cooling = static_cast<const SQelEventSobCooling*>(msg.pData);
            got.emplace_back(cooling->hSerialId, cooling->bStartOrEnd);
        };
    }
    // Serial of the cooled object, then 1 for a start or 0 for an end.
    std::vector<std::pair<std::uint32_t, std::int32_t>> got;

private:
    // Declared after the list so that it is destroyed first; no message can then reach a list that
    // is gone.
    Recorder m_recorder{{&g_EventSobCooling}};
};

using Coolings = std::vector<std::pair<std::uint32_t, std::int32_t>>;

class IconTest : public InventoryFixture
{
protected:
    // The avatar in a state of this id: 2, 42 and 45 hold cool times.
    void PutAvatarIn(std::uint32_t stateId)
    {
        // The id is set before the move, since the layer owns the state afterwards and this
        // pointer is empty.
        auto state = std::make_unique<Lasting>();
        state->SetStateId(stateId);
        avatar->GetFSMLayer()->SetCurrState(std::move(state));
    }

    // The item must exist: Item gives null for an unknown serial, and the result is used
    // unchecked.
    static CQelSobIcon* IconOf(std::uint32_t serial) { return Item(serial)->GetIcon(); }
};

TEST_F(IconTest, TheBaseIconCoolsAtTheFactorsSpeedFreezesWithTheAvatarAndTellsEachChange)
{
    MakeAvatar();
    PutAvatarIn(3);
    // This icon belongs to no item and is stepped by hand, so the test alone decides how much time
    // it gets. Its messages carry the serial of the object set below, the avatar.
    CQelSobIcon icon;
    icon.SetSobObj(avatar);
    CoolingLog cooling;

    icon.SetIconState(ICON_STATE_USEABLE, 0.0f);
    EXPECT_TRUE(cooling.got.empty()) << "becoming ready without cooling says nothing";
    icon.SetIconState(ICON_STATE_STOP, 0.0f);
    EXPECT_EQ(cooling.got, (Coolings{{kAvatar, 0}}));

    cooling.got.clear();
    // The factor is static and so shared by all icons; it is put back to 1 below, ahead of the
    // checks, to leave later tests at normal speed.
    CQelSobIcon::SetCoolingUpdateFactor(2.0f);
    icon.SetIconState(ICON_STATE_COOLING, 10.0f, 0.0f);
    EXPECT_EQ(icon.GetMaxCoolingTime(), 10.0f);
    // Four seconds at factor 2 make 8 of the 10.
    for (int second = 0; second < 4; ++second)
        icon.Update(1.0f);
    EXPECT_EQ(icon.GetCoolingTime(), 8.0f);
    PutAvatarIn(2);
    icon.Update(1.0f);
    EXPECT_EQ(icon.GetCoolingTime(), 8.0f) << "frozen, not lost";
    EXPECT_EQ(icon.GetIconState(), ICON_STATE_COOLING);
    PutAvatarIn(3);
    // One more second adds 2 and reaches the maximum of 10, which ends the cooling and sets the
    // time back to 0. The freeze in between sends no message.
    icon.Update(1.0f);
    CQelSobIcon::SetCoolingUpdateFactor(1.0f);
    EXPECT_EQ(icon.GetIconState(), ICON_STATE_USEABLE) << "ten seconds of cooling in five at factor 2";
    EXPECT_EQ(icon.GetCoolingTime(), 0.0f);
    EXPECT_EQ(cooling.got, (Coolings{{kAvatar, 1}, {kAvatar, 0}}));

    icon.SetIconState(ICON_STATE_COOLING, 0.0f, 0.0f);
    icon.Update(0.0f);
    EXPECT_EQ(icon.GetIconState(), ICON_STATE_USEABLE) << "no maximum ends at the first update";
}

TEST_F(IconTest, UsingAnItemCoolsEveryBagItemOfItsGroupAndALaterOneJoinsWhereItStands)
{
    // The bag in slot 0 of the bag bar is what gives place 1 its positions, so it is listed along
    // with the items inside it.
    Listed(100, kBag8, CONTAINER_TYPE_BAGSLOT, 0);
    Listed(200, kPotion, 1, 3, 10);
    Listed(202, kElixir, 1, 4);
    Listed(201, kSword, 1, 2);
    MakeAvatar();
    PutAvatarIn(3);
    CQelSobManager* manager = CQelSobManager::GetInstance();
    // Taken as a base, since other objects may already be queued for updates.
    const int queued = manager->GetUpdateCount();
    CoolingLog cooling;

    // Use record 500 has group flag 4 and 30 seconds. The elixir's own record, 501, shares the
    // flag but says 10, so a maximum of 30 on it proves that the time comes from the group.
    CQelSLEventGenerator::SobItemUseAction(kAvatar, 500, 0, nullptr);
    for (std::uint32_t serial : {200u, 202u}) {
        EXPECT_EQ(IconOf(serial)->GetIconState(), ICON_STATE_COOLING) << serial;
        EXPECT_EQ(IconOf(serial)->GetMaxCoolingTime(), 30.0f) << "the group's time, not the item's own";
    }
    EXPECT_EQ(IconOf(201)->GetIconState(), ICON_STATE_NONE) << "no use record, no group";
    EXPECT_EQ(manager->GetUpdateCount(), queued + 2);
    EXPECT_EQ(cooling.got, (Coolings{{200, 1}, {202, 1}}));

    manager->Update(12.0f);
    EXPECT_EQ(IconOf(200)->GetCoolingTime(), 12.0f);
    // The elixir arrives 12 seconds into the cooling and starts at 12 of 30, not at 0, so it ends
    // together with the others.
    Add(203, kElixir, 1, 5);
    EXPECT_EQ(IconOf(203)->GetIconState(), ICON_STATE_COOLING);
    EXPECT_EQ(IconOf(203)->GetCoolingTime(), 12.0f) << "made during the cooling, it shows what is left";
    EXPECT_EQ(IconOf(203)->GetMaxCoolingTime(), 30.0f);

    cooling.got.clear();
    // 12 and 18 make the full 30 for all three. An item icon keeps that full time at its end,
    // where the base icon goes back to 0.
    manager->Update(18.0f);
    for (std::uint32_t serial : {200u, 202u, 203u}) {
        EXPECT_EQ(IconOf(serial)->GetIconState(), ICON_STATE_USEABLE) << serial;
        EXPECT_EQ(IconOf(serial)->GetCoolingTime(), 30.0f) << "an item's cooling ends full";
    }
    EXPECT_EQ(cooling.got.size(), 3u);
    // An update of no length is enough for the finished icons to leave the queue, which brings the
    // count back to its base.
    manager->Update(0.0f);
    EXPECT_EQ(manager->GetUpdateCount(), queued);
    EXPECT_EQ(inventory->GetFirstItemCooltimeInfo(0x4)->fCoolTime, 0.0f);
}

TEST_F(IconTest, AnItemIconIsDraggableStacksByItsRecordAndRefusesToBeUsedWhileCooling)
{
    Listed(100, kBag8, CONTAINER_TYPE_BAGSLOT, 0);
    Listed(200, kPotion, 1, 3, 10);
    Listed(201, kSword, 1, 2);
    MakeAvatar();
    PutAvatarIn(3);
    auto* potion = static_cast<CQelSobItemIcon*>(IconOf(200));
    EXPECT_TRUE(potion->IsDragAndDropPossible());
    // The potion's record allows a stack of 20 and the sword's only 1; the 10 potions held do not
    // matter.
    EXPECT_TRUE(Item(200)->IsStackable());
    EXPECT_FALSE(Item(201)->IsStackable());
    EXPECT_FALSE(Item(201)->IsUsePossible()) << "no use record";
    EXPECT_TRUE(Item(200)->IsUsePossible());

    Recorder said({&g_EventSysMsg, &g_EventActionMapItemUse});
    std::vector<SQelEventActionMapItemUse> uses;
    std::vector<std::string> keys;
    said.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventActionMapItemUse)
            uses.push_back(*static_cast<const SQelEventActionMapItemUse*>(msg.pData));
        else
            keys.push_back(static_cast<const SQelEventSysMsg*>(msg.pData)->strMsg);
    };
    // Use only sends the request and starts no cooling; that begins with the use action below.
    EXPECT_TRUE(potion->Use(0xFFFFFFFF));
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0].hOwnerSerialId, kAvatar);
    EXPECT_EQ(uses[0].hTargetSerialId, kAvatar) << "a use on oneself names the owner";
    EXPECT_EQ(uses[0].byPlace, 1);
    EXPECT_EQ(uses[0].byPos, 3);
    EXPECT_EQ(uses[0].uiExtraValue, 0xFFFFFFFFu);

    CQelSLEventGenerator::SobItemUseAction(kAvatar, 500, 0, nullptr);
    // The refusal raises the message key and sends no request, so the number of uses stays at 1.
    EXPECT_FALSE(potion->Use(0xFFFFFFFF));
    EXPECT_EQ(uses.size(), 1u);
    EXPECT_EQ(keys, (std::vector<std::string>{"GAME_ITEM_NOT_READY_TO_BE_USED"}));
    EXPECT_FALSE(static_cast<CQelSobItemIcon*>(IconOf(201))->Use(0xFFFFFFFF));
}

} // namespace
