// CQelPLSun: a body of the sky, a square that always faces the camera at a
// fixed offset from it, so it keeps its direction however far the avatar
// walks. The sky draws it between its base dome and its clouds; it dims at
// night and fades in and out by colour.
#pragma once

#include <cstddef>
#include <string>

#include "engine/types/RwMatrixRules.h"
#include "engine/types/RwRGBA.h"
#include "engine/types/RwV3d.h"
#include "presentation/core/QelPLAttach.h"
#include "presentation/core/QelPLEntityFreeList.h"

struct RwTexture;
struct RxObjSpace3DVertex;
class CQelPLLensFlare;

// What a body is made with (a body's Create reads its parameter as one): its subtype
// (1 sun, 2 planet) in the user data, then its look.
struct SPLSunCreateParam : public _SPLEntityCreateParam {
    std::string strTexture;
    int bLensFlare = 0;
    float fScale = 1.0f;
};

class CQelPLSun : public CQelPLAttach
{
public:
    CQelPLSun();
    ~CQelPLSun() override;

    // Entries of the pool of key PLENTITY_SUN; a larger (derived) object gets none.
    static void* operator new(std::size_t size) noexcept
    {
        return size > sizeof(CQelPLSun) ? nullptr : CQelPLEntityFreeList::Alloc(PLENTITY_SUN);
    }
    static void operator delete(void* pObj) { CQelPLEntityFreeList::Free(PLENTITY_SUN, pObj); }

    int Create(const _SPLEntityCreateParam* pParam) override;
    void Destroy() override;
    int Update(float fElapsed) override;
    int Render() override;
    int SetProperty(const CQelPLProperty*) override { return 1; }
    void SetPosition(const RwV3d* pPos) override;
    void SetScale(float fScale) override { m_fScale = fScale; }
    float GetScale() override { return m_fScale; }
    void SetMatrix(RwMatrix& matrix) override;

    using CQelPLAttach::SetColor;
    virtual void SetColor(RwRGBA color);
    virtual void SetTexture(RwTexture* pTexture) { m_pTexture = pTexture; }
    // Drawn only while visible and not wholly faded.
    virtual int GetVisibility();
    virtual void SetVisibility(int bVisible);
    // Towards opaque (nonzero) or transparent over the seconds.
    void SetFadeEffect(int bFadeIn, float fSeconds);

    const RwV3d& GetOffset() const { return m_vOffset; }
    const RwRGBA& GetColor() const { return m_Color; }
    RwTexture* GetTexture() const { return m_pTexture; }
    int IsFading() const { return m_bFading; }
    CQelPLLensFlare* GetLensFlare() const { return m_pLensFlare; }
    // The vertices' colour word: the alpha dimmed by the night.
    unsigned int GetVertexColor() const;

protected:
    RxObjSpace3DVertex* m_pVertices = nullptr;
    RwV3d m_vOffset{0, 0, 0};
    float m_fScale = 1.0f;
    RwTexture* m_pTexture = nullptr;
    RwMatrix m_Matrix{};
    RwRGBA m_Color{255, 255, 255, 255};
    int m_bVisibility = 1;
    int m_bFading = 0;
    RwRGBA m_FadeTarget{255, 255, 255, 255};
    RwRGBA m_FadeStart{255, 255, 255, 255};
    float m_fFadeTime = 0.0f;
    float m_fFadeElapsed = 0.0f;
    CQelPLLensFlare* m_pLensFlare = nullptr;
};
