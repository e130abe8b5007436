// The presentation messages: registered from one list, delivered to a
// listener linked to them, gone after the handler's Destroy.
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "core/RwsEventHandler.h"
#include "core/RwsRegisteredMsgs.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/core/QelPLEntityFreeList.h"
#include "tests/presentation/FigureWorld.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLEventGenerator.h"
#include "presentation/core/QelPLEventHandler.h"
#include "tests/support/SkipUnlessInstalled.h"

namespace {

// Keeps ids and data in step, so ids[i] and data[i] belong to the same message. Only the payload
// pointer is kept; a test that needs the record's contents copies them in onMessage, which runs
// while the message is still being dispatched.
class CListener : public RWS::CEventHandler
{
public:
    void HandleEvents(RWS::CMsg& msg) override
    {
        ids.push_back(msg.Id);
        data.push_back(msg.pData);
        if (onMessage)
            onMessage(msg);
    }
    std::vector<RWS::CRegisteredMsgs*> ids;
    std::vector<void*> data;
    std::function<void(RWS::CMsg&)> onMessage;
};

class PresentationEventTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The event system opens before the handler is created, and the list's ids are linked
        // last. TearDown undoes this in reverse: links, handler, event system.
        RWS::CEventHandler::Open(0, 0);
        ASSERT_EQ(handler.Create(), 1);
        for (const SQelPLEventEntry& entry : Helper_GetPLEventEntries())
            listener.LinkMsg(*entry.pId, entry.pszFormat, 0);
    }
    void TearDown() override
    {
        // An id can be without a registration here if a test stopped after destroying the handler,
        // so such entries are skipped instead of unlinked.
        for (const SQelPLEventEntry& entry : Helper_GetPLEventEntries())
            if (entry.pId->GetRegisteredMsgs() != nullptr)
                listener.UnLinkMsg(*entry.pId);
        handler.Destroy();
        RWS::CEventHandler::Close();
    }
    CQelPLEventHandler handler;
    CListener listener;
};

TEST_F(PresentationEventTest, ListenerReceivesEveryId)
{
    // Two entries sharing one registration would still deliver 41 messages, but would leave fewer
    // than 41 pointers in the set.
    std::set<RWS::CRegisteredMsgs*> distinct;
    for (const SQelPLEventEntry& entry : Helper_GetPLEventEntries()) {
        ASSERT_NE(entry.pId->GetRegisteredMsgs(), nullptr) << entry.pszId;
        distinct.insert(entry.pId->GetRegisteredMsgs());
        RWS::CMsg msg(*entry.pId);
        EXPECT_TRUE(RWS::_SendMsg(msg)) << entry.pszId;
    }
    EXPECT_EQ(distinct.size(), 41u);
    ASSERT_EQ(listener.ids.size(), 41u);
    // Messages are sent in list order, so delivery i has to carry the id of entry i. A late,
    // repeated or reordered delivery breaks the match.
    for (std::size_t i = 0; i < listener.ids.size(); ++i)
        EXPECT_EQ(listener.ids[i], Helper_GetPLEventEntries()[i].pId->GetRegisteredMsgs());
}

TEST_F(PresentationEventTest, GeneratorFillsItsRecords)
{
    SQelEventAnimEnd end{};
    listener.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventAnimEnd)
            end = *static_cast<SQelEventAnimEnd*>(msg.pData);
    };
    // The three arguments come back as serial id, animation key and sub-animation key; the
    // all-ones sub key has to pass through unchanged.
    EXPECT_TRUE(CQelPLEventGenerator::AnimEnd(5, 77, 0xFFFFFFFF));
    EXPECT_EQ(end.uiSerialId, 5u);
    EXPECT_EQ(end.uiAnimKey, 77u);
    EXPECT_EQ(end.uiSubAnimKey, 0xFFFFFFFFu);

    SQelPLEventVUR vur{};
    listener.onMessage = [&](RWS::CMsg& msg) { vur = *static_cast<SQelPLEventVUR*>(msg.pData); };
    // The second argument decides bIn: 0 gives 1, and 2 gives 0.
    CQelPLEventGenerator::AnimEventVUR(3, 0);
    EXPECT_EQ(vur.bIn, 1);
    CQelPLEventGenerator::AnimEventVUR(3, 2);
    EXPECT_EQ(vur.bIn, 0);
    // The callback must go before the next send. It reads every payload as an SQelPLEventVUR, and
    // EventDirectPlayCancel(7) sends the number 7 where a pointer would be.
    listener.onMessage = nullptr;

    // The value itself travels in pData, so it is compared as an integer and must not be
    // dereferenced.
    EXPECT_TRUE(CQelPLEventGenerator::EventDirectPlayCancel(7));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(listener.data.back()), 7u);
    EXPECT_TRUE(CQelPLEventGenerator::CinematicBreak());
    EXPECT_EQ(listener.data.back(), nullptr);
    EXPECT_EQ(listener.ids.back(), g_EventCinematicBreak.GetRegisteredMsgs());
    int field = 42;
    EXPECT_TRUE(CQelPLEventGenerator::IsAnotherFieldChanged(&field));
    EXPECT_EQ(listener.data.back(), &field);
}

TEST_F(PresentationEventTest, NothingArrivesAfterDestroy)
{
    // Unlinking comes first, while the ids still have their registrations.
    for (const SQelPLEventEntry& entry : Helper_GetPLEventEntries())
        listener.UnLinkMsg(*entry.pId);
    handler.Destroy();
    EXPECT_FALSE(CQelPLEventGenerator::CinematicBreak());
    EXPECT_FALSE(CQelPLEventGenerator::AnimEnd(1, 2, 3));
    EXPECT_TRUE(listener.ids.empty());
    // TearDown unlinks and destroys after this test too, so the handler and the links are put back
    // for it.
    ASSERT_EQ(handler.Create(), 1);
    for (const SQelPLEventEntry& entry : Helper_GetPLEventEntries())
        listener.LinkMsg(*entry.pId, entry.pszFormat, 0);
}

} // namespace

namespace {

// What reaches the simulation from one animation event of a character of a race.
std::vector<RWS::CRegisteredMsgs*> Delivered(CListener& listener, FigureWorld& world, SEventAnim* event,
                                             unsigned int race)
{
    // Each event gets a fresh character, so nothing set by one case can change the result of the
    // next.
    CQelPLCharacter character;
    character.SetProperty(&world.property);
    SPLCharacterCreateParam param;
    param.uiRace = race;
    character.Create(&param);
    // Drops whatever Create sent. The list is returned after Destroy, so a message sent while the
    // character goes away would still show up in the comparison.
    listener.ids.clear();
    character.CallBackBaseAnim(event);
    character.Destroy();
    return listener.ids;
}

// The engine starts before the messages are linked and stops after they are gone.
class CharacterEventTest : public PresentationEventTest
{
protected:
    // A member of the fixture is built before SetUp runs and destroyed after TearDown, which gives
    // the order described above.
    FigureWorld world;
};

TEST_F(CharacterEventTest, ACharacterHandsEachAnimationEventToItsHandler)
{
    VYR_SKIP_UNLESS_INSTALLED(world.Started(), "the engine's device driver is not built");
    // Both free lists are allocated before the first character is created and released in reverse
    // order after the last one is destroyed.
    ASSERT_TRUE(CQelPLEntityFreeList::AllocFreeList());
    ASSERT_TRUE(CQelPLAttach::AllocFreeList());
    using Ids = std::vector<RWS::CRegisteredMsgs*>;
    SEventAnimHit hit;
    SEventExplosion blast;
    SEventStretch stretch;
    SEventSubWeapon on, off, other;
    // Flag 0 is delivered as active, 1 as deactive, and 2 sends nothing.
    on.eSubWeaponActiveFlag = 0;
    off.eSubWeaponActiveFlag = 1;
    other.eSubWeaponActiveFlag = 2;
    SEventAlpha whole, parts;
    parts.eAlphaEventType = 1;
    SEventSkillCancel cancel;
    // An empty expected list means the event stays inside the character. The stretch event appears
    // three times because race decides it: 1 passes it on, 0 and 2 do not.
    const struct {
        SEventAnim* event;
        unsigned int race;
        Ids expected;
    } cases[] = {
        {&hit, 0, {g_EventAnimHit.GetRegisteredMsgs()}},
        {&blast, 0, {}}, // the placed objects' event
        {&stretch, 0, {}},
        {&stretch, 2, {}},
        {&stretch, 1, {g_EventAnimStretch.GetRegisteredMsgs()}},
        {&on, 0, {g_EventSubWeaponActive.GetRegisteredMsgs()}},
        {&off, 0, {g_EventSubWeaponDeActive.GetRegisteredMsgs()}},
        {&other, 0, {}},
        {&whole, 0, {g_EventAlpha.GetRegisteredMsgs()}},
        {&parts, 0, {}}, // faded on the model itself
        {&cancel, 0, {g_EventAnimSkillCancel.GetRegisteredMsgs()}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Delivered(listener, world, c.event, c.race), c.expected)
            << "event " << c.event->eEventID << ", race " << c.race;

    CQelPLCharacter character;
    character.SetProperty(&world.property);
    SPLCharacterCreateParam param;
    character.Create(&param);
    character.SetBaseAnimation(1, 0.0f, 0);
    SEventAnimEnd end;
    // The key matches the base animation set above, so the character changes to animation 2 and
    // still hands the end event on, once.
    end.uiAnimKey = 1;
    listener.ids.clear();
    character.CallBackBaseAnim(&end);
    EXPECT_EQ(character.GetCurBaseAnimKey(), 2u) << "the end of 1 goes back to the idle";
    EXPECT_EQ(listener.ids, (Ids{g_EventAnimEnd.GetRegisteredMsgs()}));
    character.Destroy();
    CQelPLAttach::DeAllocFreeList();
    CQelPLEntityFreeList::DeAllocFreeList();
}

} // namespace
