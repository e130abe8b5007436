// A surface whose texture is masked by a second one: the colour of the first,
// its alpha times the mask's, both sampled with the same UVs.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Client/Main/ui/framework/quad/VyrDirectQuad.h"

class CFilteredSurfaceGui : public CSurfaceGui
{
public:
    CFilteredSurfaceGui() = default;
    ~CFilteredSurfaceGui() override;

    void Render(bool bTop = false) override;
    void SetFilterTexture(const gui::CTexture* pTexture) { m_pFilterTexture = const_cast<gui::CTexture*>(pTexture); }
    void UnsetFilterTexture() { m_pFilterTexture = nullptr; }
    gui::CTexture* GetFilterTexture() const { return m_pFilterTexture; }

    static void BeginFilterRenderState();
    static void EndFilterRenderState();

    const SVyrDirectQuad& GetQuad() const { return m_Quad; }

private:
    gui::CTexture* m_pFilterTexture = nullptr;
    SVyrDirectQuad m_Quad;
};
