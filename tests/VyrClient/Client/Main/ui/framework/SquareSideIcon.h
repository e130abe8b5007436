#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconBase.h"

namespace dlgtest {

// An icon of the side column from the page "gui\SideIcon.frm" (a plain dialog "dlgMain" the test writes),
// counting how often its open view closed.
struct SquareSideIcon : CSideIconBase {
    explicit SquareSideIcon(const char* name) : CSideIconBase(name) {}
    int Create()
    {
        CQelPLGui::Create("", "", "gui\\SideIcon.frm");
        CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
        m_pRoot = GetComponent("dlgMain");
        return m_pRoot ? 1 : 0;
    }
    void OnSideViewClosed() override { ++closed; }
    int closed = 0;
};

} // namespace dlgtest
