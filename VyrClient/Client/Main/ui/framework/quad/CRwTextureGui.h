// A bare engine texture drawn as a white quad with the widget's alpha, placed
// relative to a parent (guild emblems).
#pragma once
#include "VyrClient/Client/Main/ui/framework/quad/VyrDirectQuad.h"

struct RwTexture;

class CRwTextureGui
{
public:
    CRwTextureGui();
    virtual ~CRwTextureGui();
    CRwTextureGui(const CRwTextureGui&) = delete;
    CRwTextureGui& operator=(const CRwTextureGui&) = delete;

    void SetTexture(RwTexture* pTexture) { m_pTexture = pTexture; }
    RwTexture* GetTexture() const { return m_pTexture; }
    int IsSelfCreatedTexture() const { return m_bSelfCreated; }
    // A texture the widget did not create is released by its creator first.
    void UnsetTexture();
    void SetPositionfromParent(int x, int y);
    void SetPositionbyParent(int x, int y);
    void SetSize(int width, int height);
    void SetAlpha(unsigned char alpha) { m_byAlpha = alpha; }
    void Show(bool bShow) { m_bShow = bShow ? 1 : 0; }
    void Render();

    const SVyrDirectQuad& GetQuad() const { return m_Quad; }

private:
    void Place();

    RwTexture* m_pTexture = nullptr;
    SVyrDirectQuad m_Quad;
    int m_iParentX = 0, m_iParentY = 0;
    int m_iOffsetX = 0, m_iOffsetY = 0;
    int m_iWidth = 0, m_iHeight = 0;
    unsigned char m_byAlpha = 255;
    int m_bShow = 1;
    int m_bSelfCreated = 0;
};
