// The GUI renderer's clipping, scaling and immediate 2-D draws.
#include "gui/core/CGuiRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/RwEngine.h"
#include "engine/RwRaster.h"
#include "engine/RwRenderState.h"
#include "engine/RwTexture.h"
#include "gui/core/CTexture.h"
#include "gui/core/UiScale.h"
#include "port/device/BgfxD3D9States.h"
#include "port/gpu/rwgpu.h"

namespace gui {
// Turns quads and triangles into vertices for the engine's immediate 2-D call. A quad enters
// through RenderQueue, is clipped, then scaled through the window stack, and is either drawn at
// once by RenderBuffer or copied to the top list. Render draws that list in the order it was
// filled but does not empty it; ResetRender does. Triangles are drawn at once and clipped by a
// scissor instead. Both kinds of draw fill the same vertex array, so its contents last only until
// the next one.
CGuiRenderer g_GuiRenderer;

namespace {
constexpr int32_t kTriStrip = 4;
constexpr int32_t kTriList = 3;
constexpr int32_t kTextureRasterState = 1;
constexpr unsigned kScissorTestState = 174;

uint32_t VertexColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    // Alpha sits in the top byte, then red, green and blue: opaque red (255, 0, 0, 255) gives
    // 0xFFFF0000.
    return uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}

bool DrawPrimitive(int32_t type, void* vertices, int32_t count)
{
    if (!RwEngineInstance || !RwEngineInstance->device.im2DRenderPrimitive)
        return false;
    return RwEngineInstance->device.im2DRenderPrimitive(type, vertices, count) != 0;
}
} // namespace

CGuiRenderer::CGuiRenderer() : m_pTop(std::make_unique<STopEntry[]>(size_t(kInitialTop))) {}

CGuiRenderer::~CGuiRenderer() = default;

void CGuiRenderer::ResetRender()
{
    // Only the count is cleared; the grown storage stays for the next round.
    m_nTopCount = 0;
}

void CGuiRenderer::SetHiddenDraws(bool hidden)
{
    m_bHiddenDraws = hidden;
    rwgpuSetHiddenDraws(hidden ? 1 : 0);
}

void CGuiRenderer::PushEscala(float x, float y, float factor)
{
    // Levels past kMaxScale are not stored, yet the depth still counts them, so every PopEscala
    // keeps matching its own PushEscala.
    if (m_nScaleDepth < kMaxScale) {
        m_afScale[m_nScaleDepth][0] = x;
        m_afScale[m_nScaleDepth][1] = y;
        m_afScale[m_nScaleDepth][2] = factor;
    }
    ++m_nScaleDepth;
}

void CGuiRenderer::PopEscala()
{
    if (m_nScaleDepth > 0)
        --m_nScaleDepth;
}

void CGuiRenderer::ApplyScale(int& x, int& y) const
{
    // The innermost entry comes first and its result feeds the next one outwards; levels that were
    // never stored are left out.
    for (int i = std::min(m_nScaleDepth, kMaxScale) - 1; i >= 0; --i) {
        const float* entry = m_afScale[i];
        // The point moves away from or towards the entry's fixed point: with 100 and factor 1.5, x
        // 120 becomes 130. Floor after adding a half rounds to the nearest pixel on both sides of
        // zero, where a plain cast would cut towards zero.
        x = int(std::floor(entry[0] + (float(x) - entry[0]) * entry[2] + 0.5f));
        y = int(std::floor(entry[1] + (float(y) - entry[1]) * entry[2] + 0.5f));
    }
}

void CGuiRenderer::RenderQueue(const PlaneSnapShot* quad, CTexture* texture, bool renderTop, float angle,
                               CRectangle* clip)
{
    if (!quad)
        return;
    PlaneSnapShot shot = *quad;
    // Clipping precedes scaling, so the clip rectangle is in the same unscaled coordinates as the
    // quad. Each cut edge moves its texture coordinate by the same share: a quad from 0 to 100
    // with u from 0 to 1, clipped at left 25, starts at u 0.25. The shares come from the original
    // size, so cutting one side does not disturb the other.
    if (clip) {
        const CRectangle& in = quad->rtRect;
        const float width = float(in.GetWidth());
        const float height = float(in.GetHeight());
        const float spanU = quad->uvRight - quad->uvLeft;
        const float spanV = quad->uvBottom - quad->uvTop;
        if (in.left < clip->left) {
            shot.rtRect.left = clip->left;
            if (width > 0.0f)
                shot.uvLeft += spanU * float(clip->left - in.left) / width;
        }
        if (in.top < clip->top) {
            shot.rtRect.top = clip->top;
            if (height > 0.0f)
                shot.uvTop += spanV * float(clip->top - in.top) / height;
        }
        if (clip->right < in.right) {
            shot.rtRect.right = clip->right;
            if (width > 0.0f)
                shot.uvRight -= spanU * float(in.right - clip->right) / width;
        }
        if (clip->bottom < in.bottom) {
            shot.rtRect.bottom = clip->bottom;
            if (height > 0.0f)
                shot.uvBottom -= spanV * float(in.bottom - clip->bottom) / height;
        }
        // A clip rectangle wholly outside the quad leaves the edges crossed, which this catches
        // together with an empty result.
        if (shot.rtRect.left >= shot.rtRect.right || shot.rtRect.top >= shot.rtRect.bottom)
            return;
    }
    // Only the corners are scaled; the texture coordinates stay, so the picture stretches with its
    // window.
    if (m_nScaleDepth > 0) {
        ApplyScale(shot.rtRect.left, shot.rtRect.top);
        ApplyScale(shot.rtRect.right, shot.rtRect.bottom);
    }
    // A top entry is stored already clipped and scaled, so it no longer depends on the scale stack
    // when Render draws it.
    if (renderTop)
        AppendTop(shot, texture, angle);
    else
        RenderBuffer(&shot, texture, angle);
}

void CGuiRenderer::AppendTop(const PlaneSnapShot& quad, CTexture* texture, float angle)
{
    // Grows one entry early: with 64 slots and 63 in use, the array goes to 96 before the 64th is
    // stored.
    if (m_nTopCount + 1 >= m_nTopCapacity) {
        const int32_t capacity = m_nTopCapacity + 32;
        auto grown = std::make_unique<STopEntry[]>(size_t(capacity));
        std::copy(m_pTop.get(), m_pTop.get() + m_nTopCount, grown.get());
        m_pTop = std::move(grown);
        m_nTopCapacity = capacity;
    }
    // The entry keeps the bare texture pointer, so the texture must live until Render has drawn
    // the list.
    m_pTop[size_t(m_nTopCount++)] = STopEntry{quad, texture, angle};
}

void CGuiRenderer::BindTexture(CTexture* texture)
{
    if (!RwEngineInstance || !RwEngineInstance->device.renderStateSet)
        return;
    const RwEngineDevice& device = RwEngineInstance->device;
    // A sampler state is set only when it changes: every quad of the interface binds its picture.
    const auto setIfDifferent = [&device](int32_t state, uint32_t value) {
        // Starting from the complement means a getter that reports success without writing cannot
        // pass for a match.
        uint32_t current = ~value;
        if (device.renderStateGet && device.renderStateGet(state, &current) && current == value)
            return;
        device.renderStateSet(state, reinterpret_cast<void*>(uintptr_t(value)));
    };
    // Stage 0 as the device binds a texture: its own filter and addressing, then its raster, so a GUI
    // picture samples as its handle asked and not as the last scene pass left the sampler.
    if (RwTexture* engineTexture = texture ? texture->GetTexture() : nullptr) {
        // The filter is in the low byte, u addressing in bits 8 to 11 and v addressing in bits 12
        // to 15: 0x1102 gives filter 2 and addressing 1 for both.
        const uint32_t word = engineTexture->filterAddressing;
        setIfDifferent(rwRENDERSTATETEXTUREADDRESSU, (word >> 8) & 0xF);
        setIfDifferent(rwRENDERSTATETEXTUREADDRESSV, (word >> 12) & 0xF);
        setIfDifferent(rwRENDERSTATETEXTUREFILTER, word & 0xFF);
    }
    // A null texture sets a null raster, so an untextured quad does not pick up the picture bound
    // before it.
    device.renderStateSet(kTextureRasterState, texture ? texture->GetRaster() : nullptr);
}

void CGuiRenderer::RenderBuffer(const PlaneSnapShot* quad, CTexture* texture, float angle)
{
    if (!quad)
        return;
    const CRectangle& r = quad->rtRect;
    // Corners run left-top, left-bottom, right-top, right-bottom, the order in which a strip of
    // four vertices covers the rectangle with two triangles.
    float xs[4] = {float(r.left), float(r.left), float(r.right), float(r.right)};
    float ys[4] = {float(r.top), float(r.bottom), float(r.top), float(r.bottom)};
    const float us[4] = {quad->uvLeft, quad->uvLeft, quad->uvRight, quad->uvRight};
    float vs[4] = {quad->uvTop, quad->uvBottom, quad->uvTop, quad->uvBottom};
    if (angle != 0.0f) {
        const float cx = float(r.left) + float(r.right - r.left) / 2.0f;
        const float cy = float(r.top) + float(r.bottom - r.top) / 2.0f;
        // The angle is in degrees and turns about the quad's centre. With y pointing down, a
        // positive angle goes counter-clockwise on screen: at 90, the point right of the centre
        // moves to straight above it.
        const float a = angle * 0.017453292f;
        const float c = std::cos(a);
        const float s = std::sin(a);
        for (int i = 0; i < 4; ++i) {
            const float dx = xs[i] - cx;
            const float dy = ys[i] - cy;
            xs[i] = cx + dx * c + dy * s;
            ys[i] = cy + dy * c - dx * s;
        }
    }
    // A camera texture is stored bottom row first on such a backend, so v is mirrored, 0 becoming
    // 1, to keep the picture upright.
    if (texture && texture->IsCameraTexture() && rwgpuRtOriginBottomLeft())
        for (float& v : vs)
            v = 1.0f - v;
    const uint32_t color = VertexColor(quad->uRed, quad->uGreen, quad->uBlue, quad->uAlpha);
    // The half pixel comes off before the UI scale is applied, in interface units, and after any
    // rotation.
    for (int i = 0; i < 4; ++i)
        m_aVertex[i] = SVertex{
            escala_ui::Escalar(xs[i] - 0.5f), escala_ui::Escalar(ys[i] - 0.5f), 0.0f, 1.0f, color, us[i], vs[i]};
    BindTexture(texture);
    ++m_nDrawCalls;
    DrawPrimitive(kTriStrip, m_aVertex, 4);
}

void CGuiRenderer::RenderBuffer(const TriSnapShot* tri, CTexture* texture, CRectangle* clip)
{
    if (!tri)
        return;
    const uint32_t color = VertexColor(tri->uRed, tri->uGreen, tri->uBlue, tri->uAlpha);
    for (int i = 0; i < 3; ++i) {
        int x = tri->nX[i];
        int y = tri->nY[i];
        if (m_nScaleDepth > 0)
            ApplyScale(x, y);
        m_aVertex[i] = SVertex{escala_ui::Escalar(float(x) - 0.5f),
                               escala_ui::Escalar(float(y) - 0.5f),
                               0.0f,
                               1.0f,
                               color,
                               tri->fU[i],
                               tri->fV[i]};
    }
    BindTexture(texture);
    ++m_nDrawCalls;
    if (!clip) {
        DrawPrimitive(kTriList, m_aVertex, 3);
        return;
    }
    // The scissor cuts in screen pixels, so the triangle keeps its vertices and texture
    // coordinates unchanged.
    RwGpuScissor scissor{escala_ui::EscalarPixel(clip->left), escala_ui::EscalarPixel(clip->top),
                         escala_ui::EscalarPixel(clip->right), escala_ui::EscalarPixel(clip->bottom)};
    RwD3D9SetRenderState(kScissorTestState, 1);
    rwgpuSetScissor(&scissor);
    DrawPrimitive(kTriList, m_aVertex, 3);
    // Left on, the scissor test would also cut the draws that follow.
    RwD3D9SetRenderState(kScissorTestState, 0);
}

void CGuiRenderer::Render()
{
    // These entries go straight to RenderBuffer, because passing them through RenderQueue again
    // would scale them twice.
    for (int32_t i = 0; i < m_nTopCount; ++i) {
        const STopEntry& entry = m_pTop[size_t(i)];
        RenderBuffer(&entry.shot, entry.pTexture, entry.fAngle);
    }
}
} // namespace gui
