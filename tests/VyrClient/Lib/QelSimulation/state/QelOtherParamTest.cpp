// The avatar's side parameters: quest marks and their texts, buses, the bind point and the flags.
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/state/QelOtherParam.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQAgency.h"
#include "shared/rules/QelBitFlagManager.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TableFileNameList.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tests/support/TempFolder.h"
#include "tools/tables/TableSchema.h"
#include "tools/tables/TableWriter.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace otherparamtest {

using vyr_tables::CTableWriter;

// Ids of the rows SetUp writes to the NPC table. 20 and 21 have bus models, while 22 has the model
// N_CART, which gives no bus type and so gets no bus record.
constexpr std::uint32_t kGuide = 10, kBusA = 20, kBusC = 21, kOddBus = 22;

// Marks are grouped and sorted by this whole key. tcID and taID are fixed, so two calls with the
// same kind, quest and value give equal keys, which the tests use to put several marks under one
// key.
sQuestMark_Key Key(std::uint8_t kind, std::uint16_t quest, std::uint32_t value = 0xFFFFFFFF)
{
    sQuestMark_Key key;
    key.byMarkType = kind;
    key.tID = quest;
    key.tcID = 1;
    key.taID = 255;
    key.uiValue1 = key.uiValue2 = value;
    return key;
}

// Runs a CQelOtherParam on small real table files, written to a temporary folder and loaded back,
// so the texts and bus models come through the same lookups as in the client.
class OtherParamTest : public sltest::SLFixture
{
protected:
    // The order matters: the files are written first, then loaded, then published through
    // g_pTableContainer, and only then is the object under test built.
    void SetUp() override
    {
        SLFixture::SetUp();
        const std::filesystem::path folder = m_tmp.Path();
        // Name holds a text id, not a name. Only 100 has a row in the text table below, so only
        // the guide's name can be looked up.
        vyr_tables::TableData npcs{{"Tblidx", "Validity_Able", "Name", "Model"},
                                   {{"10", "1", "100", "N_GUIDE"},
                                    {"20", "1", "101", "N_BUS_A1"},
                                    {"21", "1", "102", "N_BUS_C1"},
                                    {"22", "1", "103", "N_CART"}}};
        ASSERT_TRUE(CTableWriter::WriteFile((folder / "table_npc_data.rdf").string(),
                                            CTableWriter::ToRdf(*vyr_tables::FindTableSchema("CNPCTable"), npcs)));
        vyr_tables::TextData texts;
        texts.categories[6] = {{100, "Guía Hana"}};
        ASSERT_TRUE(
            CTableWriter::WriteFile((folder / "table_text_all_data.rdf").string(), CTableWriter::TextToBinary(texts)));
        // The font tags are there to be stripped: a mark with text 7 has to read "Cruza el
        // puente".
        ASSERT_TRUE(
            CTableWriter::WriteFile((folder / "table_quest_text_data.rdf").string(),
                                    CTableWriter::QuestTextToBinary({{7, "[font size=12]Cruza[/font] el puente"}})));
        // Just the three tables flagged here are selected for loading. Their names are given
        // without the .rdf ending that the written files carry.
        CQelBitFlagManager selection;
        selection.Create(CTableContainer::TABLE_COUNT);
        CTableFileNameList names;
        names.Create();
        for (auto [id, file] : {std::pair{CTableContainer::TABLE_NPC, "table_npc_data"},
                                std::pair{CTableContainer::TABLE_TEXT_ALL, "table_text_all_data"},
                                std::pair{CTableContainer::TABLE_QUEST_TEXT_DATA, "table_quest_text_data"}}) {
            selection.Set(id);
            names.SetFileName(id, file);
        }
        m_pTables = std::make_unique<CTableContainer>();
        const std::string path = folder.string();
        ASSERT_TRUE(m_pTables->Create(selection, path.c_str(), &names, CTable::LOADING_METHOD_BINARY, 65001, nullptr));
        // The global is a plain pointer and m_pTables stays the owner, so TearDown has to clear it
        // before the container is freed with the fixture.
        g_pTableContainer = m_pTables.get();
        // The object gets the address of the agency pointer, not its value. A test can therefore
        // set agency later and the object sees the change.
        m_pParam = std::make_unique<CQelOtherParam>(&agency);
    }
    // The object goes first, while the tables can still be reached through the global pointer.
    void TearDown() override
    {
        m_pParam.reset();
        g_pTableContainer = nullptr;
        SLFixture::TearDown();
    }

    // Only the key, the target type, the target and the quest text id vary; the place is the same
    // for each mark. text matters to position marks, target to NPC marks.
    void Register(const sQuestMark_Key& key, eQMI_TARGET_TYPE type, std::uint32_t target, std::uint32_t text = 0)
    {
        SQelEventRegisterQuestPosMark mark{key, type, 1, target, 1.0f, 2.0f, 3.0f, text};
        Deliver(g_EventRegisterQuestPosMark, &mark);
    }
    // Kind 0 adds a bus or moves a known one, 1 drops one bus and 2 drops them all. The message
    // holds the addresses of pos and dir, which is enough because Deliver is done with them before
    // this returns.
    void Bus(std::uint8_t kind, std::uint32_t handle, std::uint32_t npc, RwV3d pos = {})
    {
        const RwV3d dir{0, 0, 1};
        SQelEventBusMove move{kind, handle, npc, &pos, &dir};
        Deliver(g_EventBusMove, &move);
    }
    // Calls HandleEvents directly instead of sending the event. The object needs no Create first,
    // and a Recorder does not see the delivered message, only those the object sends in answer.
    void Deliver(RWS::CEventId& id, void* payload)
    {
        RWS::CMsg msg(id, payload);
        m_pParam->HandleEvents(msg);
    }
    // The pointers lead into the object's own container, in key order. Fetch them again after
    // marks were removed, since those of removed marks no longer point at anything.
    std::vector<const sNextQuest*> Marks() const
    {
        std::vector<const sNextQuest*> marks;
        for (auto it = m_pParam->GetNextQuestBegin(); it != m_pParam->GetNextQuestEnd(); ++it)
            marks.push_back(&it->second);
        return marks;
    }

    // Members are destroyed in reverse order, so the folder outlives the tables loaded from it.
    TempFolder m_tmp{"vyr_other_param_"};
    std::unique_ptr<CTableContainer> m_pTables;
    CQelSLGlobal global;
    // Null means there is no quest agency, the state each test starts in.
    CVyrTSCQAgency* agency = nullptr;
    std::unique_ptr<CQelOtherParam> m_pParam;
};

TEST_F(OtherParamTest, MarksUnderOneKeyLeaveTogetherAndTakeTheirTextsByKind)
{
    sltest::Recorder messages({&g_EventSysStringMsg});
    std::vector<std::uint32_t> kinds;
    messages.onMessage = [&](RWS::CMsg& msg) {
        kinds.push_back(static_cast<const SQelEventSysStringMsg*>(msg.pData)->uiKind);
    };
    // NPC 99 and quest text 8 have no table row. Their marks are still stored, with a text that
    // names the missing index.
    Register(Key(1, 5), eQMI_TARGET_TYPE_NPC, kGuide);
    Register(Key(1, 5), eQMI_TARGET_TYPE_NPC, 99);
    Register(Key(2, 6), eQMI_TARGET_TYPE_POSITION, 0xFFFFFFFF, 7);
    Register(Key(2, 6), eQMI_TARGET_TYPE_POSITION, 0xFFFFFFFF, 8);

    std::vector<const sNextQuest*> marks = Marks();
    // Two keys with two marks each give four entries: a second mark under a key is added and does
    // not replace the first. Marks with equal keys stay in the order they were registered.
    ASSERT_EQ(marks.size(), 4u);
    EXPECT_EQ(marks[0]->wstrText, L"Guía Hana");
    EXPECT_NE(marks[0]->pNPC_TBLDAT, nullptr);
    EXPECT_EQ(marks[0]->bShow, 1);
    EXPECT_EQ(marks[1]->wstrText, L"preparation NPC table of index : 99");
    EXPECT_EQ(marks[1]->pNPC_TBLDAT, nullptr);
    EXPECT_EQ(marks[2]->wstrText, L"Cruza el puente");
    EXPECT_EQ(marks[3]->wstrText, L"preparation quest text table of index : 8");
    EXPECT_EQ(kinds, (std::vector<std::uint32_t>{4, 4})) << "each missing record is told to the player";
    // The search goes by the target id alone, so it finds 99 although that mark has no table row.
    EXPECT_TRUE(m_pParam->IsExistNextQuest_of_NPC(99));

    // The event carries only the key, so the guide's mark and the mark of 99 go together.
    SQelEventUnregisterQuestPosMark gone{Key(1, 5)};
    Deliver(g_EventUnregisterQuestPosMark, &gone);
    marks = Marks();
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_FALSE(m_pParam->IsExistNextQuest_of_NPC(kGuide));
    EXPECT_EQ(marks[0]->QMKey, Key(2, 6));
}

TEST_F(OtherParamTest, KeysOrderByTheirBytesAndAnUnknownKindStillGoesInWithoutText)
{
    sltest::ReportCapture reports;
    Register(Key(3, 1, 9), eQMI_TARGET_TYPE_POSITION, 0xFFFFFFFF, 7);
    // 5 is no known target type. The mark is reported and kept, with an empty text.
    Register(Key(2, 0x0200), static_cast<eQMI_TARGET_TYPE>(5), 4);
    // In little-endian memory 0x0200 is the bytes 00 02 and 0x0001 is 01 00, so a byte comparison
    // puts 0x0200 first although it is the larger number.
    Register(Key(2, 0x0001), eQMI_TARGET_TYPE_POSITION, 0xFFFFFFFF, 7);
    std::vector<const sNextQuest*> marks = Marks();
    ASSERT_EQ(marks.size(), 3u);
    // The quest id's low byte comes first in memory.
    EXPECT_EQ(marks[0]->QMKey.tID, 0x0200);
    EXPECT_TRUE(marks[0]->wstrText.empty());
    EXPECT_EQ(marks[1]->QMKey.tID, 0x0001);
    // The mark type is compared before the quest id, so kind 3 comes last although it was
    // registered first.
    EXPECT_EQ(marks[2]->QMKey.byMarkType, 3);
    EXPECT_NE(reports.Text().find("Invalid next quest type5"), std::string::npos);
}

TEST_F(OtherParamTest, ATriggersQuestShowsOrHidesItsMarksOnlyWithAQuestAgency)
{
    Register(Key(1, 5), eQMI_TARGET_TYPE_NPC, kGuide);
    Register(Key(2, 5), eQMI_TARGET_TYPE_POSITION, 0xFFFFFFFF, 7);
    Register(Key(1, 6), eQMI_TARGET_TYPE_NPC, kGuide);
    // Only the quest id is set, and it alone picks the marks: both kinds of mark for quest 5 are
    // meant.
    sTS_KEY trigger;
    trigger.tID = 5;
    SQelEventShowQuestPosMark hide{trigger, 0};
    Deliver(g_EventShowQuestPosMark, &hide);
    for (const sNextQuest* mark : Marks())
        EXPECT_EQ(mark->bShow, 1) << "no agency, nothing changes";

    CVyrTSCQAgency quests;
    agency = &quests;
    Deliver(g_EventShowQuestPosMark, &hide);
    std::vector<int> shown;
    for (const sNextQuest* mark : Marks())
        shown.push_back(mark->bShow);
    // In key order the marks are kind 1 quest 5, kind 1 quest 6 and kind 2 quest 5, so hiding
    // quest 5 gives 0, 1, 0.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 0})) << "marks of quest 5 only, by key order";
}

TEST_F(OtherParamTest, BusesAreTrackedByHandleWithTheirModelsKind)
{
    sltest::ReportCapture reports;
    // The bus type comes from the model name in the NPC row: N_BUS_A1 gives 0 and N_BUS_C1 gives
    // 1.
    Bus(0, 1, kBusA, {1, 0, 1});
    Bus(0, 2, kBusC);
    Bus(0, 3, kOddBus);
    Bus(0, 4, 77);
    EXPECT_NE(reports.Text().find("Invalid bus model name : N_CART"), std::string::npos);
    EXPECT_NE(reports.Text().find("Not exist NPC table of index : 77"), std::string::npos);
    ASSERT_NE(m_pParam->GetBusRoute(1), nullptr);
    EXPECT_EQ(m_pParam->GetBusRoute(1)->eBusType, 0);
    EXPECT_EQ(m_pParam->GetBusRoute(2)->eBusType, 1);
    // A bus whose model or table row is no use is reported and leaves no record behind.
    EXPECT_EQ(m_pParam->GetBusRoute(3), nullptr);
    EXPECT_EQ(m_pParam->GetBusRoute(4), nullptr);

    // Handle 1 is known already, so only its place and direction are taken. NPC 21 would have
    // given type 1, yet the type stays 0.
    Bus(0, 1, kBusC, {5, 0, 6});
    const sBusRoute* moved = m_pParam->GetBusRoute(1);
    EXPECT_EQ(moved->eBusType, 0) << "a known bus keeps its first record";
    EXPECT_EQ(moved->vPos.x, 5.0f);
    EXPECT_EQ(moved->vDir.z, 1.0f);
    Bus(1, 2, 0);
    EXPECT_EQ(m_pParam->GetBusRoute(2), nullptr);
    // Handles 3 and 4 never got a record and 2 has just been dropped, which leaves handle 1.
    EXPECT_EQ(std::distance(m_pParam->GetBusRouteBegin(), m_pParam->GetBusRouteEnd()), 1);
    // 9 is no known kind and must leave the record of handle 1 alone.
    Bus(9, 1, 0);
    EXPECT_NE(m_pParam->GetBusRoute(1), nullptr);
    // Handle 0 belongs to no bus here; kind 2 clears the whole list without looking for one.
    Bus(2, 0, 0);
    EXPECT_EQ(m_pParam->GetBusRouteBegin(), m_pParam->GetBusRouteEnd());
}

TEST_F(OtherParamTest, WarFogAndTitleBitsTouchNothingOutsideTheirFlags)
{
    _SAvatarInfo* info = global.GetAvatarInfo();
    std::memset(info, 0, sizeof *info);
    // The flag works in reverse: a clear bit means the fog is still there, and setting the bit
    // lifts it.
    EXPECT_TRUE(m_pParam->IsExistWarFog_of_Index(5));
    m_pParam->SetWarFolgValue(5);
    EXPECT_FALSE(m_pParam->IsExistWarFog_of_Index(5));
    // Index 5 is byte 5 / 8 = 0 and bit 5 % 8 = 5, so the byte becomes 1 << 5 = 0x20.
    EXPECT_EQ(info->abyWarFogFlag[0], 0x20);
    m_pParam->SetCharTitleValue(9);
    // Index 9 is byte 1, bit 1, which gives 0x02.
    EXPECT_EQ(info->abyTitleFlag[1], 0x02);
    m_pParam->UnSetCharTitleValue(9);
    EXPECT_EQ(info->abyTitleFlag[1], 0);

    // The whole record is copied and compared, so a stray write into a field beside the flags
    // shows up too.
    const auto before = std::make_unique<_SAvatarInfo>(*info);
    // Index 80 would fall in byte 10 of the fog flags, and 512 below in byte 64 of the title
    // flags. These and the negative ones have to be ignored.
    for (int index : {80, -1, 1000})
        m_pParam->SetWarFolgValue(index);
    for (int index : {512, -1})
        m_pParam->SetCharTitleValue(index);
    EXPECT_EQ(std::memcmp(before.get(), info, sizeof *info), 0);
    // Out of range also answers false, so false does not prove that a fog bit was set.
    EXPECT_FALSE(m_pParam->IsExistWarFog_of_Index(80));
}

TEST_F(OtherParamTest, TheBindPointIsKeptAndAnnouncedAndCreateRaisesTheHelpHints)
{
    sltest::Recorder messages({&g_EventBindNotify, &g_EventHelpHint});
    std::vector<std::uint32_t> hints;
    messages.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventHelpHint)
            hints.push_back(static_cast<const SQelEventHelpHint*>(msg.pData)->uiHelpHint);
    };
    // This hint is stored but not sent as an event, so the recorder does not add 0x15 to hints.
    SQelEventHelpHint hint{0x15};
    Deliver(g_EventHelpHint, &hint);
    SQelEventBind bind{2, 30, 40};
    Deliver(g_EventBind, &bind);
    EXPECT_EQ(m_pParam->GetHelpHint(), 0x15u);
    EXPECT_EQ(m_pParam->GetBindType(), 2);
    EXPECT_EQ(m_pParam->GetBindWorldID(), 30u);
    EXPECT_EQ(m_pParam->GetBindObjectTblidx(), 40u);
    EXPECT_EQ(messages.Count(g_EventBindNotify), 1);

    // Create starts from the hints and bind point of the character profile, and raises the hints.
    sPC_PROFILE& profile = CQelSLGlobal::GetInstance()->GetAvatarInfo()->sCharPf;
    // These values differ from the 0x15, 2, 30 and 40 stored above, so the checks below show that
    // Create replaced each of them.
    profile.dwHelpHintBits = 0x2A;
    profile.byBindType = 1;
    profile.bindWorldId = 5;
    profile.bindObjectTblidx = 6;
    // Switched on first so that the reset in Create can be seen.
    m_pParam->SetGaugelOn(true);
    EXPECT_EQ(m_pParam->Create(), 1);
    EXPECT_FALSE(m_pParam->IsGaugelOn());
    // Only the hint that Create itself sends is recorded, and it is sent once.
    EXPECT_EQ(hints, (std::vector<std::uint32_t>{0x2A}));
    EXPECT_EQ(m_pParam->GetHelpHint(), 0x2Au);
    EXPECT_EQ(m_pParam->GetBindType(), 1);
    EXPECT_EQ(m_pParam->GetBindWorldID(), 5u);
    EXPECT_EQ(m_pParam->GetBindObjectTblidx(), 6u);
}

} // namespace otherparamtest
