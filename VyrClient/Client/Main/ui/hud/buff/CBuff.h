// One icon slot of a buff bar: the buff's icon, a clockwise sweep over its
// duration and a grey overlay while it is inactive. The two kinds show a buff
// object or a party member's fake buff record; neither owns what it shows.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "gui/core/CRectangle.h"
#include "gui/widgets/CRadarEffect.h"

class CBuff
{
public:
    enum TYPE { TYPE_NONE = 0, TYPE_SKILL = 1, TYPE_ITEM = 2 };

    CBuff() = default;
    virtual ~CBuff() = default;
    CBuff(const CBuff&) = delete;
    CBuff& operator=(const CBuff&) = delete;

    // True when the sweep started.
    virtual bool SetBuff(void* buff, TYPE type)
    {
        (void)buff;
        (void)type;
        return false;
    }
    virtual void ShowInfoWnd(int x, int y, int dialogType)
    {
        (void)x;
        (void)y;
        (void)dialogType;
    }
    virtual void DropBuff() {}
    virtual void Update(float elapsed) { (void)elapsed; }
    // Seconds left; -1 when the slot has no time to show.
    virtual float GetRestante() { return -1.0f; }

    TYPE GetType() const { return m_eType; }
    bool IsEmpty() const { return m_eType == TYPE_NONE; }
    const CRectangle& GetRect() const { return m_rtRect; }
    void SetRect(const CRectangle& rect) { m_rtRect = rect; }
    CSurfaceGui& GetIconSurface() { return m_surIcon; }
    CSurfaceGui& GetDisableSurface() { return m_surDisable; }
    gui::CRadarEffect& GetRadar() { return m_Radar; }
    // Follows the bar to its screen position.
    void SetScreenPosition(int barX, int barY);
    void Paint();

protected:
    // Starts the sweep over the duration when its surface has an area.
    bool StartSweep(float duration);
    void Clear();
    // The shared per-frame step: the overlay follows the active flag, the
    // sweep the time run, and a renewed buff starts its sweep over.
    void Advance(bool active, float run, float duration);

    CRectangle m_rtRect{0, 0, 0, 0};
    CSurfaceGui m_surIcon;
    CSurfaceGui m_surDisable;
    TYPE m_eType = TYPE_NONE;
    gui::CRadarEffect m_Radar;
};
