// CQelPLPalette: the colour palettes of uniforms and emblems. The client shell
// creates it at start-up; the presentation layer's end deletes it.
#pragma once

class CQelPLPalette
{
public:
    static CQelPLPalette* GetInstance() { return m_pInstance; }
    static void CreateInstance();
    static void DestoryInstance();

    virtual ~CQelPLPalette() = default;

private:
    static CQelPLPalette* m_pInstance;
};
