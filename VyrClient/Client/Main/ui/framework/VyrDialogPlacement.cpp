// The client-rectangle rule of the dialogs.
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"

#include <cstdlib>

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "gui/core/CComponent.h"
#include "gui/core/CPos.h"

// A dialog 70 pixels or more past the right or bottom edge comes back to a
// spot a little inside that edge, chosen at random so that several dialogs
// pulled back together do not land on one another. One off the left or top
// edge stays where the player put it.
void Logic_LocateDialog_in_CleintRect(CQelPLGui* pDialog, int bForce, int width, int height)
{
    if (!pDialog || !pDialog->GetRoot())
        return;
    CDialogManager* manager = CDialogManager::GetInstance();
    if (!bForce && !(manager && manager->IsDialogMovable()))
        return;
    if (width <= 0 || height <= 0) {
        CVyrGlobal* g = CVyrGlobal::GetInstance();
        width = g ? g->m_iClientWidth : 0;
        height = g ? g->m_iClientHeight : 0;
    }
    const CRectangle rect = pDialog->GetPosition();
    int left = rect.left;
    int top = rect.top;
    if (rect.right - 70 >= width)
        left = width + std::rand() % 101 - 300;
    if (rect.bottom - 70 >= height)
        top = height + std::rand() % 101 - 300;
    if (left != rect.left || top != rect.top)
        pDialog->SetPosition(left, top);
}

int Vyr_ClientWidth()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    return global ? global->m_iClientWidth : 1024;
}

int Vyr_ClientHeight()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    return global ? global->m_iClientHeight : 768;
}

bool Vyr_WheelReachesDialog(CQelPLGui& dialog, gui::CComponent* root, const CPos& pos)
{
    if (!dialog.IsShow() || !root)
        return false;
    gui::CComponent* parent = root->GetParent();
    if (!parent || parent->GetChildComponentReverseAt(pos.x, pos.y) != root)
        return false;
    const CRectangle screen = root->GetScreenRect();
    return pos.x >= screen.left && pos.x <= screen.right && pos.y >= screen.top && pos.y <= screen.bottom;
}
