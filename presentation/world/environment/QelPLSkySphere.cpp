// CQelPLSkySphere: no gradient and no blending; a field's names and speeds take effect at once.
#include "presentation/world/environment/QelPLSkySphere.h"

#include <cstring>
#include <string>

#include "core/RwsMsg.h"
#include "core/RwsDebugStream.h"
#include "presentation/world/QelWorldStateControl.h"
#include "presentation/core/QelFieldProp.h"
#include "presentation/core/QelPLApiHelpers.h"
#include "presentation/core/QelPLGlobal.h"

// Keeps three textured spheres whose look comes wholly from the field. Create links the object to
// the world effect messages and builds the spheres switched off; HandleEvents then gives them
// textures and speeds from the field's record and switches them on or off; Update turns them at
// those speeds and moves them. The link is made once, guarded by m_iLinked, so a repeated Create
// rebuilds the layers without linking again.
int CQelPLSkySphere::Create(const _SPLEntityCreateParam*)
{
    if (m_iLinked == 0) {
        CQelWorldStateControl::GetInstance().LinkWorldEffectChanged(*this);
        m_iLinked = 1;
    }
    DeleteLayers();
    constexpr unsigned int kGeo = 78;
    m_pDummy = CreateLayer(nullptr, nullptr, 0, kGeo);
    m_pDiffuse = CreateLayer(nullptr, nullptr, 0, kGeo);
    m_pBase = CreateLayer("world\\mesh\\Sphere_sky_base.dff", "texture\\verav\\Sky\\", 0, kGeo);
    m_pIncoming[0] = CreateLayer(nullptr, nullptr, 0, kGeo);
    m_pIncoming[1] = CreateLayer(nullptr, nullptr, 0, kGeo);
    m_pShown[0] = CreateLayer("world\\mesh\\Sphere_sky_blended0.dff", "texture\\verav\\Sky\\", 0, kGeo);
    m_pShown[1] = CreateLayer("world\\mesh\\Sphere_sky_blended1.dff", "texture\\verav\\Sky\\", 0, kGeo);
    for (sSKY_LAYER* pLayer : {m_pBase, m_pShown[0], m_pShown[1]}) {
        if (pLayer->m_pAtomic == nullptr)
            RWS_ASSERT(false, "Resource load failed.");
        pLayer->m_bEnable = 0;
        API_PL_AtomicSetMaterialSetAlpha(pLayer->m_pAtomic, 255);
    }
    return 1;
}

void CQelPLSkySphere::HandleEvents(RWS::CMsg& msg)
{
    // The payload is cast to a field record below, so a message must carry data and pass the world
    // effect check first.
    if (msg.pData == nullptr || !CQelWorldStateControl::GetInstance().CheckEventsWorldEffectChanged(msg))
        return;
    const auto& prop = *static_cast<const sQEL_FIELD_PROP*>(msg.pData);
    m_uiVariation = 0;
    m_fColorTime = m_fTextureTime = m_fSpeedTime = kIdle;
    // Pointers to whole arrays keep the length of ten in the type. The order must match layers
    // below, as one index walks both.
    const char(*names[3])[10] = {&prop.m_acBaseSkyTex, &prop.m_acBlendedTex[0], &prop.m_acBlendedTex[1]};
    sSKY_LAYER* layers[3] = {m_pBase, m_pShown[0], m_pShown[1]};
    for (int i = 0; i < 3; ++i) {
        const std::string name = FieldName(*names[i]);
        if (name == LayerTextureName(layers[i]))
            continue;
        // The word null in the record stands for no texture, so it hides the layer instead of
        // being looked up as a file.
        if (name == "null") {
            layers[i]->m_bEnable = 0;
            continue;
        }
        const EPutTexture eResult = PutTexture(layers[i], name.c_str(), 255);
        if (eResult == PUT_TEXTURE_LOAD_FAILED)
            RWS_ASSERT(false, "Texture load failed.");
        // Any result but PUT_TEXTURE_SET hides the layer, a failed load included.
        layers[i]->m_bEnable = eResult == PUT_TEXTURE_SET ? 1 : 0;
    }
    // Set outside the loop, so a layer that left it early, by an unchanged name or by null, still
    // gets the new field's speed.
    m_pBase->m_fSpeed = prop.m_fBaseSkySpeed;
    m_pShown[0]->m_fSpeed = prop.m_afBlendedTexSpeed[0];
    m_pShown[1]->m_fSpeed = prop.m_afBlendedTexSpeed[1];
}

int CQelPLSkySphere::Update(float fElapsed)
{
    if (!CQelPLGlobal::m_bWorldSkyVisible || m_pBase == nullptr)
        return 1;
    UpdateFieldVariation(fElapsed);
    for (sSKY_LAYER* pLayer : {m_pBase, m_pShown[0], m_pShown[1]})
        TurnLayer(pLayer, pLayer->m_fSpeed);
    for (sSKY_LAYER* pLayer : {m_pBase, m_pShown[0], m_pShown[1]})
        MoveLayer(pLayer, false);
    return 1;
}
