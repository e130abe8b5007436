// The character drag of the lobby screens.
#include "VyrClient/Client/Main/ui/lobby/CLobbyCharacterDrag.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "gui/core/CKey.h"

// Turns pointer, button and wheel input into lobby events. A drag lives in two fields: Press sets
// the flag and the start x, Move sends steps while the flag is set, and Release clears it.
void CLobbyCharacterDrag::Press(const CKey& key)
{
    if (key.m_nID != 0)
        return;
    m_bDragging = 1;
    m_nDragX = static_cast<int>(key.m_fX);
}

void CLobbyCharacterDrag::Release(const CKey& key)
{
    if (key.m_nID == 0)
        m_bDragging = 0;
}

void CLobbyCharacterDrag::Move(int x)
{
    if (!m_bDragging || x == m_nDragX)
        return;
    // Moving from 100 to 104 sends 6, and moving back sends -6.
    CVyrEventGenerator::LobbyEvent(17, static_cast<float>(x - m_nDragX) * 1.5f, 0);
    // Storing x makes the next event carry only the new step.
    m_nDragX = x;
}

void CLobbyCharacterDrag::TurnLeft()
{
    CVyrEventGenerator::LobbyEvent(15, 100, 0);
}

void CLobbyCharacterDrag::TurnRight()
{
    CVyrEventGenerator::LobbyEvent(16, 100, 0);
}

void CLobbyCharacterDrag::StopTurning()
{
    CVyrEventGenerator::LobbyEvent(13, 0, 0);
}

void CLobbyCharacterDrag::Wheel(short delta)
{
    CVyrEventGenerator::LobbyEvent(delta < 0 ? 19 : 18, 0, 0);
}
