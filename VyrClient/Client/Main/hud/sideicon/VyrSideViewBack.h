// The side views' vertical three-part back from their own surface page, at
// the view's top left corner.
#pragma once
#include <string>

#include "VyrClient/Client/Main/dialogs/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/dialogs/CWindowby3.h"
#include "gui/core/CSurfaceManager.h"

inline void Vyr_SetUpSideViewBack(CWindowby3& back, const std::string& page, int width, int height)
{
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    back.SetType(CWindowby3::WT_VERTICAL);
    back.SetSurface(0, surfaces->GetSurface(page, "srfDialogBackUp"));
    back.SetSurface(1, surfaces->GetSurface(page, "srfDialogBackCenter"));
    back.SetSurface(2, surfaces->GetSurface(page, "srfDialogBackDown"));
    back.SetSize(width, height);
    back.SetPositionfromParent(0, 0);
}
