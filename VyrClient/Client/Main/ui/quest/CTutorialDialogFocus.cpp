/*
 * Lays a highlight movie over another dialog when an indicator event asks for it. HandleEvents
 * stores the kind and offset, loads the movie, and has Place find the target dialog and position
 * the movie before the dialog opens. Place works from the stored values alone, so OnResize can
 * call it again at any time after creation.
 */
#include "VyrClient/Client/Main/ui/quest/CTutorialDialogFocus.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/quest/CTutorialMovie.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventId.h"
#include "gui/widgets/CFlash.h"

CTutorialDialogFocus::CTutorialDialogFocus(const char* name) : CQelPLGui(name) {}

CTutorialDialogFocus::~CTutorialDialogFocus() = default;

int CTutorialDialogFocus::Create()
{
    m_pRoot = CTutorialMovie::CreatePage(*this, "gui\\TutorialDialogFocus.frm", "flaFocus", m_pFlash);
    if (!m_pRoot)
        return 0;
    m_vecSlots.push_back(m_pRoot->SigResize().Connect(this, &CTutorialDialogFocus::OnResize));
    LinkMsg(g_EventTLUIIndicator_ShowHide, nullptr, 0x8000);
    m_bLinked = true;
    // The page stays hidden until an indicator event opens it.
    Show(false);
    return 1;
}

void CTutorialDialogFocus::Destroy()
{
    CTutorialMovie::LeaveUpdates(*this);
    if (m_bLinked) {
        UnLinkMsg(g_EventTLUIIndicator_ShowHide);
        m_bLinked = false;
    }
    m_vecSlots.clear();
    DestroyComponents();
    CQelPLGui::Destroy();
}

void CTutorialDialogFocus::Update(float elapsed)
{
    if (IsShow())
        m_pFlash->Update(elapsed);
}

void CTutorialDialogFocus::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != g_EventTLUIIndicator_ShowHide || !msg.pData)
        return;
    const auto& indicator = *static_cast<const SQelEventTLUIIndicator_ShowHide*>(msg.pData);
    CDialogManager* dialogs = CDialogManager::GetInstance();
    // A hide event needs only the flag: there is no fade here, so the dialog closes at once.
    if (!indicator.bShow) {
        if (dialogs)
            dialogs->CloseDialog(kDialogId);
        return;
    }
    // Only the low byte is kept, so 0x103 is treated as kind 3.
    m_byKind = static_cast<std::uint8_t>(indicator.uiTLIndicatorType & 0xFF);
    m_vOffset = indicator.vFocusOffPos;
    CTutorialMovie::LoadAndPlay(*m_pFlash, indicator.pcFlashName);
    // Kind, offset and movie must be set by now, since Place reads the first two and the movie's
    // frame size. Placing before opening keeps the movie from appearing at its old spot.
    Place();
    if (dialogs)
        dialogs->OpenDialog(kDialogId);
}

int CTutorialDialogFocus::SwitchDialog(bool open)
{
    return CTutorialMovie::Switch(*this, *m_pFlash, open);
}

void CTutorialDialogFocus::OnResize(int, int)
{
    Place();
}

// Several kinds can point into one dialog; the offset then tells them apart. Kinds 3 and 4 share
// dialog 4 and alone ask for the row offset. A kind without a case, such as 6 or the initial 0xFF,
// gives -1.
int CTutorialDialogFocus::TargetDialog(std::uint32_t kind, bool& quickSlotRow)
{
    quickSlotRow = kind == 3 || kind == 4;
    switch (kind) {
    case 0: return 1;
    case 1: return 6;
    case 2: return 3;
    case 3:
    case 4: return 4;
    case 5: return 5;
    case 7:
    case 8:
    case 9: return 7;
    case 10: return 53;
    case 11: return 68;
    case 12:
    case 13: return 54;
    default: return -1;
    }
}

// Over the dialog of the kind; without one, or unregistered, the movie stays where it is. The quick
// slots' row offset is (0, 0) while nothing answers it.
void CTutorialDialogFocus::Place()
{
    bool quickSlotRow = false;
    const int target = TargetDialog(m_byKind, quickSlotRow);
    CDialogManager* dialogs = CDialogManager::GetInstance();
    CQelPLGui* dialog = target >= 0 && dialogs ? dialogs->GetDialog(target) : nullptr;
    if (!dialog)
        return;
    const CRectangle at = dialog->GetPosition();
    const CRectangle frame = m_pFlash->GetFrameResolution();
    const RwV2d row = quickSlotRow && s_pfnRowOffset ? s_pfnRowOffset() : RwV2d{0, 0};
    // Each offset loses its fraction separately, toward zero: a dialog at 300 with row offset 40
    // and stored offset -12.5 gives 300 + 40 - 12 = 328.
    const int x = at.left + static_cast<int>(row.x) + static_cast<int>(m_vOffset.x),
              y = at.top + static_cast<int>(row.y) + static_cast<int>(m_vOffset.y);
    // The size comes from the movie, not from the dialog beneath, so the highlight is never
    // stretched to fit its target.
    m_pFlash->SetPosition(CRectangle(x, y, x + frame.GetWidth(), y + frame.GetHeight()));
}
