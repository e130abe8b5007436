// Turns the widgets' quads and triangles into the engine's immediate 2-D
// draws: clips them with matching texture coordinates, applies the window
// scale stack and the UI scale, and holds render-top quads back until the
// whole tree has been painted.
#pragma once

#include <cstdint>
#include <memory>

#include "gui/core/PlaneSnapShot.h"

namespace gui {
class CTexture;

class CGuiRenderer
{
public:
    struct SVertex {
        float x, y, z, rhw;
        uint32_t color;
        float u, v;
    };
    struct STopEntry {
        PlaneSnapShot shot;
        CTexture* pTexture = nullptr;
        float fAngle = 0.0f;
    };
    static constexpr int kMaxScale = 8;
    static constexpr int kInitialTop = 64;

    CGuiRenderer();
    ~CGuiRenderer();
    CGuiRenderer(const CGuiRenderer&) = delete;
    CGuiRenderer& operator=(const CGuiRenderer&) = delete;

    void ResetRender();
    void PushEscala(float x, float y, float factor);
    void PopEscala();
    void RenderQueue(const PlaneSnapShot* quad, CTexture* texture, bool renderTop, float angle, CRectangle* clip);
    void RenderBuffer(const PlaneSnapShot* quad, CTexture* texture, float angle);
    void RenderBuffer(const TriSnapShot* tri, CTexture* texture, CRectangle* clip);
    void Render();

    // Draws made while set lie under a window that hides them (CComponent::SetCoversWhatIsUnder).
    void SetHiddenDraws(bool hidden);
    bool HiddenDraws() const { return m_bHiddenDraws; }

    int GetScaleDepth() const { return m_nScaleDepth; }
    int GetTopCount() const { return m_nTopCount; }
    int GetTopCapacity() const { return m_nTopCapacity; }
    // Draw calls made since the counter was last cleared (tests and benches).
    int m_nDrawCalls = 0;

private:
    void ApplyScale(int& x, int& y) const;
    void AppendTop(const PlaneSnapShot& quad, CTexture* texture, float angle);
    void BindTexture(CTexture* texture);

    float m_afScale[kMaxScale][3] = {};
    int32_t m_nScaleDepth = 0;
    int32_t m_nTopCapacity = kInitialTop;
    int32_t m_nTopCount = 0;
    std::unique_ptr<STopEntry[]> m_pTop;
    SVertex m_aVertex[4] = {};
    bool m_bHiddenDraws = false;
};

extern CGuiRenderer g_GuiRenderer;
} // namespace gui
