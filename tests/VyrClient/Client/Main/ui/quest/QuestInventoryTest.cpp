// The quest items' grid of the quest list: what the avatar's quest inventory
// puts on its two pages, the marks an item's discard sets, picking an item up
// and the discard's question, whose answer asks the server to delete it.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "VyrClient/Client/Main/base/items/CVyrItemMoveLink.h"
#include "VyrClient/Client/Main/base/items/EPlace.h"
#include "VyrClient/Client/Main/logic/CVyrAlarmLink.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CMsgBoxManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/quest/CQuestInventoryGui.h"
#include "VyrClient/Client/Main/ui/quest/CQuestListGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrShared/VyrWire/packets/VyrItemPackets.h"
#include "engine/RtPortImage.h"
#include "engine/RwImage.h"
#include "gui/core/CKey.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/TableContainer.h"
#include "shared/text/VyrTextFormat.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tests/support/BgraPng.h"
#include "tools/dialogs/DialogScriptWriter.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/dialogs/QuestScriptWriter.h"
#include "tests/support/WrittenOnce.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"

namespace {

// Both item ids must match the rows of the quest item table that SetUp writes, "270" and "271".
constexpr std::uint32_t kQuestInvenAvatar = 70, kQuestInvenItem = 270, kQuestInvenOther = 271;

// Each test gives items through the event generator, as if the server had sent them, and then
// reads the grid through the list dialog's inventory. SetUp writes the scripts, texts and tables
// before loading them, and puts the managers and hooks in place before it creates the dialog.
// TearDown takes them apart in roughly the opposite order, because the hooks and globals point at
// objects the fixture owns.
class QuestInventoryTest : public dlgtest::GuiFixture
{
protected:
    // A failed ASSERT returns from here at once, leaving the later members null, so TearDown has
    // to cope with a half-built fixture.
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(vyr_dialogs_tools::QuestScriptWriter::WriteList("."));
        ASSERT_TRUE(vyr_tests::WrittenOnce::CopyInto("common pages",
                                                       &vyr_dialogs_tools::GameScriptWriter::WriteCommonPages, "."));
        ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WriteMsgBox("."));
        CQelPLGuiManager::GetInstance()->GetSurfaceManager()->AddPage("gui\\GameCommon.srf");
        // The image library reads a png only once a reader is registered for that extension.
        ASSERT_TRUE(RwImageRegisterImageFormat("png", RtPNGImageRead, RtPNGImageWrite));
        std::filesystem::create_directories("texture/gui/icon");
        // 16 by 16 pixels at four bytes each make 1024 bytes, all 255. This is the one icon file
        // written; the table rows name carta.png and llave.png, for which none is made.
        const std::vector<std::uint8_t> red(16 * 16 * 4, 255);
        ASSERT_TRUE(writeBgraPng("texture/gui/icon/DEF_QEL_ICO.png", red, 16, 16));
        // The pattern's %d puts the stack count in brackets, which the discard test looks for as
        // "(2)".
        const CDisplayParser parser = LoadTexts({{"DST_DISCARD_BTN", L"Tirar"},
                                                 {"DST_QUEST_NEXT_INVENTORY", L"Siguiente"},
                                                 {"DST_QUEST_PREV_INVENTORY", L"Anterior"},
                                                 {"DST_STACKITEM_CONFIRM_DROP", L"\u00BFTirar %s (%d)?"}});
        // The discard's question is the alarm manager's box, as its definition gives it.
        ASSERT_TRUE(LoadAlarms(parser, {{"DST_STACKITEM_CONFIRM_DROP",
                                         CAlarmManager::OUTPUT_MSGBOX,
                                         1,
                                         0,
                                         0,
                                         0,
                                         0,
                                         {{1, "DST_MSG_BTN_OK", ""}, {1, "DST_MSG_BTN_CANCEL", ""}}}}));
        CVyrAlarmLink::SHooks alarms;
        // The key arrives as a const reference, so the manager is handed a local copy. The manager
        // is looked up on each call, not captured.
        alarms.pFormattedKeyBox = [](const std::string& key, int type, sMsgBoxData* data,
                                     std::span<const SVyrFormatArg> args) {
            std::string copy = key;
            CAlarmManager::GetInstance()->vFormattedAlarmMessage(copy, type, 0.0f, data, args);
        };
        CVyrAlarmLink::Link(alarms);
        // The first row holds the column names and the others the data. The file name has to be
        // the one LoadTables is given below.
        ASSERT_TRUE(dlgtest::WriteTable("CQuestItemTable", "table_quest_item_data",
                                        {{"Item_Tblidx", "Item_Name", "Icon_Name"},
                                         {{"270", "4294967295", "carta.png"}, {"271", "4294967295", "llave.png"}}}));
        tables = std::make_unique<CTableContainer>();
        ASSERT_TRUE(dlgtest::LoadTables(*tables, {{CTableContainer::TABLE_QUEST_ITEM, "table_quest_item_data"}}));
        // The global is a bare pointer to a container the fixture owns, so TearDown clears it
        // before freeing the container.
        g_pTableContainer = tables.get();
        world = std::make_unique<dlgtest::AvatarWorld>();
        // The hooks below fetch this instance whenever they are called, so it has to exist before
        // anything moves an icon.
        CIconMoveManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        CVyrItemMoveLink::SHooks hooks;
        hooks.pIconMoveEnd = [] { CIconMoveManager::GetInstance()->IconMoveEnd(); };
        // With nothing in hand it returns false and leaves the three outputs untouched, so a
        // caller may read them only after true.
        hooks.pDraggedIcon = [](std::uint32_t* serial, std::uint32_t* place, std::uint32_t* slot) {
            CIconMoveManager* drag = CIconMoveManager::GetInstance();
            if (!drag->IsPickedUp())
                return false;
            *serial = drag->GetSrcSerial();
            *place = drag->GetSrcPlace();
            *slot = drag->GetSrcSlotIdx();
            return true;
        };
        CVyrItemMoveLink::Link(hooks);
        SVyrDialogLink texts;
        // Looks the key up among the texts loaded above and fills in the arguments. The string is
        // returned by value, so the local buffer can go.
        texts.pfnFormatDisplayText = [](const char* key, std::span<const SVyrFormatArg> args) {
            std::wstring text;
            VyrFormatText(CDisplayStringManager::GetInstance()->GetString(key), args, text);
            return text;
        };
        Vyr_LinkDialogs(texts);
        list = std::make_unique<CQuestListGui>("QuestListGui");
        ASSERT_TRUE(list->Create(nullptr));
        // The manager is given a bare pointer while the fixture keeps ownership, which is why
        // TearDown removes the dialog before destroying it.
        CQelPLGuiManager::GetInstance()->AddGui(list.get());
        list->Show(true);
        inventory = list->GetInventory();
        ASSERT_NE(inventory, nullptr);
    }
    void TearDown() override
    {
        // The list is null when SetUp stopped before making it.
        if (list) {
            CQelPLGuiManager::GetInstance()->RemoveGui(list.get());
            list->Destroy();
        }
        list.reset();
        // The move hooks call the icon manager's instance, so they are unlinked before it is
        // deleted.
        CVyrItemMoveLink::UnLink();
        CVyrAlarmLink::UnLink();
        Vyr_LinkDialogs({});
        CIconMoveManager::DeleteInstance();
        world.reset();
        g_pTableContainer = nullptr;
        tables.reset();
        dlgtest::GuiFixture::TearDown();
    }
    // The position counts across both pages of fifteen slots: 22 is slot 22 - 15 = 7 of the second
    // page.
    static void Give(std::uint32_t tblidx, std::uint8_t pos, std::uint8_t count)
    {
        CQelSLEventGenerator::SobQuestItemAdd(kQuestInvenAvatar, tblidx, pos, count);
    }
    // Four pixels in from the corner is well inside a 32 pixel slot; slot 0 gives (17, 11). Button
    // 0 is the left one and 1 the right.
    static CKey At(const CRectangle& slot, int button = 0)
    {
        CKey key;
        key.m_fX = static_cast<float>(slot.left + 4);
        key.m_fY = static_cast<float>(slot.top + 4);
        key.m_nID = button;
        return key;
    }
    // Press and release fall on the same slot, which a pick-up needs; a test wanting them apart
    // calls the two handlers itself.
    void Click(int slot, int button = 0)
    {
        inventory->OnMouseDown(At(inventory->GetSlotRect(slot), button));
        inventory->OnMouseUp(At(inventory->GetSlotRect(slot), button));
    }
    gui::CStaticBox* Counter() { return dynamic_cast<gui::CStaticBox*>(list->GetComponent("stbInvenInfo")); }

    std::unique_ptr<CTableContainer> tables;
    std::unique_ptr<dlgtest::AvatarWorld> world;
    std::unique_ptr<CQuestListGui> list;
    // Owned by the list, so it is valid only while the list lives.
    CQuestInventoryGui* inventory = nullptr;
};

struct QuestInvenRectRow {
    int slot;
    CRectangle rect;
};

TEST_F(QuestInventoryTest, SlotsLieFiveToARowAndAPointHitsOnlyTheSlotHoldingIt)
{
    // Slots are 32 pixels square, 40 apart across and 38 down, starting at (13, 7). Slot 7 is row
    // 1, column 2: left 13 + 2 * 40 = 93, top 7 + 38 = 45.
    const QuestInvenRectRow rows[] = {{0, CRectangle(13, 7, 45, 39)},
                                      {4, CRectangle(173, 7, 205, 39)},
                                      {7, CRectangle(93, 45, 125, 77)},
                                      {14, CRectangle(173, 83, 205, 115)}};
    for (const QuestInvenRectRow& row : rows) {
        const CRectangle& r = inventory->GetSlotRect(row.slot);
        EXPECT_EQ(r.left, row.rect.left) << row.slot;
        EXPECT_EQ(r.top, row.rect.top) << row.slot;
        EXPECT_EQ(r.right, row.rect.right) << row.slot;
        EXPECT_EQ(r.bottom, row.rect.bottom) << row.slot;
        // The left and top edges belong to the slot, the right and bottom do not, so the last
        // point inside is one less on both axes.
        EXPECT_EQ(inventory->GetChildSlotIdx(row.rect.left, row.rect.top), row.slot);
        EXPECT_EQ(inventory->GetChildSlotIdx(row.rect.right - 1, row.rect.bottom - 1), row.slot);
    }
    // Slot 0 ends at x 45 and slot 1 starts at 53; a point between them gives -1, not the nearest
    // slot.
    EXPECT_EQ(inventory->GetChildSlotIdx(45, 7), -1) << "the gap between two slots";
    EXPECT_EQ(inventory->GetChildSlotIdx(13, 39), -1) << "below the first row";
    EXPECT_EQ(inventory->GetChildSlotIdx(5, 5), -1);
}

TEST_F(QuestInventoryTest, TheServersQuestItemsFillTheirPagesWithTheirCountsAndTheServerChangeEmptiesThem)
{
    Give(kQuestInvenItem, 0, 3);
    Give(kQuestInvenOther, 22, 1);
    EXPECT_TRUE(inventory->HasIcon(0));
    EXPECT_EQ(inventory->StackText(0), L"3");
    EXPECT_FALSE(inventory->HasIcon(7)) << "index 22 is on the second page";
    EXPECT_EQ(Counter()->GetText(), L"1 / 2");
    // The buttons are fetched once and read again after the page turns, since turning changes
    // their state and not the objects.
    auto* prev = dynamic_cast<gui::CButton*>(list->GetComponent("btnPrevInven"));
    auto* next = dynamic_cast<gui::CButton*>(list->GetComponent("btnNextInven"));
    EXPECT_FALSE(prev->IsClickEnable());
    EXPECT_TRUE(next->IsClickEnable());

    inventory->OnNextInvenBtnClick(nullptr);
    EXPECT_EQ(inventory->GetPage(), 1);
    EXPECT_EQ(Counter()->GetText(), L"2 / 2");
    EXPECT_TRUE(inventory->HasIcon(7));
    EXPECT_EQ(inventory->StackText(7), L"1") << "a count of one is shown";
    EXPECT_FALSE(inventory->HasIcon(0));
    EXPECT_TRUE(prev->IsClickEnable());
    EXPECT_FALSE(next->IsClickEnable());
    // The button is already disabled here, but the handler is called directly, so it has to hold
    // the page at the last one itself.
    inventory->OnNextInvenBtnClick(nullptr);
    EXPECT_EQ(inventory->GetPage(), 1) << "no third page";

    // A count of nought takes the number away; a deletion the item.
    CQelSLEventGenerator::SobQuestItemUpdate(kQuestInvenAvatar, 22, 0);
    EXPECT_TRUE(inventory->HasIcon(7));
    EXPECT_EQ(inventory->StackText(7), L"");
    // The deletion names the position, not the item id.
    CQelSLEventGenerator::SobQuestItemDelete(kQuestInvenAvatar, 22);
    EXPECT_FALSE(inventory->HasIcon(7));

    inventory->OnPrevInvenBtnClick(nullptr);
    EXPECT_TRUE(inventory->HasIcon(0));
    // Index 20 holds no item and its page is not the one showing, so the mark is kept by index,
    // apart from the icon: 20 - 15 = 5 on page 1.
    SVyrEventEnableItemIcon off{0, PLACE_QUEST_BAG, 20, -1};
    RWS::CMsg disable(g_EventEnableItemIcon, &off);
    // The payload is a local and the next line reads its effect, so the message has to be handled
    // within the send.
    RWS::_SendMsg(disable);
    EXPECT_TRUE(inventory->IsDisabled(5, 1)) << "index 20 is slot 5 of the second page";
    EXPECT_FALSE(inventory->IsDisabled(5, 0));
    // Slot 3 exists in the grid too, so just the place tells this event apart.
    SVyrEventEnableItemIcon bag{0, PLACE_BAGCHILD, 3, 0};
    RWS::CMsg other(g_EventEnableItemIcon, &bag);
    RWS::_SendMsg(other);
    EXPECT_FALSE(inventory->IsDisabled(3, 0)) << "another place's icon";
    // The hub hands the list the server change.
    RWS::CMsg change(g_EventGameServerChangeOut, nullptr);
    list->HandleEvents(change);
    // The item at index 0 and the mark on index 20 were both still set, so these two checks show
    // that the change clears items and marks alike.
    EXPECT_FALSE(inventory->HasIcon(0));
    EXPECT_FALSE(inventory->IsDisabled(5, 1));
}

TEST_F(QuestInventoryTest, TheItemsTheAvatarEnteredWithShowOnceItIsMade)
{
    // Reset first, because assigning alone would build the new world while the old one still
    // stood. The dialog stays alive throughout and so hears the new avatar's creation.
    world.reset();
    world = std::make_unique<dlgtest::AvatarWorld>([](_SAvatarInfo& info) {
        info.byQuestInventoryCount = 1;
        const std::uint32_t tblidx = kQuestInvenItem;
        // The entry is a plain byte array, so the four byte id is copied in; the count and the
        // slot follow at bytes 4 and 5.
        std::memcpy(info.abyQuestInventory[0], &tblidx, sizeof tblidx);
        info.abyQuestInventory[0][4] = 5; // the count
        info.abyQuestInventory[0][5] = 2; // the slot
    });
    EXPECT_TRUE(inventory->HasIcon(2)) << "the avatar's creation raises its update notice";
    // Opening the dialog must keep the item and its count.
    list->SwitchDialog(true);
    EXPECT_TRUE(inventory->HasIcon(2));
    EXPECT_EQ(inventory->StackText(2), L"5");
}

TEST_F(QuestInventoryTest, AClickPicksTheItemUpAndTheDiscardAsksThenSendsTheDelete)
{
    CMsgBoxManager::CreateInstance();
    dlgtest::RecordingSender sender;
    CGamePacketGenerator game{&sender};
    // The generator and its sender are locals of this test, so the pointer is set back to null
    // before they go out of scope.
    global->SetGamePacketGenerator(&game);
    sltest::Recorder boxes({&g_EventMsgBoxShow});
    std::vector<std::string> keys;
    std::vector<std::wstring> texts;
    sMsgBoxData asked;
    // Key and text are copied into strings of the test's own, to be read after the message is
    // gone. A null text becomes an empty one, as a wstring cannot be built from null. The box's
    // data is kept to be handed back with the answer.
    boxes.onMessage = [&](RWS::CMsg& msg) {
        const auto* box = static_cast<SVyrEventMsgBoxShow*>(msg.pData);
        keys.push_back(box->pcKey);
        texts.push_back(box->pwcText ? box->pwcText : L"");
        if (box->pData)
            asked = *box->pData;
    };
    Give(kQuestInvenItem, 4, 2);
    CIconMoveManager* moves = CIconMoveManager::GetInstance();

    // Right clicks and a press released over another slot move nothing; an empty slot is not picked.
    Click(4, 1);
    EXPECT_FALSE(moves->IsPickedUp());
    inventory->OnMouseDown(At(inventory->GetSlotRect(4)));
    inventory->OnMouseUp(At(inventory->GetSlotRect(5)));
    EXPECT_FALSE(moves->IsPickedUp());
    Click(6);
    EXPECT_FALSE(moves->IsPickedUp());
    // Without an icon in hand the discard only says so.
    inventory->OnClickDiscardButton(nullptr);
    // Whatever the discard says with an empty hand, it does not raise a message box.
    EXPECT_TRUE(keys.empty());

    Click(4);
    ASSERT_TRUE(moves->IsPickedUp());
    EXPECT_EQ(moves->GetSrcPlace(), static_cast<std::uint32_t>(PLACE_QUEST_BAG));
    EXPECT_EQ(moves->GetSrcSlotIdx(), 4u);
    EXPECT_EQ(inventory->GetPickedIndex(), 4);
    inventory->OnClickDiscardButton(nullptr);
    // An ASSERT, because texts[0] is read next and must exist.
    ASSERT_EQ(keys, std::vector<std::string>{"DST_STACKITEM_CONFIRM_DROP"});
    EXPECT_NE(texts[0].find(L"(2)"), std::wstring::npos) << "its count";
    EXPECT_TRUE(inventory->IsDisabled(4, 0)) << "while the question stands";
    EXPECT_FALSE(moves->IsPickedUp());
    EXPECT_EQ(inventory->GetPickedIndex(), -1) << "the icon put back";
    EXPECT_TRUE(sender.packets.empty()) << "asked first";

    // The answer carries the key and data the box was raised with, which is how it finds its way
    // back to the item in question.
    CVyrEventGenerator::MsgBoxResult(1, "DST_STACKITEM_CONFIRM_DROP", &asked);
    ASSERT_EQ(sender.packets.size(), 1u);
    EXPECT_EQ(sender.Opcode(0), UG_QUEST_ITEM_DELETE_REQ);
    // The packet ends with the item's position, 4 here, and not with its id.
    EXPECT_EQ(sender.packets[0].back(), 4) << "the slot";
    global->SetGamePacketGenerator(nullptr);
    CMsgBoxManager::DeleteInstance();
}

} // namespace
