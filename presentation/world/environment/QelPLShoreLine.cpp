// CQelPLShoreLine: its sector record, its range and night colour, its drawing.
#include "presentation/world/environment/QelPLShoreLine.h"

#include <cstring>

#include "core/RwsDebugStream.h"
#include "engine/RwMatrixOps.h"
#include "engine/RwRenderState.h"
#include "port/device/BgfxD3D9Device.h"
#include "port/device/BgfxD3D9States.h"
#include "port/device/BgfxD3D9Transforms.h"
#include "presentation/world/environment/CSequenceShoreLineContainer.h"
#include "presentation/world/environment/CUVDualShoreLineContainer.h"
#include "presentation/world/environment/CUVSingleShoreLineContainer.h"
#include "presentation/world/environment/QelDNController.h"
#include "presentation/world/QelPLRenderState.h"
#include "presentation/world/environment/QelPLShoreLineProp.h"
#include "presentation/world/QelWorldEntityControl.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/core/QelRecordReader.h"
#include "presentation/core/QelRecordWriter.h"
#include "presentation/core/QelWorldParam.h"

namespace {

constexpr std::uint32_t kShoreMaxName = 127;
// Bytes of one vertex in the record: position 12, normal 12, colour 4, u and v 4 each. It must
// change together with the vertex loops in LoadFromFile and SaveIntoFile.
constexpr std::int64_t kShoreVertexSize = 36;
constexpr DWORD kShoreTexture0 = 16, kShoreTexCoordIndex = 11, kShoreTransformFlags = 24;

// Stage 0 draws with a two-component texture transform; null puts the identity back.
void ShoreStage(RwTexture* pTexture, const RwMatrix* pTransform)
{
    // Starts as the identity. An RwMatrix supplies three columns only, so the fourth keeps its 0,
    // 0, 0, 1.
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    if (pTransform != nullptr) {
        const RwMatrix& t = *pTransform;
        const float rows[4][3] = {{t.right.x, t.right.y, t.right.z},
                                  {t.up.x, t.up.y, t.up.z},
                                  {t.at.x, t.at.y, t.at.z},
                                  {t.pos.x, t.pos.y, t.pos.z}};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c)
                m[r * 4 + c] = rows[r][c];
    }
    RwD3D9SetTransform(kShoreTexture0, m);
    RwD3D9SetTexture(pTexture, 0);
}

} // namespace

// The position is what Update measures the player's distance from; without one the earlier value
// stays.
int CQelPLShoreLine::Create(const _SPLEntityCreateParam* pParam)
{
    if (pParam != nullptr && pParam->pPos != nullptr)
        m_vPos = *pParam->pPos;
    return 1;
}

// Sets what Render relies on: the range flag and the vertex colours. Until a player position is
// known the flag keeps its value, and it starts at 1, so a new strip may draw before the first
// measurement.
int CQelPLShoreLine::Update(float fElapsed)
{
    CQelPLEntity::Update(fElapsed);
    CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
    const auto* pWorld = pScene != nullptr ? dynamic_cast<const CQelWorldEntityControl*>(pScene->GetWorld()) : nullptr;
    RwV3d player{};
    if (pWorld == nullptr || !pWorld->GetPlayerPosition(player))
        return 1;
    // Height is ignored and squares are compared, which saves a root. With a sector size of 64 the
    // reach is 192: offsets of 100 and 150 give 32500, under 36864, so the strip is in range.
    const float dx = m_vPos.x - player.x, dz = m_vPos.z - player.z;
    const float reach = 3.0f * static_cast<float>(g_sQelWorldParam.WorldSectorSize);
    m_bInRange = dx * dx + dz * dz <= reach * reach ? 1 : 0;
    if (!m_vecVertex.empty() && CQelDNController::GetInstance()->IsChanged()) {
        // A higher effect darkens the strip: 0 gives 255, full brightness, and 100 gives 155 in
        // red, green and blue. The top byte, alpha, is kept.
        const std::uint32_t grey = 255u - (g_sQelWorldParam.WorldDNEffect & 0xFF);
        for (RwIm3DVertex& v : m_vecVertex)
            v.color = (v.color & 0xFF000000u) | grey << 16 | grey << 8 | grey;
    }
    return 1;
}

void CQelPLShoreLine::Draw()
{
    // The null matrix means the vertices are already in world space. When the transform fails
    // nothing was opened, so RwIm3DEnd must not be called.
    if (RwIm3DTransform(m_vecVertex.data(), static_cast<std::uint32_t>(m_vecVertex.size()), nullptr,
                        rwIM3D_VERTEXXYZ | rwIM3D_VERTEXUV | rwIM3D_VERTEXRGBA) == nullptr)
        return;
    RwIm3DRenderPrimitive(rwPRIMTYPETRILIST);
    RwIm3DEnd();
}

// Sets the device up once, draws the strip by the container's kind, then puts the states back for
// whatever is drawn next. A kind other than 1 to 3 draws nothing but still passes through the
// restore.
int CQelPLShoreLine::Render()
{
    if (!IsVisible(0xFFFFFFFFu) || m_vecVertex.empty() || !m_bInRange || m_pContainer == nullptr)
        return 1;
    BeginLightState(0);
    RwRenderStateSet(rwRENDERSTATEZTESTENABLE, reinterpret_cast<void*>(std::uintptr_t{1}));
    // Depth is tested but not written: nearer things hide the strip, while the strip hides nothing
    // drawn after it.
    RwRenderStateSet(rwRENDERSTATEZWRITEENABLE, nullptr);
    RwD3D9SetTextureStageState(0, kShoreTexCoordIndex, 0);
    RwD3D9SetTextureStageState(0, kShoreTransformFlags, 2);
    switch (m_uiContainerType) {
    case 1: {
        // The unchecked casts in this switch hold because LoadFromFile sets type and container
        // together and drops a container of the wrong class.
        const auto& slide = static_cast<const CUVSingleShoreLineContainer*>(m_pContainer)->m_Slide;
        ShoreStage(slide.pTexture, &slide.matTexture);
        Draw();
        break;
    }
    case 2:
        // The same triangles are drawn once for each slide, each time with that slide's own
        // texture and transform.
        for (const SShoreLineSlide& slide : static_cast<const CUVDualShoreLineContainer*>(m_pContainer)->m_aSlide) {
            ShoreStage(slide.pTexture, &slide.matTexture);
            Draw();
        }
        break;
    case 3: {
        const auto* pSequence = static_cast<const CSequenceShoreLineContainer*>(m_pContainer);
        // A frame past the end of the list draws with no texture instead of reading outside the
        // vector; the cast makes a negative value fail the same test.
        const auto frame = static_cast<std::size_t>(pSequence->m_nCurFrame);
        RwD3D9SetTexture(frame < pSequence->m_vecTexture.size() ? pSequence->m_vecTexture[frame] : nullptr, 0);
        Draw();
        break;
    }
    default: break;
    }
    // Undoes the texture and its transform; left in place, they would carry over to later drawing
    // on stage 0.
    ShoreStage(nullptr, nullptr);
    RwD3D9SetTextureStageState(0, kShoreTexCoordIndex, 0);
    RwD3D9SetTextureStageState(0, kShoreTransformFlags, 0);
    RwRenderStateSet(rwRENDERSTATEZTESTENABLE, reinterpret_cast<void*>(std::uintptr_t{1}));
    RwRenderStateSet(rwRENDERSTATEZWRITEENABLE, reinterpret_cast<void*>(std::uintptr_t{1}));
    EndLightState();
    return 1;
}

namespace {
bool ContainerIsOfKind(const CShoreLineContainer* pContainer, std::uint32_t uiType)
{
    // A null container fails the cast for kinds 1 to 3, which leaves the caller's pointer null as
    // before.
    switch (uiType) {
    case 1: return dynamic_cast<const CUVSingleShoreLineContainer*>(pContainer) != nullptr;
    case 2: return dynamic_cast<const CUVDualShoreLineContainer*>(pContainer) != nullptr;
    case 3: return dynamic_cast<const CSequenceShoreLineContainer*>(pContainer) != nullptr;
    default: return true; // drawn as no kind: nothing of it is read
    }
}
} // namespace

// The field order is shared with SaveIntoFile and SkipToFile: count, type, name in "1.4" only,
// then vertices. A change to one must be made in all three.
int CQelPLShoreLine::LoadFromFile(FILE* pFile)
{
    CQelRecordReader in(pFile);
    const std::uint32_t n = in.U32();
    m_uiContainerType = in.U32();
    if (std::strcmp(g_sQelWorldParam.WorldLoadVer, "1.4") == 0)
        m_strContainer = in.Name(kShoreMaxName);
    // The count is checked against the bytes left before any memory is taken: 1000 vertices need
    // 36000 bytes. The product is taken in 64 bits, since a large 32-bit count times 36 would
    // wrap.
    if (!in.Ok() || static_cast<std::int64_t>(n) * kShoreVertexSize > in.Left())
        return 0;
    m_vecVertex.resize(n);
    for (RwIm3DVertex& v : m_vecVertex) {
        v.objVertex = in.Vec();
        v.objNormal = in.Vec();
        v.color = in.U32();
        v.u = in.F32();
        v.v = in.F32();
    }
    if (!in.Ok())
        return 0;
    // SetProperty has to come before loading; without a property of this class no container is
    // found.
    const auto* pProp = dynamic_cast<const CQelPLShoreLineProp*>(m_pProperty);
    m_pContainer = pProp != nullptr ? pProp->GetContainer(m_strContainer.c_str()) : nullptr;
    // Departure [shore-line-kind-checked]: a container of another kind than the record's type counts as not found,
    // where the design draws it as the record's kind and so reads one kind's fields from another.
    if (!ContainerIsOfKind(m_pContainer, m_uiContainerType))
        m_pContainer = nullptr;
    // A missing container does not fail the load. The vertices, type and name stay, so the strip
    // can still be saved, but Render skips it.
    if (m_pContainer == nullptr)
        RWS_ASSERT(false, "Property find failed."
                              << "(Name:" << m_strContainer << ")");
    return 1;
}

int CQelPLShoreLine::SaveIntoFile(FILE* pFile)
{
    CQelRecordWriter out(pFile);
    out.U32(static_cast<std::uint32_t>(m_vecVertex.size()));
    out.U32(m_uiContainerType);
    // Departure [shore-line-name-as-read]: only "1.4" writes the name, as only "1.4" reads one; the design writes
    // a fixed 32-byte name in "1.1" too, which the reader of "1.1" takes for the first vertices.
    if (std::strcmp(g_sQelWorldParam.WorldSaveVer, "1.4") == 0)
        out.Name(m_strContainer, kShoreMaxName);
    for (const RwIm3DVertex& v : m_vecVertex) {
        out.Vec(v.objVertex);
        out.Vec(v.objNormal);
        out.U32(v.color);
        out.F32(v.u);
        out.F32(v.v);
    }
    return 1;
}

// Moves past one record without building a strip, reading only the count that gives its length.
long CQelPLShoreLine::SkipToFile(FILE* pFile)
{
    CQelRecordReader in(pFile);
    const std::int64_t n = in.U32();
    // Steps over the container type, which does not affect the length of the record.
    in.Skip(4);
    if (std::strcmp(g_sQelWorldParam.WorldLoadVer, "1.4") == 0)
        in.SkipName(kShoreMaxName);
    in.Skip(n * kShoreVertexSize);
    return in.Result();
}
