// CQelPLWeatherControllerPTank: the tank's format by the emitter, its
// constants, and the per-update fill of the near particles.
#include "presentation/world/weather/QelPLWeatherControllerPTank.h"

#include <cstring>

#include "core/RwsDebugStream.h"
#include "engine/RpAtomic.h"
#include "engine/RpGeometry.h"
#include "engine/RpMaterial.h"
#include "engine/RpPTank.h"
#include "engine/RwFrame.h"
#include "presentation/world/QelPLRenderState.h"
#include "presentation/core/QelPLResourceManager.h"
#include "presentation/world/weather/QelPLWeatherProperty.h"

CQelPLWeatherControllerPTank::~CQelPLWeatherControllerPTank()
{
    // The virtual call resolves to this class's Destroy here; by the time the base destructor
    // runs, that override can no longer be reached, so the tank, frame and texture must go now.
    Destroy();
}

int CQelPLWeatherControllerPTank::Create(CQelPLWeatherProperty* pProperty, SPLWeatherEmitter* pEmitter)
{
    // The base goes first because m_uiFlags and the emitter settings decide the tank's format
    // below.
    if (!CQelPLWeatherController::Create(pProperty, pEmitter))
        return 0;
    // The tank holds what may be drawn: a render_max of nothing draws nothing.
    if (pEmitter->iRenderMax <= 0)
        return 0;
    std::uint32_t format = rpPTANKDFLAGARRAY | rpPTANKDFLAGCNSVTX2TEXCOORDS;
    // Each particle carries either a full matrix or just a position, never both. With no flags
    // set, the tank stores positions and one constant colour; with both flags and eBlendType 1, it
    // stores a matrix and four vertex colours per particle.
    format |= (m_uiFlags & FLAG_BILLBOARD_MATRIX) ? rpPTANKDFLAGMATRIX : rpPTANKDFLAGPOSITION;
    if (m_uiFlags & FLAG_COLOR_CHANGE)
        format |= pEmitter->eBlendType == 1 ? rpPTANKDFLAGVTXCOLOR : rpPTANKDFLAGCOLOR;
    // iRenderMax fixes the tank's capacity here; FillTank later stops at that number however many
    // particles are alive.
    m_pPTankAtomic = RpPTankAtomicCreate(pEmitter->iRenderMax, format, 0);
    if (!m_pPTankAtomic)
        return 0;
    m_pFrame = RwFrameCreate();
    RpAtomicSetFrame(m_pPTankAtomic, m_pFrame);
    if (CQelPLResourceManager* resources = CQelPLResourceManager::GetInstance())
        m_pTexture = resources->LoadTexture(pEmitter->strTexture.c_str(), pProperty->m_strTexPath.c_str());
    if (!m_pTexture)
        RWS_ASSERT(false, "Texture load failed.");
    RpGeometry* geometry = RpAtomicGetGeometry(m_pPTankAtomic);
    if (geometry && geometry->matList.numMaterials > 0 && geometry->matList.materials[0]) {
        RpMaterial* material = geometry->matList.materials[0];
        RpMaterialSetTexture(material, m_pTexture);
        // Without colour change the format has no colour array, so the start colour is set once,
        // on the material and again in the tank's constants.
        if (!(m_uiFlags & FLAG_COLOR_CHANGE))
            material->color = pEmitter->rgbaStart;
    }
    RpPTankData* tank = RpPTankAtomicGetData(m_pPTankAtomic);
    RpPTankCallBackArea& area = tank->publicData;
    // The format holds no size per particle, so this one size serves the whole tank.
    area.cSize = pEmitter->vSize;
    const float uv[8] = {0, 0, 1, 1, 0, 0, 1, 1};
    std::memcpy(area.cUV, uv, sizeof uv);
    if (!(m_uiFlags & FLAG_COLOR_CHANGE))
        area.cColor = pEmitter->rgbaStart;
    // Usual alpha blending: a texel with alpha 0.25 gives a quarter of its own colour plus three
    // quarters of what is already drawn.
    area.srcBlend = rwBLENDSRCALPHA;
    area.dstBlend = rwBLENDINVSRCALPHA;
    area.vertexAlphaBlend = 1;
    tank->instFlags |=
        rpPTANKIFLAGCNSCOLOR | rpPTANKIFLAGCNSSIZE | rpPTANKIFLAGCNSVTX2TEXCOORDS | rpPTANKIFLAGALPHABLENDING;
    return 1;
}

void CQelPLWeatherControllerPTank::Destroy()
{
    CQelPLWeatherController::Destroy();
    // The atomic does not own its frame, so it is detached first and the frame is destroyed
    // separately. Each pointer is cleared after release, which lets an explicit Destroy be
    // followed by the destructor's.
    if (m_pPTankAtomic) {
        RpAtomicSetFrame(m_pPTankAtomic, nullptr);
        RpAtomicDestroy(m_pPTankAtomic);
        m_pPTankAtomic = nullptr;
    }
    if (m_pFrame) {
        RwFrameDestroy(m_pFrame);
        m_pFrame = nullptr;
    }
    // Released after the atomic, whose material still refers to this texture.
    if (m_pTexture) {
        if (CQelPLResourceManager* resources = CQelPLResourceManager::GetInstance())
            resources->UnLoadTexture(m_pTexture);
        m_pTexture = nullptr;
    }
}

int CQelPLWeatherControllerPTank::Update(float fElapsed, float fWeight)
{
    // Particles are moved, made and removed here first, so the fill below copies this update's
    // state.
    CQelPLWeatherController::Update(fElapsed, fWeight);
    if (m_pPTankAtomic)
        FillTank();
    return 1;
}

// Departure [weather-tank-frame-at-origin]: the tank's frame stays at identity, where the design moves it to the
// emitter each update; the positions written are the particles' world positions and the tank is drawn through its
// frame, so a frame at the emitter would draw every particle a second emitter's offset away.
void CQelPLWeatherControllerPTank::FillTank()
{
    RpPTankData* tank = RpPTankAtomicGetData(m_pPTankAtomic);
    if (m_listParticle.empty()) {
        tank->actPCount = 0;
        return;
    }
    // The format is read back from the tank, so the arrays locked are the ones Create asked for.
    const std::uint32_t format = RpPTankAtomicGetDataFormat(m_pPTankAtomic)->dataFlags;
    RpPTankLockStruct position{}, matrix{}, colour{}, vertexColour{};
    const bool hasPosition = format & rpPTANKDFLAGPOSITION;
    const bool hasMatrix = format & rpPTANKDFLAGMATRIX;
    const bool hasColour = format & rpPTANKDFLAGCOLOR;
    const bool hasVertexColour = format & rpPTANKDFLAGVTXCOLOR;
    if (hasPosition)
        RpPTankAtomicLock(m_pPTankAtomic, &position, rpPTANKDFLAGPOSITION, rpPTANKLFLAGWRITE);
    if (hasMatrix)
        RpPTankAtomicLock(m_pPTankAtomic, &matrix, rpPTANKDFLAGMATRIX, rpPTANKLFLAGWRITE);
    if (hasColour)
        RpPTankAtomicLock(m_pPTankAtomic, &colour, rpPTANKDFLAGCOLOR, rpPTANKLFLAGWRITE);
    if (hasVertexColour)
        RpPTankAtomicLock(m_pPTankAtomic, &vertexColour, rpPTANKDFLAGVTXCOLOR, rpPTANKLFLAGWRITE);
    const int capacity = tank->maxPCount;
    int written = 0;
    for (const SPLWeatherParticle* particle : m_listParticle) {
        // The cut follows list order, not distance: once the tank is full, later particles are
        // left out even if they are nearer.
        if (written >= capacity)
            break;
        // Squares are compared, which needs no root: with a limit of 2500, a particle at 900 is
        // written and one at exactly 2500 is skipped.
        if (particle->fCameraDistSq >= m_pEmitter->fRenderLengthSq)
            continue;
        // The stride is in bytes and comes from the lock; it must not be replaced by the element's
        // size.
        if (hasPosition)
            std::memcpy(position.data + written * position.stride, &particle->vPos, sizeof(RwV3d));
        if (hasMatrix)
            std::memcpy(matrix.data + written * matrix.stride, &particle->matBillboard, sizeof(RwMatrix));
        // A single colour per particle takes the first vertex's; the other format copies all four.
        if (hasColour)
            std::memcpy(colour.data + written * colour.stride, &particle->rgbaVertex[0], sizeof(RwRGBA));
        else if (hasVertexColour)
            std::memcpy(vertexColour.data + written * vertexColour.stride, particle->rgbaVertex, sizeof(RwRGBA) * 4);
        // Advances only for particles written, so slots have no gaps: near, far, near fills slots
        // 0 and 1 and gives a count of 2.
        ++written;
    }
    // One unlock ends all the locks taken above.
    RpPTankAtomicUnlock(m_pPTankAtomic);
    tank->actPCount = written;
    tank->instFlags |= rpPTANKIFLAGACTNUMCHG;
}

int CQelPLWeatherControllerPTank::Render()
{
    if (!m_pPTankAtomic || !m_pEmitter)
        return 1;
    const std::uint32_t state = m_pEmitter->uiRenderState;
    const int zTest = (state & SPLWeatherEmitter::RENDER_ZTEST) ? 1 : 0;
    const int fog = (state & SPLWeatherEmitter::RENDER_FOG) ? 1 : 0;
    const int light = (state & SPLWeatherEmitter::RENDER_LIGHT) ? 1 : 0;
    BeginWeatherPTankRenderState(zTest, fog, light);
    if (m_pPTankAtomic->renderCallBack)
        m_pPTankAtomic->renderCallBack(m_pPTankAtomic);
    // Takes the same three values as the Begin call, so the two stay paired.
    EndWeatherPTankRenderState(zTest, fog, light);
    return 1;
}

int CQelPLWeatherControllerPTank::GetCountRender() const
{
    // Counts what the last fill wrote, which can be less than GetCountParticle when particles are
    // too far or the tank is full.
    const RpPTankData* tank = m_pPTankAtomic ? RpPTankAtomicGetData(m_pPTankAtomic) : nullptr;
    return tank ? tank->actPCount : 0;
}
