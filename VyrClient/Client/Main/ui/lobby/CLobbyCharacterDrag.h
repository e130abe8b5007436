// Turning the shown character, shared by the selection and creation screens:
// dragging it round with the left button (each pixel moved turns the lobby
// camera), the turn buttons, and the wheel that brings the camera nearer.
#pragma once

class CKey;

class CLobbyCharacterDrag
{
public:
    // A left press starts a drag where it lands; a left release ends it.
    void Press(const CKey& key);
    void Release(const CKey& key);
    void Release() { m_bDragging = 0; }
    void Reset() { m_bDragging = m_nDragX = 0; }
    // Raises the turn for a move to `x` while dragging.
    void Move(int x);

    // A turn button held turns left or right; its release stops the turn.
    static void TurnLeft();
    static void TurnRight();
    static void StopTurning();
    // A notch toward the user brings the camera nearer, away farther.
    static void Wheel(short delta);

private:
    int m_bDragging = 0;
    int m_nDragX = 0;
};
