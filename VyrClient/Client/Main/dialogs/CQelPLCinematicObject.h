// The one full-screen dialog on which cinematics and narrations are staged.
#pragma once
#include "VyrClient/Client/Main/dialogs/CQelPLGui.h"

class CQelPLCinematicObject : public CQelPLGui
{
public:
    static CQelPLCinematicObject* CreateInstance();
    static void DeleteInstance();
    static CQelPLCinematicObject* GetInstance() { return m_pInstance; }

private:
    CQelPLCinematicObject() : CQelPLGui("CinematicGui") {}
    static CQelPLCinematicObject* m_pInstance;
};
