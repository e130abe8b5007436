// The pet status bar shows one pet, looked up by serial on each use; no pet is
// the invalid serial. Its clicks come through the GUI manager's capture
// signals, which see every press and release.
#include "VyrClient/Client/Main/ui/status/CPetStatusBarGui.h"

#include <SDL3/SDL_log.h>

#include <cstdio>
#include <string>

#include "VyrClient/Client/Main/base/events/VyrStatusEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrStatusEventId.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/hud/buff/CBuffDispGui.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/VyrSideIconPulse.h"
#include "VyrClient/Client/Main/ui/status/VyrPetBarMaking.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobCharacterAttrs.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CProgressBar.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/NPCTable.h"
#include "shared/text/QelStringConvert.h"

namespace cpetstatusbar_detail {
constexpr int kDialog = 45;
// Bits of an update's type, tested one by one: an update of 0x401 refreshes both the values and
// the buffs.
constexpr std::uint32_t kValues = 0x1, kBuffs = 0x400;
constexpr int kPortraitX = 13, kPortraitY = 17, kPortraitSize = 38;
// The labels of the combat values, then the boxes of the values, in the order UpdatePetInfo fills them.
const char* const kInfoBoxes[14] = {"sttInfoLP",
                                    "sttInfoEP",
                                    "sttInfoHitRate",
                                    "sttInfoDodgeRate",
                                    "sttInfoOffense",
                                    "sttInfoPhysicalDefense",
                                    "sttInfoEnergyDefense",
                                    "sttInfoLPVal",
                                    "sttInfoEPVal",
                                    "sttInfoHRVal",
                                    "sttInfoDRVal",
                                    "sttInfoOffenseVal",
                                    "sttInfoPDVal",
                                    "sttInfoEDVal"};

std::string Utf8(const std::wstring& text)
{
    char* utf8 = Qel_WC2MB(text.c_str());
    // The text is copied before the converted buffer is released, and a failed conversion gives an
    // empty string.
    std::string out = utf8 ? utf8 : "";
    Qel_CleanUpHeapString(utf8);
    return out;
}

template <class T>
T* Find(CQelPLGui& gui, const char* name)
{
    return dynamic_cast<T*>(gui.GetComponent(name));
}
} // namespace cpetstatusbar_detail

CPetStatusBarGui* CPetStatusBarGui::m_pInstance = nullptr;

CPetStatusBarGui* CPetStatusBarGui::GetInstance()
{
    return cpetbars_detail::MakeOnce<CPetStatusBarGui>(m_pInstance, [] { return new CPetStatusBarGui(); });
}

void CPetStatusBarGui::DeleteInstance()
{
    cpetbars_detail::Forget(m_pInstance);
}

CPetStatusBarGui::CPetStatusBarGui() : CQelPLGui("Pet Status Bar")
{
    Init();
}

CPetStatusBarGui::~CPetStatusBarGui()
{
    Destroy();
}

void CPetStatusBarGui::Init()
{
    m_uiPetID = INVALID_SERIAL;
    // Create flips this once through ToggleInfo, so the combat values start out hidden.
    m_bShowInfo = true;
}

int CPetStatusBarGui::Create()
{
    using namespace cpetstatusbar_detail;
    // Set ahead of the loading, so that Destroy also takes down what a failed Create has left.
    m_bCreateRun = true;
    if (!cpetbars_detail::CreateRooted(*this, m_pRoot, "gui\\PetStatusBar.srf", "gui\\PetStatusBar.frm",
                                       "dlgPetStatus"))
        return 0;
    m_pLP = Find<gui::CProgressBar>(*this, "pgbLP");
    m_pEP = Find<gui::CProgressBar>(*this, "pgbEP");
    m_pLPText = Find<gui::CStaticBox>(*this, "sttLP");
    m_pEPText = Find<gui::CStaticBox>(*this, "sttEP");
    m_pNickName = Find<gui::CStaticBox>(*this, "sttNickName");
    m_pInfoButton = Find<gui::CButton>(*this, "btnInfoButton");
    m_pInfoBack = Find<gui::CPanel>(*this, "pnlInfoBack");
    bool found = m_pLP && m_pEP && m_pLPText && m_pEPText && m_pNickName && m_pInfoButton && m_pInfoBack;
    // The lookup stands before the test of found, so it runs for the remaining boxes even after
    // one is missing. The other way round, the first miss would skip the rest.
    for (std::size_t i = 0; i < std::size(kInfoBoxes); ++i)
        found = (m_apInfo[i] = Find<gui::CStaticBox>(*this, kInfoBoxes[i])) && found;
    if (!found)
        return 0;
    char font[] = "detail";
    m_pLPText->CreateFontStd(font, 80, 0);
    m_pEPText->CreateFontStd(font, 80, 0);
    for (gui::CStaticBox* box : m_apInfo)
        box->CreateFontStd(font, 90, 0);
    // Boxes 2 to 6 are labels whose text comes from the string table. The numbers follow
    // kInfoBoxes, so reordering that array means changing them here as well.
    m_apInfo[2]->SetText(DisplayText("DST_STATUS_ATTACK_RATE").c_str());
    m_apInfo[3]->SetText(DisplayText("DST_STATUS_DODGE").c_str());
    m_apInfo[4]->SetText(DisplayText("DST_STATUS_ATTACK").c_str());
    m_apInfo[5]->SetText(DisplayText("DST_PET_STATUS_PHYSICAL_DEFENSE").c_str());
    m_apInfo[6]->SetText(DisplayText("DST_PET_STATUS_ENERGY_DEFENSE").c_str());

    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    m_slotMove = m_pRoot->SigMove().Connect(this, &CPetStatusBarGui::OnMove);
    m_slotPaint = m_pRoot->SigPaint().Connect(this, &CPetStatusBarGui::OnPaint);
    m_slotPaintName = m_pNickName->SigPaint().Connect(this, &CPetStatusBarGui::OnPaintName);
    m_slotInfo = m_pInfoButton->SigClicked().Connect(this, &CPetStatusBarGui::OnClickInfo);
    gui::CGUIManager* manager = guis->GetGuiManager();
    m_slotCaptureDown = manager->SigCaptureMouseDown().Connect(this, &CPetStatusBarGui::OnCaptureMouseDown);
    m_slotCaptureUp = manager->SigCaptureMouseUp().Connect(this, &CPetStatusBarGui::OnCaptureMouseUp);

    // The buff display is an object of its own and not one of this window's components, so
    // showing, moving and updating it are passed on by hand in the methods below.
    m_pBuff = std::make_unique<CBuffDispGui>();
    m_pBuff->Create(3, CBuffDispGui::ICONSIZE_NORMAL, 5, 5, 1, CBuffDispGui::ORIGIN_SOB);
    m_pBuff->Show(true);
    Vyr_SetUpSideIconPulse(m_flickerEmergency,
                           guis->GetSurfaceManager()->GetSurface("PetStatusBar.srf", "srfEmergencyEffect"));
    // Besides what the shared set-up gives it, the warning also changes size, between the
    // picture's own measure and 5 more each way: 60 by 20 grows to 65 by 25. The set-up has to
    // come first, since the size is read from the surface it was given.
    m_flickerEmergency.m_nFlags |= gui::CFlickerEffect::FLAG_SIZE;
    m_flickerEmergency.m_nWidthA = m_flickerEmergency.m_Surface.m_BaseShot.rtRect.GetWidth();
    m_flickerEmergency.m_nHeightA = m_flickerEmergency.m_Surface.m_BaseShot.rtRect.GetHeight();
    m_flickerEmergency.m_nWidthB = m_flickerEmergency.m_nWidthA + 5;
    m_flickerEmergency.m_nHeightB = m_flickerEmergency.m_nHeightA + 5;
    m_flickerEmergency.m_fTotalTime = 1000.0f;

    LinkMsg(g_EventSobInfoUpdate, nullptr, 0x8000);
    LinkMsg(g_EventSummonPet, nullptr, 0x7000);
    m_bLinked = true;
    guis->AddUpdateFunc(this);
    // Besides flipping the flag, this applies it to the panel and the boxes, which would otherwise
    // keep the visibility they were loaded with.
    ToggleInfo();
    Show(false);
    const CRectangle screen = m_pRoot->GetScreenRect();
    // Places the portrait, the warning and the buffs once, as none of them has had a position yet.
    OnMove(screen.left, screen.top);
    return 1;
}

void CPetStatusBarGui::ReleasePortrait()
{
    // The surface lets go of the texture before it is deleted, so it is not left pointing at freed
    // memory. The pointer is then set to null, which lets Destroy and SetPetID call this again
    // without a second deletion.
    m_surPortrait.UnsetTexture();
    if (m_pPortrait) {
        Logic_DeleteTexture(m_pPortrait);
        m_pPortrait = nullptr;
    }
}

void CPetStatusBarGui::Destroy()
{
    m_pBuff.reset();
    ReleasePortrait();
    if (m_bLinked) {
        UnLinkMsg(g_EventSobInfoUpdate);
        UnLinkMsg(g_EventSummonPet);
        m_bLinked = false;
    }
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->RemoveUpdateFuncWithoutRefCheck(this);
    // The connections are dropped before the components are destroyed. Two of them belong to the
    // GUI manager, which is not among those components, so destroying the window's parts would not
    // end them.
    for (gui::CSlot* slot :
         {&m_slotMove, &m_slotPaint, &m_slotPaintName, &m_slotInfo, &m_slotCaptureDown, &m_slotCaptureUp})
        *slot = gui::CSlot();
    // Run again by the destructor: the pages go once.
    if (!m_bCreateRun)
        return;
    m_bCreateRun = false;
    DestroyComponents();
    m_pRoot = nullptr;
    CQelPLGui::Destroy();
}

int CPetStatusBarGui::SwitchDialog(bool open)
{
    Show(open);
    if (m_pBuff)
        m_pBuff->Show(open);
    return 1;
}

void CPetStatusBarGui::Update(float elapsed)
{
    // The buffs are updated even while the bar is hidden; the warning pulse advances only while it
    // is shown.
    if (m_pBuff)
        m_pBuff->Update(elapsed);
    if (IsShow())
        m_flickerEmergency.Update(elapsed);
}

void CPetStatusBarGui::ToggleInfo()
{
    m_bShowInfo = !m_bShowInfo;
    if (m_pInfoBack)
        m_pInfoBack->Show(m_bShowInfo);
    for (gui::CStaticBox* box : m_apInfo)
        if (box)
            box->Show(m_bShowInfo);
}

void CPetStatusBarGui::OnClickInfo(gui::CComponent*)
{
    ToggleInfo();
}

void CPetStatusBarGui::UpdatePetInfo()
{
    CQelSob* pet = CQelSobManager::Find(m_uiPetID);
    // Both the pet and its pet attributes are needed. If either is missing, the bar keeps the
    // values it last showed.
    auto* attr = pet ? dynamic_cast<CQelSobPetAttr*>(pet->GetSobAttr()) : nullptr;
    if (!pet || !attr)
        return;
    const unsigned int lp = Logic_GetLp(pet), maxLp = Logic_GetMaxLp(pet);
    const unsigned int ep = Logic_GetEp(pet), maxEp = Logic_GetMaxEp(pet);
    m_pLP->SetRange(0, static_cast<int>(maxLp));
    m_pLP->SetPos(static_cast<int>(lp));
    m_pEP->SetRange(0, static_cast<int>(maxEp));
    m_pEP->SetPos(static_cast<int>(ep));
    m_pLPText->Format(L"%u/%u", lp, maxLp);
    m_pEPText->Format(L"%u/%u", ep, maxEp);
    const wchar_t* name = Logic_GetName(pet);
    m_pNickName->SetText(name ? name : L"");
    SDL_Log("VYR pet: %s lp %u/%u", cpetstatusbar_detail::Utf8(m_pNickName->GetText()).c_str(), lp, maxLp);
    const sNPC_TBLDAT* record = attr->GetNpcTbl();
    // The single offence box shows the energy value when the NPC record has a non-zero attack
    // type, and the physical value for type 0 or when there is no record.
    const unsigned int offence =
        record && record->byAttackType != 0 ? attr->m_wEnergyOffence : attr->m_wPhysicalOffence;
    const unsigned int values[7] = {
        lp, ep, attr->m_wAttackRate, attr->m_wDodgeRate, offence, attr->m_wPhysicalDefence, attr->m_wEnergyDefence};
    // The value boxes start at index 7, after the seven labels, and the values must stand in the
    // same order as their names in kInfoBoxes. The offence, at i 4, goes to box 11,
    // sttInfoOffenseVal.
    for (std::size_t i = 0; i < 7; ++i)
        m_apInfo[7 + i]->Format(L"%u", values[i]);
    // At a fifth of its LP or below the warning pulses, at 0 too.
    if (maxLp != 0 && static_cast<float>(lp) / static_cast<float>(maxLp) <= 0.2f) {
        // A pulse already running is left alone, so repeated updates at low LP do not restart it.
        // With 100 at most, 20 LP pulses and 21 does not; a maximum of 0 is kept out of the
        // division and counts as no warning.
        if (!m_flickerEmergency.m_nRunning)
            Vyr_StartSideIconPulse(m_flickerEmergency);
    } else if (m_flickerEmergency.m_nRunning) {
        Vyr_StopSideIconPulse(m_flickerEmergency);
    }
}

void CPetStatusBarGui::SetPetID(std::uint32_t serial)
{
    // The serial is kept even when no object answers to it yet, so a later update for that pet can
    // still fill in the values. The portrait is made only in this method.
    m_uiPetID = serial;
    CQelSob* pet = CQelSobManager::Find(serial);
    if (!pet)
        return;
    UpdatePetInfo();
    // The previous pet's texture is freed before m_pPortrait is overwritten, as the pointer is the
    // only hold on it.
    ReleasePortrait();
    auto* attr = dynamic_cast<CQelSobPetAttr*>(pet->GetSobAttr());
    if (!attr) {
        RWS_ASSERT(false, "CPetStatusBarGui::SetPetID - pPetAttr is NULL");
        return;
    }
    char file[256];
    // The file is named after the pet's model, so a model Wolf gives Pet_Wolf.png. A name too long
    // for the buffer is cut short, not written past its end.
    std::snprintf(file, sizeof file, "Pet_%s.png", attr->m_strModelName.c_str());
    // Unlike the skill bar's pictures, this texture belongs to the bar, and ReleasePortrait has to
    // delete it.
    m_pPortrait = Logic_CreateTexture(file, TEXTTYPE_ICON);
    if (m_pPortrait)
        m_surPortrait.SetTexture(m_pPortrait, 0);
}

void CPetStatusBarGui::OnMove(int, int)
{
    const CRectangle screen = m_pRoot->GetScreenRect();
    // The portrait is a bare surface in screen coordinates and does not move with the window by
    // itself. A window at 200, 100 puts it at 213, 117. The arguments are ignored in favour of the
    // root's own position.
    m_surPortrait.SetRectWH(screen.left + cpetstatusbar_detail::kPortraitX,
                            screen.top + cpetstatusbar_detail::kPortraitY, cpetstatusbar_detail::kPortraitSize,
                            cpetstatusbar_detail::kPortraitSize);
    Vyr_PlaceSideIconPulse(m_flickerEmergency, screen.left, screen.top);
    if (m_pBuff)
        m_pBuff->SetMove(screen);
}

void CPetStatusBarGui::OnPaint()
{
    if (m_pPortrait)
        m_surPortrait.Render();
}

void CPetStatusBarGui::OnPaintName()
{
    // The warning is drawn with the name box and not with the portrait, which has the root's paint
    // signal.
    m_flickerEmergency.Render();
}

void CPetStatusBarGui::OnCaptureMouseDown(const CKey& key)
{
    if (!IsShow() || !m_pRoot || !m_pRoot->GetParent())
        return;
    const int x = static_cast<int>(key.m_fX), y = static_cast<int>(key.m_fY);
    // The manager's signal also reports presses elsewhere, so the topmost window at the point must
    // be this one. A dialog lying over the bar keeps its click.
    if (m_pRoot->GetParent()->GetChildComponentReverseAt(x, y) != m_pRoot || !m_pRoot->PosInRect(x, y))
        return;
    RaiseLinked();
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->RaiseDialogbyUser(cpetstatusbar_detail::kDialog);
    // Any button raises the bar, but only button 0 captures the mouse, and that capture is what
    // marks the start of a click for OnCaptureMouseUp.
    if (key.m_nID == 0)
        m_pRoot->CaptureMouse();
}

void CPetStatusBarGui::OnCaptureMouseUp(const CKey& key)
{
    // Without the capture the press did not begin on this bar, so a release that merely ends over
    // it selects nothing.
    if (!m_pRoot || key.m_nID != 0 || !m_pRoot->IsMouseCaptured())
        return;
    // Released before the position is tested, so that dragging off the bar cancels the click
    // without leaving the mouse captured.
    m_pRoot->ReleaseMouse();
    if (!m_pRoot->PosInRect(static_cast<int>(key.m_fX), static_cast<int>(key.m_fY)))
        return;
    // A pet that is already the avatar's target is not targeted a second time.
    if (Logic_GetAvatarTargetHandle() != m_uiPetID)
        Logic_SobTarget(m_uiPetID, 255);
}

void CPetStatusBarGui::HandleEvents(RWS::CMsg& msg)
{
    using namespace cpetstatusbar_detail;
    if (!msg.pData)
        return;
    if (msg.Id == g_EventSobInfoUpdate) {
        const auto& update = *static_cast<const SQelEventSobInfoUpdate*>(msg.pData);
        // Updates arrive for other objects too. The test for the invalid serial keeps a bar
        // without a pet from matching an update that carries that same value.
        if (m_uiPetID == INVALID_SERIAL || update.hSerialId != m_uiPetID)
            return;
        if (update.uiUpdateType & kValues)
            UpdatePetInfo();
        if ((update.uiUpdateType & kBuffs) && m_pBuff)
            m_pBuff->SetBuffAll(m_uiPetID);
    } else if (msg.Id == g_EventSummonPet) {
        const auto& summon = *static_cast<const SVyrEventSummonPet*>(msg.pData);
        // Only the dismissal of the pet shown here matters. A summoning is passed over, since the
        // pet is set through SetPetID.
        if (summon.bSummon || summon.uiSerial != m_uiPetID || m_uiPetID == INVALID_SERIAL)
            return;
        // The serial is cleared before the dialog closes, so further updates for the departed pet
        // are ignored from here on.
        m_uiPetID = INVALID_SERIAL;
        SDL_Log("VYR pet: none");
        if (m_pBuff)
            m_pBuff->ClearBuff();
        if (CDialogManager* dialogs = CDialogManager::GetInstance())
            dialogs->CloseDialog(kDialog, 1);
    }
}
