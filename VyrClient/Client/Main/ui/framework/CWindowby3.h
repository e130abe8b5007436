// Three surfaces making a frame that stretches in one direction: only the middle piece stretches.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"

class CWindowby3
{
public:
    enum { WT_HORIZONTAL = 0, WT_VERTICAL = 1 };

    CWindowby3() = default;
    virtual ~CWindowby3() = default;

    void SetType(unsigned char type) { m_byType = type; }
    void SetSurface(signed char index, const gui::CSurface& surface);
    void SetSize(unsigned int width, unsigned int height);
    void SetRectWH(int x, int y, int width, int height);
    void SetRect(const CRectangle& rect);
    void SetPosition(int x, int y);
    void SetPositionfromParent(int x, int y);
    void SetPositionbyParent(int parentX, int parentY);
    int GetWidth() const;
    int GetHeight() const;
    void SetAlpha(unsigned char alpha);
    void Show(bool show);
    void Render(bool bTop = false);
    int PtInRect(int x, int y) const;
    CSurfaceGui& Part(int index) { return index == 0 ? m_First : index == 1 ? m_Middle : m_Last; }

private:
    bool Horizontal() const { return m_byType == 0; }

    // Declared last first, so the last part is destroyed first.
    CSurfaceGui m_First;
    CSurfaceGui m_Middle;
    CSurfaceGui m_Last;
    unsigned char m_byType = 0;
    int m_bSetSize = 0;
};
