// The event record handed to mouse and key handlers.
#pragma once

class CKey
{
public:
    int m_nID = 0;    // mouse button (0 left, 1 right, 2 middle); key: 1 press, 2 repeat, 0 release
    int m_nCode = 0;  // key: the Windows virtual-key code
    int m_nState = 0; // 1 down, 2 double-click down, 3 up
    float m_fX = 0.0f;
    float m_fY = 0.0f;
};
