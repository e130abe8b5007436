// A balloon over a simulation object: it fades in, stays its lifetime, fades
// out and is placed every frame at the projected head of its object. The
// balloon manager owns every balloon and tells it when to paint.
#pragma once
#include <string>

#include "gui/core/CPos.h"
#include "gui/core/CRectangle.h"

class CQelSob;
namespace gui {
class CBalloon;
class CComponent;
class CStaticBox;
} // namespace gui

class CBalloonGui
{
public:
    enum eBalloonState {
        BALLOON_STATE_FADE_IN = 0,
        BALLOON_STATE_SHOW = 1,
        BALLOON_STATE_FADE_OUT = 2,
        BALLOON_STATE_END = 3
    };
    static constexpr float kFadeTime = 0.5f;

    CBalloonGui(CQelSob* sob, const CPos& manager, int type, float lifeTime, float range);
    virtual ~CBalloonGui() = default;
    CBalloonGui(const CBalloonGui&) = delete;
    CBalloonGui& operator=(const CBalloonGui&) = delete;

    virtual void SetMessage(unsigned int) {}
    virtual void SetMessage(const wchar_t*) {}
    virtual void SetMessage(const wchar_t*, int) {}
    virtual void SetMessage(const std::wstring&) {}
    virtual void SetMessage(const std::wstring&, int, unsigned int) {}
    virtual void SetMessage(const wchar_t*, int, int) {}
    virtual void FadeoutMessage();
    // 0 draw it this frame, 1 not this frame, 2 finished: the manager destroys it.
    virtual int Update(float elapsed);
    virtual void Paint() = 0;
    // The widget Paint draws, so the layout of a screen's texts can find its text.
    virtual const gui::CComponent* GetPainted() const { return nullptr; }

    void FadeEffect();
    bool PositionUpdate();
    // Moves the balloon this far from where the last placement put it, for this frame.
    void Shift(const CPos& by) { Place(CPos(m_posScreen.x + by.x, m_posScreen.y + by.y)); }

    CQelSob* GetSob() const { return m_pSob; }
    int GetType() const { return m_eType; }
    int GetState() const { return m_eState; }
    void SetVisible(int visible) { m_bVisible = visible; }
    int IsVisible() const { return m_bVisible; }
    void SetManagerOffset(const CPos& pos) { m_posManager = pos; }
    const CPos& GetManagerOffset() const { return m_posManager; }
    const CPos& GetOffset() const { return m_posOffset; }
    // Where the last placement put the balloon's anchor on the screen.
    const CPos& GetScreenPos() const { return m_posScreen; }

protected:
    // The lifetime runs out only while this is true (the NPC and quest balloons' timed flag).
    virtual bool LifeRuns() const { return m_fLifeTime > 0.0f; }
    // The widget the fade sets the alpha of.
    virtual void ApplyAlpha(unsigned char alpha) = 0;
    // Puts the balloon at its anchor point on the screen.
    virtual void Place(const CPos& at) = 0;
    virtual void Advance(float) {}
    void RestartFade();
    // A quest or mark text shown as the plain text of its markup.
    static void SetMarkupText(gui::CBalloon* balloon, const std::wstring& text);
    // The tailed text balloon of the chat, quest and mark balloons, with the
    // object's name in a label over it; the frame's ten surfaces are `prefix`
    // followed by the part names of "Balloon.srf".
    gui::CBalloon* CreateTextBalloon(int width, const char* prefix, const CRectangle& nameRect, unsigned int nameColor,
                                     gui::CStaticBox** name);

    CQelSob* m_pSob;
    float m_fElapsed = 0.0f;
    float m_fLifeTime;
    int m_bVisible = 1;
    int m_eType;
    int m_eState = BALLOON_STATE_FADE_IN;
    CPos m_posManager;
    CPos m_posOffset;
    CPos m_posScreen;
    float m_fRange;
};
