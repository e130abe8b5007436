// One movie clip shown over the cinematic dialog; it owns its movie.
#pragma once
#include "gui/core/CRectangle.h"

namespace gui {
class CComponent;
class CFlash;
} // namespace gui

class CQelPLCinematicFlash
{
public:
    CQelPLCinematicFlash(CRectangle rect, gui::CComponent* pParent, const char* pFileName);
    virtual ~CQelPLCinematicFlash();
    CQelPLCinematicFlash(const CQelPLCinematicFlash&) = delete;
    CQelPLCinematicFlash& operator=(const CQelPLCinematicFlash&) = delete;

    // 1: keep the clip; 0: it has finished.
    virtual int Update(float fElapsed);

    gui::CFlash* m_pFlash = nullptr;
};
