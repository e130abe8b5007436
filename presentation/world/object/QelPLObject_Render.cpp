// CQelPLObject's drawing: the render callback on every atomic applies the
// object's colour, alpha and add colour only while that atomic draws; the
// culling test with the occluders, and the fade by distance.
#include "presentation/world/object/QelPLObject.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "core/RwsDebugStream.h"
#include "engine/RpAtomic.h"
#include "engine/RpClump.h"
#include "engine/RpGeometry.h"
#include "engine/RpMaterial.h"
#include "engine/RpQelAtomic.h"
#include "engine/RpQelMaterialExt.h"
#include "engine/RpToon.h"
#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "engine/RwRenderState.h"
#include "presentation/world/QelOptionControl.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/character/QelPLEmblemMaker.h"
#include "presentation/character/QelPLLinkEffect.h"
#include "presentation/core/CQelCamera.h"
#include "presentation/core/QelInstanceAnimTable.h"
#include "presentation/core/QelPLAtomicRenderState.h"
#include "presentation/core/QelPLEntityAlphaWeightBlend.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelPLResourceManager.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/world/object/QelPLObjectProperty.h"

namespace {

// Draws an object's atomics and decides whether and how strongly they show. Render and
// RenderToTexture walk m_vecAtomic and run each atomic's callback; RenderCallBack then finds the
// owner in the atomic's plug-in record, writes its colours into the materials, draws, and puts the
// base colours back. CullingTest feeds the cull flags. UpdateFadeSystem starts a fade by camera
// distance and UpdateFading advances it; both reach the drawing through the weight alpha and the
// blended flag. The geometry, its materials and the array of saved colours are borrowed during a
// draw, so two draws must not overlap.
constexpr std::uint32_t kAtomicTwoSided = 0x10;
constexpr std::uint32_t kAtomicAlphaTest = 0x20;
constexpr std::uint32_t kAtomicCollisionOnly = 0x2000;
constexpr std::uint32_t kAtomicBlended = 0x10000;
constexpr std::uint32_t kAtomicEmblem = 0x100000;
constexpr unsigned int kEntityRenders = 0x10000;
// RenderCallBack leaves the weight alpha out of its product when this is set, so a distance fade
// does not dim such an object.
constexpr unsigned int kEntityIgnoreWeightAlpha = 0x100000;
constexpr unsigned int kOccluderSphereTest = 0;
constexpr unsigned int kOccluderAskObjects = 0x4;
constexpr float kFadeWait = 1.0f;

// The colours of the materials being drawn, as words, restored after the draw; one atomic draws at a time.
std::uint32_t g_aObjectSavedColor[CQelPLObject::kMaxColoredMaterials];

// An atomic through its client flags: alpha-tested and two-sided states around its own callback.
void objectDrawAtomic(RpAtomic* pAtomic)
{
    // Read once, so each Begin call is matched by its End call even if the callback changes the
    // atomic's flags.
    const std::uint32_t flags = RpQelAtomicGetFlag(pAtomic);
    if (flags & kAtomicAlphaTest)
        BeginQelAotmicAlphaTestState();
    if (flags & kAtomicTwoSided)
        BeginQelAtomicTwoSideState();
    if (pAtomic->renderCallBack != nullptr)
        pAtomic->renderCallBack(pAtomic);
    // The states close in the reverse of the order they were opened.
    if (flags & kAtomicTwoSided)
        EndQelAtomicTwoSideState();
    if (flags & kAtomicAlphaTest)
        EndQelAtomicAlphaTestState();
}

std::uint32_t colourWord(const RwRGBA& c)
{
    // Copying the bytes avoids aliasing and alignment trouble. The value follows the machine's
    // byte order, which does not matter where two such words are only compared or copied back.
    std::uint32_t word = 0;
    std::memcpy(&word, &c, sizeof word);
    return word;
}

// RenderWare places plug-in data at one fixed offset for all objects of a type, so the offset
// measured on the first material holds for the others.
RpQelMaterialExt* extensionOf(RpMaterial* pMaterial, std::ptrdiff_t offset)
{
    return reinterpret_cast<RpQelMaterialExt*>(reinterpret_cast<char*>(pMaterial) + offset);
}

// The add colour and the flag word side by side, read as one: the add colour in
// the low half, its flag bit kept in the high one.
static_assert(offsetof(RpQelMaterialExt, flags) == offsetof(RpQelMaterialExt, addColor) + sizeof(RwRGBA));
// The flag word follows the four colour bytes, so on a little-endian machine its bits land 32
// places up in the joined word.
constexpr std::uint64_t kAddColourFlag = std::uint64_t{rpQELMATEXTADDCOLOR} << 32;
// Keeps the colour and its one flag bit; the other extension flags are masked off so that they
// cannot make an unchanged add colour look different.
constexpr std::uint64_t kAddColourMask = 0xFFFFFFFFull | kAddColourFlag;

// The eight-byte copy starts at addColor and runs on into flags; it depends on the adjacency the
// static_assert checks.
std::uint64_t addColourAndFlags(const RpQelMaterialExt* pExt)
{
    std::uint64_t word = 0;
    std::memcpy(&word, &pExt->addColor, sizeof word);
    return word;
}

CQelPLSceneManager* objectRenderScene()
{
    return CQelPLSceneManagerFactory::GetInstance();
}

} // namespace

// Works as a wrapper: it prepares the geometry and materials, calls the atomic's own callback or
// the default one, then undoes the modulate flag and the base colours. The atomic is returned on
// every path, drawn or not.
RpAtomic* CQelPLObject::RenderCallBack(RpAtomic* pAtomic)
{
    if (pAtomic == nullptr) {
        RpQelAtomicGetData(pAtomic); // reports the missing atomic
        return pAtomic;
    }
    // The atomic's record read once: each accessor checks the plug-in again.
    const RpQelAtomicPlugin* pRecord = QelGetPluginData(pAtomic);
    // Without a record or an owner there is nothing to take colours from, and the atomic is left
    // undrawn.
    if (pRecord == nullptr)
        return pAtomic;
    auto* pOwner = static_cast<CQelPLEntity*>(pRecord->data);
    if (pOwner == nullptr)
        return pAtomic;
    RpQelAtomicRenderCallBack pfnOwn = pRecord->renderCallBack;
    if (pfnOwn == nullptr)
        pfnOwn = &AtomicDefaultRenderCallBack;
    // The class type is checked before the cast below, since the plug-in data is only known to be
    // some CQelPLEntity. Atomics of other entities draw through their own callback with nothing
    // changed.
    if (pOwner->GetClassType() != PLENTITY_OBJECT)
        return pfnOwn(pAtomic);
    auto* pObject = static_cast<CQelPLObject*>(pOwner);
    RpGeometry* pGeometry = RpAtomicGetGeometry(pAtomic);
    if (pGeometry == nullptr)
        return pfnOwn(pAtomic);

    // Object alpha, atomic alpha and weight alpha multiply as fractions: 128 and 255 with a weight
    // of 0.5 give about 0.502 * 1 * 0.5 = 0.251.
    float fAlpha = (pObject->m_sColor.alpha / 255.0f) * (pRecord->alpha / 255.0f);
    if ((pObject->m_uiFlags & kEntityIgnoreWeightAlpha) == 0)
        fAlpha *= pObject->GetWeightAlpha();
    // A fully faded object stops here, before any shared geometry or material has been touched.
    if (fAlpha <= 0.0f)
        return pAtomic;
    const std::uint32_t atomicFlags = pRecord->flags;
    // Squeezes the alpha of a blended, alpha-tested atomic into the range from about 0.812 to 1:
    // 0.5 becomes about 0.906, and even a nearly invisible one keeps an opaque material at 207 of
    // 255. An alpha of 1 becomes 0.99999, which still rounds to 255 but takes the tinting path
    // below.
    if ((atomicFlags & kAtomicAlphaTest) && (atomicFlags & kAtomicBlended))
        fAlpha = 0.81176f + 0.18823f * fAlpha;

    // Kept for the end of the draw, because the geometry may be shared with atomics of other
    // objects.
    const std::uint32_t geometryFlags = pGeometry->flags;
    // RenderWare ignores the material colour unless the geometry asks for modulation, so without
    // this bit the tint would not show.
    pGeometry->flags |= GeometryModulateMaterialColour;
    int materials = RpGeometryGetNumMaterials(pGeometry);
    // The array of saved colours has a fixed size. Materials beyond it are drawn with what they
    // already carry, neither tinted nor restored.
    if (materials > kMaxColoredMaterials) {
        RWS_WARNING(false, "out of range.");
        materials = kMaxColoredMaterials;
    }
    const RwRGBA colour = pObject->m_sColor;
    const RwRGBA addColour = pObject->m_sAddColor;
    const bool bToon = pObject->m_ToonData.pToonInk != nullptr;
    // Rounded half up in double: lround's result for these non-negative values, without its call.
    const auto fade = [fAlpha](std::uint8_t alpha) {
        // With fAlpha at 0.5, 255 gives 127.5 + 0.5 = 128 and 100 gives 50. A plain cast without
        // the half would turn 127.5 into 127.
        return static_cast<std::uint8_t>(static_cast<double>(alpha * fAlpha) + 0.5);
    };
    // Opaque is the one alpha value tint looks up instead of computing.
    const std::uint8_t opaqueFaded = fade(255);
    RpMaterial** const ppMaterials = pGeometry->matList.materials;
    // Every material carries the extension at the same offset: found once, not per material.
    const std::ptrdiff_t extOffset = materials > 0 ? reinterpret_cast<char*>(_rpQelMaterialExtOf(ppMaterials[0])) -
                                                         reinterpret_cast<char*>(ppMaterials[0])
                                                   : 0;
    // Channels are scaled in whole numbers and rounded down: 200 under an object colour of 128 is
    // 25600 / 255 = 100. A channel of 255 in the object's colour leaves the material's value as it
    // was.
    const auto tint = [&](RwRGBA c) {
        c.red = static_cast<std::uint8_t>(c.red * colour.red / 255);
        c.green = static_cast<std::uint8_t>(c.green * colour.green / 255);
        c.blue = static_cast<std::uint8_t>(c.blue * colour.blue / 255);
        c.alpha = c.alpha == 255 ? opaqueFaded : fade(c.alpha);
        return c;
    };
    // Builds the word a material should already hold. Black means no add colour, so the flag bit
    // is then expected to be clear; a single non-zero channel is enough to expect it set.
    const std::uint64_t wantedAdd = colourWord(RwRGBA{addColour.red, addColour.green, addColour.blue, 255}) |
                                    ((addColour.red | addColour.green | addColour.blue) != 0 ? kAddColourFlag : 0u);
    if (bToon)
        for (int i = 0; i < materials; ++i)
            if (auto* pExt = extensionOf(ppMaterials[i], extOffset); pExt->renderCB != &CQelPLCharacter::fpRenderCB)
                RpQelMaterialSetRenderCB(ppMaterials[i], &CQelPLCharacter::fpRenderCB);
    // Most objects draw in their own colours at full weight: every byte would be
    // written back as it was, so their colours are neither tinted nor restored.
    const bool bTints = !(colour.red == 255 && colour.green == 255 && colour.blue == 255 && fAlpha == 1.0f);
    // Most frames give a material the add colour it already has: only a change is written.
    const auto giveAddColour = [extOffset, wantedAdd, addColour](RpMaterial* pMaterial) {
        // The add colour is not put back after the draw, so a shared material may still hold that
        // of the object drawn before. That is why both branches below call this, the untinted one
        // included, with black as well.
        if ((addColourAndFlags(extensionOf(pMaterial, extOffset)) & kAddColourMask) != wantedAdd)
            RpQelMaterialExtSetAddColor(pMaterial, addColour.red, addColour.green, addColour.blue);
    };
    if (bTints) {
        // A model's materials mostly share a few colours: the last one tinted is reused.
        std::uint32_t lastBase = 0;
        // lastBase starts at 0, which is also a possible colour: transparent black. Its tinted
        // value is worked out up front so that a first material of that colour finds the right
        // answer without passing through the comparison.
        std::uint32_t lastTinted = colourWord(tint(RwRGBA{0, 0, 0, 0}));
        for (int i = 0; i < materials; ++i) {
            RpMaterial* pMaterial = ppMaterials[i];
            const std::uint32_t base = colourWord(pMaterial->color);
            // Saved before the material is overwritten; the slot number is the material's index,
            // which the restoring loop uses again.
            g_aObjectSavedColor[i] = base;
            // With bases A, A, B, A the tint is computed three times: only the previous colour is
            // remembered, not every one seen.
            if (base != lastBase) {
                lastBase = base;
                lastTinted = colourWord(tint(pMaterial->color));
            }
            std::memcpy(&pMaterial->color, &lastTinted, sizeof lastTinted);
            giveAddColour(pMaterial);
        }
    } else {
        for (int i = 0; i < materials; ++i)
            giveAddColour(ppMaterials[i]);
    }
    // The toon data has to be on the atomic before its callback runs. pToonInk doubles as the
    // switch: it stays null until SetUpToon has found a toon geometry.
    if (bToon)
        Helper_SetToonAtomicRender(pAtomic, &pObject->m_ToonData);
    pfnOwn(pAtomic);
    // From here the borrowed state is returned. An early return added between the tinting and this
    // point would leave the object's colour in materials that others draw with.
    pGeometry->flags = geometryFlags;
    if (bTints)
        for (int i = 0; i < materials; ++i)
            std::memcpy(&ppMaterials[i]->color, &g_aObjectSavedColor[i], sizeof g_aObjectSavedColor[i]);
    return pAtomic;
}

int CQelPLObject::Render()
{
    // IsVisible also reflects what CullingTest decided, so a culled object stops here and reports
    // 0.
    if (GetClump() == nullptr || (m_uiFlags & kEntityRenders) == 0 || !IsVisible(0))
        return 0;
    // Collision-only atomics are passed over here whatever CQelPLGlobal::m_bCollObjVisible says;
    // that switch is read in CullingTest.
    for (RpAtomic* pAtomic : m_vecAtomic)
        if ((RpQelAtomicGetFlag(pAtomic) & kAtomicCollisionOnly) == 0)
            objectDrawAtomic(pAtomic);
    return 1;
}

int CQelPLObject::RenderToTexture()
{
    // Asks neither the render flag nor IsVisible, so an object that is hidden or culled in the
    // world can still be drawn to a texture.
    if (GetClump() == nullptr)
        return 0;
    // RenderWare writes the state through a pointer to pointer-sized storage, hence intptr_t
    // rather than int.
    std::intptr_t fog = 0;
    RwRenderStateGet(rwRENDERSTATEFOGENABLE, &fog);
    RwRenderStateSet(rwRENDERSTATEFOGENABLE, nullptr);
    for (RpAtomic* pAtomic : m_vecAtomic)
        objectDrawAtomic(pAtomic);
    // The earlier fog state returns before the base class goes on, so the change covers this
    // object's own atomics alone.
    RwRenderStateSet(rwRENDERSTATEFOGENABLE, reinterpret_cast<void*>(fog));
    return CQelPLAttach::RenderToTexture();
}

void CQelPLObject::SetUpToon(RpClump* pClump)
{
    // One atomic with toon geometry is enough to give the whole object its ink and paint.
    bool bToon = false;
    for (RpAtomic* pAtomic : m_vecAtomic)
        if (RpGeometry* pGeometry = RpAtomicGetGeometry(pAtomic);
            pGeometry != nullptr && RpToonGeometryGetToonGeo(pGeometry) != nullptr)
            bToon = true;
    // An existing ink means the setup has been done. Going on would load the texture again and
    // replace the ink and paint pointers still in use.
    if (!bToon || m_ToonData.pToonInk != nullptr)
        return;
    m_pToonTexture = CQelPLResourceManager::GetInstance()->LoadTexture("smooth.png", "texture/toon/");
    // A failed load is reported but does not end the setup: the ink is still made, and the paint
    // receives a null gradient texture.
    if (m_pToonTexture == nullptr)
        RWS_WARNING(false, "Texture load failed.");
    m_ToonData.pToonInk = RpToonInkCreate();
    RpToonInkSetOverallThickness(m_ToonData.pToonInk, 1.7f);
    RpToonInkSetColor(m_ToonData.pToonInk, RwRGBA{0, 0, 0, 255});
    RpToonInkSetName(m_ToonData.pToonInk, "silhouette");
    m_ToonData.pToonPaint = RpToonPaintCreate();
    RpToonPaintSetGradientTexture(m_ToonData.pToonPaint, m_pToonTexture);
    // Comes last, because the clump is handed the finished ink and paint together.
    Helper_SetToonClump(pClump, &m_ToonData);
}

// ---- colours ---------------------------------------------------------------

void CQelPLObject::SetColor(unsigned char byRed, unsigned char byGreen, unsigned char byBlue)
{
    // Alpha is left alone: it goes through SetAlpha, which also has to keep the atomics' blended
    // flag in step.
    m_sColor.red = byRed;
    m_sColor.green = byGreen;
    m_sColor.blue = byBlue;
}

void CQelPLObject::SetAddColor(unsigned char byRed, unsigned char byGreen, unsigned char byBlue)
{
    // The alpha of 255 plays no part in the drawing here: RenderCallBack passes on the three
    // colour channels and supplies 255 itself when it compares.
    m_sAddColor = RwRGBA{byRed, byGreen, byBlue, 255};
}

void CQelPLObject::SetAtomicsBlended(bool bBlended)
{
    for (RpAtomic* pAtomic : m_vecAtomic) {
        // Reads the flags and writes them back with one bit changed, so the two-sided, alpha-test,
        // collision and emblem bits survive.
        const std::uint32_t flags = RpQelAtomicGetFlag(pAtomic);
        RpQelAtomicSetFlag(pAtomic, bBlended ? flags | kAtomicBlended : flags & ~kAtomicBlended);
    }
}

void CQelPLObject::SetAlpha(unsigned char byAlpha)
{
    // The alpha is stored even without a clump, but the blended flag lives on the atomics and is
    // only updated when there is one.
    m_sColor.alpha = byAlpha;
    if (GetClump() != nullptr)
        SetAtomicsBlended(byAlpha != 255);
}

void CQelPLObject::SetAtomicWeightAlpha(const char* pAtomicName, float fWeightValue)
{
    if (pAtomicName == nullptr)
        return;
    for (RpAtomic* pAtomic : m_vecAtomic)
        if (const char* pName = Helper_AtomicName(pAtomic); pName != nullptr && std::strcmp(pName, pAtomicName) == 0) {
            // The clamp comes first because converting a float outside the byte's range is
            // undefined. The product is cut, not rounded: 0.5 gives 127. RenderCallBack multiplies
            // this alpha with the object's own.
            RpQelAtomicSetAlpha(pAtomic, static_cast<std::uint8_t>(std::clamp(fWeightValue, 0.0f, 1.0f) * 255.0f));
            // Ends at the first match; a later atomic of the same name keeps its alpha.
            return;
        }
}

// ---- emblems ---------------------------------------------------------------

void CQelPLObject::SetAtomicEmblemMap(RwTexture* pEmblemMap)
{
    if (pEmblemMap == nullptr)
        RWS_WARNING(false, "CQelPLObject::SetAtomicEmblemMap(RwTexture* _pEmblemMap), _pEmblemMap is NULL");
    CQelPLEmblemMaker* pMaker = CQelPLEmblemMaker::GetInstance();
    for (RpAtomic* pAtomic : m_vecAtomic) {
        if ((RpQelAtomicGetFlag(pAtomic) & kAtomicEmblem) == 0)
            continue;
        // Departure [emblem-off-emblem-slots-only]: the emblem an atomic already holds is not released when it is
        // given again. The emblem slot is the object's own: a shadow never sits there.
        if (RwTexture* pOld = RpQelAtomicGetUserDat4RwTex(pAtomic); pOld != nullptr && pOld != pEmblemMap && pMaker)
            pMaker->DestoyEmblem(pOld);
        RpQelAtomicSetUserDat4RwTex(pAtomic, pEmblemMap);
    }
}

// Departure [emblem-off-emblem-slots-only]: only the emblem atomics' slots are emptied and a texture they share
// goes back once, where the design releases and clears every atomic's slot, which would wipe the shadow another
// atomic keeps there and release the shared emblem more often than it was referenced.
void CQelPLObject::DestroyEmblemMap()
{
    CQelPLEmblemMaker* pMaker = CQelPLEmblemMaker::GetInstance();
    RwTexture* pReleased = nullptr;
    for (RpAtomic* pAtomic : m_vecAtomic) {
        if ((RpQelAtomicGetFlag(pAtomic) & kAtomicEmblem) == 0)
            continue;
        RwTexture* pTexture = RpQelAtomicGetUserDat4RwTex(pAtomic);
        // Several emblem atomics share one reference: it goes back once.
        if (pTexture != nullptr && pTexture != pReleased && pMaker != nullptr)
            pMaker->DestoyEmblem(pTexture);
        // An empty slot does not clear the memory of the last texture: for slots holding A,
        // nothing, A, the texture is released at the first and recognised at the third.
        pReleased = pTexture != nullptr ? pTexture : pReleased;
        // The slot is emptied even when there is no emblem maker to release the texture, so no
        // atomic goes on drawing with it.
        RpQelAtomicSetUserDat4RwTex(pAtomic, nullptr);
    }
}

// ---- culling ---------------------------------------------------------------

int CQelPLObject::IsCullingTestAllAtomic() const
{
    // While nothing plays, the property's flag decides; an object without a property is tested by
    // its single bounding sphere.
    if (m_uiCurAnimKey == kNoAnimKey || !m_bAnimating)
        return m_pProperty != nullptr && (m_pProperty->GetFlag() & CQelPLObjectProperty::kFlagCullAllAtomic) != 0;
    // While an animation plays, its own data decides through bit 0 of flagAnim. An animation
    // without data falls to the per-atomic test.
    const STypeAnimData* pData = m_pProperty != nullptr ? m_pProperty->m_TypeAnimTable.Get(m_uiCurAnimKey) : nullptr;
    return pData == nullptr || (pData->flagAnim & 0x1u) != 0;
}

float CQelPLObject::GetVisibleCullingDistance() const
{
    const float fDistance = CQelPLEntity::GetVisibleCullingDistance();
    // A distance above 512 is exempt from the player's option: 600 stays 600, while 400 with an
    // option of 300 becomes 300. UpdateFadeSystem uses the same result, so fade and culling agree
    // on the limit.
    if (fDistance > 512.0f || CQelOptionControl::GetInstance() == nullptr)
        return fDistance;
    return std::min(fDistance, CQelOptionControl::GetInstance()->GetObjectFar());
}

int CQelPLObject::CullingTest(RwCamera* pCamera, unsigned short uiFrame)
{
    // Returns 1 for culled and 0 for visible. A second call for the same frame answers from the
    // flags already set instead of repeating the occluder queries.
    if (uiFrame == m_uiCullTestFrame)
        return IsVisible(0xFFFFFFFFu) ? 0 : 1;
    if (CQelPLEntity::CullingTest(pCamera, uiFrame))
        return 1;
    const std::size_t count = m_vecAtomic.size();
    // Both counters stay at 0 when the object is not created yet or there is no camera, so with
    // atomics present no cull flag is added below.
    std::size_t outside = 0, hidden = 0;
    if (m_bCreated && count > 0 && pCamera != nullptr) {
        float fDistance = GetVisibleCullingDistance();
        if (IsCullingTestAllAtomic()) {
            for (std::size_t i = 0; i < count; ++i) {
                RpAtomic* pAtomic = m_vecAtomic[i];
                // A copy is tested, since the frustum test and the occluder query take a pointer
                // they could write through, and the atomic's cached sphere must stay as it is.
                RwSphere sphere = *RpAtomicGetWorldBoundingSphere(pAtomic);
                const bool bCollisionHidden =
                    (RpQelAtomicGetFlag(pAtomic) & kAtomicCollisionOnly) != 0 && !CQelPLGlobal::m_bCollObjVisible;
                // A collision atomic that is not being shown counts as outside, so it cannot keep
                // an otherwise unseen object visible.
                if (bCollisionHidden || RpQelCameraFrustumTestSphere(pCamera, &sphere, &fDistance) == 0) {
                    ++outside;
                    continue;
                }
                if (OccluderQuery(kOccluderSphereTest, kOccluderAskObjects, &sphere, static_cast<unsigned int>(i))) {
                    ++hidden;
                    continue;
                }
                // One atomic that passes both tests settles the matter. Leaving the loop here
                // keeps outside + hidden below count, so neither flag is added.
                break;
            }
        } else {
            // One sphere stands for all atomics, so its result is written as the full count and
            // the comparisons below serve both branches.
            RwSphere sphere = *GetBoundingSphere();
            if (RpQelCameraFrustumTestSphere(pCamera, &sphere, &fDistance) == 0)
                outside = count;
            else if (OccluderQuery(kOccluderSphereTest, kOccluderAskObjects, &sphere, static_cast<unsigned int>(count)))
                hidden = count;
        }
    }
    // With three atomics, two outside and one behind an occluder, outside is 2 and this flag is
    // not added, but the sum is 3 and the next one is. All three outside adds both. An object
    // without atomics gets both as well.
    if (count == 0 || outside == count)
        m_uiCullFlags |= QEL_CULL_FRUSTUM;
    if (count == 0 || outside + hidden == count)
        m_uiCullFlags |= QEL_CULL_OCCLUDER;
    SetCullFlags(m_uiCullFlags);
    return IsVisible(0xFFFFFFFFu) ? 0 : 1;
}

// ---- visibility and the distance fade ----------------------------------------

void CQelPLObject::SetVisible(int bVisible)
{
    CQelPLAttach::SetVisible(bVisible);
    SetEffectVisible(bVisible);
}

void CQelPLObject::SetEffectVisible(int bVisible)
{
    // Showing brings back the link effect alone; effects and sounds stopped by an earlier hide are
    // not restarted here.
    if (m_pLinkEffect)
        m_pLinkEffect->SetVisible(bVisible);
    if (!bVisible)
        StopEffectsAndSounds();
}

bool CQelPLObject::KeepsUpdate() const
{
    // A fade borrows a place in the scene's updates. This tells whether the object has a reason of
    // its own to stay there once the fade is over.
    return m_bUpdate || IsMiniIndoor();
}

void CQelPLObject::JoinUpdateIfFading()
{
    // An object with m_bUpdate set is not added again unless it is a mini indoor one, which is
    // added in either case.
    if (CQelPLSceneManager* pScene = objectRenderScene(); pScene != nullptr && (IsMiniIndoor() || !m_bUpdate))
        pScene->AddUpdate(this);
}

void CQelPLObject::LeaveUpdateUnlessKept()
{
    if (CQelPLSceneManager* pScene = objectRenderScene(); pScene != nullptr && !KeepsUpdate())
        pScene->RemoveUpdate(this);
}

void CQelPLObject::SetFadeWeight(float fWeight)
{
    // The blend gets the weight too, with its m_bCalcWeightValue raised, so the entity's weight
    // alpha and the blend's value do not drift apart during a fade.
    if (m_pFadeBlend != nullptr) {
        m_pFadeBlend->m_fWeightValue = fWeight;
        m_pFadeBlend->m_bCalcWeightValue = 1;
    }
    SetWeightAlpha(fWeight);
}

void CQelPLObject::UpdateFadeSystem()
{
    const RwCamera* pCamera = CQelPLGlobal::m_RwCamera;
    // Starts fades only from the two settled states. A fade under way runs to its end even if the
    // camera crosses the limit again; the distance is looked at afresh once it has settled.
    if (pCamera == nullptr || (m_uiFlags & QEL_PLEFLAG_FADE) == 0 ||
        (m_iFadeState != FADE_VISIBLE && m_iFadeState != FADE_HIDDEN))
        return;
    RwFrame* pFrame = RwCameraGetFrame(pCamera);
    if (pFrame == nullptr)
        return;
    const RwV3d eye = RwFrameGetLTM(pFrame)->pos;
    // Height is left out: a camera straight above the object is at distance 0 however high it is.
    const float dx = eye.x - m_vPos.x;
    const float dz = eye.z - m_vPos.z;
    const float fDistance = std::sqrt(dx * dx + dz * dz);
    const float fView = GetVisibleCullingDistance();
    bool bChanged = false;
    // The limit itself belongs to the far side: with a view of 100, exactly 100 fades out and 99.9
    // fades in, so no distance satisfies both tests.
    if (m_iFadeState == FADE_VISIBLE && fDistance >= fView) {
        m_iFadeState = FADE_OUT;
        bChanged = true;
    } else if (m_iFadeState == FADE_HIDDEN && fDistance < fView) {
        m_iFadeState = FADE_IN;
        // The link effect was hidden when the fade-out finished, so it has to be shown again as
        // the object returns.
        if (m_pLinkEffect)
            m_pLinkEffect->SetVisible(1);
        bChanged = true;
    }
    if (bChanged) {
        m_fFadeTime = 0.0f;
        // The atomics must be marked as blended before the first partial weight is drawn, even for
        // an object whose own alpha is 255.
        SetAtomicsBlended(true);
        JoinUpdateIfFading();
    }
    m_fFadeDistance = fDistance;
}

void CQelPLObject::UpdateFading(float fElapsed)
{
    const float fPeriod = CQelPLGlobal::m_fDistFiterObjFrequency;
    m_fFadeTime += fElapsed;
    switch (m_iFadeState) {
    case FADE_IN:
        // For a period of 2, a time of 0.5 gives a weight of 0.25 here and 0.75 in the fade-out.
        // With a period of 0 and a time that is not negative the test fails, so the division is
        // never reached.
        if (m_fFadeTime < fPeriod) {
            SetFadeWeight(m_fFadeTime / fPeriod);
            break;
        }
        // Time steps rarely land on the end of the period, so the weight is set to exactly 1.
        // RenderCallBack compares with 1.0f to skip the tinting, and a weight of 0.99 would keep
        // that work going.
        SetFadeWeight(1.0f);
        m_iFadeState = FADE_VISIBLE;
        m_fFadeTime = 0.0f;
        // Departure [fade-keeps-translucent]: a faded-in object whose own alpha is below 255 stays drawn
        // blended, as SetAlpha made it, rather than turning opaque once the fade ends.
        SetAtomicsBlended(m_sColor.alpha != 255);
        // The state is already settled here, so the object can give up its borrowed place in the
        // updates.
        LeaveUpdateUnlessKept();
        break;
    case FADE_IN_WAIT:
        if (m_fFadeTime >= kFadeWait) {
            m_iFadeState = FADE_IN;
            m_fFadeTime = 0.0f;
        }
        break;
    case FADE_OUT:
        if (m_fFadeTime < fPeriod) {
            SetFadeWeight((fPeriod - m_fFadeTime) / fPeriod);
            break;
        }
        // At weight 0 RenderCallBack stops drawing, but the object keeps its updates: the wait
        // that follows still needs its time counted.
        SetFadeWeight(0.0f);
        m_iFadeState = FADE_OUT_WAIT;
        m_fFadeTime = 0.0f;
        break;
    case FADE_OUT_WAIT:
        if (m_fFadeTime >= kFadeWait) {
            // Link effect, effects and sounds last through the wait and end here, later than the
            // object's own picture.
            SetEffectVisible(0);
            m_iFadeState = FADE_HIDDEN;
            m_fFadeTime = 0.0f;
            LeaveUpdateUnlessKept();
        }
        break;
    default: break;
    }
}

void CQelPLObject::SetFadeEnable(int bEnable)
{
    // Taken before the state is overwritten below: it tells whether a fade has to give back its
    // place in the updates.
    const bool bFading = m_iFadeState != FADE_VISIBLE && m_iFadeState != FADE_HIDDEN;
    if (bEnable) {
        m_uiFlags |= QEL_PLEFLAG_FADE;
        // A settled object gets the weight of its state again; one in the middle of a fade keeps
        // its weight and rejoins the updates to finish.
        if (m_iFadeState == FADE_VISIBLE)
            SetFadeWeight(1.0f);
        else if (m_iFadeState == FADE_HIDDEN)
            SetFadeWeight(0.0f);
        else
            JoinUpdateIfFading();
        return;
    }
    m_uiFlags &= ~QEL_PLEFLAG_FADE;
    // Only an interrupted fade leaves the updates here, and KeepsUpdate still holds back an object
    // that needs them for itself.
    if (bFading)
        LeaveUpdateUnlessKept();
    m_iFadeState = FADE_VISIBLE;
    SetFadeWeight(1.0f);
    // Departure [fade-keeps-translucent]: a fade cut short leaves the atomics blended only as the object's
    // own alpha asks.
    SetAtomicsBlended(m_sColor.alpha != 255);
}
