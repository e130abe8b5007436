// CQelPLSky: the outdoor sky, a stack of domes around the avatar drawn before
// the world with depth off: a gradient or textured base, two cloud pairs that
// cross-fade their textures, the suns and planets between them, and a flash
// of lightning over the screen. It blends to each new field's settings.
#pragma once

#include <cstring>
#include <string>

#include "core/RwsEventHandler.h"
#include "engine/types/RwRGBA.h"
#include "engine/types/RwV3d.h"
#include "presentation/core/QelPLEntity.h"

struct RpAtomic;
struct sQEL_FIELD_PROP;

class CQelPLSky : public CQelPLEntity, public RWS::CEventHandler
{
public:
    // One dome: its mesh, whether it is drawn, its gradient colours and its turn about the vertical.
    struct sSKY_LAYER {
        unsigned char m_bFadeOut = 0;
        int m_bEnable = 0;
        RpAtomic* m_pAtomic = nullptr;
        RwRGBA m_CurColor[3] = {{255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}};
        RwRGBA m_FromColor[3] = {};
        RwRGBA m_ToColor[3] = {};
        float m_fAngle = 0.0f;
        float m_fSpeed = 0.0f;
        float m_fSpeedFrom = 0.0f;
        float m_fSpeedTo = 0.0f;
    };

    enum : unsigned int {
        VARIATION_COLOR = 0x1,
        VARIATION_TEX0 = 0x10,
        VARIATION_TEX1 = 0x20,
        VARIATION_SPEED_BASE = 0x100,
        VARIATION_SPEED0 = 0x200,
        VARIATION_SPEED1 = 0x400,
    };
    static constexpr float kIdle = -999.0f;
    static constexpr float kColorTime = 2.0f;
    static constexpr float kTextureTime = 3.0f;
    static constexpr float kSpeedTime = 4.0f;

    CQelPLSky();
    ~CQelPLSky() override;

    int Create(const _SPLEntityCreateParam* pParam) override;
    void Destroy() override;
    int Update(float fElapsed) override;
    int Render() override;
    int SetProperty(const CQelPLProperty*) override { return 1; }
    void SetPosition(const RwV3d* pPos) override;

    void HandleEvents(RWS::CMsg& msg) override;
    virtual void UpdateFieldVariation(float fElapsed);
    virtual void SkyLayerRender(sSKY_LAYER* pLayer, int iDelta);
    // 1 gradient, 2 textured base, 0 neither.
    virtual int GetBaseSkyMode();
    // Top, middle and horizon colours onto the gradient dome's vertices by their height.
    virtual void SetColorOfDiffuseSkyAtomic(const RwRGBA* pColors);
    virtual RpAtomic* GetAtomic();
    virtual void RunableLightning(float fFadeIn, float fFadeOut);
    virtual void RunableVariation(const sQEL_FIELD_PROP* pProp, int bImmediate);

    int IsHidden() const { return m_bHidden; }
    unsigned int GetVariationFlags() const { return m_uiVariation; }
    int GetRenderFlag() const { return m_bRender; }
    void SetRenderFlag(int bRender) { m_bRender = bRender; }
    unsigned char GetLightningAlpha() const { return m_byLightningAlpha; }
    float GetLightningTime() const { return m_fLightningTime; }
    float GetLightningFadeIn() const { return m_fLightningFadeIn; }
    float GetLightningFadeOut() const { return -m_fLightningFadeOut; }
    sSKY_LAYER* GetDummyLayer() const { return m_pDummy; }
    sSKY_LAYER* GetDiffuseLayer() const { return m_pDiffuse; }
    sSKY_LAYER* GetBaseLayer() const { return m_pBase; }
    sSKY_LAYER* GetShownLayer(int k) const { return m_pShown[k]; }
    sSKY_LAYER* GetIncomingLayer(int k) const { return m_pIncoming[k]; }

    // The name of the texture on a layer's first material; "" when it has none.
    static const char* LayerTextureName(const sSKY_LAYER* pLayer);
    // A field's ten-byte texture name, which need not end in a zero.
    static std::string FieldName(const char (&name)[10]) { return std::string(name, strnlen(name, sizeof name)); }

protected:
    // What putting a texture on a layer came to; the operation that asked reports a failed load.
    enum EPutTexture { PUT_TEXTURE_SET, PUT_TEXTURE_NO_LAYER, PUT_TEXTURE_LOAD_FAILED };

    // A layer with the mesh (none: an empty record), whether it starts drawn and its geometry flags.
    // A mesh that does not load leaves the record without an atomic, for the caller to report.
    static sSKY_LAYER* CreateLayer(const char* pMesh, const char* pImageFolder, int bEnable, unsigned int uiGeoFlags);
    static void DeleteLayer(sSKY_LAYER*& pLayer);
    // Loads a sky texture onto the layer at the material alpha.
    static EPutTexture PutTexture(sSKY_LAYER* pLayer, const char* pName, unsigned char byAlpha);
    // Renames the texture the mesh brought, so a field naming "null" matches it.
    static void NameTextureNull(sSKY_LAYER* pLayer);
    static void TurnLayer(sSKY_LAYER* pLayer, float fSpeed);
    void MoveLayer(sSKY_LAYER* pLayer, bool bReplace);
    void DeleteLayers();
    void UnlinkFields();
    void RenderLightning();

    int m_bHidden = 0;
    unsigned int m_uiVariation = 0;
    sSKY_LAYER* m_pDummy = nullptr;
    sSKY_LAYER* m_pDiffuse = nullptr;
    sSKY_LAYER* m_pBase = nullptr;
    sSKY_LAYER* m_pShown[2] = {};
    sSKY_LAYER* m_pIncoming[2] = {};
    RwV3d m_vPos{0, 0, 0};
    float m_fColorTime = kIdle;
    float m_fTextureTime = kIdle;
    float m_fSpeedTime = kIdle;
    unsigned char m_byLightningColor[3] = {255, 255, 255};
    unsigned char m_byLightningAlpha = 0;
    float m_fLightningFadeIn = 0.0f;
    float m_fLightningFadeOut = 0.0f;
    float m_fLightningTime = 0.0f;
    int m_bRender = 1;
    int m_iLinked = 0; // 0 none, 1 the three changes, 2 also their undelayed forms
};
