// Drives the player's avatar from the game's input while the avatar exists.
// Its camera and input rules join with the game camera manager.
#pragma once

class CAvatarController
{
public:
    void Create() { m_bCreated = true; }
    void Destroy() { m_bCreated = false; }
    void Update(float) {}
    bool IsCreated() const { return m_bCreated; }

private:
    bool m_bCreated = false;
};
