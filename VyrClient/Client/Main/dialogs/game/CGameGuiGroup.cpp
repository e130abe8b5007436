// The in-game dialog set.
#include "VyrClient/Client/Main/dialogs/game/CGameGuiGroup.h"

bool CGameGuiGroup::Create()
{
    m_bCreated = true;
    return true;
}

void CGameGuiGroup::Destroy()
{
    m_bCreated = false;
}
