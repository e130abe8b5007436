/*
 * Shows a picture overlay on command of the tutorial's timeline messages. A show message starts
 * the fade, loads the movie and opens the dialog; a hide message only starts the fade the other
 * way. Update then advances movie and fade until the finished fade-out closes the dialog, which
 * unloads the movie through SwitchDialog. Create has to succeed first, since it finds the movie
 * the handlers work on and only then links the messages.
 */
#include "VyrClient/Client/Main/ui/quest/CTutorialExampleGui.h"

#include "VyrClient/Client/Main/ui/quest/CTutorialMovie.h"
#include "presentation/core/QelPLEvent.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventId.h"
#include "gui/widgets/CFlash.h"

namespace ctutorialexample_detail {
RWS::CEventId* const kMessages[] = {&g_EventResize, &g_EventTLDefaultSkin, &g_EventTLGuideIMG_ShowHide};
} // namespace ctutorialexample_detail

CTutorialExampleGui::CTutorialExampleGui(const char* name) : CQelPLGui(name) {}

CTutorialExampleGui::~CTutorialExampleGui() = default;

int CTutorialExampleGui::Create()
{
    // A failed page returns before any message is linked, so m_bLinked stays false and Destroy
    // skips the unlinking.
    m_pRoot = CTutorialMovie::CreatePage(*this, "gui\\TutorialExample.frm", "flaExample", m_pFlash);
    if (!m_pRoot)
        return 0;
    m_vecSlots.push_back(m_pRoot->SigMove().Connect(this, &CTutorialExampleGui::OnMove));
    for (RWS::CEventId* id : ctutorialexample_detail::kMessages)
        LinkMsg(*id, nullptr, 0x8000);
    m_bLinked = true;
    Show(false);
    return 1;
}

void CTutorialExampleGui::Destroy()
{
    // The update list is left before the components go, so no frame update can reach a destroyed
    // movie.
    CTutorialMovie::LeaveUpdates(*this);
    if (m_bLinked) {
        for (RWS::CEventId* id : ctutorialexample_detail::kMessages)
            UnLinkMsg(*id);
        m_bLinked = false;
    }
    m_vecSlots.clear();
    DestroyComponents();
    CQelPLGui::Destroy();
}

void CTutorialExampleGui::Update(float elapsed)
{
    if (!IsShow())
        return;
    CTutorialMovie::UpdateFading(*m_pFlash, m_Fade, elapsed, kDialogId);
}

void CTutorialExampleGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventResize) {
        LayOut();
    } else if (msg.Id == g_EventTLDefaultSkin && msg.pData) {
        m_vOffset = static_cast<const SQelEventTLDefaultSkin*>(msg.pData)->vIMGOffset;
    } else if (msg.Id == g_EventTLGuideIMG_ShowHide && msg.pData) {
        const auto& image = *static_cast<const SQelEventTLGuideIMG_ShowHide*>(msg.pData);
        // Both directions restart the fade. A hide stops right after it, so the old picture keeps
        // its scale and place while it fades.
        m_Fade.Start(image.fFadeInOutTime, image.bShow != 0);
        if (!image.bShow)
            return;
        m_fScale = image.fSizeRate;
        if (CTutorialMovie::LoadAndPlay(*m_pFlash, image.pcFileName))
            LayOut();
        CTutorialMovie::OpenDialog(kDialogId);
    }
}

int CTutorialExampleGui::SwitchDialog(bool open)
{
    return CTutorialMovie::Switch(*this, *m_pFlash, open);
}

void CTutorialExampleGui::OnMove(int, int)
{
    LayOut();
}

// Centred in the lowest 768 pixels of the screen, at its scale.
void CTutorialExampleGui::LayOut()
{
    const CRectangle frame = m_pFlash->GetFrameResolution();
    const int w = frame.GetWidth(), h = frame.GetHeight();
    const CRectangle screen = CTutorialMovie::Screen();
    const int left = static_cast<int>(m_vOffset.x) + (screen.GetWidth() - w) / 2;
    // With a 1080 high screen, a 600 high movie and no offset this is 1080 + 84 - 768 = 396, so
    // the picture spans 396 to 996 around the middle of the band from 312 to 1080.
    const int top = screen.GetHeight() + (768 - h) / 2 + static_cast<int>(m_vOffset.y) - 768;
    m_pRoot->SetPosition(CRectangle(left, top, left + w, top + h));
    m_pFlash->SetPosition(CRectangle(0, 0, static_cast<int>(m_fScale * static_cast<float>(w)),
                                     static_cast<int>(m_fScale * static_cast<float>(h))));
}
