// The last mouse position in virtual screen pixels, written by every move.
#pragma once

class CMouse
{
public:
    static int m_nX;
    static int m_nY;
};
