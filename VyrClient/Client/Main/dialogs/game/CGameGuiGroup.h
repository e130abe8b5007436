// The in-game dialog set: built on the loading thread when the game stage
// loads, destroyed with the stage. Each in-game dialog joins it as it lands.
#pragma once

class CGameGuiGroup
{
public:
    bool Create();
    void Destroy();
    bool IsCreated() const { return m_bCreated; }

private:
    bool m_bCreated = false;
};
