// The heat haze's settings, blend and rippling grid.
#include "presentation/effects/entities/QelPLHeatHaze.h"

#include <cmath>

#include "engine/RwCamera.h"
#include "engine/RwIm2D.h"
#include "engine/RwRenderState.h"
#include "engine/RwTexture.h"
#include "port/gpu/rwgpu.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"

namespace qelplheathaze_detail {
constexpr unsigned short kPriority = 0x8000;

// Truncates to four decimals so that settings are compared as whole numbers and tiny float
// differences don't count as a change: 0.12342 and 0.12348 both become 1234 and are equal.
int Fixed(float value)
{
    return static_cast<int>(value * 10000.0f);
}

// A disabled haze is replaced by a default-constructed one, so numbers left over in a switched-off
// record never become the target of a blend.
sQEL_HEATHAZE OrNothing(const sQEL_HEATHAZE& settings)
{
    return settings.m_bEnable ? settings : sQEL_HEATHAZE{};
}

RWS::CEventId* const kFieldMessages[] = {&NPEI_IS_ANOTHER_FIELD_CHANGED, &NPEI_IS_ANOTHER_BLOCK_CHANGED,
                                         &NPEI_IS_ANOTHER_OBJECT_CHANGED};
} // namespace qelplheathaze_detail

CQelPLHeatHaze::~CQelPLHeatHaze()
{
    FreeGrid();
}

int CQelPLHeatHaze::Create()
{
    // Create also serves RestoreHandler, so it drops the old grid and links first; otherwise a
    // second call would link the three messages twice.
    FreeGrid();
    const int n = m_iResolution;
    m_vecVertex.assign(static_cast<std::size_t>(n * n), RwIm2DVertex{});
    m_vecIndex.clear();
    m_vecIndex.reserve(static_cast<std::size_t>((n - 1) * (n - 1) * 6));
    for (int i = 0; i < n - 1; ++i)
        for (int r = 0; r < n - 1; ++r) {
            // Here i is the column and r the row, while BuildGrid uses i for the row; both number
            // a vertex as row * n + column. With n = 32 the first cell has a = 0 and below = 32,
            // giving the triangles 0, 32, 1 and 32, 33, 1.
            const auto a = static_cast<RwImVertexIndex>(i + r * n);
            const auto below = static_cast<RwImVertexIndex>(a + n);
            m_vecIndex.insert(m_vecIndex.end(),
                              {a, below, static_cast<RwImVertexIndex>(a + 1), below,
                               static_cast<RwImVertexIndex>(below + 1), static_cast<RwImVertexIndex>(a + 1)});
        }
    for (RWS::CEventId* id : qelplheathaze_detail::kFieldMessages)
        LinkMsg(*id, nullptr, qelplheathaze_detail::kPriority);
    m_bLinked = true;
    return 1;
}

void CQelPLHeatHaze::ReleaseHandler()
{
    FreeGrid();
}

// Returns the object to its state before Create. The link flag makes repeated calls harmless, and
// the empty vertex list is what BuildGrid and Render test to find that there is no grid.
void CQelPLHeatHaze::FreeGrid()
{
    if (m_bLinked)
        for (RWS::CEventId* id : qelplheathaze_detail::kFieldMessages)
            UnLinkMsg(*id);
    m_bLinked = false;
    m_vecVertex.clear();
    m_vecVertex.shrink_to_fit();
    m_vecIndex.clear();
    m_vecIndex.shrink_to_fit();
}

void CQelPLHeatHaze::SetScreenSize(float width, float height)
{
    m_fScreenWidth = width;
    m_fScreenHeight = height;
}

// Scale counts only when the haze is enabled, but speed and extents are compared even when both
// are off. Two disabled settings can therefore differ here, which is why callers test the enable
// flags as well.
bool CQelPLHeatHaze::SameSettings(const sQEL_HEATHAZE& a, const sQEL_HEATHAZE& b)
{
    if (qelplheathaze_detail::Fixed(a.m_fSpeed) != qelplheathaze_detail::Fixed(b.m_fSpeed) ||
        qelplheathaze_detail::Fixed(a.m_fExtent) != qelplheathaze_detail::Fixed(b.m_fExtent) ||
        qelplheathaze_detail::Fixed(a.m_fExtentRand) != qelplheathaze_detail::Fixed(b.m_fExtentRand) ||
        a.m_bEnable != b.m_bEnable)
        return false;
    return !a.m_bEnable || qelplheathaze_detail::Fixed(a.m_fScale) == qelplheathaze_detail::Fixed(b.m_fScale);
}

void CQelPLHeatHaze::StartTransition(const sQEL_HEATHAZE& to)
{
    // Starting from the current values, which may be halfway through an earlier blend, keeps the
    // picture from jumping when the target changes. The full blend time starts again.
    m_sFrom = m_sCurrent;
    m_sTo = qelplheathaze_detail::OrNothing(to);
    m_fTransitionTime = kTransitionTime;
    m_bTransition = 1;
}

// The field's own haze: what shows while no area is in view.
void CQelPLHeatHaze::HandleEvents(RWS::CMsg& msg)
{
    bool ours = false;
    for (RWS::CEventId* id : qelplheathaze_detail::kFieldMessages)
        ours = ours || msg.Id == *id;
    if (!ours || msg.pData == nullptr)
        return;
    // The field's settings are stored even while an area is in view, but take effect then only
    // once Update sees no area and calls ToField.
    m_sField = static_cast<const sQEL_FIELD_PROP*>(msg.pData)->m_HeatHaze;
    if (!m_bRemembered)
        ToField();
}

void CQelPLHeatHaze::ToField()
{
    // Departure [haze-blend-runs-its-course]: a blend already heading for the field's haze runs on.
    if (m_bTransition && SameSettings(qelplheathaze_detail::OrNothing(m_sField), m_sTo))
        return;
    if (!SameSettings(m_sCurrent, m_sField) && (m_sCurrent.m_bEnable || m_sField.m_bEnable))
        StartTransition(m_sField);
    else
        m_bTransition = 0;
}

// The remembered flag counts as a reason to run Update: when an area has just left the view,
// Update still has to clear it and head back to the field's haze. The scene is searched only when
// the cheaper flags say nothing.
bool CQelPLHeatHaze::MayShow() const
{
    if (m_bTransition || m_sCurrent.m_bEnable || m_bRemembered)
        return true;
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    return scene != nullptr && scene->GetFirstVisibleHeatHaze() != nullptr;
}

// Picks the target first, an area in view before the field's own haze, then advances the blend and
// builds the grid from the result. Render relies on this having run in the same frame, since it
// draws the vertices as they stand.
int CQelPLHeatHaze::Update(float dt, RwCamera* hazeCamera)
{
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    const sQEL_HEATHAZE* found = scene ? scene->GetFirstVisibleHeatHaze() : nullptr;
    if (found) {
        m_bRemembered = true;
        if (m_bTransition && SameSettings(qelplheathaze_detail::OrNothing(*found), m_sTo)) {
            // Departure [haze-blend-runs-its-course]: an area whose settings the running blend already heads for
            // lets it run on, where the design starts it again from the blended value at every frame, which would
            // creep towards the area's haze for far longer than the seven seconds a blend is meant to take.
        } else if (SameSettings(*found, m_sCurrent) || (!found->m_bEnable && !m_sCurrent.m_bEnable)) {
            // Covers a target already reached and the case of both hazes being off. Without the
            // second test, a disabled area with leftover numbers would start a new blend each time
            // the last one ended.
            m_bTransition = 0;
        } else {
            StartTransition(*found);
        }
    } else if (m_bRemembered) {
        m_bRemembered = false;
        ToField();
    }
    if (m_bTransition) {
        m_fTransitionTime -= dt;
        if (m_fTransitionTime < 0.0f) {
            // Landing on the exact target, not on a last mixed value, lets SameSettings recognise
            // it in the next frame.
            m_sCurrent = m_sTo;
            m_bTransition = 0;
        } else {
            // k falls from 1 to 0 as time runs out. After 1.75 seconds 5.25 remain, k is 0.75, and
            // an extent going from 4 to 0 stands at 3.
            const float k = m_fTransitionTime / kTransitionTime;
            auto mix = [k](float from, float to) { return to + (from - to) * k; };
            // The enable flag comes from the target, so it is already off while a haze fades out.
            // The branch therefore returns 1 without testing it, or the fade would be cut short.
            sQEL_HEATHAZE blend = m_sTo;
            blend.m_fSpeed = mix(m_sFrom.m_fSpeed, m_sTo.m_fSpeed);
            blend.m_fExtent = mix(m_sFrom.m_fExtent, m_sTo.m_fExtent);
            blend.m_fExtentRand = mix(m_sFrom.m_fExtentRand, m_sTo.m_fExtentRand);
            blend.m_fScale = mix(m_sFrom.m_fScale, m_sTo.m_fScale);
            m_sCurrent = blend;
            BuildGrid(dt, blend, hazeCamera);
            return 1;
        }
    }
    if (!m_sCurrent.m_bEnable)
        return 0;
    BuildGrid(dt, m_sCurrent, hazeCamera);
    return 1;
}

void CQelPLHeatHaze::BuildGrid(float dt, const sQEL_HEATHAZE& settings, RwCamera* hazeCamera)
{
    const int n = m_iResolution;
    if (m_vecVertex.size() != static_cast<std::size_t>(n * n))
        return;
    // The phase adds up speed over time, so a speed that changes during a blend alters the pace of
    // the ripple without making it jump.
    m_fPhase += dt * settings.m_fSpeed;
    const float nearZ = RwIm2DGetNearScreenZ();
    const float nearClip = hazeCamera ? hazeCamera->nearPlane : 1.0f;
    const float recipZ = nearClip != 0.0f ? 1.0f / nearClip : 1.0f;
    const float recipWidth = hazeCamera ? hazeCamera->recipViewWindow.x : 1.0f;
    // The distribution needs its lower bound not to exceed its upper one, so a negative setting is
    // made positive.
    const float spread = std::fabs(settings.m_fExtentRand);
    std::uniform_real_distribution<float> jitter(-spread, spread);
    const float last = static_cast<float>(n - 1);
    // A target read back on a bottom-left device holds its rows the other way up.
    const bool flip = rwgpuRtOriginBottomLeft() != 0;
    for (int i = 0; i < n; ++i) {
        // One random value per row moves the row's inner vertices together; with no spread the
        // generator is left alone.
        const float m = spread != 0.0f ? jitter(m_Random) : 0.0f;
        // Counts rows up from the bottom: 31 in the top row and 0 in the last. Its square weights
        // the shift, 961 against 0, which holds the bottom row still sideways.
        const float rowsLeft = static_cast<float>(n - 1 - i);
        const float dx = recipWidth * settings.m_fScale * std::cos(45.0f * static_cast<float>(i) / n) *
                         (settings.m_fExtent + m) * rowsLeft * rowsLeft * std::cos(m_fPhase * rowsLeft);
        const float v = static_cast<float>(i) / last;
        for (int j = 0; j < n; ++j) {
            RwIm2DVertex& vertex = m_vecVertex[static_cast<std::size_t>(i * n + j)];
            const float u = static_cast<float>(j) / last;
            // Half a pixel back, as every 2-D quad here, so texels land on pixels.
            vertex.x = m_fScreenWidth * u - 0.5f;
            vertex.y = m_fScreenHeight * v - 0.5f;
            vertex.z = nearZ;
            vertex.rhw = recipZ;
            vertex.emissiveColor = 0xFFFFFFFFu;
            vertex.u = u;
            vertex.v = flip ? 1.0f - v : v;
            // The first and last columns keep their place so that the grid still reaches both
            // screen edges; only the columns between them ripple.
            if (j != 0 && j != n - 1) {
                vertex.x += dx;
                vertex.y += v;
            }
        }
    }
}

int CQelPLHeatHaze::Render(RwTexture* sceneTexture, RwCamera* hazeCamera)
{
    if (!hazeCamera || !sceneTexture || m_vecVertex.empty())
        return 1;
    RwRGBA clear{0, 0, 0, 0};
    // Both failures leave before any render state is touched, so there is nothing to restore on
    // that path.
    if (!RwCameraClear(hazeCamera, &clear, rwCAMERACLEARIMAGE) || !RwCameraBeginUpdate(hazeCamera))
        return 1;
    void* fog = nullptr;
    RwRenderStateGet(rwRENDERSTATEFOGENABLE, &fog);
    RwRenderStateSet(rwRENDERSTATEFOGENABLE, nullptr);
    RwRenderStateSet(rwRENDERSTATETEXTURERASTER, sceneTexture->raster);
    const auto count = static_cast<std::int32_t>(m_vecVertex.size());
    const auto total = static_cast<std::int32_t>(m_vecIndex.size());
    // The chunk size is a multiple of three, so no triangle is split between two draws. A 32 by 32
    // grid has 31 * 31 * 6 = 5766 indices and goes out in one.
    for (std::int32_t at = 0; at < total; at += kIndexChunk) {
        const std::int32_t chunk = total - at < kIndexChunk ? total - at : kIndexChunk;
        RwIm2DRenderIndexedPrimitive(rwPRIMTYPETRILIST, m_vecVertex.data(), count, m_vecIndex.data() + at, chunk);
    }
    RwRenderStateSet(rwRENDERSTATETEXTURERASTER, nullptr);
    RwRenderStateSet(rwRENDERSTATEFOGENABLE, fog);
    RwCameraEndUpdate(hazeCamera);
    return 1;
}
