/*
 * Shows what a gamble purchase has won, either at once or after a roulette. HandleEvents takes the
 * shop's reply and chooses by merchant: SetGambleItem shows an item object, while
 * StartGachaRoulette stores the prize and lets Update flip through similar items at changing
 * intervals until FinishGachaRoulette reveals it. The prize is thus fixed before the first icon
 * turns. During the roll, DeferGachaNotice holds back the gacha's chat notice, which would give
 * the result away. Slot and touch picture show the same item and are set together.
 */
#include "VyrClient/Client/Main/ui/pvp/CQVTGambleResultGui.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrShopEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrShopEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrShared/VyrWire/VyrResultCode.h"
#include "core/RwsDebugStream.h"
#include "presentation/core/QelPLEvent.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/NPCTable.h"
#include "shared/tables/TableContainer.h"
#include "sound/QelSoundManager.h"

#include <SDL3/SDL_log.h>

#include <algorithm>
#include <cstdlib>
#include <cwchar>

// True from StartGachaRoulette to FinishGachaRoulette; outside that span DeferGachaNotice lets
// each text pass.
bool CQVTGambleResultGui::s_bGachaRouletteActive = false;
std::wstring CQVTGambleResultGui::s_strGachaPendingNotice;

namespace qvtgamble_detail {
constexpr unsigned int kPriority = 0x8000;
constexpr unsigned int kRootPriority = 40000;
constexpr std::uint8_t kNotAnItemType = 26;
constexpr int kUiSound = 0, kJingle = 1;
constexpr const wchar_t* kGachaTag = L"[Gacha Morvel]";

// Red goes into the lowest byte and blue into the third: Rgb(255, 170, 50) gives 0x32AAFF.
unsigned int Rgb(unsigned int r, unsigned int g, unsigned int b)
{
    return r | (g << 8) | (b << 16);
}

void Sound(int group, const char* file)
{
    sQelSoundPlayParameta request;
    request.iChannelGroup = group;
    request.pcFileName = file;
    if (CQelSoundManager* sounds = CQelSoundManager::GetInstance())
        sounds->Play(&request);
}

// The effect hangs on the avatar's proxy; with no avatar or no proxy in the world it is left out.
void AvatarEffect(const char* name)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (CQelSobProxy* proxy = avatar ? avatar->GetSobProxy() : nullptr)
        proxy->CreatePLChildEffect(name, RwV3d{0, 0, 0}, 0, 0);
}

const sITEM_TBLDAT* Item(std::uint32_t tblidx)
{
    return SLFindTableRecord<sITEM_TBLDAT>(CTableContainer::TABLE_ITEM, tblidx);
}
} // namespace qvtgamble_detail

namespace qgd = qvtgamble_detail;

CQVTGambleResultGui::CQVTGambleResultGui(const char* name) : CQelPLGui(name) {}

CQVTGambleResultGui::~CQVTGambleResultGui() = default;

int CQVTGambleResultGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\QVTGambleResult.srf", "gui\\QVTGambleResult.frm"))
        return 0;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pClose = dynamic_cast<gui::CButton*>(GetComponent("btnClose"));
    m_pSlotPanel = dynamic_cast<gui::CPanel*>(GetComponent("panSlot"));
    m_pMessage = dynamic_cast<gui::CStaticBox*>(GetComponent("stbMessage"));
    // Everything below uses these four without a test, so a form that lacks one of them stops
    // Create before any signal, message or update function is connected.
    if (!m_pRoot || !m_pClose || !m_pSlotPanel || !m_pMessage)
        return 0;
    m_pRoot->SetPriority(qgd::kRootPriority);
    m_slot.Create(m_pRoot, kDialogId, REGULAR_SLOT_ITEM_TABLE, 1);
    m_pMessage->SetText(DisplayText("DST_GAMBLE_GUIDE_RESULT").c_str());
    m_vecSlots.push_back(m_pRoot->SigMove().Connect(this, &CQVTGambleResultGui::OnMove));
    m_vecSlots.push_back(m_pSlotPanel->SigPaint().Connect(this, &CQVTGambleResultGui::OnPaint));
    m_vecSlots.push_back(m_pClose->SigClicked().Connect(this, &CQVTGambleResultGui::OnClickedBtnClose));
    LinkMsg(g_EventShopGambleBuyRes, nullptr, qgd::kPriority);
    // Destroy reads this flag and clears it, so the message is unlinked once even if Destroy runs
    // again. The update function and the resize message have flags of the same kind.
    m_bLinked = true;
    CQelPLGuiManager::GetInstance()->AddUpdateFunc(this);
    m_bUpdating = true;
    MovilCrear();
    Show(false);
    return 1;
}

void CQVTGambleResultGui::Destroy()
{
    if (m_bResizeLinked)
        UnLinkMsg(g_EventResize);
    m_bResizeLinked = false;
    // Must run while the components still exist, because it clears the picture panel before it
    // deletes the icon texture.
    ClearPicture();
    // MovilUbicar tests m_pBack and PonerTextos tests the first line before they touch any
    // component. Clearing these two makes both methods do nothing once the components are gone.
    m_pBack = nullptr;
    m_apLine[0] = nullptr;
    m_slot.Destroy();
    if (m_bLinked)
        UnLinkMsg(g_EventShopGambleBuyRes);
    m_bLinked = false;
    if (m_bUpdating)
        CQelPLGuiManager::GetInstance()->RemoveUpdateFunc(this);
    m_bUpdating = false;
    m_vecSlots.clear();
    DestroyComponents();
    CQelPLGui::Destroy();
}

void CQVTGambleResultGui::MovilCrear()
{
    // The page's own face gives way to the touch layout: its background and its components.
    if (auto* dialog = dynamic_cast<gui::CDialog*>(m_pRoot))
        dialog->GetSurface()->clear();
    // Hides the children the form brought along. The touch controls are made after this loop; if
    // they were made before it, they would be hidden too.
    for (gui::CComponent* child : m_pRoot->GetChildren())
        child->Show(false);
    m_pBack = GuiTouchPanel(m_pRoot, {"qirna_panel_ancho.png", 14, 18, 30, 240}, kWidth, kHeight);
    m_pBack->Enable(true);
    m_pTitle = GuiTouchText(m_pRoot, 430, 56, 260, qgd::Rgb(255, 170, 50), gui::CStaticBox::TEXT_STYLE_LEFT,
                            L"Gacha de Morvel");
    m_pTitle->Enable(false);
    m_pCell = GuiTouchPanel(m_pRoot, {"qirna_inv_celda.png", 30, 36, 58, 215}, 128, 128);
    m_pPicture =
        new gui::CPanel(CRectangle(0, 0, 108, 108), m_pRoot, CQelPLGuiManager::GetInstance()->GetSurfaceManager(),
                        GuiColor(255, 255, 255, 255, 108, 108));
    m_pPicture->Enable(false);
    m_pPicture->Show(false);
    const int heights[] = {50, 44, 40}, sizes[] = {260, 210, 180};
    const unsigned int colours[] = {qgd::Rgb(255, 255, 255), qgd::Rgb(255, 255, 255), qgd::Rgb(180, 184, 200)};
    for (std::size_t i = 0; i < m_apLine.size(); ++i) {
        m_apLine[i] = GuiTouchText(m_pRoot, 500, heights[i], sizes[i], colours[i], gui::CStaticBox::TEXT_STYLE_CENTER);
        m_apLine[i]->Enable(false);
    }
    m_pTouchClose = MovilW::NuevoBoton(m_pRoot, 274, 64, L"Cerrar", 190, "qirna_crear_sig.png",
                                       "qirna_crear_sig_abajo.png", 255, 140, 20);
    m_pX = MovilW::NuevoBoton(m_pRoot, 72, 72, L"X", 260, "qirna_boton_redondo.png", "qirna_boton_redondo_abajo.png",
                              160, 60, 40);
    m_vecSlots.push_back(m_pTouchClose->SigClicked().Connect(this, &CQVTGambleResultGui::OnClickedBtnClose));
    m_vecSlots.push_back(m_pX->SigClicked().Connect(this, &CQVTGambleResultGui::OnClickedBtnClose));
    LinkMsg(g_EventResize, nullptr, qgd::kPriority);
    m_bResizeLinked = true;
}

// Lays out the page for the current client size. It runs on each opening and, while the dialog is
// shown, on each resize; a resize of the hidden dialog is skipped because the next opening places
// it anyway.
void CQVTGambleResultGui::MovilUbicar()
{
    if (!m_pBack)
        return;
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    const int w = global ? global->m_iClientWidth : kWidth, h = global ? global->m_iClientHeight : kHeight;
    // Centres the page but never lets it start off the screen: a client 40 pixels narrower than
    // kWidth gives x = 0 instead of -20, so the overflow is on the right.
    const int x = std::max(0, (w - kWidth) / 2), y = std::max(0, (h - kHeight) / 2);
    m_pRoot->SetPosition(CRectangle(x, y, x + kWidth, y + kHeight));
    GuiPanelRect(m_pBack, 0, 0, kWidth, kHeight);
    m_pTitle->SetPosition(28, 16);
    m_pX->SetPosition(476, 10);
    GuiPanelRect(m_pCell, 216, 90, 128, 128);
    // The 108 pixel picture sits in the 128 pixel cell with a border of 10 on each side, hence 216
    // + 10 and 90 + 10.
    GuiPanelRect(m_pPicture, 226, 100, 108, 108);
    m_apLine[0]->SetPosition(30, 236);
    m_apLine[1]->SetPosition(30, 296);
    m_apLine[2]->SetPosition(30, 344);
    // Cell, text lines and this button share the centre x = 280: 216 + 64, 30 + 250 and 143 + 137.
    // A width changed in MovilCrear needs a new x here.
    m_pTouchClose->SetPosition(143, 386);
}

// The colour applies to the first line; the other two keep the colours they were created with. A
// null line is shown as empty text, which also removes what an earlier prize left there.
void CQVTGambleResultGui::PonerTextos(const wchar_t* line1, const wchar_t* line2, const wchar_t* line3,
                                      unsigned int colour)
{
    if (!m_apLine[0])
        return;
    m_apLine[0]->SetTextColor(colour, 1);
    m_apLine[0]->SetText(line1 ? line1 : L"");
    m_apLine[1]->SetText(line2 ? line2 : L"");
    m_apLine[2]->SetText(line3 ? line3 : L"");
}

void CQVTGambleResultGui::ClearPicture()
{
    if (m_pPicture) {
        // The surface refers to the texture, so it is removed from the panel before the texture is
        // deleted.
        m_pPicture->ClearSurface();
        m_pPicture->Show(false);
    }
    if (m_pTexture)
        Logic_DeleteTexture(m_pTexture);
    m_pTexture = nullptr;
}

// Swaps the picture's icon. The new texture goes onto the panel before the old one is deleted, so
// the panel never holds a deleted texture. A null or empty name, or an icon that gives no texture,
// hides the picture but still releases the old one.
void CQVTGambleResultGui::MovilPonerIcono(const char* iconName)
{
    gui::CTexture* texture = iconName && *iconName ? Logic_CreateTexture(iconName, TEXTTYPE_ICON) : nullptr;
    if (!m_pPicture) {
        // Without a panel, m_pTexture would not take over the new texture, so it is deleted right
        // here.
        if (texture)
            Logic_DeleteTexture(texture);
        return;
    }
    gui::CSurface surface = GuiColor(255, 255, 255, 255, 108, 108);
    surface.m_pTexture = texture;
    m_pPicture->ClearSurface();
    m_pPicture->AddSurface(surface);
    m_pPicture->Show(texture != nullptr);
    if (m_pTexture)
        Logic_DeleteTexture(m_pTexture);
    m_pTexture = texture;
}

int CQVTGambleResultGui::SwitchDialog(bool open)
{
    if (open) {
        Show(true);
        MovilUbicar();
        return 1;
    }
    // Closing in the middle of a roll settles it at once: the held notice is sent and the static
    // flag is cleared, so later notices are not held for a roulette nobody sees.
    if (m_bRolling)
        FinishGachaRoulette();
    // Follows FinishGachaRoulette, which puts the prize's icon into the picture; in the other
    // order that icon would stay loaded behind the closed dialog.
    ClearPicture();
    Show(false);
    return 1;
}

void CQVTGambleResultGui::HandleEvents(RWS::CMsg& msg)
{
    // Handled before the pData test below, since a resize needs nothing from the message's data.
    if (msg.Id == g_EventResize.GetRegisteredMsgs()) {
        if (IsShow())
            MovilUbicar();
        return;
    }
    if (msg.Id != g_EventShopGambleBuyRes.GetRegisteredMsgs() || !msg.pData)
        return;
    const auto* p = static_cast<const SVyrEventShopGambleRes*>(msg.pData);
    if (p->wResultCode != kVyrResultOk)
        return;
    // The merchant may no longer be among the objects when the reply arrives. The record then
    // stays null and the reply goes to SetGambleItem.
    const sNPC_TBLDAT* npc = CQelSobManager::Find(p->hHandle) ? Logic_GetNPCDataFromSob(p->hHandle) : nullptr;
    // The merchant decides how hItem is read: from the gacha merchant it is a table index with a
    // grade packed on top, from others the handle of an item object.
    if (npc && npc->amerchant_Tblidx[0] == kGachaMerchant)
        StartGachaRoulette(p->hItem);
    else
        SetGambleItem(static_cast<int>(p->hItem));
    CDialogManager* dialogs = CDialogManager::GetInstance();
    // The content is set before the dialog opens. A dialog that is already open, for instance from
    // the previous purchase, just shows the new content.
    if (dialogs && !dialogs->IsOpenDialog(kDialogId))
        dialogs->OpenDialog(kDialogId, 0xFFFFFFFF, 1);
}

void CQVTGambleResultGui::SetGambleItem(int itemHandle)
{
    // The handle 0xFFFFFFFF arrives here as -1 and leaves slot, picture and texts untouched.
    if (itemHandle == -1) {
        RWS_ASSERT(false, "CQVTGambleResultGui::SetGambleItem - Invalid item handle ");
        return;
    }
    m_slot.Clear();
    // The serial type tells the slot how to read the number given to SetIcon. It is set each time
    // because a roulette leaves the slot on table indices, while this path passes an object
    // handle.
    m_slot.SetSerialType(REGULAR_SLOT_ITEM_SOB);
    CQelSob* item = CQelSobManager::Find(static_cast<std::uint32_t>(itemHandle));
    const auto* attr = item ? dynamic_cast<CQelSobItemAttr*>(item->GetSobAttr()) : nullptr;
    if (!attr) {
        ClearPicture();
        return;
    }
    m_slot.SetIcon(static_cast<unsigned int>(itemHandle), 1);
    const sITEM_TBLDAT* record = attr->GetItemTbl();
    MovilPonerIcono(record ? record->szIcon_Name : nullptr);
    if (record) {
        const wchar_t* name = Logic_GetItemName(record->tblidx);
        PonerTextos(L"\u00A1Premio!", name ? name : L"", L"", qgd::Rgb(255, 255, 255));
        SDL_Log("VYR gacha: prize %u", record->tblidx);
    }
}

void CQVTGambleResultGui::StartGachaRoulette(unsigned int itemValue)
{
    // The low 24 bits are the item's table index and the top 8 bits the grade: 0x03000064 gives
    // item 100 with grade 3.
    m_uiPrize = itemValue & 0x00FFFFFF;
    m_byGrade = static_cast<std::uint8_t>(itemValue >> 24);
    const sITEM_TBLDAT* prize = qgd::Item(m_uiPrize);
    const std::uint8_t type = prize ? prize->byItem_Type : qgd::kNotAnItemType;
    m_vecCandidates.clear();
    CTableContainer* tables = g_pTableContainer;
    // Collects the icons to flip through: valid items of the prize's own type that name an icon.
    // This is done once per roll, so Update need not walk the item table. Without a table the list
    // stays empty, and Update finishes the roll at its first step.
    if (CTable* items = tables ? tables->GetTable(CTableContainer::TABLE_ITEM) : nullptr)
        for (auto it = items->Begin(); it != items->End(); ++it) {
            const auto* record = static_cast<const sITEM_TBLDAT*>(it->second);
            if (record && record->bValidity_Able && record->byItem_Type == type && record->szIcon_Name[0])
                m_vecCandidates.push_back(record->tblidx);
        }
    m_bRolling = 1;
    s_bGachaRouletteActive = true;
    // Drops a notice left from before, which would otherwise be announced at the end of this roll.
    s_strGachaPendingNotice.clear();
    m_fElapsed = 0.0f;
    m_fStep = kFirstStep;
    PonerTextos(L"\u00A1Morvel lanza la pelota... girando!", L"", L"", qgd::Rgb(255, 255, 255));
    qgd::Sound(qgd::kUiSound, "System\\SYSTEM_DB_OPEN.wav");
    qgd::AvatarEffect("GME_CAPSULE_SPAWN_01");
}

void CQVTGambleResultGui::Update(float elapsed)
{
    if (!m_bRolling)
        return;
    m_fElapsed += elapsed;
    // Frames add up until the current step is over; until then the last icon stays.
    if (m_fElapsed < m_fStep)
        return;
    // Time beyond the step is dropped, not carried over: one frame of 0.5 seconds with a step of
    // 0.1 shows one new icon, not five.
    m_fElapsed = 0.0f;
    m_fStep *= kStepGrowth;
    // The step has just been multiplied by kStepGrowth, and the first one above kLastStep is not
    // waited for: the prize is shown at once. The test for an empty list also protects the modulo
    // below from a division by zero.
    if (m_fStep > kLastStep || m_vecCandidates.empty()) {
        FinishGachaRoulette();
        return;
    }
    // Pure show, with no influence on the prize. The modulo keeps the index inside the list: with
    // 7 candidates, a random 20 picks index 6.
    const std::uint32_t pick = m_vecCandidates[static_cast<std::size_t>(std::rand()) % m_vecCandidates.size()];
    m_slot.Clear();
    m_slot.SetSerialType(REGULAR_SLOT_ITEM_TABLE);
    m_slot.SetIcon(pick, 1);
    const sITEM_TBLDAT* record = qgd::Item(pick);
    MovilPonerIcono(record ? record->szIcon_Name : nullptr);
    qgd::Sound(qgd::kUiSound, "System\\SYSTEM_ICON_SELECT.wav");
}

void CQVTGambleResultGui::FinishGachaRoulette()
{
    m_bRolling = 0;
    // Cleared before the notice goes out, so that a tagged text reaching DeferGachaNotice from
    // here on is no longer held back.
    s_bGachaRouletteActive = false;
    if (!s_strGachaPendingNotice.empty()) {
        const std::wstring notice = std::move(s_strGachaPendingNotice);
        // A moved-from string has no guaranteed content, so it is emptied explicitly; the next
        // finish would otherwise have no reliable sign that nothing is pending.
        s_strGachaPendingNotice.clear();
        CVyrEventGenerator::NotifyMessage(1, notice.c_str());
        CVyrEventGenerator::SayMessage(7, L"", static_cast<std::uint16_t>(notice.size()), notice.c_str(), 0xFFFFFFFF,
                                       255);
    }
    // Remains the shown name when the prize has no record in the item table or its record has no
    // name.
    std::wstring prizeName = L"Kold";
    m_slot.Clear();
    if (const sITEM_TBLDAT* prize = qgd::Item(m_uiPrize)) {
        m_slot.SetSerialType(REGULAR_SLOT_ITEM_TABLE);
        m_slot.SetIcon(m_uiPrize, 1);
        MovilPonerIcono(prize->szIcon_Name);
        if (const wchar_t* name = Logic_GetItemName(m_uiPrize))
            prizeName = name;
    } else {
        ClearPicture();
    }
    // Grades above 4 count as 4, which keeps the index within the rank words and colours: a grade
    // of 9 reads entry 4. Both tables therefore need entries 0 to 4.
    const int g = std::min<int>(m_byGrade, 4);
    // The fixed text and the terminator take 10 of the 64 characters, which leaves 54 for the rank
    // word.
    wchar_t line1[64];
    std::swprintf(line1, std::size(line1), L"\u00A1RAREZA %ls!", s_awcRank[g]);
    PonerTextos(line1, prizeName.c_str(), L"Lleg\u00F3 a tu buz\u00F3n",
                qgd::Rgb(s_aColor[g][0], s_aColor[g][1], s_aColor[g][2]));
    // Sound and effect grow with the grade; from 3 upwards the sound is a jingle on its own
    // channel group.
    switch (g) {
    case 0:
    case 1:
        qgd::Sound(qgd::kUiSound, "System\\SYSTEM_ITEM_GET.wav");
        qgd::AvatarEffect("GME_Quest_Clear_Effect_01");
        break;
    case 2:
        qgd::Sound(qgd::kUiSound, "System\\SYSTEM_DROP_LUCKY.wav");
        qgd::AvatarEffect("GME_Level_Up");
        break;
    case 3:
        qgd::Sound(qgd::kJingle, "BGM\\JINGLE_QUEST_FINISH.ogg");
        qgd::AvatarEffect("GME_OSKARU_WINNER_02");
        break;
    // After the limit above just grade 4 arrives here, the one case that starts two effects.
    default:
        qgd::Sound(qgd::kJingle, "BGM\\JINGLE_LUMAQA.ogg");
        qgd::AvatarEffect("GME_OSKARU_WINNER_01");
        qgd::AvatarEffect("GME_Level_Up");
        break;
    }
}

// Returns true when the text was kept for the end of the roll, and false when the caller still has
// to deal with it. Texts without the gacha tag at their very start are never held.
bool CQVTGambleResultGui::DeferGachaNotice(const wchar_t* text)
{
    if (!s_bGachaRouletteActive || !text || std::wcsncmp(text, qgd::kGachaTag, std::wcslen(qgd::kGachaTag)) != 0)
        return false;
    // There is room for one notice, so a second one during the same roll replaces the first.
    s_strGachaPendingNotice = text;
    return true;
}

void CQVTGambleResultGui::OnMove(int, int)
{
    // The slot draws at a position of its own, so it has to be told the panel's new place whenever
    // the root moves.
    const CRectangle at = m_pSlotPanel->GetScreenRect();
    m_slot.SetParentPosition(at.left + 2, at.top + 16);
}

void CQVTGambleResultGui::OnPaint()
{
    m_slot.Paint(false);
}

// Serves the form's button and both touch buttons. Closing goes through the dialog manager rather
// than Show(false), because HandleEvents relies on the manager's IsOpenDialog to decide whether to
// open the dialog for the next prize.
void CQVTGambleResultGui::OnClickedBtnClose(gui::CComponent*)
{
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(kDialogId, 1);
}
