// The pet skill bar shows its pets by serial and its skills by their serials,
// each looked up when used; a serial of 0 is a pet dismissed from the bar and
// still awaiting the server's word, the invalid serial no pet at all.
#include "VyrClient/Client/Main/ui/status/CPetSkillWindowGui.h"

#include <SDL3/SDL_log.h>

#include "VyrClient/Client/Main/base/events/VyrStatusEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrStatusEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/status/VyrPetBarMaking.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelPetSkillContainer.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CPanel.h"

namespace cpetskillwindow_detail {
constexpr int kDialog = 46;
constexpr int kQuickSlotDialog = 4;
// A slot of 32 on a step of 35 leaves 3 between neighbours, and a row 38 above the quick-slot bar
// ends 6 above its top edge.
constexpr int kSlotSize = 32, kSlotStep = 35, kAboveQuickSlot = 38;
constexpr int kCancelBesideSummon = 179;
constexpr int kTooltipAbove = 60;
constexpr int kRightButton = 1;
// The aspect state that HandleEvents takes as the end of a transformation; any other value sets
// the transform bit.
constexpr std::uint8_t kNoAspect = 255;

template <class T>
T* Find(CQelPLGui& gui, const char* name)
{
    // A component of another type than T comes back as null, just as a null component does, so
    // Create needs a single null test for both cases.
    return dynamic_cast<T*>(gui.GetComponent(name));
}

CQelSobPet* Pet(std::uint32_t serial)
{
    // The two reserved serials are turned away before the lookup. A serial that belongs to
    // something other than a pet also gives null, through the cast.
    if (serial == 0 || serial == CPetSkillWindowGui::INVALID_SERIAL)
        return nullptr;
    return dynamic_cast<CQelSobPet*>(CQelSobManager::Find(serial));
}

std::uint8_t PetIndex()
{
    // The attack and dismiss requests name the pet by this index, not by its serial. Without the
    // global object it falls back to 0.
    const CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    return global ? global->GetPetIndex() : 0;
}

void ShowPart(gui::CComponent* component, bool show)
{
    if (component)
        component->Show(show);
}

void ReplaceFaces(gui::CButton& button, const gui::CSurface* face)
{
    // The old faces go first, so repeated calls from AdjustDialog do not pile up surfaces. The new
    // face comes from a member array and not from these lists, so clearing them leaves it intact.
    // A null face leaves the button with no picture in these three states.
    for (std::list<gui::CSurface>* faces : {button.GetSurfaceFocus(), button.GetSurfaceUp(), button.GetSurfaceDown()})
        if (faces)
            faces->clear();
    if (!face)
        return;
    button.AddSurfaceFocus(*face);
    button.AddSurfaceUp(*face);
    button.AddSurfaceDown(*face);
}
} // namespace cpetskillwindow_detail

CPetSkillWindowGui* CPetSkillWindowGui::m_pInstance = nullptr;

CPetSkillWindowGui* CPetSkillWindowGui::GetInstance()
{
    // The constructor is private, so the making is wrapped in a lambda written inside this member,
    // where it may be called, and handed to MakeOnce.
    return cpetbars_detail::MakeOnce<CPetSkillWindowGui>(m_pInstance, [] { return new CPetSkillWindowGui(); });
}

void CPetSkillWindowGui::DeleteInstance()
{
    cpetbars_detail::Forget(m_pInstance);
}

CPetSkillWindowGui::CPetSkillWindowGui() : CQelPLGui("Pet Skill Bar")
{
    Init();
}

CPetSkillWindowGui::~CPetSkillWindowGui()
{
    // In a destructor the virtual call binds to this class's Destroy. It may already have run,
    // which its two flags allow for.
    Destroy();
}

void CPetSkillWindowGui::Init()
{
    // Back to no pet and no parts, which also makes ShowsByDefault false. Components, message
    // links and textures are not touched, so this does not stand in for Destroy.
    m_iInfoFlag = 0;
    m_uiSummonPetID = INVALID_SERIAL;
    m_uiItemPetID = INVALID_SERIAL;
    m_bFocus = false;
    ClearSkillIcons();
}

int CPetSkillWindowGui::Create()
{
    using namespace cpetskillwindow_detail;
    // Set before anything can fail, so that Destroy also clears up after a Create that stopped
    // halfway.
    m_bCreateRun = true;
    if (!cpetbars_detail::CreateRooted(*this, m_pRoot, "gui\\PetSkillBar.srf", "gui\\PetSkillBar.frm", "dlgPetSlot"))
        return 0;
    m_pSummonBack = Find<gui::CPanel>(*this, "pnlSummonPetBack");
    m_pSummonAttack = Find<gui::CButton>(*this, "btnSummonAttack");
    m_pSummonClose = Find<gui::CButton>(*this, "btnSummonClose");
    m_pItemBack = Find<gui::CPanel>(*this, "pnlItemPetBack");
    m_pItemClose = Find<gui::CButton>(*this, "btnItemClose");
    m_pTransformBack = Find<gui::CPanel>(*this, "pnlTransformCancelBack");
    m_pTransformCancel = Find<gui::CButton>(*this, "btnTransformCancel");
    // Each of the seven parts is required. Leaving here comes before the signals are connected and
    // the messages linked, so m_bLinked is still false and Destroy skips the unlinking.
    if (!m_pSummonBack || !m_pSummonAttack || !m_pSummonClose || !m_pItemBack || !m_pItemClose || !m_pTransformBack ||
        !m_pTransformCancel)
        return 0;

    // The skills are bare surfaces without components of their own. The attack button's paint
    // signal therefore draws the whole row, and the root's mouse move finds the skill under the
    // pointer by its rectangle.
    m_slotPaint = m_pSummonAttack->SigPaint().Connect(this, &CPetSkillWindowGui::OnPaint);
    m_slotAttackUp = m_pSummonAttack->SigMouseUp().Connect(this, &CPetSkillWindowGui::OnClickSummonAttack);
    m_slotAttackDown = m_pSummonAttack->SigMouseDown().Connect(this, &CPetSkillWindowGui::OnMouseDownSummonAttack);
    m_slotAttackEnter = m_pSummonAttack->SigMouseEnter().Connect(this, &CPetSkillWindowGui::OnMouseEnter);
    m_slotAttackLeave = m_pSummonAttack->SigMouseLeave().Connect(this, &CPetSkillWindowGui::OnMouseLeave);
    m_slotSummonClose = m_pSummonClose->SigClicked().Connect(this, &CPetSkillWindowGui::OnClickSummonClose);
    m_slotItemClose = m_pItemClose->SigClicked().Connect(this, &CPetSkillWindowGui::OnClickItemClose);
    m_slotTransformCancel = m_pTransformCancel->SigClicked().Connect(this, &CPetSkillWindowGui::OnClickTransformCancel);
    m_slotMove = m_pRoot->SigMove().Connect(this, &CPetSkillWindowGui::OnMove);
    m_slotMouseMove = m_pRoot->SigMouseMove().Connect(this, &CPetSkillWindowGui::OnMouseMove);
    m_slotMouseLeave = m_pRoot->SigMouseLeave().Connect(this, &CPetSkillWindowGui::OnMouseDialogLeave);

    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    gui::CSurfaceManager* surfaces = guis->GetSurfaceManager();
    m_surFocus.SetSurface(surfaces->GetSurface("GameCommon.srf", "srfSlotFocusEffect"));
    for (gui::CRadarEffect& sweep : m_CoolTimeEffect)
        sweep.SetSurface(surfaces->GetSurface("GameCommon.srf", "srfSlotGrayedEffect"));
    m_srfAttack = surfaces->GetSurface("PetSkillBar.srf", "srfSummonPetAttackBtn");
    m_srfAttackDown = surfaces->GetSurface("PetSkillBar.srf", "srfSummonPetAttackBtnDown");
    m_srfTransformCancel[0] = surfaces->GetSurface("PetSkillBar.srf", "srfTransformCancelSolvo");
    m_srfTransformCancel[1] = surfaces->GetSurface("PetSkillBar.srf", "srfTransformCancelVurevo");
    m_srfTransformCancel[2] = surfaces->GetSurface("PetSkillBar.srf", "srfTransformCancelSolvo");
    m_wstrAttackTip = DisplayText("DST_PET_TOOLTIP_ATTACK");

    // The first is linked but changes nothing here.
    LinkMsg(g_EventSobInfoUpdate, nullptr, 0x8000);
    LinkMsg(g_EventSummonPet, nullptr, 0x8000);
    m_bLinked = true;
    guis->AddUpdateBeforeFunc(this);
    guis->AddUpdateFunc(this);
    Show(false);
    // OnMove ignores its arguments and reads the position itself, so the zeros mean nothing. The
    // call gives the focus mark, icons and sweeps their rectangles before the first paint.
    OnMove(0, 0);
    return 1;
}

void CPetSkillWindowGui::Destroy()
{
    // Messages, updates and signals are cut off before the components go, so none of them reaches
    // a half-dismantled window.
    if (m_bLinked) {
        UnLinkMsg(g_EventSobInfoUpdate);
        UnLinkMsg(g_EventSummonPet);
        m_bLinked = false;
    }
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance()) {
        guis->RemoveUpdateBeforeFuncWithoutRefCheck(this);
        guis->RemoveUpdateFuncWithoutRefCheck(this);
    }
    for (gui::CSlot* slot :
         {&m_slotPaint, &m_slotAttackUp, &m_slotAttackDown, &m_slotAttackEnter, &m_slotAttackLeave, &m_slotSummonClose,
          &m_slotItemClose, &m_slotTransformCancel, &m_slotMove, &m_slotMouseMove, &m_slotMouseLeave})
        *slot = gui::CSlot();
    // The pictures belong to the skills' icons, so they are let go here and not deleted.
    for (CSurfaceGui& slot : m_surSkill)
        slot.UnsetTexture();
    // Run again by the destructor: the pages go once.
    if (!m_bCreateRun)
        return;
    m_bCreateRun = false;
    DestroyComponents();
    m_pRoot = nullptr;
    CQelPLGui::Destroy();
}

int CPetSkillWindowGui::SwitchDialog(bool open)
{
    // SetPetID returns straight after asking for the dialog to be opened, so an opening has to
    // bring the parts and icons up to date here.
    Show(open);
    if (open) {
        AdjustDialog();
        SetSkillIcon();
    }
    return 1;
}

void CPetSkillWindowGui::SetPetID(std::uint32_t serial, EPetType type)
{
    // Flag and serial are stored before the dialog is opened, because SwitchDialog lays the window
    // out from them. The bits add up: a summoned pet arriving while the avatar is transformed
    // turns 4 into 5, and both parts show.
    m_iInfoFlag |= type;
    (type == PETTYPE_SUMMON ? m_uiSummonPetID : m_uiItemPetID) = serial;
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (dialogs && !dialogs->IsOpenDialog(cpetskillwindow_detail::kDialog)) {
        dialogs->OpenDialog(cpetskillwindow_detail::kDialog, CDialogManager::INVALID_SERIAL, 1);
        return;
    }
    AdjustDialog();
    SetSkillIcon();
}

void CPetSkillWindowGui::AdjustDialog()
{
    using namespace cpetskillwindow_detail;
    // An empty flag leaves the components as they are; closing the window is up to CloseOrAdjust.
    if (m_iInfoFlag == 0)
        return;
    const bool summon = (m_iInfoFlag & PETTYPE_SUMMON) != 0;
    const bool item = (m_iInfoFlag & PETTYPE_ITEM) != 0;
    const bool transform = (m_iInfoFlag & INFO_FLAG_TRANSFORM) != 0;
    ShowPart(m_pSummonBack, summon);
    ShowPart(m_pSummonClose, summon);
    ShowPart(m_pSummonAttack, summon);
    ShowPart(m_pItemBack, item);
    ShowPart(m_pItemClose, item);
    if (!m_pTransformBack || !m_pTransformCancel)
        return;
    if (transform) {
        // Beside a summoned pet's part the cancel button stands at x 179, and without one it moves
        // to the left edge. Backing and button take the same x so that they stay together.
        const int x = summon ? kCancelBesideSummon : 0;
        m_pTransformBack->SetPosition(x, 0);
        m_pTransformCancel->SetPosition(x, 0);
        m_pTransformBack->Show(true);
        m_pTransformCancel->Show(true);
        // The race is looked up on each layout and picks one of three faces. Race 1 takes the
        // second entry; a race of 3 or more is outside the array and leaves the button without a
        // face.
        const unsigned char race = Logic_GetPlayerRace(CQelSobManager::Find(Logic_GetAvatarHandle()));
        ReplaceFaces(*m_pTransformCancel,
                     race < std::size(m_srfTransformCancel) ? &m_srfTransformCancel[race] : nullptr);
    } else {
        m_pTransformBack->Show(false);
        m_pTransformCancel->Show(false);
    }
}

void CPetSkillWindowGui::ClearSkillIcons()
{
    // A sweep belongs to its slot's icon: a pet summoned again must not show the last one's.
    for (int slot = 0; slot < kShownSkills; ++slot) {
        // The textures stay set, but an invalid serial makes GetSkillIcon return null, and with
        // that both the painting and the tooltip pass the slot over.
        m_ahSkill[slot] = INVALID_SERIAL;
        m_CoolTimeEffect[slot].EndProc();
    }
}

void CPetSkillWindowGui::SetSkillIcon()
{
    // There are three outcomes: a dismissed pet empties the slots at once, a pet or skill
    // container that cannot be found leaves them as they were, and otherwise each slot is filled
    // anew.
    if (m_uiSummonPetID == 0) {
        ClearSkillIcons();
        return;
    }
    CQelSobPet* pet = cpetskillwindow_detail::Pet(m_uiSummonPetID);
    CQelPetSkillContainer* skills = pet ? pet->GetSkillContainer() : nullptr;
    if (!skills)
        return;
    for (int slot = 0; slot < kShownSkills; ++slot) {
        CQelSob* skill = skills->GetSkill(slot);
        CQelSobIcon* icon = skill ? skill->GetIcon() : nullptr;
        // A skill without an icon counts as an empty slot, so a stored serial means that the skill
        // had an icon at this moment. GetSkillIcon still checks again, as the skill may go later.
        m_ahSkill[slot] = icon ? skill->GetSerialID() : INVALID_SERIAL;
        // UpdateSkillIcon passes over slots without an icon, so a sweep left running here would
        // not be ended there.
        if (!icon)
            m_CoolTimeEffect[slot].EndProc();
        // An icon without an image keeps its serial, so its cool-down is still followed, but no
        // picture is drawn and no tooltip appears for the slot.
        if (icon && icon->GetImage())
            m_surSkill[slot].SetTexture(icon->GetImage(), 0);
        else
            m_surSkill[slot].UnsetTexture();
    }
}

CQelSobIcon* CPetSkillWindowGui::GetSkillIcon(int slot) const
{
    // The range is tested before the array is read, so any slot number may be passed in. The
    // returned icon is borrowed from the skill and should be used at once, not kept.
    if (slot < 0 || slot >= kShownSkills || m_ahSkill[slot] == INVALID_SERIAL)
        return nullptr;
    CQelSob* skill = CQelSobManager::Find(m_ahSkill[slot]);
    return skill ? skill->GetIcon() : nullptr;
}

void CPetSkillWindowGui::UpdateSkillIcon()
{
    for (int slot = 0; slot < kShownSkills; ++slot) {
        CQelSobIcon* icon = GetSkillIcon(slot);
        if (!icon)
            continue;
        gui::CRadarEffect& sweep = m_CoolTimeEffect[slot];
        const bool cooling = icon->GetIconState() == ICON_STATE_COOLING;
        // The sweep starts and stops only when it disagrees with the icon's state. Starting it on
        // each update would put it back to the beginning for as long as the skill cools.
        if (cooling && !sweep.m_nRunning)
            sweep.StartProc(icon->GetMaxCoolingTime(), 1, 0);
        else if (!cooling && sweep.m_nRunning)
            sweep.EndProc();
        // Tested afresh, so a sweep started just above gets its position in the same pass. It is
        // fed the icon's own cooling time.
        if (sweep.m_nRunning)
            sweep.Update(icon->GetCoolingTime());
    }
}

void CPetSkillWindowGui::Update(float)
{
    // The elapsed time is not needed, since the icons already hold how far their cool-down has
    // come.
    UpdateSkillIcon();
}

void CPetSkillWindowGui::OnPaint()
{
    // A dismissed pet draws nothing, even before the server has answered.
    if (m_uiSummonPetID == 0)
        return;
    if (m_bFocus)
        m_surFocus.Render();
    for (int slot = 0; slot < kShownSkills; ++slot) {
        // The texture is the icon's: shown only while the icon is still there.
        CQelSobIcon* icon = GetSkillIcon(slot);
        if (icon && icon->GetImage() && m_surSkill[slot].GetTexture()) {
            // The image is taken from the icon again on each paint, so a picture the icon has
            // changed since SetSkillIcon is not drawn from the old pointer. The sweep follows the
            // icon so that it lies on top.
            m_surSkill[slot].SetTexture(icon->GetImage(), 0);
            m_surSkill[slot].Render();
        }
        if (m_CoolTimeEffect[slot].m_nRunning)
            m_CoolTimeEffect[slot].Render();
    }
}

void CPetSkillWindowGui::OnMouseDownSummonAttack(const CKey& key)
{
    if (key.m_nID != cpetskillwindow_detail::kRightButton || m_uiSummonPetID == 0 || !m_pSummonAttack)
        return;
    // The button is under the pointer while it is pressed, so it is the focus face that has to be
    // swapped to show it held down.
    m_pSummonAttack->GetSurfaceFocus()->clear();
    m_pSummonAttack->AddSurfaceFocus(m_srfAttackDown);
    // With the mouse captured, the release still reaches this button when the pointer has moved
    // off it, and OnClickSummonAttack can put the normal face back.
    m_pSummonAttack->CaptureMouse();
}

void CPetSkillWindowGui::OnClickSummonAttack(const CKey& key)
{
    if (key.m_nID != cpetskillwindow_detail::kRightButton || m_uiSummonPetID == 0 || !m_pSummonAttack)
        return;
    // Face and capture are restored ahead of the visibility and target tests, because a return
    // from one of those would otherwise leave the button looking pressed and holding the mouse.
    m_pSummonAttack->GetSurfaceFocus()->clear();
    m_pSummonAttack->AddSurfaceFocus(m_srfAttack);
    m_pSummonAttack->ReleaseMouse();
    if (!m_pSummonAttack->IsVisibleTruly())
        return;
    CQelSobPet* pet = cpetskillwindow_detail::Pet(m_uiSummonPetID);
    const unsigned int target = Logic_GetAvatarTargetHandle();
    // The request carries the pet's index and no target, so the avatar's current target is judged
    // here: there must be one, and it must be an enemy from the pet's side.
    if (!pet || target == INVALID_SERIAL || !Logic_IsEnemyTagetFromPetActor(pet, target))
        return;
    if (CQelSLPacketGenerator* sl = API_GetSLPacketGenerator())
        sl->SendPetAttackTargetNfy(cpetskillwindow_detail::PetIndex());
}

void CPetSkillWindowGui::OnMouseEnter(gui::CComponent*)
{
    // OnPaint draws the focus mark while this is set.
    m_bFocus = true;
    const CRectangle screen = m_pRoot->GetScreenRect();
    // The tooltip stands 60 above the window's top, so a window at y 700 puts it at 640. The
    // dialog number goes along as the requester, which is how HideOwnTooltip later knows it as its
    // own.
    if (CInfoWndManager* info = CInfoWndManager::GetInstance())
        info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_JUST_WTEXT, screen.left,
                             screen.top - cpetskillwindow_detail::kTooltipAbove, m_wstrAttackTip.data(),
                             cpetskillwindow_detail::kDialog);
}

void CPetSkillWindowGui::OnMouseLeave(gui::CComponent*)
{
    m_bFocus = false;
    HideOwnTooltip();
}

void CPetSkillWindowGui::HideOwnTooltip()
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    // The info window is shared between dialogs. Without this test, a mouse leaving the pet bar
    // would close a tooltip that another dialog had asked for.
    if (info && info->GetRequestGui() == cpetskillwindow_detail::kDialog)
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, CInfoWndManager::INFOWND_REQUEST_NONE);
}

void CPetSkillWindowGui::OnMouseMove(int, int x, int y)
{
    const CRectangle screen = m_pRoot->GetScreenRect();
    // The pointer arrives relative to the window, while OnMove places the icons in screen
    // coordinates. With the window at 300, 500, a pointer at 40, 10 is tested as 340, 510.
    const int px = x + screen.left, py = y + screen.top;
    for (int slot = 0; slot < kShownSkills; ++slot) {
        CQelSobIcon* icon = GetSkillIcon(slot);
        if (!icon || !m_surSkill[slot].GetTexture() || !m_surSkill[slot].GetRect().PtInRect(px, py))
            continue;
        if (CInfoWndManager* info = CInfoWndManager::GetInstance())
            info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_SKILL, px, py, icon->GetSobObj(),
                                 cpetskillwindow_detail::kDialog);
        return;
    }
    HideOwnTooltip();
}

void CPetSkillWindowGui::OnMouseDialogLeave(gui::CComponent*)
{
    HideOwnTooltip();
}

void CPetSkillWindowGui::DismissPet(std::uint32_t& serial, int bit)
{
    // The server's dismissal closes the bar; until then only the part goes.
    if (serial == 0 || serial == INVALID_SERIAL || !CQelSobManager::Find(serial))
        return;
    if (CQelSLPacketGenerator* sl = API_GetSLPacketGenerator())
        sl->SendPetDismissReq(cpetskillwindow_detail::PetIndex());
    // The serial is a reference to the summoned or the item pet's member, so this marks the right
    // one. Being 0 it blocks a second request, and it will not match the pet's serial when the
    // dismissal event comes; the bit is therefore cleared here too. A flag of 5 without the summon
    // bit becomes 4.
    serial = 0;
    m_iInfoFlag &= ~bit;
    AdjustDialog();
}

void CPetSkillWindowGui::OnClickSummonClose(gui::CComponent*)
{
    DismissPet(m_uiSummonPetID, PETTYPE_SUMMON);
}

void CPetSkillWindowGui::OnClickItemClose(gui::CComponent*)
{
    DismissPet(m_uiItemPetID, PETTYPE_ITEM);
}

void CPetSkillWindowGui::OnClickTransformCancel(gui::CComponent*)
{
    const CVyrGlobal* global = CVyrGlobal::GetInstance();
    // Nothing changes on the bar yet: the button stays until a transform event for the avatar
    // clears the bit.
    if (CGamePacketGenerator* game = global ? global->GetGamePacketGenerator() : nullptr)
        game->SendTransformCancelReq();
}

void CPetSkillWindowGui::OnMove(int, int)
{
    using namespace cpetskillwindow_detail;
    CDialogManager* dialogs = CDialogManager::GetInstance();
    CQelPLGui* quickSlot = dialogs ? dialogs->GetDialog(kQuickSlotDialog) : nullptr;
    // Without the quick-slot bar the row stands where the bar would put the window.
    const CRectangle bar = quickSlot ? quickSlot->GetPosition() : m_pRoot->GetScreenRect();
    const int y = quickSlot ? bar.top - kAboveQuickSlot : bar.top;
    // The focus mark takes the first place of the row, over the attack button, and the skills
    // follow from the second. For a quick-slot bar at 100, 600 the row is at y 562, with the mark
    // at x 100 and the skills at 135, 170 and 205.
    m_surFocus.SetRectWH(bar.left, y, kSlotSize, kSlotSize);
    for (int slot = 0; slot < kShownSkills; ++slot) {
        const int x = bar.left + kSlotStep * (slot + 1);
        m_surSkill[slot].SetRectWH(x, y, kSlotSize, kSlotSize);
        m_CoolTimeEffect[slot].SetPosition(x, y);
    }
}

void CPetSkillWindowGui::CloseOrAdjust()
{
    // While one part remains the window is only laid out again; the dialog closes when the last
    // bit is gone.
    if (m_iInfoFlag != 0) {
        AdjustDialog();
        return;
    }
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(cpetskillwindow_detail::kDialog, 1);
}

void CPetSkillWindowGui::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    if (msg.Id == g_EventSummonPet) {
        const auto& summon = *static_cast<const SVyrEventSummonPet*>(msg.pData);
        // A summoning is passed over, since a pet enters the bar through SetPetID.
        if (summon.bSummon)
            return;
        // A pet already dismissed from the bar has serial 0 here and matches neither branch. Its
        // bit went in DismissPet, so the closing below still works from the right flag.
        if (summon.uiSerial == m_uiSummonPetID) {
            m_uiSummonPetID = INVALID_SERIAL;
            m_iInfoFlag &= ~PETTYPE_SUMMON;
        } else if (summon.uiSerial == m_uiItemPetID) {
            m_uiItemPetID = INVALID_SERIAL;
            m_iInfoFlag &= ~PETTYPE_ITEM;
        }
        ClearSkillIcons();
        CloseOrAdjust();
    } else if (msg.Id == g_EventTransform) {
        const auto& transform = *static_cast<const SQelEventTransform*>(msg.pData);
        // Transformations of other characters leave the flag alone.
        if (transform.hSerialId == Logic_GetAvatarHandle()) {
            if (transform.sAspectState.byAspectStateId == cpetskillwindow_detail::kNoAspect) {
                m_iInfoFlag &= ~INFO_FLAG_TRANSFORM;
            } else {
                // The bit is set before the dialog opens, because the layout made on opening reads
                // it.
                m_iInfoFlag |= INFO_FLAG_TRANSFORM;
                if (CDialogManager* dialogs = CDialogManager::GetInstance())
                    dialogs->OpenDialog(cpetskillwindow_detail::kDialog, CDialogManager::INVALID_SERIAL, 1);
            }
        }
        CloseOrAdjust();
    }
}
