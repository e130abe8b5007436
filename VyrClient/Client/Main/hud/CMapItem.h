// The minimap: its render-to-texture camera lives while the game stage does.
#pragma once

class CMapItem
{
public:
    static void CreateCamera() { m_bCamera = true; }
    static void DestroyCamera() { m_bCamera = false; }
    static bool IsCameraCreated() { return m_bCamera; }

private:
    static inline bool m_bCamera = false;
};
