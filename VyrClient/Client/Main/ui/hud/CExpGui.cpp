// The bar reads the avatar's values when its attributes change; the
// effects wait in a queue half a second apart.
#include "VyrClient/Client/Main/ui/hud/CExpGui.h"

#include <span>

#include "VyrClient/Client/Main/base/events/VyrStatusEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrStatusEventId.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CMouse.h"
#include "gui/widgets/CProgressBar.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/text/VyrTextFormat.h"

namespace cexpgui_detail {
// The bit of uiUpdateType that says the attributes changed.
constexpr std::uint32_t kAttribute = 0x1;
constexpr int kDialogId = DIALOG_EXP;
constexpr int kPlainTextState = 13;
// Seconds of extra delay for each effect already in the list.
constexpr float kQueueGap = 0.5f;

// Null while there is no global or no avatar, so callers check it before use.
CQelSobAvatar* Avatar()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    return global ? global->GetSobAvatar() : nullptr;
}
} // namespace cexpgui_detail

CExpGui::CExpGui(const char* name) : CQelPLGui(name) {}

CExpGui::~CExpGui() = default;

// Fails when the page cannot be created or when either component is missing or of another type.
// Messages are linked after those checks, and m_bLinked records it for Destroy.
bool CExpGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\ExpBar.srf", "gui\\ExpBar.frm"))
        return false;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgExpBar");
    m_pExp = dynamic_cast<gui::CProgressBar*>(GetComponent("pgbExp"));
    if (!m_pRoot || !m_pExp)
        return false;
    m_pRoot->SetPriority(32567);
    m_slotEnter = m_pExp->SigMouseEnter().Connect(this, &CExpGui::OnMouseEnter);
    m_slotLeave = m_pExp->SigMouseLeave().Connect(this, &CExpGui::OnMouseLeave);
    m_slotPaint = m_pRoot->SigPaint().Connect(this, &CExpGui::OnPaint);
    LinkMsg(g_EventSobInfoUpdate, nullptr, 0x8000);
    LinkMsg(g_EventUpdateExp, nullptr, 0x8000);
    LinkMsg(g_EventResize, nullptr, 0x7000);
    m_bLinked = true;
    guis->AddUpdateFunc(this);
    return true;
}

// Unlinking depends on m_bLinked, so a Create that failed early, or a second Destroy, does not
// unlink messages that are not linked. The slots are emptied before the components they are
// connected to go away.
void CExpGui::Destroy()
{
    m_listEffect.clear();
    CQelPLGuiManager::GetInstance()->RemoveUpdateFuncWithoutRefCheck(this);
    if (m_bLinked) {
        UnLinkMsg(g_EventSobInfoUpdate);
        UnLinkMsg(g_EventUpdateExp);
        UnLinkMsg(g_EventResize);
        m_bLinked = false;
    }
    m_slotEnter = gui::CSlot();
    m_slotLeave = gui::CSlot();
    m_slotPaint = gui::CSlot();
    DestroyComponents();
    m_pExp = nullptr;
    CQelPLGui::Destroy();
}

int CExpGui::SwitchDialog(bool bOpen)
{
    Show(bOpen);
    return 1;
}

void CExpGui::HandleEvents(RWS::CMsg& msg)
{
    using namespace cexpgui_detail;
    if (!msg.pData)
        return;
    if (msg.Id == g_EventSobInfoUpdate) {
        const auto* p = static_cast<const SQelEventSobInfoUpdate*>(msg.pData);
        CQelSobAvatar* avatar = Avatar();
        // Updates about other objects arrive here too; the serial number picks out the avatar's
        // own.
        if (!avatar || p->hSerialId != avatar->GetSerialID() || !(p->uiUpdateType & kAttribute))
            return;
        m_pExp->SetRange(0, static_cast<int>(Logic_GetMaxExp(avatar)));
        m_pExp->SetPos(static_cast<int>(Logic_GetExp(avatar)));
        // The tooltip is rebuilt during a change only if the info window is currently showing this
        // dialog's text; otherwise it would replace another dialog's tooltip.
        if (CInfoWndManager* info = CInfoWndManager::GetInstance(); info && info->GetRequestGui() == kDialogId)
            SetExpInfoWnd();
    } else if (msg.Id == g_EventUpdateExp) {
        const auto* p = static_cast<const SVyrEventUpdateExp*>(msg.pData);
        auto effect = std::make_unique<CExpEffect>();
        if (!effect->Create())
            return;
        const CRectangle bar = m_pRoot->GetScreenRect();
        // The effect is not in the list yet, so the first gain gets no extra delay. With two
        // effects still listed, a third gets 2 * 0.5 = 1.0 second on top of the effect's own wait.
        effect->StartProc(bar.left, bar.bottom, p->uiIncreasedExp, static_cast<float>(m_listEffect.size()) * kQueueGap,
                          p->uiAcquisitionExp, p->uiBonusExp);
        m_listEffect.push_back(std::move(effect));
    } else if (msg.Id == g_EventResize) {
        // Effects keep their own coordinates, so they have to be told where the bar now is; their
        // timers run on.
        const CRectangle bar = m_pRoot->GetScreenRect();
        for (const auto& effect : m_listEffect)
            effect->Anchor(bar.left, bar.bottom);
    }
}

// The predicate does the work: remove_if calls it once for each effect, which advances it, and a
// false from the effect takes it out of the list and frees it.
void CExpGui::Update(float fElapsed)
{
    m_listEffect.remove_if([fElapsed](const auto& effect) { return !effect->Update(fElapsed); });
}

// Drawn in the order of arrival, so a newer effect lies over an older one.
void CExpGui::OnPaint()
{
    for (const auto& effect : m_listEffect)
        effect->Render();
}

void CExpGui::OnMouseEnter(gui::CComponent*)
{
    SetExpInfoWnd();
}

void CExpGui::OnMouseLeave(gui::CComponent*)
{
    if (CInfoWndManager* info = CInfoWndManager::GetInstance())
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, 255);
}

// Shared by the mouse entering the bar and by HandleEvents, which calls it when the values change
// under an open tooltip.
void CExpGui::SetExpInfoWnd()
{
    using namespace cexpgui_detail;
    CQelSobAvatar* avatar = Avatar();
    if (!avatar)
        return;
    const unsigned int maxExp = Logic_GetMaxExp(avatar);
    // A maximum of 0 leaves no progress to show, so a fixed text replaces the formatted one.
    if (maxExp != 0) {
        // Departure [exp-tooltip-whole-text]: the tooltip holds up to 128 characters, where 31 would cut a
        // longer translation of the text before its numbers.
        const SVyrFormatArg args[] = {Logic_GetExp(avatar), maxExp};
        VyrFormatText(CDisplayStringManager::GetInstance()->GetString("DST_EXP_INFO"), args, m_wstrInfo,
                      {.uiMaxLength = 128});
    } else {
        m_wstrInfo = L"MAX EXP";
    }
    // The window gets a pointer into m_wstrInfo, a member, so the characters outlive this call.
    // The dialog id passed last is what HandleEvents compares with GetRequestGui.
    if (CInfoWndManager* info = CInfoWndManager::GetInstance())
        info->ShowInfoWindow(1, kPlainTextState, CMouse::m_nX, m_pRoot->GetScreenRect().top,
                             const_cast<wchar_t*>(m_wstrInfo.c_str()), kDialogId);
}
