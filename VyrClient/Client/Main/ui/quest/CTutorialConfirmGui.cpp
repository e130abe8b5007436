/*
 * Plays a fading confirm movie in the middle of the screen, driven by events. The skin event
 * stores an offset, and the show event starts the fade, loads the movie, lays it out and opens the
 * dialog. Update advances the fade while the dialog is shown. LayOut runs again on a resize.
 */
#include "VyrClient/Client/Main/ui/quest/CTutorialConfirmGui.h"

#include "VyrClient/Client/Main/ui/quest/CTutorialMovie.h"
#include "presentation/core/QelPLEvent.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventId.h"
#include "gui/widgets/CFlash.h"

namespace ctutorialconfirm_detail {
// Create and Destroy both walk this one list, so a message added here is linked and unlinked
// alike.
RWS::CEventId* const kMessages[] = {&g_EventResize, &g_EventTLDefaultSkin, &g_EventTLGuideIMGOk_ShowHide};
} // namespace ctutorialconfirm_detail

CTutorialConfirmGui::CTutorialConfirmGui(const char* name) : CQelPLGui(name) {}

CTutorialConfirmGui::~CTutorialConfirmGui() = default;

// Its page decides whether it shows before the first picture.
int CTutorialConfirmGui::Create()
{
    m_pRoot = CTutorialMovie::CreatePage(*this, "gui\\TutorialConfirm.frm", "flaConfirm", m_pFlash);
    if (!m_pRoot)
        return 0;
    for (RWS::CEventId* id : ctutorialconfirm_detail::kMessages)
        LinkMsg(*id, nullptr, 0x8000);
    m_bLinked = true;
    return 1;
}

void CTutorialConfirmGui::Destroy()
{
    CTutorialMovie::LeaveUpdates(*this);
    // The flag is set only at the end of Create, so destroying after a failed Create, or twice,
    // unlinks nothing.
    if (m_bLinked) {
        for (RWS::CEventId* id : ctutorialconfirm_detail::kMessages)
            UnLinkMsg(*id);
        m_bLinked = false;
    }
    DestroyComponents();
    CQelPLGui::Destroy();
}

void CTutorialConfirmGui::Update(float elapsed)
{
    if (!IsShow())
        return;
    CTutorialMovie::UpdateFading(*m_pFlash, m_Fade, elapsed, kDialogId);
}

void CTutorialConfirmGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventResize) {
        LayOut();
    } else if (msg.Id == g_EventTLDefaultSkin && msg.pData) {
        m_vOffset = static_cast<const SQelEventTLDefaultSkin*>(msg.pData)->vOkOffset;
    } else if (msg.Id == g_EventTLGuideIMGOk_ShowHide && msg.pData) {
        const auto& ok = *static_cast<const SQelEventTLGuideIMGOk_ShowHide*>(msg.pData);
        // The fade starts for hiding too. The hide branch then returns without closing the dialog,
        // as it must stay open for the fade-out to be seen.
        m_Fade.Start(ok.fFadeInOutTime, ok.bShow != 0);
        if (!ok.bShow)
            return;
        // LayOut needs the frame size of the loaded movie, so it follows a successful load.
        if (CTutorialMovie::LoadAndPlay(*m_pFlash, "Tu_OK.swf"))
            LayOut();
        CTutorialMovie::OpenDialog(kDialogId);
    }
}

int CTutorialConfirmGui::SwitchDialog(bool open)
{
    return CTutorialMovie::Switch(*this, *m_pFlash, open);
}

void CTutorialConfirmGui::LayOut()
{
    const CRectangle frame = m_pFlash->GetFrameResolution();
    const int w = frame.GetWidth(), h = frame.GetHeight();
    const CRectangle screen = CTutorialMovie::Screen();
    // On a 1024 by 768 screen, a 200 by 100 movie with offset 10, -20 gets left = 10 + 412 = 422
    // and top = -20 + 334 = 314.
    const int left = static_cast<int>(m_vOffset.x) + (screen.GetWidth() - w) / 2;
    const int top = static_cast<int>(m_vOffset.y) + (screen.GetHeight() - h) / 2;
    m_pRoot->SetPosition(CRectangle(left, top, left + w, top + h));
    m_pFlash->SetPosition(CRectangle(0, 0, w, h));
}
