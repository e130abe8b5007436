// The character drag of the lobby screens.
#include "VyrClient/Client/Main/ui/lobby/CLobbyCharacterDrag.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"

void CLobbyCharacterDrag::Move(int x)
{
    if (!m_bArrastre || x == m_nArrastreX)
        return;
    CVyrEventGenerator::LobbyEvent(17, static_cast<float>(x - m_nArrastreX) * 1.5f, 0);
    m_nArrastreX = x;
}
