// The client-rectangle rule of the dialogs.
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"

#include <algorithm>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "gui/core/CComponent.h"
#include "gui/core/CPos.h"

void Logic_LocateDialog_in_CleintRect(CQelPLGui* pDialog, int bLinked, int width, int height)
{
    if (!pDialog || !pDialog->GetRoot())
        return;
    if (width <= 0 || height <= 0) {
        CVyrGlobal* g = CVyrGlobal::GetInstance();
        width = g ? g->m_iClientWidth : 0;
        height = g ? g->m_iClientHeight : 0;
    }
    // With bLinked the dialog and its linked dialogs are kept inside together.
    const CRectangle area = bLinked ? pDialog->GetLinkedArea() : pDialog->GetPosition();
    const CRectangle own = pDialog->GetPosition();
    int dx = 0;
    int dy = 0;
    if (area.right > width)
        dx = width - area.right;
    if (area.left + dx < 0)
        dx = -area.left;
    if (area.bottom > height)
        dy = height - area.bottom;
    if (area.top + dy < 0)
        dy = -area.top;
    if (dx || dy)
        pDialog->SetPosition(own.left + dx, own.top + dy);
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
