// Dragging the shown character round with the left button, shared by the
// selection and creation screens: each pixel moved turns the lobby camera.
#pragma once

class CLobbyCharacterDrag
{
public:
    void Press(int x)
    {
        m_bArrastre = 1;
        m_nArrastreX = x;
    }
    void Release() { m_bArrastre = 0; }
    void Reset() { m_bArrastre = m_nArrastreX = 0; }
    // Raises the turn for a move to `x` while dragging.
    void Move(int x);

private:
    int m_bArrastre = 0;
    int m_nArrastreX = 0;
};
