/*
 * Guards when a side view may appear and lays one out as a centred panel. Show drops a request
 * that changes nothing and refuses to open during narration, while a hide passes in that mode too
 * and makes the side icon gui forget the view.
 */
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideViewBase.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconGui.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "gui/core/CComponent.h"

CSideViewBase::CSideViewBase(const char* name) : CQelPLGui(name) {}

CSideViewBase::~CSideViewBase() = default;

void CSideViewBase::Show(bool bShow)
{
    if (IsShow() == bShow)
        return;
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (bShow && dialogs && dialogs->GetMode() == CDialogManager::DIALOGMODE_NARRATION)
        return;
    CQelPLGui::Show(bShow);
    if (!bShow && CSideIconGui::s_pSideIconGui)
        CSideIconGui::s_pSideIconGui->ForgetView(this);
}

void VistaLateralMovil(CSideViewBase* pView)
{
    gui::CComponent* root = pView ? pView->GetRoot() : nullptr;
    if (!root)
        return;
    root->SetPriority(33067);
    const int width = root->GetWidth();
    pView->SetPosition((Vyr_ClientWidth() - width) / 2, 96);
    // The button is a 44 by 44 square: a root 300 wide puts it at x 252 to 296.
    if (gui::CComponent* close = pView->GetComponent("btnClose"))
        close->SetPosition(CRectangle(width - 48, 4, width - 4, 48));
}
