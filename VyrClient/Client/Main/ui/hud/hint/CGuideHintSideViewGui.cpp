/*
 * Shows one guide hint record as either an HTML page or a Flash movie, using the same root window
 * for both. OnSideViewOpen picks the opener by record type; the opener sizes the controls and
 * keeps the record, which OnSideViewLocate later reads to place the window. Only a movie joins the
 * manager's update list, and closing leaves that list again.
 */
#include "VyrClient/Client/Main/ui/hud/hint/CGuideHintSideViewGui.h"
#include "gui/core/CGUIManager.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Client/Main/ui/hud/VyrTableFileName.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "gui/richtext/CHtmlBox.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CFlash.h"
#include "shared/tables/GuideHintTable.h"

namespace cguidehint_detail {
constexpr std::size_t kMaxPath = 1023;

// Gives the left or top coordinate along one axis. For a screen of 1024 and a size of 400,
// POSITION_END gives 624, POSITION_CENTER 312 and any other value 0. A window larger than the
// screen gets a negative start in the first two cases.
int Place(std::uint8_t position, int screen, int size)
{
    switch (position) {
    case CGuideHintSideViewGui::POSITION_END: return screen - size;
    case CGuideHintSideViewGui::POSITION_CENTER: return (screen - size) / 2;
    default: return 0;
    }
}
} // namespace cguidehint_detail

CGuideHintSideViewGui::CGuideHintSideViewGui(const char* name) : CSideViewBase(name) {}

CGuideHintSideViewGui::~CGuideHintSideViewGui() = default;

bool CGuideHintSideViewGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\GuideHintSideView.srf", "gui\\GuideHintSideView.frm"))
        return false;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pClose = dynamic_cast<gui::CButton*>(GetComponent("btnClose"));
    m_pHtml = dynamic_cast<gui::CHtmlBox*>(GetComponent("hbxHtml"));
    m_pFlash = dynamic_cast<gui::CFlash*>(GetComponent("flaFlash"));
    // The other methods use these controls mostly without a null test, so a layout lacking one of
    // them makes Create fail.
    if (!m_pRoot || !m_pClose || !m_pHtml || !m_pFlash)
        return false;
    m_slotClose = m_pClose->SigClicked().Connect(this, &CGuideHintSideViewGui::OnCloseButtonClicked);
    Show(false);
    return true;
}

void CGuideHintSideViewGui::Destroy()
{
    // Leaving the update list comes first, so the manager holds no entry for a view whose controls
    // are gone. The slot is likewise reset while the button still exists.
    JoinUpdate(false);
    m_slotClose = gui::CSlot();
    DestroyComponents();
    m_pClose = nullptr;
    m_pHtml = nullptr;
    m_pFlash = nullptr;
    m_pRecord = nullptr;
    CQelPLGui::Destroy();
}

void CGuideHintSideViewGui::JoinUpdate(bool join)
{
    // Keeps m_bUpdating in step with the manager's list: opening two movies in a row adds the view
    // once, and closing an HTML page removes nothing.
    if (join == m_bUpdating)
        return;
    if (join)
        CQelPLGuiManager::GetInstance()->AddUpdateFunc(this);
    else
        CQelPLGuiManager::GetInstance()->RemoveUpdateFuncWithoutRefCheck(this);
    m_bUpdating = join;
}

void CGuideHintSideViewGui::OnSideViewOpen(const void* pData)
{
    const auto* record = static_cast<const sGUIDE_HINT_TBLDAT*>(pData);
    // A null record or an unknown type leaves the view as it was.
    if (!record)
        return;
    if (record->byType == GUIDE_TYPE_HTML)
        OpenHtmlBox(record);
    else if (record->byType == GUIDE_TYPE_FLASH)
        OpenFlashBox(record);
}

void CGuideHintSideViewGui::OpenFlashBox(const sGUIDE_HINT_TBLDAT* pRecord)
{
    m_pHtml->Show(false);
    m_pFlash->Show(true);
    m_pRecord = pRecord;
    const CRectangle rect(0, 0, pRecord->wWidthSize, pRecord->wHeightSize);
    m_pRoot->SetPosition(rect);
    m_pFlash->SetPosition(rect);
    const std::string movie = Vyr_TableFileName(pRecord->szResource, std::size(pRecord->szResource));
    // Without a name or after a failed load, playback is skipped but the view still opens.
    if (!movie.empty() && m_pFlash->Load(movie.c_str(), 0)) {
        m_pFlash->PlayMovie(1);
        m_pFlash->RestartMovie();
    }
    JoinUpdate(true);
    Show(true);
}

void CGuideHintSideViewGui::OpenHtmlBox(const sGUIDE_HINT_TBLDAT* pRecord)
{
    using namespace cguidehint_detail;
    m_pHtml->Show(true);
    m_pFlash->Show(false);
    m_pRecord = pRecord;
    const int w = pRecord->wWidthSize, h = pRecord->wHeightSize;
    m_pRoot->SetPosition(CRectangle(0, 0, w, h));
    // The page leaves a margin and a strip at the bottom for the close button. A 400 by 300 record
    // puts the button at 378, 278.
    m_pHtml->SetPosition(CRectangle(5, 5, w - 10, h - 25));
    m_pClose->SetPosition(w - 22, h - 22);
    // Clearing first keeps the previous page from showing when the record names no file.
    m_pHtml->Clear();
    const std::string file = Vyr_TableFileName(pRecord->szResource, std::size(pRecord->szResource));
    if (!file.empty())
        m_pHtml->SetHtmlFromFile((std::string("script\\guide\\") + file).substr(0, kMaxPath).c_str());
    Show(true);
}

void CGuideHintSideViewGui::Update(float fElapsed)
{
    if (m_pFlash)
        m_pFlash->Update(fElapsed);
}

void CGuideHintSideViewGui::OnSideViewLocate(const CRectangle&)
{
    using namespace cguidehint_detail;
    // The record is null until a hint has been opened and again after Destroy, so there is no size
    // or place to work from.
    if (!m_pRecord) {
        Show(false);
        return;
    }
    const int w = m_pRoot->GetWidth(), h = m_pRoot->GetHeight();
    m_pRoot->SetPosition(Place(m_pRecord->byWidthPosition, Vyr_ClientWidth(), w),
                         Place(m_pRecord->byHeightPosition, Vyr_ClientHeight(), h));
}

void CGuideHintSideViewGui::OnSideViewClose()
{
    Show(false);
    JoinUpdate(false);
}

// The hint stays pending: the icon shows it again.
void CGuideHintSideViewGui::OnPressESC()
{
    OnSideViewClose();
}

void CGuideHintSideViewGui::OnCloseButtonClicked(gui::CComponent*)
{
    // The view is hidden and off the update list before the event is raised. Escape takes the same
    // closing path without the event.
    OnSideViewClose();
    CVyrEventGenerator::HintSideViewClosed();
}
