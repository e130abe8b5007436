// NPCs and monsters: the quest mark an NPC's quest list gives, the mark a
// condition turns off, the direction a careless server leaves out, and a
// monster's notice and call for help.
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "presentation/character/QelCharacterAnimId.h"
#include "presentation/core/QelPLEvent.h"
#include "VyrClient/Lib/QelSimulation/objects/QelPetBrief.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobCharacterAttrs.h"
#include "shared/tables/NPCTable.h"
#include "VyrClient/Lib/QelSimulation/state/QelPetBuffer.h"
#include "tests/VyrClient/Lib/QelSimulation/CharStatesFixture.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// Fills in the four fields the mark rule is tried on. The defaults make an entry that is no visit
// and carries -1, which the cases below treat as a new quest without a target.
sQUEST_INFO Entry(std::int32_t kind, std::uint16_t quest, std::uint8_t visit = 0, std::int32_t value = -1)
{
    sQUEST_INFO entry;
    entry.eProgType = kind;
    entry.sKey.tID = quest;
    entry.bVisitOP = visit;
    entry.aiVisitValue[0] = value;
    return entry;
}

// QuestMarkOf is called without an NPC, so a plain list and a distance are enough here. By the
// case names, kind 0 is a new quest, 1 a running one and 2 a reached goal.
TEST(NpcQuestMark, TheListsSummaryPicksTheMark)
{
    struct Case {
        const char* name;
        std::vector<sQUEST_INFO> list;
        // Matters for a new quest with a target: at 24 it gives mark 5, at 25 it is back to mark
        // 1.
        float distance;
        std::uint8_t mark;
        int chosenQuest; // -1 none
    };
    // The mark and the chosen quest are picked separately. In the second case entry 8 has the
    // reached goal and gives mark 3, yet quest 7, the first entry, is chosen. A visit entry of a
    // running quest still gives mark 2 but is not chosen, while one of a new quest is.
    const Case cases[] = {
        {"nothing", {}, 10.0f, 0, -1},
        {"a reached goal wins over new quests", {Entry(0, 7), Entry(2, 8)}, 10.0f, 3, 7},
        {"a running quest", {Entry(0, 7), Entry(1, 8)}, 10.0f, 2, 7},
        {"a new quest far away", {Entry(0, 7, 0, 3)}, 25.0f, 1, 7},
        {"a new quest near, with a target", {Entry(0, 7, 0, 3), Entry(0, 9, 0, 4)}, 24.0f, 5, 7},
        {"a new quest near, without one", {Entry(0, 7)}, 5.0f, 1, 7},
        {"only visits", {Entry(1, 7, 1)}, 5.0f, 2, -1},
        {"a visit entry of a new quest", {Entry(0, 7, 1)}, 30.0f, 1, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for each case, so that a case which chooses nothing reads as -1 and not as the
        // quest of the case before.
        const sQUEST_INFO* chosen = nullptr;
        EXPECT_EQ(CQelSobNpc::QuestMarkOf(c.list, c.distance, &chosen), c.mark);
        EXPECT_EQ(chosen ? chosen->sKey.tID : -1, c.chosenQuest);
    }
}

// Adds an NPC maker to the character fixture; Make, Send, the running serial and the recording
// scene come from the base.
class NpcMonsterTest : public charstates::CharStatesTest
{
protected:
    // Each call takes a fresh serial, so several NPCs can stand side by side. An object of another
    // class comes back as null through the cast, which the tests assert against before they use
    // it.
    CQelSobNpc* Npc(RwV3d dir, std::uint64_t condition = 0)
    {
        sCHARSTATE state{};
        state.sCharStateBase.byStateID = 2;
        state.sCharStateBase.qwCharCondition = condition;
        return dynamic_cast<CQelSobNpc*>(
            CQelSLEventGenerator::SobNpcCreate(3, ++serial, {0, 2, 0}, dir, nullptr, &state, 1, 0));
    }
};

TEST_F(NpcMonsterTest, AnNpcWithoutADirectionFacesNorthAndItsConditionTurnsItsMarksOff)
{
    // The zero vector stands for the direction left out; the NPC has to end up facing along +z.
    CQelSobNpc* npc = Npc({0, 0, 0});
    ASSERT_NE(npc, nullptr);
    EXPECT_FLOAT_EQ(npc->GetDirection().z, 1.0f);

    sltest::Recorder marks({&g_EventQuestMark});
    // Keeps every mark in the order sent, so a mark repeated without need shows up as an extra
    // entry.
    std::vector<int> seen;
    marks.onMessage = [&](RWS::CMsg& msg) { seen.push_back(static_cast<SQelEventQuestMark*>(msg.pData)->byMarkType); };
    // Nothing shown: turning the marks off says nothing.
    SQelEventSobServerUpdateCondition off{npc->GetSerialID(), 0x200000};
    // Sent a second time near the end of the test, so off has to stay in scope until then.
    RWS::CMsg offMsg(g_EventSobServerUpdateCondition, &off);
    npc->HandleEvents(offMsg);
    EXPECT_TRUE(seen.empty());

    // A quest giver with a running quest shows mark 2 after its second's check,
    // once; the condition then turns it off with one mark 0.
    sNPC_TBLDAT record{};
    record.dwFunc_Bit_Flag = 0x20;
    // The attribute keeps the pointer and copies nothing: the gamble test below edits its record
    // after handing it over and the NPC sees the change. A local record therefore has to be taken
    // back before it goes out of scope.
    dynamic_cast<CQelSobNpcAttr*>(npc->GetSobAttr())->SetNpcTbl(&record);
    Logic_LinkQuestInfo([](std::uint8_t, std::uint32_t) -> const std::vector<sQUEST_INFO>& {
        // Static because the callback returns a reference, which would dangle with an ordinary
        // local.
        static const std::vector<sQUEST_INFO> list{Entry(1, 12)};
        return list;
    });
    SQelEventSobServerUpdateCondition on{npc->GetSerialID(), 0};
    RWS::CMsg onMsg(g_EventSobServerUpdateCondition, &on);
    npc->HandleEvents(onMsg);
    npc->Update(0.9f);
    EXPECT_TRUE(seen.empty()) << "checked once a second";
    // 0.9 + 0.2 passes the first second and the check sends mark 2. The further 1.1 brings another
    // check, which finds the same mark and sends nothing, so seen holds one entry.
    npc->Update(0.2f);
    npc->Update(1.1f);
    EXPECT_EQ(seen, (std::vector<int>{2}));
    EXPECT_EQ(npc->GetQuestMark(), 2);
    npc->HandleEvents(offMsg);
    // Another check falls due with the condition set; it must neither bring mark 2 back nor send a
    // second 0.
    npc->Update(1.1f);
    EXPECT_EQ(seen, (std::vector<int>{2, 0}));
    // The link is global and would otherwise go on feeding this list to later tests.
    Logic_LinkQuestInfo(nullptr);
    dynamic_cast<CQelSobNpcAttr*>(npc->GetSobAttr())->SetNpcTbl(nullptr);
    npc->Destroy();
}

// A gamble machine plays its draw when the menu starts it, and its end, and only its end, asks for the draw.
TEST_F(NpcMonsterTest, AGambleMachinePlaysItsDrawAndItsEndAsksForTheDraw)
{
    CQelSobNpc* npc = Npc({0, 0, 1});
    ASSERT_NE(npc, nullptr);
    sNPC_TBLDAT record{};
    record.dwFunc_Bit_Flag = NPC_FUNC_FLAG_GAMBLE;
    dynamic_cast<CQelSobNpcAttr*>(npc->GetSobAttr())->SetNpcTbl(&record);
    SQelEventSobStateTransition toIdle{npc->GetSerialID(), 3};
    Send(npc, g_EventSobStateTransition, &toIdle);
    sltest::Recorder ends({&g_EventGambleAniEnd});
    std::vector<std::uint32_t> ended;
    ends.onMessage = [&](RWS::CMsg& msg) { ended.push_back(static_cast<SQelEventGambleAni*>(msg.pData)->uiValue); };

    SQelEventGambleAni start{npc->GetSerialID()};
    Send(npc, g_EventGambleAniStart, &start);
    EXPECT_EQ(npc->GetSobProxy()->GetBaseAnimationKey(), static_cast<unsigned int>(GAMBLE_IDLE));
    SQelEventAnimEnd idle{npc->GetSerialID(), NML_IDLE_01, 0};
    Send(npc, g_EventAnimEnd, &idle);
    EXPECT_TRUE(ended.empty()) << "another animation's end";
    // The same message type as before; the animation id alone makes it the draw's end, and the
    // request carries the NPC's own serial.
    SQelEventAnimEnd draw{npc->GetSerialID(), GAMBLE_IDLE, 0};
    Send(npc, g_EventAnimEnd, &draw);
    EXPECT_EQ(ended, std::vector<std::uint32_t>{npc->GetSerialID()});
    // The flag is cleared in the record the attribute points to, so the same animation end now
    // finds no gamble machine and the count stays at 1.
    record.dwFunc_Bit_Flag = 0;
    Send(npc, g_EventAnimEnd, &draw);
    EXPECT_EQ(ended.size(), 1u) << "an NPC that is no gamble machine";
    dynamic_cast<CQelSobNpcAttr*>(npc->GetSobAttr())->SetNpcTbl(nullptr);
    npc->Destroy();
}

// An NPC's nickname line names its job; a nickname change the server sends takes the line
// anew from the NPC's record, in the job's colour.
TEST_F(NpcMonsterTest, ANicknameChangeRenamesTheLineUnderTheNpcsName)
{
    CQelSobNpc* npc = Npc({0, 0, 1});
    ASSERT_NE(npc, nullptr);
    auto* attr = dynamic_cast<CQelSobNpcAttr*>(npc->GetSobAttr());
    ASSERT_NE(attr, nullptr);
    sNPC_TBLDAT record{};
    record.byJob = 7;
    attr->SetNpcTbl(&record);
    // Answers "?" for a job other than 7, so a wrongly read job would show in the name.
    LinkCallback_GetNPCJobName([](unsigned char job) -> const wchar_t* { return job == 7 ? L"Herrero" : L"?"; });
    // The expected name follows from byJob 7 in the record, not from the 1234 the message carries.
    SQelEventChangeNickName change{npc->GetSerialID(), 1234};
    RWS::CMsg msg(g_EventChangeNickName, &change);
    npc->HandleEvents(msg);
    EXPECT_EQ(attr->m_wstrNickName, L"Herrero");
    EXPECT_EQ(attr->m_uiNickNameColor, 0x68FFFFu);
    LinkCallback_GetNPCJobName(nullptr);
    attr->SetNpcTbl(nullptr);
    npc->Destroy();
}

// A notice and a call for help are separate messages, and each leaves a named effect in the
// recorded scene.
TEST_F(NpcMonsterTest, AMonsterThatNoticesTheAvatarOrCallsForHelpShowsItAboveItsHead)
{
    CQelSobActor* monster = Make(2);
    SQelEventBotCaution_Nfy caution{monster->GetSerialID()};
    RWS::CMsg noticed(g_EventBotCaution_Nfy, &caution);
    monster->HandleEvents(noticed);
    // The two requester values have to give different effects, one of each; the counts do not tell
    // which value gives which.
    for (const std::int32_t requester : {1, 0}) {
        SQelEventBotHelpMe_Nfy help{monster->GetSerialID(), requester};
        RWS::CMsg called(g_EventBotHelpMe_Nfy, &help);
        monster->HandleEvents(called);
    }
    EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "GME_Recognize"), 1);
    EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "GME_Mob_SOS_01"), 1);
    EXPECT_EQ(scene.Count(PLENTITY_EFFECT, "GME_Mob_SOS_02"), 1);
    monster->Destroy();
}

// A summoned pet joins its owner's five slots while there is room, and frees
// its slot when it goes.
TEST_F(NpcMonsterTest, PetsTakeTheirOwnersFreeSlotsAndGiveThemBack)
{
    CQelSobActor* owner = Make(2);
    std::vector<CQelSob*> pets;
    // Six pets for five slots: serials 900 to 904 fill slots 0 to 4 in the order of summoning, and
    // 905 is still made and still knows its owner, but gets no slot.
    for (int i = 0; i < 6; ++i) {
        sSUMMON_PET_BRIEF brief{};
        brief.hOwner = owner->GetSerialID();
        sCHARSTATE state{};
        state.sCharStateBase.byStateID = 2;
        pets.push_back(CQelSLEventGenerator::SobPetCreate(5, 900 + i, {0, 2, 0}, {0, 0, 1}, 0, &brief, &state));
        ASSERT_NE(pets.back(), nullptr);
        EXPECT_EQ(pets.back()->GetOwnerID(), owner->GetSerialID());
    }
    CQelPetBuffer* buffer = dynamic_cast<CQelSobFeelingActor*>(owner)->GetPetBuffer();
    for (int slot = 0; slot < CQelPetBuffer::kSlots; ++slot)
        EXPECT_EQ(buffer->GetPet(slot), 900u + slot);
    pets[2]->Destroy();
    // The slot reads as empty, so the sixth pet does not move up into it.
    EXPECT_EQ(buffer->GetPet(2), 0xFFFFFFFFu);
    // pets[2] is already destroyed; its pointer is compared to skip it and must not be followed.
    for (CQelSob* pet : pets)
        if (pet != pets[2])
            pet->Destroy();
    // The owner goes last, so its slot buffer is still there while the pets leave.
    owner->Destroy();
}

} // namespace
