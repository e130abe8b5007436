// The game server's teleport proposals (arena, tournament, party recall),
// held for the player to accept or refuse. A process-wide instance that the
// application makes at start-up.
#pragma once

class CTeleportProposalManager
{
public:
    static bool CreateInstance();
    static void DeleteInstance();
    static CTeleportProposalManager* GetInstance() { return m_pInstance; }

private:
    static inline CTeleportProposalManager* m_pInstance = nullptr;
};
