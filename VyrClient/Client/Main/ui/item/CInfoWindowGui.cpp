// The information window's frame (its components, placement beside the point
// and the state dispatch), the line helpers every page shares, and the item
// pages: an item object, a server profile, a table record, an unidentified
// item, a quest item, a name alone, and the comparison windows.
#include "VyrClient/Client/Main/ui/item/CInfoWindowGui.h"

#include "VyrShared/VyrWire/VyrWireText.h"
#include "VyrShared/VyrWire/records/VyrItemRecords.h"
#include "VyrShared/VyrWire/records/VyrRecordBytes.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <cstring>
#include <cwchar>
#include <vector>

#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/base/text/VyrTimeText.h"
#include "VyrClient/Client/Main/base/items/VyrContainerPos.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/shop/CashItem.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemRecords.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAvatarAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelInventory.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CSurface.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CMDStaticBox.h"
#include "shared/rules/VyrCombatRules.h"
#include "shared/rules/VyrItemRules.h"
#include "shared/tables/ItemEnchantTable.h"
#include "shared/tables/ItemOptionTable.h"
#include "shared/tables/ItemRecipeTable.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/QuestItemTable.h"
#include "shared/tables/SetItemTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/UseItemTable.h"
#include "shared/tables/VehicleTable.h"
#include "shared/text/VyrTextFormat.h"

namespace infowindow_detail {

// Style values handed to the box with a line. kRight is used for the rank, the stack count, the
// point type mark, the attribute and the recipe type; the rest of the item pages' text uses kLeft.
constexpr unsigned int kLeft = 0x04, kRight = 0x10;
// The colours carry meaning across the sections: kPlain also marks a requirement the avatar meets
// and kLimit one it fails, while kNotWorn dims set pieces and set bonuses that are not active.
// Changing one of them changes it in each section that shares it.
constexpr unsigned int kPlain = 0xFEFEFE, kLimit = 0x7C6AF3, kHighlight = 0x4BDAFF, kStack = 0xEABF94,
                       kGrade = 0xD279E7, kSpecialTitle = 0x50FAAC, kPointShop = 0x8FFF83, kNotWorn = 0xB4B4B4,
                       kWorldRule = 0xFF9E26, kPrice = 0xFFFFFF, kBeadDim = 0xC1B8A7, kSocket = 0x3CFF23;
// The "no entry" value of 32-bit table indexes and bit masks. Narrower fields have their own:
// 0xFFFF for the 16-bit parameters and 255 for the 8-bit class, race and durability values, so a
// test must match the width of its field.
constexpr std::uint32_t kUnset = 0xFFFFFFFF;
// Text categories for TableText. Item names and notes are read from the first, quest item titles
// and notes from the second; the same text index in the other category would look up a different
// text.
constexpr int kItemTexts = 3, kQuestItemTexts = 12;
// Dialog ids. With kNpcShop or kItemSwap open, the item pages add the sell price and repair cost;
// a request coming from kStatusWindow gets no comparison windows.
constexpr int kStatusWindow = 53, kNpcShop = 100, kItemSwap = 112;
// The number filled into the identify cost line. It is display text here and takes no part in a
// payment.
constexpr unsigned int kIdentifyCost = 100;

// A window's back is stretched over its rectangle, which follows its text. A dialog re-places its
// pictures when it moves, not when it only grows or shrinks, so the drawn back is placed here too: a
// longer page at the same corner would otherwise run past the shorter page's back.
void PlaceWindow(gui::CComponent* window, const CRectangle& rect)
{
    // The move comes first because the screen rectangle read below must already be the new one.
    window->SetPosition(rect);
    if (auto* dialog = dynamic_cast<gui::CDialog*>(window)) {
        const CRectangle screen = window->GetScreenRect();
        for (gui::CSurface& surface : *dialog->GetSurface()) {
            // The base rectangle is in the window's own coordinates and the drawn one in screen
            // coordinates. A window placed at (100, 50, 300, 250) gets a base of (0, 0, 200, 200),
            // while the drawn rectangle is wherever those corners fall on screen.
            surface.m_BaseShot.rtRect = CRectangle(0, 0, rect.GetWidth(), rect.GetHeight());
            surface.m_DrawShot.rtRect = screen;
        }
    }
}
// The gap passed to SetBlankLine between sections. A section adds its own gap before its first
// line, so one that has nothing to show should return before adding it.
constexpr int kBlank = 5;

// Decodes the packed option set into a record. The length is the fixed kOptionSetBytes and not a
// size given by the caller, so the pointer must have that many bytes behind it.
SItemOptionSet OptionSet(const std::uint8_t* set)
{
    SItemOptionSet record;
    Vyr_ReadRecord(record, set, vyr_items::kOptionSetBytes);
    return record;
}

// which picks one of the fixed options and is not range-checked; the pages pass 0 and 1. The
// result can be kUnset, which SetItemInfo_Option takes as "no option".
std::uint32_t OptionIndex(const std::uint8_t* set, int which)
{
    return OptionSet(set).aOptionTblidx[static_cast<std::size_t>(which)];
}

// Slot k of the eight after the option indexes: an enchant index (0xFFFF for
// none) and its value.
struct SEnchantSlot {
    std::uint16_t index;
    std::int32_t value;
};
// Ends the list of random options in SetItemInfo_RandomOption, but merely skips one socket in
// SetItemInfo_DogiBallEffect.
constexpr std::uint16_t kNoEnchant = 0xFFFF;
// Slots 0 to 3 hold the random options, and slots 6 and 7 (kSocketSlot plus 0 or 1) the socket
// effects. kBeadRegistered is compared with an item's restrict state, and kVehicleEffect is the
// system effect whose value names a vehicle record.
constexpr int kRandomSlots = 4, kSocketSlot = 6, kBeadRegistered = 120, kVehicleEffect = 77;
// Values of byItem_Type that get a section of their own on the page.
constexpr std::uint8_t kVehicleItem = 34, kRecipeItem = 42;
// A bit of wFunction_Bit_Flag; an item object that has it gets the socket section.
constexpr std::uint16_t kBeadSocket = 0x20;

// k counts from 0 to 7 and is not range-checked. The whole set is decoded again on each call, so a
// loop over the slots needs nothing kept between its steps.
SEnchantSlot EnchantSlot(const std::uint8_t* set, int k)
{
    const SItemRandomOption option = OptionSet(set).aRandomOption[static_cast<std::size_t>(k)];
    return {option.wIndex, option.nValue};
}

// Gives nullptr for an index the table does not hold, so callers test the record before reading
// its effect.
const sITEM_ENCHANT_TBLDAT* EnchantRecord(std::uint16_t index)
{
    return SLFindTableRecord<sITEM_ENCHANT_TBLDAT>(CTableContainer::TABLE_ITEM_ENCHANT, index);
}

// A table value read as an index: what no index can be names nothing.
std::uint32_t IndexOf(double value)
{
    // The range test comes before the cast because converting a negative or too large floating
    // value to an unsigned integer is undefined; NaN fails both comparisons as well. 12.7 becomes
    // 12, while -1 and 4294967295 become kUnset.
    return value >= 0.0 && value < 4294967295.0 ? static_cast<std::uint32_t>(value) : kUnset;
}

// For formats written in the code. Formats that come from the display string table go through
// FormatText or AddFormatLine, which also deal with a missing key.
std::wstring Fixed(std::wstring_view format, std::initializer_list<SVyrFormatArg> args)
{
    std::wstring out;
    VyrFormatText(format, std::span<const SVyrFormatArg>(args.begin(), args.size()), out);
    return out;
}

// Gives nullptr while there is no avatar. The sections accept that and show the level, gender and
// class requirements as not met.
CQelSobAvatarAttr* AvatarAttr()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    return avatar ? dynamic_cast<CQelSobAvatarAttr*>(avatar->GetSobAttr()) : nullptr;
}

// A serial that finds no object, or an object that is not an item, gives nullptr. SetEquipInfo and
// the set item check rely on this for equipment slots with nothing in them.
CQelSobItemAttr* ItemAttr(unsigned int serial)
{
    auto* item = dynamic_cast<CQelSobItem*>(CQelSobManager::Find(serial));
    return item ? dynamic_cast<CQelSobItemAttr*>(item->GetSobAttr()) : nullptr;
}

// Texts joined by ", ".
std::wstring Joined(const std::vector<std::wstring>& parts)
{
    std::wstring out;
    for (const std::wstring& p : parts) {
        // The separator depends on the text so far and not on the position, so an empty first part
        // leaves no leading comma: "", "A", "B" gives "A, B". An empty part further on still gets
        // its separator.
        if (!out.empty())
            out += L", ";
        out += p;
    }
    return out;
}

// Turns a missing text into an empty string, so the result can be joined or used as a format value
// without a null test.
std::wstring Text(const char* key)
{
    const wchar_t* t = CInfoWindowGui::InfoText(key);
    return t ? t : L"";
}

// Pairs a class mask with a display string key. The two tables below use the same type but are
// searched differently: the first by equality, the second by shared bits.
struct SClassKey {
    std::uint32_t flag;
    const char* key;
};
// Searched for an exact match with an item's class mask, so combinations need their own rows: 7 is
// 1 + 2 + 4, and 385 is 1 + 128 + 256. A mask without a row leaves the class text empty, even if
// each of its bits has one.
constexpr SClassKey kClassKeys[] = {
    {1, "DST_HUMAN_FIGHTER"},
    {2, "DST_HUMAN_MYSTIC"},
    {4, "DST_ENGINEER"},
    {7, "DST_HUMAN"},
    {8, "DST_VUREVO_FIGHTER"},
    {16, "DST_VUREVO_MYSTIC"},
    {24, "DST_VUREVO"},
    {32, "DST_MIGHTY_GUMERI"},
    {41, "DST_ITEM_PHYSICAL_CLASS"},
    {64, "DST_WONDER_GUMERI"},
    {66, "DST_ITEM_ENERGY_CLASS"},
    {96, "DST_GUMERI"},
    {107, "DST_ITEM_ALL_RACE_ENABLE_EQUIP_BUT_ZMY"},
    {127, "DST_ITEM_ALL_RACE"},
    {128, "DST_STREET_FIGHTER"},
    {256, "DST_SWORD_MASTER"},
    {385, "DST_H_FIGHTER_STREET_SWORD"},
    {512, "DST_FALCON_OLVRO"},
    {1024, "DST_BEAR_OLVRO"},
    {1538, "DST_H_MYSTIC_FALCON_BEAR"},
    {2048, "DST_GUN_MANIA"},
    {4096, "DST_MECH_MANIA"},
    {8192, "DST_DARK_WARRIOR"},
    {16384, "DST_SHADOW_KNIGHT"},
    {24584, "DST_Z_FIGHTER_DARK_SHADOW"},
    {32768, "DST_PELLUPEL_HEALER"},
    {65536, "DST_MIRU_SUMMONER"},
    {98320, "DST_Z_MYSTIC_PELLUPEL_MIRU"},
    {131072, "DST_ULTI_QY"},
    {262144, "DST_GRAND_QY"},
    {393248, "DST_G_MIGHTY_ULTI_GRAND"},
    {524288, "DST_PLAS_QY"},
    {1048576, "DST_KAR_QY"},
    {1572928, "DST_G_WONDER_PLAS_KAR"},
};

// Searched by shared bits. A later class also carries its base class's bit (0x81 is 0x80 + 1), so
// a flag of 1 lists the rows 1, 0x81 and 0x101, while a flag of 0x80 lists the 0x81 row alone.
// Rows are listed in table order.
constexpr SClassKey kSpecialClassKeys[] = {
    {1, "DST_HUMAN_FIGHTER"},      {2, "DST_HUMAN_MYSTIC"},        {4, "DST_ENGINEER"},
    {0x81, "DST_STREET_FIGHTER"},  {0x101, "DST_SWORD_MASTER"},    {0x202, "DST_FALCON_OLVRO"},
    {0x402, "DST_BEAR_OLVRO"},     {0x804, "DST_GUN_MANIA"},       {0x1004, "DST_MECH_MANIA"},
    {8, "DST_VUREVO_FIGHTER"},     {0x10, "DST_VUREVO_MYSTIC"},    {0x2008, "DST_DARK_WARRIOR"},
    {0x4008, "DST_SHADOW_KNIGHT"}, {0x10010, "DST_MIRU_SUMMONER"}, {0x8010, "DST_PELLUPEL_HEALER"},
    {0x20, "DST_MIGHTY_GUMERI"},   {0x40, "DST_WONDER_GUMERI"},    {0x40020, "DST_GRAND_QY"},
    {0x20020, "DST_ULTI_QY"},      {0x80040, "DST_PLAS_QY"},       {0x100040, "DST_KAR_QY"},
};

// Indexed by the bit number in the equip slot mask, 0 to 16, so the order and the 17 entries must
// stay in step with the loop that reads it. Bits 8 and 9 share one text, as do bits 10 and 11; the
// reader prints such a pair once.
constexpr const char* kSlotKeys[] = {
    "DST_EQUIP_SLOT_TYPE_HAND",       "DST_EQUIP_SLOT_TYPE_SUB_WEAPON", "DST_EQUIP_SLOT_TYPE_JACKET",
    "DST_EQUIP_SLOT_TYPE_PANTS",      "DST_EQUIP_SLOT_TYPE_BOOTS",      "DST_EQUIP_SLOT_TYPE_GAUGEL",
    "DST_EQUIP_SLOT_TYPE_QUEST",      "DST_EQUIP_SLOT_TYPE_NECKLACE",   "DST_EQUIP_SLOT_TYPE_EARRING",
    "DST_EQUIP_SLOT_TYPE_EARRING",    "DST_EQUIP_SLOT_TYPE_RING",       "DST_EQUIP_SLOT_TYPE_RING",
    "DST_EQUIP_SLOT_TYPE_DOGI",       "DST_EQUIP_SLOT_TYPE_HAIR",       "DST_EQUIP_SLOT_TYPE_ACCESSORY1",
    "DST_EQUIP_SLOT_TYPE_ACCESSORY2", "DST_EQUIP_SLOT_TYPE_ACCESSORY3",
};

// A system effect's text, or its error line in the developer's form.
void EffectLine(gui::CMDStaticBox* box, const std::string& name, std::uint32_t effect, float value, bool percent,
                unsigned int colour, int x = 0)
{
    std::wstring text;
    // The call both tests the effect and fills the text. When it fails, a player sees no line at
    // all and the error appears only while developer information is on.
    if (Logic_GetSystemEffectText(effect, value, text, percent ? 1 : 0, nullptr, nullptr, nullptr)) {
        CInfoWindowGui::AddTextLine(box, name.c_str(), text, 0, kLeft, colour, x);
    } else if (Logic_IsUIDevInfoVisible()) {
        wchar_t line[64];
        std::swprintf(line, 64, L"SystemEffectId(%u) Error", effect);
        CInfoWindowGui::AddTextLine(box, name.c_str(), line, 0, kLeft, kLimit, x);
    }
}

// An enchant index the table lacks still says so rather than vanishing.
} // namespace infowindow_detail

CInfoWindowGui::CInfoWindowGui(const char* name) : CQelPLGui(name) {}

CInfoWindowGui::~CInfoWindowGui() = default;

// Loads the layout and looks up the components the pages write to. It fails if one of the three
// windows or their text boxes is missing or a box has another type, so after success the pages can
// count on all six.
bool CInfoWindowGui::Create()
{
    if (!CQelPLGui::Create("gui\\InfoWnd.rsr", "gui\\InfoWnd.srf", "gui\\InfoWnd.frm"))
        return false;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pdlgMain = m_pRoot;
    m_pmdbInfo = dynamic_cast<gui::CMDStaticBox*>(GetComponent("mdbInfo"));
    m_pdlgMain2 = GetComponent("dlgMain2");
    m_pdlgMain3 = GetComponent("dlgMain3");
    m_pmdbInfo2 = dynamic_cast<gui::CMDStaticBox*>(GetComponent("mdbInfo2"));
    m_pmdbInfo3 = dynamic_cast<gui::CMDStaticBox*>(GetComponent("mdbInfo3"));
    if (!m_pdlgMain || !m_pmdbInfo || !m_pdlgMain2 || !m_pdlgMain3 || !m_pmdbInfo2 || !m_pmdbInfo3)
        return false;
    // The bead panels are optional: a missing one is passed over and does not fail Create. Those
    // found start hidden.
    for (const char* name :
         {"pnlBeadSlot_01", "pnlBeadSlot_02", "pnlBeadSlot_03", "pnlBeadItem_01", "pnlBeadItem_02", "pnlBeadItem_03"})
        if (gui::CComponent* bead = GetComponent(name)) {
            bead->SetRenderTop(true);
            bead->Show(false);
        }
    // The windows and their text boxes are both marked to render on top, so a window's back is not
    // raised without its text.
    for (gui::CComponent* c : std::initializer_list<gui::CComponent*>{m_pdlgMain, m_pmdbInfo, m_pdlgMain2, m_pdlgMain3,
                                                                      m_pmdbInfo2, m_pmdbInfo3})
        c->SetRenderTop(true);
    // All three start hidden. The comparison windows are opened one at a time by SetEquipInfo when
    // there is a worn item to show.
    m_pdlgMain->Show(false);
    m_pdlgMain2->Show(false);
    m_pdlgMain3->Show(false);
    return true;
}

void CInfoWindowGui::Destroy()
{
    DestroyComponents();
    CQelPLGui::Destroy();
    // The components are gone by now, so the pointers are cleared. Show, CalcPos and ErrorLine
    // test them and then do nothing.
    m_pdlgMain = m_pdlgMain2 = m_pdlgMain3 = nullptr;
    m_pmdbInfo = m_pmdbInfo2 = m_pmdbInfo3 = nullptr;
}

void CInfoWindowGui::Show(bool bShow)
{
    CQelPLGui::Show(bShow);
    // Hiding closes the comparison windows too. Showing does not open them: that depends on
    // whether the page filled last found a worn item to compare.
    if (!bShow) {
        if (m_pdlgMain2)
            m_pdlgMain2->Show(false);
        if (m_pdlgMain3)
            m_pdlgMain3->Show(false);
    }
}

// Places the windows as one row beside the point. The sizes are read from the text boxes, so the
// pages must be filled and drawn before this runs; a later change of text needs a new call.
void CInfoWindowGui::CalcPos(int iX, int iY)
{
    if (!m_pmdbInfo || !m_pdlgMain)
        return;
    gui::CComponent* root = CQelPLGuiManager::GetInstance()->GetGuiManager();
    // Without a GUI manager the screen counts as 1024 by 768.
    const int screenW = root ? root->GetWidth() : 1024, screenH = root ? root->GetHeight() : 768;
    const int w = m_pmdbInfo->GetClientRect().GetWidth(), h = m_pmdbInfo->GetClientRect().GetHeight();
    const bool shown2 = m_pdlgMain2 && m_pdlgMain2->IsVisible();
    // The third window counts only while the second is visible. EquipInfoProc keeps to this by
    // filling the second window first.
    const bool shown3 = shown2 && m_pdlgMain3 && m_pdlgMain3->IsVisible();
    const int w2 = m_pmdbInfo2->GetWidth(), h2 = m_pmdbInfo2->GetHeight();
    const int w3 = m_pmdbInfo3->GetWidth(), h3 = m_pmdbInfo3->GetHeight();
    // The room taken by the comparison windows, including 2 pixels between neighbours; both stay 0
    // when there is nothing to compare. Widths of 180 and 160 give sw = 344.
    int sw = 0, sh = 0;
    if (shown3) {
        sw = w2 + w3 + 4;
        sh = h2 >= h3 ? h2 + 2 : h3;
    } else if (shown2) {
        sw = w2 + 2;
        sh = h2 + 2;
    }
    // The row goes right of the point only if all of it fits. On a 1024 wide screen with iX 500, w
    // 200 and one comparison 180 wide, sw is 182 and 500 + 37 + 200 + 182 = 919 fits, so the main
    // window starts at 537 and the comparison at 739.
    const bool right = iX + 37 + w + sw <= screenW;
    int x = iX + 37;
    if (!right) {
        // On the left side x is the left edge of the whole row. With iX 900 and the same widths it
        // is 900 - 182 - 200 - 5 = 513, and the main window at 695 ends 5 pixels before the point.
        // A row that would start off screen starts at 5.
        x = iX - sw - w - 5;
        if (x < 0)
            x = 5;
    }
    int y;
    if (iY + 37 + h <= screenH) {
        // The windows share one top edge. If the main window fits below the point but a taller
        // comparison does not, the row moves up until the comparison ends at iY + h + 32. With iY
        // 500, h 200, sh 300 and a screen height of 768, y is 432 and the comparison ends at 732.
        y = iY + 37 + sh <= screenH ? iY + 37 : iY + h - sh + 32;
    } else {
        // With no room below, the row goes above the point. With iY 700 and h 200 the top is 495;
        // a comparison 300 high would then end at 795 on a 768 high screen, so the top becomes 700
        // - 300 - 10 = 390. A negative top becomes 5.
        int t = iY - h - 5;
        if (t + sh > screenH)
            t = iY - sh - 10;
        y = t < 0 ? 5 : t;
    }
    // Left of the point the order is mirrored, so the main window stays nearest to the pointer and
    // the comparisons lie further out.
    const int mainX = right ? x : x + sw;
    infowindow_detail::PlaceWindow(m_pdlgMain, CRectangle(mainX, y, mainX + w, y + h));
    // The text box is placed relative to its window, so it goes back to the window's corner and
    // not to the screen position.
    m_pmdbInfo->SetPosition(0, 0);
    if (shown2) {
        // On the left this leaves a gap of 2 before the main window at x + sw. With widths of 180
        // and 160, sw is 344: the second window spans x + 162 to x + 342.
        const int left2 = right ? x + w + 2 : x + sw - w2 - 2;
        infowindow_detail::PlaceWindow(m_pdlgMain2, CRectangle(left2, y, left2 + w2, y + h2));
        m_pmdbInfo2->SetPosition(0, 0);
    }
    if (shown3) {
        // On the left this works out to x itself, since sw is w2 + w3 + 4. The third window is
        // therefore the outermost on either side.
        const int left3 = right ? x + w + w2 + 4 : x + sw - w2 - w3 - 4;
        infowindow_detail::PlaceWindow(m_pdlgMain3, CRectangle(left3, y, left3 + w3, y + h3));
        m_pmdbInfo3->SetPosition(0, 0);
    }
}

// pData has no type of its own: the state decides what it is cast to, so the caller must pass the
// kind of pointer that belongs to the state. True means a page took the state, even if that page
// could show nothing but its error line.
bool CInfoWindowGui::FillState(int iState, void* pData)
{
    switch (iState) {
    // Item information
    case CInfoWndManager::INFOWND_STATE_ITEM: SetItemInfo(static_cast<CQelSobItem*>(pData)); return true;
    case CInfoWndManager::INFOWND_STATE_ITEM_DATA:
        // Null is sorted out before the conversion, which reads through the pointer at once. The
        // profile page then reports the null.
        if (!pData) {
            SetProfileItemInfo(nullptr);
        } else {
            // The converted profile lives until the end of this block. The page is built from it
            // straight away and must not keep its address.
            sITEM_PROFILE profile = Vyr_ItemDataToProfile(static_cast<const std::uint8_t*>(pData));
            SetProfileItemInfo(&profile);
        }
        return true;
    case CInfoWndManager::INFOWND_STATE_PROFILE_ITEM:
        SetProfileItemInfo(static_cast<sITEM_PROFILE*>(pData));
        return true;
    case CInfoWndManager::INFOWND_STATE_TABLE_ITEM: SetTableItemInfo(static_cast<sITEM_TBLDAT*>(pData)); return true;
    case CInfoWndManager::INFOWND_STATE_JUST_ITEM_NAME:
        SetJustItemNameInfo(static_cast<sITEM_TBLDAT*>(pData));
        return true;
    // Needs no data; pData is ignored for this state.
    case CInfoWndManager::INFOWND_STATE_UNIDENTIFIED_ITEM: SetUnIdentifiedInfo(); return true;
    case CInfoWndManager::INFOWND_STATE_QUEST_ITEM:
        SetQuestItemInfo(static_cast<sQUESTITEM_TBLDAT*>(pData));
        return true;
    case CInfoWndManager::INFOWND_STATE_CASH_ITEM: SetQmxItemInfo(static_cast<const sCASHITEM*>(pData)); return true;
    // States not handled above are offered to SetInfoByState first, and SetOtherKindInfo is asked
    // only when that one declines. If both decline the result is false.
    default: return SetInfoByState(iState, pData) || SetOtherKindInfo(iState, pData);
    }
}

// The common line helpers.

namespace infowindow_detail {
#ifdef NDEBUG
// The starting value depends on the build: a build with NDEBUG leaves out lines whose text is
// missing, while others show something in their place. SetMissingTextsShown changes it while
// running, for all users of InfoText at once.
bool g_bMissingTextsShown = false;
#else
bool g_bMissingTextsShown = true;
#endif
} // namespace infowindow_detail

void CInfoWindowGui::SetMissingTextsShown(bool shown)
{
    infowindow_detail::g_bMissingTextsShown = shown;
}

bool CInfoWindowGui::AreMissingTextsShown()
{
    return infowindow_detail::g_bMissingTextsShown;
}

// Looks for the text and falls back to GetString only while missing texts are to be shown.
// Otherwise a missing key gives nullptr, which callers have to test: AddKeyLine and AddFormatLine
// then add no line, and Text gives an empty string.
const wchar_t* CInfoWindowGui::InfoText(const std::string& key)
{
    if (const wchar_t* text = CDisplayStringManager::GetInstance()->FindString(key))
        return text;
    return AreMissingTextsShown() ? CDisplayStringManager::GetInstance()->GetString(key) : nullptr;
}

// False means the format text is missing, and out is then left as it was. maxLength goes to the
// formatter as its length limit.
bool CInfoWindowGui::FormatText(const std::string& key, std::initializer_list<SVyrFormatArg> args, std::wstring& out,
                                std::size_t maxLength)
{
    const wchar_t* format = InfoText(key);
    if (!format)
        return false;
    // The table's text is the format; the values only ever fill it.
    VyrFormatText(format, std::span<const SVyrFormatArg>(args.begin(), args.size()), out,
                  SVyrFormatOptions{.uiMaxLength = maxLength});
    return true;
}

// The one place where the helpers' lines reach the box, and a null box is ignored here. SetItem
// takes the text before the line's name, the reverse of this function's own order.
void CInfoWindowGui::AddTextLine(gui::CMDStaticBox* pBox, const char* name, const std::wstring& text,
                                 unsigned int uiFont, unsigned int uiStyle, unsigned int uiColor, int iX, int bAttach)
{
    if (pBox)
        pBox->SetItem(text.c_str(), name, uiFont, uiStyle, uiColor, iX, bAttach);
}

void CInfoWindowGui::AddKeyLine(gui::CMDStaticBox* pBox, const char* name, const std::string& key, unsigned int uiFont,
                                unsigned int uiStyle, unsigned int uiColor, int iX, int bAttach)
{
    if (const wchar_t* text = InfoText(key))
        AddTextLine(pBox, name, text, uiFont, uiStyle, uiColor, iX, bAttach);
}

// The values are handed over with all numbers first and then all texts, whatever order the caller
// had in mind. A table text that uses both kinds has to expect them in that order.
void CInfoWindowGui::AddFormatLine(gui::CMDStaticBox* pBox, const char* name, const std::string& key,
                                   std::initializer_list<long long> numbers, std::initializer_list<std::wstring> texts,
                                   unsigned int uiFont, unsigned int uiStyle, unsigned int uiColor, int iX, int bAttach)
{
    const wchar_t* format = InfoText(key);
    if (!format)
        return;
    // The table's text is the format; the values only ever fill it.
    std::vector<SVyrFormatArg> args;
    for (long long n : numbers)
        args.emplace_back(n);
    for (const std::wstring& t : texts)
        args.emplace_back(t);
    std::wstring out;
    VyrFormatText(format, args, out);
    AddTextLine(pBox, name, out, uiFont, uiStyle, uiColor, iX, bAttach);
}

// An unset index gives an empty string without a lookup. SetItemInfo_Name uses the empty result to
// tell that a name is missing.
std::wstring CInfoWindowGui::TableText(int iCategory, std::uint32_t uiIndex)
{
    std::wstring text;
    if (uiIndex != infowindow_detail::kUnset)
        Logic_GetTableText(iCategory, uiIndex, text);
    return text;
}

// Clears the box before anything else, so the page of the item shown before does not stay under an
// error. Without developer information the result is an empty box.
void CInfoWindowGui::ErrorLine(const char* text)
{
    if (!m_pmdbInfo)
        return;
    m_pmdbInfo->Clear();
    if (Logic_IsUIDevInfoVisible())
        m_pmdbInfo->SetItem(text, "Error", 1, infowindow_detail::kLeft, infowindow_detail::kPlain, 0, 0);
    m_pmdbInfo->DrawItem();
}

// Item pages.

void CInfoWindowGui::SetItemInfo(CQelSobItem* pItem)
{
    auto* attr = pItem ? dynamic_cast<CQelSobItemAttr*>(pItem->GetSobAttr()) : nullptr;
    if (!pItem || !attr) {
        ErrorLine("SetItemInfo CQelSobItem* pItem is NULL");
        return;
    }
    // An unidentified item gets the fixed page and returns here, so neither its name and values
    // nor the comparison windows are filled from its record.
    if (attr->IsNeedToIdentify()) {
        SetUnIdentifiedInfo();
        return;
    }
    SetItemInfo(m_pmdbInfo, pItem, attr, 1);
    EquipInfoProc(attr->GetItemTbl());
}

// The item pointer is not used; all that the page shows comes from the attributes and the table
// record they point to.
void CInfoWindowGui::SetItemInfo(gui::CMDStaticBox* pBox, CQelSobItem*, CQelSobItemAttr* pAttr, int bClear)
{
    ItemObjectForm(pBox, pAttr, bClear);
}

// Builds the page of an item object. It serves the main window with bClear set, and the comparison
// windows with bClear 0 so that the heading already written stays. The order of the section calls
// is the order of the lines on screen.
void CInfoWindowGui::ItemObjectForm(gui::CMDStaticBox* pBox, CQelSobItemAttr* pAttr, int bClear)
{
    using namespace infowindow_detail;
    if (!pBox)
        return;
    if (bClear)
        pBox->Clear();
    // Missing attributes and attributes without a record end in the same place, since no section
    // can work without the record.
    sITEM_TBLDAT* record = pAttr ? pAttr->GetItemTbl() : nullptr;
    if (!record) {
        // An item whose record is gone still says so rather than showing nothing.
        if (Logic_IsUIDevInfoVisible()) {
            wchar_t line[96];
            std::swprintf(line, 96, L"Invalid Item table Index : %u", pAttr ? pAttr->m_uiTblidx : kUnset);
            AddTextLine(pBox, "ItemName", line, 1, kLeft, kLimit);
        }
        pBox->DrawItem();
        return;
    }
    CQelSobAvatarAttr* avatar = AvatarAttr();
    SetItemInfo_Name(pBox, record, pAttr->m_byGrade, pAttr->m_byRank);
    SetItemInfo_CommonPointType(pBox, record);
    SetItemInfo_Attr_Info(pBox, record, pAttr->m_byBattleAttribute);
    if (record->byItem_Type == kVehicleItem)
        SetItemInfo_VehicleSpeed(pBox, record);
    else if (record->byItem_Type == kRecipeItem)
        SetItemInfo_RecipeInfo(pBox, record);
    // These item types show a slot count from byBag_Size. The value 255 is shown as 4 slots; other
    // values are shown as they are.
    if (record->byItem_Type == 24 || record->byItem_Type == 27 || record->byItem_Type == 38) {
        pBox->SetBlankLine(kBlank);
        AddFormatLine(pBox, "SlotCount", "DST_SLOT_COUNT", {record->byBag_Size == 255 ? 4 : record->byBag_Size}, {}, 0,
                      kLeft, kHighlight);
    }
    SetItemInfo_EquipLimit(pBox, record, avatar);
    if (record->wFunction_Bit_Flag & kBeadSocket)
        SetItemInfo_DogiBallEffect(pBox, record, avatar, pAttr);
    // matched says that the avatar's class or race is the one the item favours. In that case the
    // special effect heading stands in for the first option's own heading.
    const bool matched = SetItemInfo_SpecialClass(pBox, record, avatar);
    SetItemInfo_Parameter(pBox, record, pAttr->m_byGrade);
    if (matched)
        SetItemInfo_SpecialEffect(pBox);
    // set points into this local array, so the array has to stay alive until the random options
    // have been read.
    const auto setBytes = QelOptionSetBytes(pAttr->m_sOptionSet);
    const std::uint8_t* set = setBytes.data();
    // SetItemInfo_Option returns true when it showed nothing, and each result decides the next
    // call's heading and gap. With matched false and a first option present, the first gets both
    // and returns false, so the second follows without them. If the first is absent, the second
    // gets them instead.
    const bool first = SetItemInfo_Option(pBox, record, OptionIndex(set, 0), !matched, !matched, 1, kHighlight);
    const bool second = SetItemInfo_Option(pBox, record, OptionIndex(set, 1), first, first, 2, kHighlight);
    // The random options add a gap when the second fixed option showed nothing; after a second
    // option that was shown they follow on directly.
    SetItemInfo_RandomOption(pBox, record, set, 0, second, 0, kHighlight);
    // An item object carries its own maximum durability. The profile page has only the current
    // value and takes the maximum from the table record.
    SetItemInfo_Durablity(pBox, pAttr->m_byDurability, pAttr->m_byMaxDurability, false);
    SetItemInfo_SetItem(pBox, record);
    // Items of this type get two fixed hint lines.
    if (record->byItem_Type == 90) {
        pBox->SetBlankLine(kBlank);
        AddKeyLine(pBox, "BeadItemTooltip_02", "DST_ITEM_BEAD_TOOLTIP_02", 0, kLeft, kPlain);
        AddKeyLine(pBox, "BeadItemTooltip_03", "DST_ITEM_BEAD_TOOLTIP_03", 0, kLeft, kBeadDim);
    }
    // attach records whether the limit section wrote anything, or below, whether a sell price was
    // added. The stack count uses it to join the last line and not open a section of its own.
    bool attach = SetItemInfo_LimitState(pBox, record, pAttr, nullptr);
    CDialogManager* dialogs = CDialogManager::GetInstance();
    // The sell price needs one of the two trading dialogs to be open. The repair cost is also
    // offered without them while the dialog manager's mode is 0, through the branch below.
    if (dialogs && (dialogs->IsOpenDialog(kNpcShop) || dialogs->IsOpenDialog(kItemSwap))) {
        if (Logic_IsCanSellItem(pAttr)) {
            SetItemInfo_SellPrice(pBox, record, pAttr->m_byStackCount);
            attach = true;
        }
        SetItemInfo_RepairCost(pBox, record, pAttr->m_byDurability, pAttr->m_byMaxDurability);
    } else if (dialogs && dialogs->GetMode() == 0) {
        SetItemInfo_RepairCost(pBox, record, pAttr->m_byDurability, pAttr->m_byMaxDurability);
    }
    // Shown for stackable items alone, as "3 / 20" for three pieces of at most twenty. It joins
    // the line before it if attach is set and otherwise starts after a gap.
    if (record->byMax_Stack > 1) {
        if (!attach)
            pBox->SetBlankLine(kBlank);
        wchar_t count[32];
        std::swprintf(count, 32, L"%d / %d", pAttr->m_byStackCount, record->byMax_Stack);
        AddTextLine(pBox, "StackCountInfo", count, 0, kRight, kStack, 10, attach ? 1 : 0);
    }
    // The preview hint belongs to the main window, so the comparison windows, which pass bClear 0,
    // leave it out. It is limited to equip types 0, 1, 2 and 6.
    if (bClear && (record->byEquip_Type <= 2 || record->byEquip_Type == 6)) {
        pBox->SetBlankLine(kBlank);
        AddKeyLine(pBox, "previewmanual", "DST_INFOWINDOW_PREVIEW_MANUAL", 0, kLeft, kPlain);
    }
    pBox->DrawItem();
}

void CInfoWindowGui::SetTableItemInfo(sITEM_TBLDAT* pData)
{
    if (!pData) {
        ErrorLine("SetTableItemInfo sITEM_TBLDAT* pData is NULL");
        return;
    }
    SetTableItemInfo(m_pmdbInfo, pData, 1);
    EquipInfoProc(pData);
}

// Builds the page from the table record alone. There is no single item behind it, so the grade is
// 0, the option is the record's default one, and the limits, prices, repair cost and stack count
// are left out.
void CInfoWindowGui::SetTableItemInfo(gui::CMDStaticBox* pBox, sITEM_TBLDAT* pData, int bClear)
{
    using namespace infowindow_detail;
    if (!pBox || !pData)
        return;
    if (bClear)
        pBox->Clear();
    CQelSobAvatarAttr* avatar = AvatarAttr();
    SetItemInfo_Name(pBox, pData, 0, pData->byRank);
    SetItemInfo_CommonPointType(pBox, pData);
    SetItemInfo_Attr_Info(pBox, pData, pData->byBattle_Attribute);
    if (pData->byItem_Type == kRecipeItem)
        SetItemInfo_RecipeInfo(pBox, pData);
    SetItemInfo_EquipLimit(pBox, pData, avatar);
    const bool matched = SetItemInfo_SpecialClass(pBox, pData, avatar);
    SetItemInfo_Parameter(pBox, pData, 0);
    if (matched)
        SetItemInfo_SpecialEffect(pBox);
    // A record has one option index, so no second call depends on the result. If matched is true
    // the gap is dropped because the special effect heading has already made one, but the option
    // keeps its title.
    SetItemInfo_Option(pBox, pData, pData->dwItem_Option_Tblidx, true, !matched, 0, kHighlight);
    // Current and maximum are the same value, so a maximum above 0 gives a ratio of 1 and the
    // plain colour; the last argument leaves out the current value.
    SetItemInfo_Durablity(pBox, pData->byDurability, pData->byDurability, true);
    SetItemInfo_SetItem(pBox, pData);
    if (bClear && (pData->byEquip_Type <= 2 || pData->byEquip_Type == 6)) {
        pBox->SetBlankLine(kBlank);
        AddKeyLine(pBox, "previewmanual", "DST_INFOWINDOW_PREVIEW_MANUAL", 0, kLeft, kPlain);
    }
    pBox->DrawItem();
}

void CInfoWindowGui::SetQmxItemInfo(const sCASHITEM* pCashItem)
{
    using namespace infowindow_detail;
    if (!m_pmdbInfo)
        return;
    if (!pCashItem) {
        ErrorLine("SetQmxItemInfo sCASHITEM* pCashItem is NULL");
        return;
    }
    gui::CMDStaticBox* box = m_pmdbInfo;
    sITEM_TBLDAT* record = Logic_GetItemDataFromTable(pCashItem->itemTblidx);
    // Cleared before the record is tested, so an unknown index does not leave the previous page
    // standing.
    box->Clear();
    if (!record) {
        // A held item the tables no longer know still says which one it is.
        if (Logic_IsUIDevInfoVisible()) {
            wchar_t line[96];
            std::swprintf(line, 96, L"Invalid Item table Index : %u", pCashItem->itemTblidx);
            AddTextLine(box, "ItemName", line, 1, kLeft, kLimit);
        }
        box->DrawItem();
        return;
    }
    CQelSobAvatarAttr* avatar = AvatarAttr();
    SetItemInfo_Name(box, record, 0, record->byRank);
    SetItemInfo_CommonPointType(box, record);
    SetItemInfo_Attr_Info(box, record, record->byBattle_Attribute);
    SetItemInfo_EquipLimit(box, record, avatar);
    const bool matched = SetItemInfo_SpecialClass(box, record, avatar);
    SetItemInfo_Parameter(box, record, 0);
    if (matched)
        SetItemInfo_SpecialEffect(box);
    SetItemInfo_Option(box, record, record->dwItem_Option_Tblidx, true, !matched, 0, kHighlight);
    SetItemInfo_Durablity(box, record->byDurability, record->byDurability, true);
    SetItemInfo_SetItem(box, record);
    // With neither an item object nor a profile the limits are judged from the table record. The
    // result goes to the notes, which continue this page.
    const bool limitLine = SetItemInfo_LimitState(box, record, nullptr, nullptr);
    // The notes draw the box once the comparison windows are filled too.
    EquipInfoProc(record);
    SetQmxItemInfo_Notes(*pCashItem, *record, limitLine);
}

void CInfoWindowGui::SetProfileItemInfo(sITEM_PROFILE* pProfile)
{
    if (!pProfile) {
        ErrorLine("SetProfileItemInfo sITEM_PROFILE* pItemProfile is NULL");
        return;
    }
    // The identify test comes before the record is looked up, so this page does not depend on the
    // item being in the table.
    if (pProfile->bNeedToIdentify == 1) {
        SetUnIdentifiedInfo();
        return;
    }
    sITEM_TBLDAT* record = Logic_GetItemDataFromTable(pProfile->tblidx);
    if (!record) {
        RWS_TRACE("CInfoWindowGui::SetProfileItemInfo : Invalid Item table Index " << pProfile->tblidx);
        return;
    }
    SetProfileItemInfo(m_pmdbInfo, record, pProfile, 1);
    EquipInfoProc(record);
}

// The profile version of ItemObjectForm. It has no vehicle, recipe, slot count, socket or bead
// hint section; grade, rank, attribute and options come from the profile and the rest from the
// record.
void CInfoWindowGui::SetProfileItemInfo(gui::CMDStaticBox* pBox, sITEM_TBLDAT* pData, sITEM_PROFILE* pProfile,
                                        int bClear)
{
    using namespace infowindow_detail;
    if (!pBox || !pData || !pProfile)
        return;
    if (bClear)
        pBox->Clear();
    CQelSobAvatarAttr* avatar = AvatarAttr();
    SetItemInfo_Name(pBox, pData, pProfile->byGrade, pProfile->byRank);
    SetItemInfo_CommonPointType(pBox, pData);
    SetItemInfo_Attr_Info(pBox, pData, pProfile->byBattleAttribute);
    SetItemInfo_EquipLimit(pBox, pData, avatar);
    const bool matched = SetItemInfo_SpecialClass(pBox, pData, avatar);
    SetItemInfo_Parameter(pBox, pData, pProfile->byGrade);
    if (matched)
        SetItemInfo_SpecialEffect(pBox);
    // The options pass heading and gap on from call to call as on the item object's page, but the
    // set is read directly from the profile's bytes, so no local copy is needed.
    const bool first =
        SetItemInfo_Option(pBox, pData, OptionIndex(pProfile->abyOptionSet, 0), !matched, !matched, 1, kHighlight);
    const bool second =
        SetItemInfo_Option(pBox, pData, OptionIndex(pProfile->abyOptionSet, 1), first, first, 2, kHighlight);
    SetItemInfo_RandomOption(pBox, pData, pProfile->abyOptionSet, 0, second, 0, kHighlight);
    // The profile brings the current durability and the record the maximum; the repair cost below
    // uses the same pair.
    SetItemInfo_Durablity(pBox, pProfile->byCurDur, pData->byDurability, false);
    SetItemInfo_SetItem(pBox, pData);
    bool attach = SetItemInfo_LimitState(pBox, pData, nullptr, pProfile);
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (dialogs && (dialogs->IsOpenDialog(kNpcShop) || dialogs->IsOpenDialog(kItemSwap))) {
        if (Logic_IsCanSellItem(pProfile)) {
            SetItemInfo_SellPrice(pBox, pData, pProfile->byStackcount);
            attach = true;
        }
        SetItemInfo_RepairCost(pBox, pData, pProfile->byCurDur, pData->byDurability);
    } else if (dialogs && dialogs->GetMode() == 0) {
        SetItemInfo_RepairCost(pBox, pData, pProfile->byCurDur, pData->byDurability);
    }
    if (pData->byMax_Stack > 1) {
        if (!attach)
            pBox->SetBlankLine(kBlank);
        wchar_t count[32];
        std::swprintf(count, 32, L"%d / %d", pProfile->byStackcount, pData->byMax_Stack);
        AddTextLine(pBox, "StackCountInfo", count, 0, kRight, kStack, 10, attach ? 1 : 0);
    }
    if (bClear && (pData->byEquip_Type <= 2 || pData->byEquip_Type == 6)) {
        pBox->SetBlankLine(kBlank);
        AddKeyLine(pBox, "previewmanual", "DST_INFOWINDOW_PREVIEW_MANUAL", 0, kLeft, kPlain);
    }
    pBox->DrawItem();
}

void CInfoWindowGui::SetUnIdentifiedInfo()
{
    SetUnIdentifiedInfo(m_pmdbInfo);
}

// The same page serves an item object, a profile and the state of its own. It takes no item at
// all, so it cannot show anything about the one behind it.
void CInfoWindowGui::SetUnIdentifiedInfo(gui::CMDStaticBox* pBox)
{
    using namespace infowindow_detail;
    if (!pBox)
        return;
    pBox->Clear();
    AddKeyLine(pBox, "Name", "DST_ITEM_UNIDENTIFIED", 1, kLeft, kPlain);
    pBox->SetBlankLine(kBlank);
    AddKeyLine(pBox, "Text", "DST_ITEM_IDENTIFY_MUST_IDENTIFY", 0, kLeft, kPlain);
    AddFormatLine(pBox, "identifycost", "DST_ITEM_IDENTIFY_COST", {kIdentifyCost}, {}, 0, kLeft, kPlain);
    pBox->DrawItem();
}

void CInfoWindowGui::SetJustItemNameInfo(sITEM_TBLDAT* pData)
{
    if (!pData) {
        ErrorLine("SetJustItemNameInfo sITEM_TBLDAT* pData is NULL");
        return;
    }
    // Grade 0 is passed below, so the name appears without a grade suffix; the rank still sets the
    // colour and may add its own text.
    m_pmdbInfo->Clear();
    SetItemInfo_Name(m_pmdbInfo, pData, 0, pData->byRank);
    m_pmdbInfo->DrawItem();
}

void CInfoWindowGui::SetQuestItemInfo(sQUESTITEM_TBLDAT* pData)
{
    using namespace infowindow_detail;
    if (!pData) {
        ErrorLine("SetQuestItemInfo sQUESTITEM_TBLDAT* pData is NULL");
        return;
    }
    m_pmdbInfo->Clear();
    // Quest items have their own record type and text category, so none of the item sections apply
    // here: the page is a title and a note.
    AddTextLine(m_pmdbInfo, "Title", TableText(kQuestItemTexts, pData->dwItem_Name), 1, kLeft, kPlain);
    m_pmdbInfo->SetBlankLine(kBlank);
    AddTextLine(m_pmdbInfo, "Note", TableText(kQuestItemTexts, pData->dwNote), 0, kLeft, kPlain);
    m_pmdbInfo->DrawItem();
}

// Fills the comparison windows with what the avatar wears in the slots this item would go into. It
// returns without filling them for equip types above 6, for requests from the status window, or
// when there is no inventory.
void CInfoWindowGui::EquipInfoProc(sITEM_TBLDAT* pData)
{
    CInfoWndManager* manager = CInfoWndManager::GetInstance();
    if (!pData || pData->byEquip_Type > 6 || (manager && manager->GetRequestGui() == infowindow_detail::kStatusWindow))
        return;
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    CQelInventory* inventory = avatar ? avatar->GetInventory() : nullptr;
    if (!inventory)
        return;
    const std::uint32_t bits = pData->dwEquip_Slot_Type_Bit_Flag;
    int first = -1, second = -1;
    // Among slots 0 to 7 the lowest set bit wins. Mask 0x0C has bits 2 and 3 and compares with
    // slot 2 alone.
    for (int b = 0; b < 8 && first < 0; ++b)
        if (bits & (1u << b))
            first = b;
    // Slots 8 and 9 form one pair and 10 and 11 another, and either bit brings in both slots: mask
    // 0x200 still gives first = 8 and second = 9. Both worn pieces can then be compared.
    if (first < 0 && (bits & 0x300)) {
        first = 8;
        second = 9;
    } else if (first < 0 && (bits & 0xC00)) {
        first = 10;
        second = 11;
    }
    // Slots 12 to 16 are tried last, lowest bit first, so the search order is single slots, pairs,
    // then these.
    for (int b = 12; b <= 16 && first < 0; ++b)
        if (bits & (1u << b))
            first = b;
    if (first < 0)
        return;
    // shown is false when the first slot held no item. The second slot's item then goes into the
    // second window, so the third is not used without it, which CalcPos depends on.
    const bool shown = SetEquipInfo(m_pmdbInfo2, inventory->GetEquipItem(first));
    if (second >= 0)
        SetEquipInfo(shown ? m_pmdbInfo3 : m_pmdbInfo2, inventory->GetEquipItem(second));
}

// Returns false for an empty slot and leaves the box and its window untouched, so the caller can
// offer the same box to the next slot.
bool CInfoWindowGui::SetEquipInfo(gui::CMDStaticBox* pBox, unsigned int uiSerial)
{
    CQelSobItemAttr* attr = infowindow_detail::ItemAttr(uiSerial);
    if (!attr || !pBox)
        return false;
    pBox->Clear();
    AddKeyLine(pBox, "EquippedItem", "DST_ITEM_ALREADY_EQUIPPED", 0, 0, infowindow_detail::kHighlight);
    // bClear is 0 because the box was cleared above and already holds the heading; clearing again
    // would lose it.
    ItemObjectForm(pBox, attr, 0);
    // Opens the window that holds the box. CalcPos later counts the visible comparison windows, so
    // this has to happen before the windows are placed.
    if (gui::CComponent* parent = pBox->GetParent())
        parent->Show(true);
    return true;
}

// Sections.

void CInfoWindowGui::SetItemInfo_Name(gui::CMDStaticBox* pBox, const sITEM_TBLDAT* pData, std::uint8_t byGrade,
                                      std::uint8_t byRank)
{
    using namespace infowindow_detail;
    const unsigned int colour = Logic_GetItemRankColor(byRank);
    std::wstring name = TableText(kItemTexts, pData->dwName);
    // A name missing from the text table is replaced by its index, whether or not developer
    // information is on, so the item can still be told apart.
    if (name.empty()) {
        wchar_t missing[64];
        std::swprintf(missing, 64, L"Invalid Name Text Index : %u", pData->dwName);
        name = missing;
    }
    // Grade 0 adds nothing and item type 39 never shows its grade. Grade 3 turns "Name" into "Name
    // + 3".
    if (byGrade != 0 && pData->byItem_Type != 39) {
        wchar_t grade[17];
        std::swprintf(grade, 17, L" + %u", unsigned(byGrade));
        name += grade;
    }
    AddTextLine(pBox, "ItemName", name, 1, kLeft, colour);
    // Ranks 0 and 1 are told by the colour of the name alone. From 2 on, the rank's name is
    // attached to the name line and set to the right.
    if (byRank >= 2)
        AddTextLine(pBox, "ItemRank", Logic_GetItemRankName(byRank), 1, kRight, colour, 10, 1);
}

void CInfoWindowGui::SetItemInfo_CommonPointType(gui::CMDStaticBox* pBox, const sITEM_TBLDAT* pData)
{
    using namespace infowindow_detail;
    if (!pData)
        return;
    // At most one mark is shown, and the order of the tests is their priority: an event item that
    // also has a common point type is shown as an event item.
    const char* key = nullptr;
    unsigned int colour = kPlain;
    // The event mark is the byte after the drop visual.
    if (pData->abyReserved12[0] == 2) {
        key = "DST_EVENT_ITEM";
        colour = kStack;
    } else if (pData->byCommon_Point_Type == 2) {
        key = "DST_CASH_ITEM";
        colour = kHighlight;
    } else if (pData->byCommon_Point_Type == 1) {
        key = "DST_ZINTOR_ITEM";
        colour = kPointShop;
    }
    // Returning before the gap keeps an ordinary item's page free of an empty section.
    if (!key)
        return;
    pBox->SetBlankLine(kBlank);
    AddKeyLine(pBox, "CommonPointType", key, 1, kRight, colour);
}

void CInfoWindowGui::SetItemInfo_Attr_Info(gui::CMDStaticBox* pBox, const sITEM_TBLDAT* pData, std::uint8_t byAttribute)
{
    using namespace infowindow_detail;
    struct SAttr {
        const char* key;
        unsigned int colour;
    };
    // Row n belongs to attribute n + 1, since attribute 0 has no line. The range test below keeps
    // values outside 1 to 5 from indexing this table.
    static constexpr SAttr kAttrs[] = {{"DST_ITEM_ATTR_HONEST", 0x5AFEB0},
                                       {"DST_ITEM_ATTR_STRANGE", kGrade},
                                       {"DST_ITEM_ATTR_WILD", kLimit},
                                       {"DST_ITEM_ATTR_ELEGANCE", kStack},
                                       {"DST_ITEM_ATTR_FUNNY", kHighlight}};
    if (byAttribute >= 1 && byAttribute <= 5) {
        const SAttr& a = kAttrs[byAttribute - 1];
        AddFormatLine(pBox, "ItemAttribute", "DST_ITEM_ATTR_INFO", {}, {Text(a.key)}, 0, kRight, a.colour);
    }
    if (pData->dwName != kUnset) {
        pBox->SetBlankLine(kBlank);
        AddTextLine(pBox, "ItemNote", TableText(kItemTexts, pData->dwNote), 0, kLeft, kPlain);
    }
}

void CInfoWindowGui::SetItemInfo_EquipLimit(gui::CMDStaticBox* pBox, const sITEM_TBLDAT* pData,
                                            const CQelSobAvatarAttr* pAvatar)
{
    using namespace infowindow_detail;
    // A needed level of 0 means there is none, and item type 29 does not show its level.
    const bool level = pData->byNeed_Level != 0 && pData->byItem_Type != 29;
    if (pData->dwNeed_Class_Bit_Flag != kUnset || level || pData->dwEquip_Slot_Type_Bit_Flag != kUnset ||
        pData->dwNeed_Gender_Bit_Flag != kUnset)
        pBox->SetBlankLine(kBlank);
    if (level) {
        // Without an avatar nothing is met, so the line takes the limit colour. The same holds for
        // the gender and class lines.
        const bool met = pAvatar && pAvatar->m_byLevel >= pData->byNeed_Level;
        AddFormatLine(pBox, "NeedLevel", "DST_ITEM_EQUIP_LEVEL_TEXT", {pData->byNeed_Level}, {}, 0, kLeft,
                      met ? kPlain : kLimit);
    }
    // The level line is shown for any item, but gender, class and slot make sense only for the
    // equip types up to 6.
    if (pData->byEquip_Type > 6)
        return;
    if (pData->dwNeed_Gender_Bit_Flag != kUnset) {
        std::wstring text;
        // 7 has all three gender bits set and gets one common text. A mask of 3 would list the
        // first two texts, joined by a comma.
        if (pData->dwNeed_Gender_Bit_Flag == 7) {
            text = Text("DST_ITEM_ALL_GENDER");
        } else {
            std::vector<std::wstring> parts;
            const char* keys[] = {"DST_AVATAR_SEX_MALE", "DST_AVATAR_SEX_FEMALE", "DST_AVATAR_SEX_NOT_EXIST"};
            for (int b = 0; b < 3; ++b)
                if (pData->dwNeed_Gender_Bit_Flag & (1u << b))
                    parts.push_back(Text(keys[b]));
            text = Joined(parts);
        }
        // The gender is a bit number in the mask. The test against 32 comes first because shifting
        // a 32-bit value by 32 or more is undefined. Mask 2 with gender 1 gives 2 >> 1 & 1 = 1, so
        // it is met.
        const bool met =
            pAvatar && pAvatar->m_byGender < 32 && (pData->dwNeed_Gender_Bit_Flag >> pAvatar->m_byGender & 1);
        AddFormatLine(pBox, "NeedSex", "DST_ITEM_CAN_SEX", {}, {text}, 0, kLeft, met ? kPlain : kLimit);
    }
    if (pData->dwNeed_Class_Bit_Flag != kUnset) {
        std::wstring text;
        // Compares whole masks and not single bits, so a combined mask gets its combined text and
        // not a list of classes. Whether the avatar qualifies is decided apart from this, by
        // Vyr_CheckClass.
        for (const SClassKey& k : kClassKeys)
            if (k.flag == pData->dwNeed_Class_Bit_Flag)
                text = Text(k.key);
        const bool met = pAvatar && Vyr_CheckClass(pAvatar->m_byClass, pData->dwNeed_Class_Bit_Flag);
        AddFormatLine(pBox, "NeedClass", "DST_ITEM_CAN_EQUIP", {}, {text}, 0, kLeft, met ? kPlain : kLimit);
    }
    // Against the 16-bit unset value, unlike the blank line's test above.
    if (pData->dwEquip_Slot_Type_Bit_Flag != 0xFFFF) {
        std::vector<std::wstring> parts;
        bool earring = false, ring = false;
        for (int b = 0; b < 17; ++b) {
            if (!(pData->dwEquip_Slot_Type_Bit_Flag & (1u << b)))
                continue;
            // std::exchange returns the old flag and sets it, so the first bit of the pair passes
            // and the second is skipped. Mask 0x300 names the earring slot once; the rings below
            // work the same way.
            if ((b == 8 || b == 9) && std::exchange(earring, true))
                continue;
            if ((b == 10 || b == 11) && std::exchange(ring, true))
                continue;
            parts.push_back(Text(kSlotKeys[b]));
        }
        AddFormatLine(pBox, "EquipSlot", "DST_ITEM_EQUIP_SLOT_TEXT", {}, {Joined(parts)}, 0, kLeft, kPlain);
    }
}

// Tells whether the avatar has the favoured class or race. The callers use the result to choose
// between the special effect heading and the option's own heading, so it matters beyond this
// section.
bool CInfoWindowGui::SetItemInfo_SpecialClass(gui::CMDStaticBox* pBox, const sITEM_TBLDAT* pData,
                                              const CQelSobAvatarAttr* pAvatar)
{
    using namespace infowindow_detail;
    // 255 means no favoured class or race. With both unset there is no gap and no match.
    if (pData->byClass_Special == 255 && pData->byRace_Special == 255)
        return false;
    pBox->SetBlankLine(kBlank);
    bool matched = false;
    if (pData->byClass_Special != 255) {
        const std::uint32_t flag = Logic_ConvertClassToClassFlag(pData->byClass_Special);
        std::vector<std::wstring> parts;
        for (const SClassKey& k : kSpecialClassKeys)
            if (k.flag & flag)
                parts.push_back(Text(k.key));
        // Without an avatar the flag is 0, which shares no bit with the item's flag, so nothing
        // matches.
        const std::uint32_t mine = pAvatar ? Logic_ConvertClassToClassFlag(pAvatar->m_byClass) : 0;
        matched = (mine & flag) != 0;
        AddKeyLine(pBox, "SpcialClass", "DST_ITEM_SPECIAL_CLASS", 0, kLeft, kSpecialTitle);
        AddTextLine(pBox, "SpacialClassValue", Joined(parts), 0, kLeft, matched ? kHighlight : kPlain);
    }
    if (pData->byRace_Special != 255) {
        static constexpr const char* kRaces[] = {"DST_HUMAN", "DST_VUREVO", "DST_GUMERI"};
        const bool race = pAvatar && pAvatar->m_byRace == pData->byRace_Special;
        // One match is enough for the result. The class line was coloured before the race is added
        // here, so each line shows its own match.
        matched = matched || race;
        AddKeyLine(pBox, "SpcialClass", "DST_ITEM_SPECIAL_RACE", 0, kLeft, kSpecialTitle);
        AddTextLine(pBox, "SpacialClassValue", pData->byRace_Special < 3 ? Text(kRaces[pData->byRace_Special]) : L"", 0,
                    kLeft, race ? kHighlight : kPlain);
    }
    return matched;
}

void CInfoWindowGui::SetItemInfo_Parameter(gui::CMDStaticBox* pBox, const sITEM_TBLDAT* pData, std::uint8_t byGrade)
{
    using namespace infowindow_detail;
    constexpr std::uint16_t kUnset16 = 0xFFFF;
    struct SParam {
        std::uint16_t value;
        const char* key;
        const char* name;
        bool offence;
    };
    const SParam params[] = {
        {pData->wPhysical_Offence, "DST_ITEM_PHYSICAL_OFFENCE", "PhysicalOffence", true},
        {pData->wEnergy_Offence, "DST_ITEM_ENERGY_OFFENCE", "EnergyOffence", true},
        {pData->wPhysical_Defence, "DST_ITEM_PHYSICAL_DEFENCE", "PhysicalDefence", false},
        {pData->wEnergy_Defence, "DST_ITEM_ENERGY_DEFENCE", "EnergyDefence", false},
    };
    // Found out beforehand, so that an item with no parameter, no attack speed and no use effect
    // returns without leaving a gap.
    const bool any =
        std::any_of(std::begin(params), std::end(params), [](const SParam& p) { return p.value != kUnset16; });
    if (!any && pData->wAttack_Speed_Rate == kUnset16 && pData->dwUse_Item_Tblidx == kUnset)
        return;
    pBox->SetBlankLine(kBlank);
    for (const SParam& p : params) {
        if (p.value == kUnset16)
            continue;
        // An ungraded item shows just the table value. A graded one shows the base value, the
        // difference and the total, all in the grade colour.
        if (byGrade == 0) {
            AddFormatLine(pBox, p.name, p.key, {p.value}, {}, 0, kLeft, kPlain);
            continue;
        }
        const unsigned int final =
            p.offence ? Vyr_GetFinalOffence(p.value, byGrade) : Vyr_GetFinalDefence(p.value, byGrade);
        AddFormatLine(pBox, p.name, p.key, {p.value}, {}, 0, kLeft, kGrade);
        // A base of 100 that the grade raises to 130 reads as 100, then 30, then (130). The
        // subtraction is done in long long, so a final value below the base would come out
        // negative and not as a huge unsigned number.
        AddFormatLine(pBox, (std::string(p.name) + "Diff").c_str(), "DST_ITEM_DIFF_STATUS",
                      {static_cast<long long>(final) - p.value}, {}, 0, kLeft, kGrade, 5, 1);
        wchar_t total[24];
        std::swprintf(total, 24, L"(%u)", final);
        AddTextLine(pBox, (std::string(p.name) + "Total").c_str(), total, 0, kLeft, kGrade, 5, 1);
    }
    if (pData->wAttack_Speed_Rate != kUnset16)
        AddFormatLine(pBox, "AttackSpeed", "DST_ITEM_ATTACK_SPEED", {pData->wAttack_Speed_Rate}, {}, 0, kLeft, kPlain);
    // The attack speed line above does not depend on a use item record, so this return has to
    // follow it.
    if (pData->dwUse_Item_Tblidx == kUnset)
        return;
    const auto* use = SLFindTableRecord<sUSE_ITEM_TBLDAT>(CTableContainer::TABLE_USE_ITEM, pData->dwUse_Item_Tblidx);
    if (!use) {
        if (Logic_IsUIDevInfoVisible()) {
            wchar_t line[64];
            std::swprintf(line, 64, L"There's no UsetItemTblID %u", pData->dwUse_Item_Tblidx);
            AddTextLine(pBox, "UserItemTableId Error", line, 0, kLeft, kLimit);
        }
        return;
    }
    const std::uint32_t effects[] = {use->dwSystem_Effect_1, use->dwSystem_Effect_2};
    const std::uint8_t types[] = {use->bySystem_Effect_Type_1, use->bySystem_Effect_Type_2};
    const double values[] = {use->dSystem_Effect_Value_1, use->dSystem_Effect_Value_2};
    // The two effects are independent: an unset first one does not stop the second, and each shown
    // effect is followed by its own duration line.
    for (int k = 0; k < 2; ++k) {
        if (effects[k] == kUnset)
            continue;
        EffectLine(pBox, "UseItem" + std::to_string(k), effects[k], static_cast<float>(values[k]), types[k] != 0,
                   kPlain);
        // A keep time of 0 shows no duration. The division by 1000 is done in whole numbers before
        // the conversion to float, so 2500 is shown as 2 and not 2.5.
        if (use->dwKeep_Time != 0)
            AddFormatLine(pBox, ("UseItemKeepTime" + std::to_string(k)).c_str(), "DST_SKILL_DURATIONTIME", {},
                          {Logic_GetTimeString(static_cast<float>(use->dwKeep_Time / 1000))}, 0, kLeft, kPlain);
    }
}

// Comes before the options and takes the place of the first option's own heading on the item
// object and profile pages.
void CInfoWindowGui::SetItemInfo_SpecialEffect(gui::CMDStaticBox* pBox)
{
    pBox->SetBlankLine(infowindow_detail::kBlank);
    AddKeyLine(pBox, "SPecialEffectTitle", "DST_ITEM_SPECIAL_EFFECT", 0, infowindow_detail::kLeft,
               infowindow_detail::kHighlight);
}

// Returns true when no option was shown, the reverse of what one might expect, so that the caller
// can pass the result straight on as the next option's heading and gap flags.
bool CInfoWindowGui::SetItemInfo_Option(gui::CMDStaticBox* pBox, const sITEM_TBLDAT*, std::uint32_t uiOption,
                                        bool bTitle, bool bBlank, int iOptionNumber, unsigned int uiColor)
{
    using namespace infowindow_detail;
    if (uiOption == kUnset)
        return true;
    const auto* option = SLFindTableRecord<sITEM_OPTION_TBLDAT>(CTableContainer::TABLE_ITEM_OPTION, uiOption);
    if (!option) {
        if (Logic_IsUIDevInfoVisible()) {
            wchar_t line[64];
            std::swprintf(line, 64, L"Invalid OptionTbl Index ( %u )", uiOption);
            AddTextLine(pBox, ("OptionIdError" + std::to_string(iOptionNumber)).c_str(), line, 0, kLeft, kLimit);
        }
        // An unknown option counts as not shown even if the developer line was written, so the
        // next option still gets its heading.
        return true;
    }
    // The gap and heading wait until the record is found; put earlier, a missing option would
    // leave a heading with nothing under it.
    if (bBlank)
        pBox->SetBlankLine(kBlank);
    if (bTitle)
        AddKeyLine(pBox, ("OptionEffectTitle" + std::to_string(iOptionNumber)).c_str(), "DST_ITEM_OPTION_EFFECT", 0,
                   kLeft, kHighlight);
    // An unset effect is skipped and the rest are still read, so the four places may have holes.
    for (int k = 0; k < 4; ++k) {
        if (option->adwSystem_Effect[k] == kUnset)
            continue;
        EffectLine(pBox, std::to_string(iOptionNumber) + "optionvalue" + std::to_string(k), option->adwSystem_Effect[k],
                   static_cast<float>(option->adwValue[k]), option->abType[k], uiColor);
    }
    return false;
}

// Here true means the set has random options, the opposite sense to SetItemInfo_Option. An empty
// slot 0 counts as none at all, and the gap is then not added.
bool CInfoWindowGui::SetItemInfo_RandomOption(gui::CMDStaticBox* pBox, const sITEM_TBLDAT*,
                                              const std::uint8_t* pOptionSet, int, bool bBlank, int iOptionNumber,
                                              unsigned int uiColor)
{
    using namespace infowindow_detail;
    if (!pBox || !pOptionSet || EnchantSlot(pOptionSet, 0).index == kNoEnchant)
        return false;
    if (bBlank)
        pBox->SetBlankLine(kBlank);
    for (int k = 0; k < kRandomSlots; ++k) {
        const SEnchantSlot slot = EnchantSlot(pOptionSet, k);
        // The first empty slot ends the list, so the random options have to be filled from slot 0
        // without holes.
        if (slot.index == kNoEnchant)
            break;
        const std::string name = std::to_string(iOptionNumber) + "optionvalue" + std::to_string(k);
        // An enchant the table lacks is passed over.
        const sITEM_ENCHANT_TBLDAT* enchant = EnchantRecord(slot.index);
        if (enchant && enchant->dwSystem_Effect != kUnset)
            EffectLine(pBox, name, enchant->dwSystem_Effect, static_cast<float>(slot.value),
                       enchant->bySystem_Effect_Type != 0, uiColor);
    }
    return true;
}

// Has two forms: with restrict state kBeadRegistered it lists the socket effects and a closing
// hint, and with another state it shows the heading dimmed with the text for an empty socket.
void CInfoWindowGui::SetItemInfo_DogiBallEffect(gui::CMDStaticBox* pBox, const sITEM_TBLDAT*, const CQelSobAvatarAttr*,
                                                const CQelSobItemAttr* pItemAttr)
{
    using namespace infowindow_detail;
    if (!pBox || !pItemAttr)
        return;
    pBox->SetBlankLine(kBlank);
    if (pItemAttr->m_byRestrictState == kBeadRegistered) {
        AddKeyLine(pBox, "RandomOptionSocketEffectTitle", "DST_ITEM_OPTION_SOCKET_EFFECT", 0, kLeft, kSocket);
        pBox->SetBlankLine(kBlank);
        const auto setBytes = QelOptionSetBytes(pItemAttr->m_sOptionSet);
        const std::uint8_t* set = setBytes.data();
        // The two sockets are read separately: an empty slot 6 does not hide slot 7, unlike the
        // random options, which stop at the first empty slot.
        for (int s = 0; s < 2; ++s) {
            const SEnchantSlot slot = EnchantSlot(set, kSocketSlot + s);
            if (slot.index == kNoEnchant)
                continue;
            const std::string name = "ItemRandomSocketOptionInfo" + std::to_string(s);
            const sITEM_ENCHANT_TBLDAT* enchant = EnchantRecord(slot.index);
            if (enchant && enchant->dwSystem_Effect != kUnset)
                EffectLine(pBox, name, enchant->dwSystem_Effect, static_cast<float>(slot.value),
                           enchant->bySystem_Effect_Type != 0, kSocket, 26);
        }
        pBox->SetBlankLine(kBlank);
        AddKeyLine(pBox, "BeadDestroyTooltip", "DST_ITEM_BEAD_DESTROY_TOOLTIP", 0, kLeft, kNotWorn);
    } else {
        AddKeyLine(pBox, "RandomOptionSocketEffectTitle", "DST_ITEM_OPTION_SOCKET_EFFECT", 0, kLeft, kBeadDim);
        pBox->SetBlankLine(kBlank);
        AddKeyLine(pBox, "BeadItemNotRegisted", "DST_ITEM_BEAD_NOT_REGISTED", 0, kLeft, kBeadDim, 26);
    }
    pBox->SetBlankLine(kBlank);
}

void CInfoWindowGui::SetItemInfo_VehicleSpeed(gui::CMDStaticBox* pBox, sITEM_TBLDAT* pData)
{
    using namespace infowindow_detail;
    if (!pBox || !pData)
        return;
    // The value of this effect serves as an index into the vehicle table. 0 is taken as "no such
    // effect" and ends the section without a message.
    const float value = Logic_GetItemSystemEffectValue(pData, kVehicleEffect);
    if (value == 0.0f)
        return;
    // A value that cannot be an index becomes kUnset.
    const std::uint32_t index = IndexOf(value);
    const auto* vehicle = SLFindTableRecord<sVEHICLE_TBLDAT>(CTableContainer::TABLE_VEHICLE, index);
    if (!vehicle) {
        RWS_TRACE("CInfoWindowGui::SetItemInfo, Not exist VEHICLE_TABLE of index : " << index);
        return;
    }
    pBox->SetBlankLine(kBlank);
    AddFormatLine(pBox, "VehicleSpeed", "DST_ITEM_MOVE_SPEED", {vehicle->bySpeed}, {}, 0, kLeft, kHighlight);
}

// Goes from the item to its use item record, and from there to the recipe whose index is stored as
// the first effect value. A break in either step ends the section with an error line, which is
// shown even without developer information.
void CInfoWindowGui::SetItemInfo_RecipeInfo(gui::CMDStaticBox* pBox, const sITEM_TBLDAT* pData)
{
    using namespace infowindow_detail;
    if (!pBox || !pData)
        return;
    const auto* use = SLFindTableRecord<sUSE_ITEM_TBLDAT>(CTableContainer::TABLE_USE_ITEM, pData->dwUse_Item_Tblidx);
    if (!use) {
        // The index is converted to int for the %d, so an unset index is printed as -1.
        AddTextLine(pBox, "ErrorUseItem",
                    Fixed(L"Not exist USE_ITEM_TABLEDAT of index : %d", {static_cast<int>(pData->dwUse_Item_Tblidx)}),
                    0, kLeft, kPlain);
        return;
    }
    const std::uint32_t index = IndexOf(use->dSystem_Effect_Value_1);
    const auto* recipe = SLFindTableRecord<sITEM_RECIPE_TBLDAT>(CTableContainer::TABLE_ITEM_RECIPE, index);
    if (!recipe) {
        AddTextLine(pBox, "ErrorUseItem",
                    Fixed(L"Not exist ITEM_RECIPE_TBLDAT of index : %d", {static_cast<int>(index)}), 0, kLeft, kPlain);
        return;
    }
    pBox->SetBlankLine(kBlank);
    AddTextLine(pBox, "RecipeType", Logic_GetQuiboMixSkillName(recipe->byRecipe_Type), 0, kRight, kHighlight);
    AddKeyLine(pBox, "UseRequirements", "DST_INFOWINDOW_USE_STATE", 0, kLeft, kPlain);
    AddKeyLine(pBox, "UseRequirementsData", "DST_GAUGEL_GAUGEL_NAME", 0, kLeft, kLimit);
    AddFormatLine(pBox, "MakeLevel", "DST_INFOWINDOW_MAKE_LEVEL", {recipe->byNeed_Mix_Level}, {}, 0, kLeft, kLimit);
    pBox->SetBlankLine(kBlank);
    AddKeyLine(pBox, "Materials", "DST_INFOWINDOW_RECIPE_MAT", 0, kLeft, kPlain);
    for (int m = 0; m < sITEM_RECIPE_TBLDAT::kMaterials; ++m) {
        const std::uint32_t item = recipe->asMaterial[m].itemTblidx;
        // Unused places and materials the item table does not know are left out of the list; the
        // line names keep the place number m, so they may have gaps.
        if (item == kUnset || !Logic_GetItemDataFromTable(item))
            continue;
        AddTextLine(pBox, ("Material" + std::to_string(m)).c_str(), Logic_GetItemName(item), 0, kLeft, kHighlight);
    }
    pBox->SetBlankLine(kBlank);
    AddKeyLine(pBox, "CreateItems", "DST_INFOWINDOW_CREATE_ITEM", 0, kLeft, kPlain);
    for (int c = 0; c < sITEM_RECIPE_TBLDAT::kProducts; ++c) {
        const std::uint32_t item = recipe->asCreateItem[c].itemTblidx;
        const sITEM_TBLDAT* made = item == kUnset ? nullptr : Logic_GetItemDataFromTable(item);
        if (!made)
            continue;
        // A product reads as name(rank, 35%) for a stored 35; the doubled percent sign prints one.
        // The byte is converted to int so that it is passed to the formatter as a number.
        AddTextLine(pBox, ("Create" + std::to_string(c)).c_str(),
                    Fixed(L"%s(%s, %d%%)", {std::wstring(Logic_GetItemName(item)), Logic_GetItemRankName(made->byRank),
                                            static_cast<int>(recipe->asCreateItem[c].byRateOrQuantity)}),
                    0, kLeft, kHighlight);
    }
    pBox->SetBlankLine(kBlank);
    AddKeyLine(pBox, "NeedMakeKolda", "DST_INFOWINDOW_MAKE_KOLDA", 0, kLeft, kPlain);
    AddFormatLine(pBox, "NeedMakeKoldaData", "DST_INFOWINDOW_KOLDA", {}, {Logic_FormatKold(recipe->dwNeed_Mix_Kolda)},
                  0, kLeft, kHighlight);
    pBox->SetBlankLine(kBlank);
    AddKeyLine(pBox, "SellingKolda", "DST_INFOWINDOW_SELL_PRICE", 0, kLeft, kPlain);
    AddFormatLine(pBox, "SellingKoldaData", "DST_INFOWINDOW_KOLDA", {}, {Logic_FormatKold(pData->dwCost)}, 0, kLeft,
                  kPlain);
}

// A maximum of 255 means the item has no durability, and the section is left out. Callers that
// know no current value pass the maximum twice and set bMaximumOnly.
void CInfoWindowGui::SetItemInfo_Durablity(gui::CMDStaticBox* pBox, std::uint8_t byCurrent, std::uint8_t byMaximum,
                                           bool bMaximumOnly)
{
    using namespace infowindow_detail;
    if (byMaximum == 255)
        return;
    pBox->SetBlankLine(kBlank);
    // A maximum of 0 gives the ratio 0 and avoids the division.
    const float ratio = byMaximum ? static_cast<float>(byCurrent) / byMaximum : 0.0f;
    // Three steps: 40 of 100 is plain, 25 of 100 is highlighted, and 0 of 100 takes the limit
    // colour.
    const unsigned int colour = ratio > 0.3f ? kPlain : ratio > 0.0f ? kHighlight : kLimit;
    if (bMaximumOnly)
        AddFormatLine(pBox, "Durability", "DST_ITEM_JUST_DURABILITY", {byMaximum}, {}, 0, kLeft, colour);
    else
        AddFormatLine(pBox, "Durability", "DST_ITEM_DURABILITY", {byCurrent, byMaximum}, {}, 0, kLeft, colour);
}

void CInfoWindowGui::SetItemInfo_SetItem(gui::CMDStaticBox* pBox, const sITEM_TBLDAT* pData)
{
    using namespace infowindow_detail;
    if (pData->dwSet_Item_Tblidx == kUnset)
        return;
    pBox->SetBlankLine(kBlank);
    const auto* set = SLFindTableRecord<sSET_ITEM_TBLDAT>(CTableContainer::TABLE_SET_ITEM, pData->dwSet_Item_Tblidx);
    if (!set) {
        if (Logic_IsUIDevInfoVisible()) {
            wchar_t line[64];
            std::swprintf(line, 64, L"There is no SetItemTblID %u", pData->dwSet_Item_Tblidx);
            AddTextLine(pBox, "SetItemInfoError", line, 0, kLeft, kLimit);
        }
        return;
    }
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    CQelInventory* inventory = avatar ? avatar->GetInventory() : nullptr;
    // Looks through the 17 equipment slots for an item with the same table index, so any copy of
    // the set piece counts. Without an inventory nothing is worn.
    auto worn = [&](std::uint32_t member) {
        if (!inventory)
            return false;
        for (int slot = 0; slot < 17; ++slot) {
            CQelSobItemAttr* a = ItemAttr(inventory->GetEquipItem(slot));
            if (a && a->GetTblIdx() == member)
                return true;
        }
        return false;
    };
    int count = 0;
    for (int k = 0; k < 3; ++k) {
        const std::uint32_t member = set->adwItem_Tblidx[k];
        const sITEM_TBLDAT* record = member == kUnset ? nullptr : Logic_GetItemDataFromTable(member);
        // A piece that is unset or unknown to the item table is neither listed nor counted, so the
        // full set option lights up only if all three pieces are known and worn.
        if (!record)
            continue;
        const bool on = worn(member);
        count += on ? 1 : 0;
        AddTextLine(pBox, (std::to_string(k) + "setitem").c_str(), TableText(kItemTexts, record->dwName), 0, kLeft,
                    on ? kHighlight : kNotWorn);
    }
    // Both set options are listed whatever is worn; the colour tells which are active. With two
    // pieces the first is lit, with three both are. Option numbers 3 and 4 keep their line names
    // apart from those of the item's own options.
    SetItemInfo_Option(pBox, pData, set->dwSemi_Set_Option, false, true, 3, count >= 2 ? kHighlight : kNotWorn);
    SetItemInfo_Option(pBox, pData, set->dwFull_Set_Option, false, false, 4, count == 3 ? kHighlight : kNotWorn);
}

// Lists what may not be done with the item, and returns whether it wrote anything, which the pages
// use to place the stack count. The facts come from the item object if there is one, then from the
// profile, then from the table record alone.
bool CInfoWindowGui::SetItemInfo_LimitState(gui::CMDStaticBox* pBox, sITEM_TBLDAT* pData, CQelSobItemAttr* pItemAttr,
                                            sITEM_PROFILE* pProfile)
{
    using namespace infowindow_detail;
    bool sell, trade, warehouse, common, discard, timed = false;
    std::uint8_t state = 0;
    if (pItemAttr) {
        sell = Logic_IsCanSellItem(pItemAttr);
        trade = Logic_IsCanUserTradeItem(pItemAttr);
        warehouse = Logic_IsCanSaveWarehouse(pItemAttr);
        common = Logic_IsCanSaveCommonWarehouse(pItemAttr);
        discard = Logic_IsCanDiscardItem(pItemAttr);
        timed = Logic_IsTimeLimitItem(pItemAttr);
        state = pItemAttr->m_byRestrictState;
    } else if (pProfile) {
        sell = Logic_IsCanSellItem(pProfile);
        trade = Logic_IsCanUserTradeItem(pProfile);
        warehouse = Logic_IsCanSaveWarehouse(pProfile);
        common = Logic_IsCanSaveCommonWarehouse(pProfile);
        discard = Logic_IsCanDiscardItem(pProfile);
        timed = Logic_IsTimeLimitItem(pProfile);
        state = pProfile->byRestrictState;
    } else {
        // A record has neither a running time nor a restrict state, so timed stays false and state
        // stays 0 on this path; the restriction type from the record still applies.
        sell = Logic_IsCanSellItem(pData);
        trade = Logic_IsCanUserTradeItem(pData);
        warehouse = Logic_IsCanSaveWarehouse(pData);
        common = Logic_IsCanSaveCommonWarehouse(pData);
        discard = Logic_IsCanDiscardItem(pData);
    }
    const std::uint8_t type = pData->byRestrict_Type;
    // An item with no limit of these kinds leaves the page unchanged, without even a gap.
    if (sell && trade && warehouse && common && discard && !timed && state == 0 && type == 0)
        return false;
    pBox->SetBlankLine(kBlank);
    // The time lines need the item object, since the remaining time is read from it. A
    // time-limited profile still passes the test above, but gets no time lines here.
    if (pItemAttr && pItemAttr->IsTimeLimited()) {
        AddKeyLine(pBox, "TimeLimit", "DST_COMMERCIAL_USE_TERM_LIMITED_ITEM_DURATION", 0, kLeft, kLimit);
        AddTextLine(pBox, "TimeOriginalLimit", Logic_GetTimeTotalString(pData->dwUse_Duration_Max), 0, kLeft, kLimit);
        // Less than 1 counts as expired, so a remaining time of 0 or below shows the expired text
        // and no remaining time.
        if (pItemAttr->m_nRemainTime < 1)
            AddKeyLine(pBox, "TimeLimit_expired", "DST_COMMERCIAL_USE_TERM_LIMITED_ITEM_EXPIRED_INFO", 0, kLeft,
                       kLimit);
        else
            AddFormatLine(pBox, "TimeLimit_remain", "DST_COMMERCIAL_USE_TERM_LIMETED_ITEM_INFO", {},
                          {Logic_GetTimeRemainString(pItemAttr->m_nRemainTime)}, 0, kLeft, kLimit);
    }
    if (state != 0 || type != 0) {
        std::wstring line;
        // A restrict state takes precedence over the restriction type of the record: the type is
        // shown only while the state is 0. State 100 adds a further word after the common ending.
        if (state == 100)
            line = Logic_GetItemRestrictionString(100) + Text("DST_REVERTED_ACTIVATE") + Text("DST_SEALING_MODE");
        else if (state != 0)
            line = Logic_GetItemRestrictionString(state) + Text("DST_REVERTED_ACTIVATE");
        else
            line = Logic_GetItemRestrictionTypeString(type);
        // The line is cut at 124 characters, so a text of 130 loses its last 6.
        if (line.size() > 124)
            line.resize(124);
        AddTextLine(pBox, "Reverted", line, 0, kLeft, kLimit);
    }
    const auto* use = SLFindTableRecord<sUSE_ITEM_TBLDAT>(CTableContainer::TABLE_USE_ITEM, pData->dwUse_Item_Tblidx);
    if (use && use->dwUse_Restriction_Rule_Bit_Flag != 0) {
        pBox->SetBlankLine(kBlank);
        for (int i = 0; i < 16; ++i) {
            // Each of the 16 low bits stands for one rule, and bits 8 to 11 are passed over. A
            // mask of 0x105 therefore lists rules 0 and 2 but not 8.
            if ((i >= 8 && i <= 11) || !(use->dwUse_Restriction_Rule_Bit_Flag & (1u << i)))
                continue;
            AddTextLine(pBox, ("bufrest" + std::to_string(i)).c_str(),
                        Logic_GetItemWorldRuleRestrictionString(static_cast<std::uint8_t>(i)), 0, kLeft, kWorldRule);
        }
        pBox->SetBlankLine(kBlank);
    }
    // Each permission is paired with the name and the text key of the line shown when it is
    // refused. The order here is the order on the page.
    const std::pair<bool, std::pair<const char*, const char*>> rules[] = {
        {sell, {"SellLimit", "DST_ITEM_LIMITED_SELL"}},
        {discard, {"CanDelete", "DST_ITEM_LIMITED_DELETE"}},
        {trade, {"UserTradeLimit", "DST_ITEM_LIMITED_USER_TRADE"}},
        {warehouse, {"SaveWareHouseLimit", "DST_ITEM_LIMITED_STORE_WAREHOUSE"}},
        {common, {"SaveCommonWareHouseLimit", "DST_ITEM_LIMITED_STORE_COMMON_WAREHOUSE"}},
    };
    for (const auto& [allowed, line] : rules)
        if (!allowed)
            AddKeyLine(pBox, line.first, line.second, 0, kLeft, kLimit);
    return true;
}

// Shows the price of the whole stack and not of one piece: 5 pieces at 20 each are shown as 100.
// Callers ask first whether the item can be sold at all.
void CInfoWindowGui::SetItemInfo_SellPrice(gui::CMDStaticBox* pBox, const sITEM_TBLDAT* pData,
                                           unsigned int uiStackCount)
{
    pBox->SetBlankLine(infowindow_detail::kBlank);
    AddFormatLine(pBox, "SellCost", "DST_ITEM_SELL_COST", {}, {Logic_FormatKold(uiStackCount * pData->dwSell_Price)}, 0,
                  infowindow_detail::kLeft, infowindow_detail::kPrice);
}

// Writes nothing for an undamaged item or a maximum of 0. It adds no gap, so the line stands
// directly under whatever came before it.
void CInfoWindowGui::SetItemInfo_RepairCost(gui::CMDStaticBox* pBox, const sITEM_TBLDAT* pData, std::uint8_t byCurrent,
                                            std::uint8_t byMaximum)
{
    if (byMaximum == 0 || byCurrent >= byMaximum)
        return;
    // The pay function takes the maximum before the current durability, the reverse of this
    // function's own parameters. Both are bytes, so swapping them would compile without complaint.
    AddFormatLine(pBox, "RepairCost", "DST_ITEM_REPAIR_COST", {Vyr_GetRepairPay(pData->dwCost, byMaximum, byCurrent)},
                  {}, 0, infowindow_detail::kLeft, infowindow_detail::kPrice);
}

// Turns the packed item data into the profile form, so that item data can use the profile page and
// needs none of its own. The pointer must have kItemDataBytes behind it, since no length is
// passed.
sITEM_PROFILE Vyr_ItemDataToProfile(const std::uint8_t* data)
{
    SItemData item;
    Vyr_ReadRecord(item, data, vyr_items::kItemDataBytes);
    // Value-initialised, so a plain field not assigned below is zero and not left undefined.
    sITEM_PROFILE profile{};
    // Item data is given no object handle here, so the handle is set to the unset value and must
    // not be used to look up an item.
    profile.handle = 0xFFFFFFFF;
    profile.tblidx = item.itemTblidx;
    profile.byPlace = item.byPlace;
    profile.byPos = item.byPosition;
    profile.byStackcount = item.byStackcount;
    profile.byRank = item.byRank;
    profile.byCurDur = item.byCurrentDurability;
    profile.bNeedToIdentify = item.bNeedToIdentify;
    profile.byGrade = item.byGrade;
    profile.byBattleAttribute = item.byBattleAttribute;
    profile.byRestrictState = item.byRestrictState;
    // The maker's name is copied unit by unit and always ends.
    std::copy_n(item.awchMaker.units.begin(), vyr_wire::WholeUnits(item.awchMaker.Bytes(), 16), profile.awchMaker);
    // The option set is copied as packed bytes without being decoded; OptionSet reads it when the
    // page is built.
    std::copy(item.abyOptionSet.bytes.begin(), item.abyOptionSet.bytes.end(), profile.abyOptionSet);
    profile.byDurationType = item.byDurationType;
    profile.nUseStartTime = item.nUseStartTime;
    profile.nUseEndTime = item.nUseEndTime;
    return profile;
}
