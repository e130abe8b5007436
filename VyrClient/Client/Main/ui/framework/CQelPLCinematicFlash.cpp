/*
 * Wraps a movie widget that is fitted to its rectangle, starts playing on construction and is
 * advanced once per Update. This Update always returns 1, so a clip that ends by itself needs an
 * override that returns 0.
 */
#include "VyrClient/Client/Main/ui/framework/CQelPLCinematicFlash.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "gui/widgets/CFlash.h"

CQelPLCinematicFlash::CQelPLCinematicFlash(CRectangle rect, gui::CComponent* pParent, const char* pFileName)
    : m_pFlash(new gui::CFlash(rect, pParent, CQelPLGuiManager::GetInstance()->GetSurfaceManager(),
                               pFileName ? pFileName : "", 0, 0, 0))
{
    m_pFlash->SetResizeType(gui::CFlash::RESIZE_EXACTFIT);
    m_pFlash->SetFrameCallback(0);
    m_pFlash->PlayMovie(1);
}

CQelPLCinematicFlash::~CQelPLCinematicFlash()
{
    delete m_pFlash;
}

int CQelPLCinematicFlash::Update(float fElapsed)
{
    m_pFlash->Update(fElapsed);
    return 1;
}
