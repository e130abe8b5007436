// One drawable quad a dialog paints itself: colour, alpha, rotation, clipping
// and placement relative to a parent. Not a component: it takes no input.
#pragma once
#include "gui/core/CRectangle.h"
#include "gui/core/PlaneSnapShot.h"

namespace gui {
class CSurface;
class CTexture;
} // namespace gui

class CSurfaceGui
{
public:
    // A new surface counts as shown, has no texture and no clipping, and sits at parent offset 0,0
    // until the setters say otherwise.
    CSurfaceGui() = default;
    virtual ~CSurfaceGui();
    // A copy would carry the same texture pointer together with the same ownership flag, so two
    // surfaces could both claim one texture. Hold surfaces in place or by pointer.
    CSurfaceGui(const CSurfaceGui&) = delete;
    CSurfaceGui& operator=(const CSurfaceGui&) = delete;

    virtual void Render(bool bTop = false);

    void Show(bool show) { m_bShow = show ? 1 : 0; }
    bool IsShow() const { return m_bShow != 0; }
    gui::CTexture* GetTexture() const { return m_pTexture; }
    void UnsetTexture();

    void SetRect(int left, int top, int right, int bottom);
    void SetRect(const CRectangle& rect);
    void SetRectWH(int x, int y, int width, int height);
    void GetRect(CRectangle& rect) const { rect = m_DrawPlane.rtRect; }
    // Refers to the live rectangle, so a later move or resize shows through it. Take a copy when
    // the old corner is still needed, as CWindowby3::SetSize does.
    const CRectangle& GetRect() const { return m_DrawPlane.rtRect; }
    // Right minus left with nothing added: edges 10 and 110 give 100. It is negative when the
    // edges are swapped.
    int GetWidth() const { return m_DrawPlane.rtRect.right - m_DrawPlane.rtRect.left; }
    int GetHeight() const { return m_DrawPlane.rtRect.bottom - m_DrawPlane.rtRect.top; }
    int PtInRect(int x, int y) const;
    void SetSize(int width, int height);
    void SetWidth(int width);
    void SetHeight(int height);
    void SetPosition(int x, int y);
    void SetCenterPosition(int x, int y);
    void SetPositionfromParent(int x, int y);
    void SetPositionbyParent(int parentX, int parentY);
    void SetClippingRect(const CRectangle& rect) { m_rtClipping = rect; }
    void SetClippingMode(int mode) { m_bClipping = mode; }
    void SetColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a);
    void SetColorOnly(unsigned char r, unsigned char g, unsigned char b);
    // Changes the draw plane alone; the page plane keeps the alpha it has.
    void SetAlpha(unsigned char a) { m_DrawPlane.uAlpha = a; }
    unsigned char GetAlpha() const { return m_DrawPlane.uAlpha; }
    int SetTexture(const char* file);
    void SetTexture(const gui::CTexture* pTexture, int bOwned);
    void SetZRot(float degrees) { m_fZRot = degrees; }
    float GetZRot() const { return m_fZRot; }
    void SetUV(float left, float top, float right, float bottom);
    void SetSurface(const gui::CSurface& surface);
    const PlaneSnapShot& GetDrawPlane() const { return m_DrawPlane; }
    const PlaneSnapShot& GetPagePlane() const { return m_PagePlane; }

private:
    void ReleaseOwnedTexture();

    int m_bShow = 1;
    // Travels with m_pTexture: the two must change together, or the flag would describe a texture
    // that is no longer held.
    int m_bOwnedTexture = 0;
    PlaneSnapShot m_PagePlane;
    PlaneSnapShot m_DrawPlane;
    gui::CTexture* m_pTexture = nullptr;
    float m_fZRot = 0.0f;
    int m_iParentOffsetX = 0;
    int m_iParentOffsetY = 0;
    int m_bClipping = 0;
    CRectangle m_rtClipping;
};
