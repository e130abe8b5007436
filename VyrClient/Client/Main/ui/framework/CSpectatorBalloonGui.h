// A speech balloon hanging over a point of the world: a movie with the text in
// it, fading in, staying its time and fading out in half a second.
#pragma once
#include <memory>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CQelPLBalloonGui.h"

namespace gui {
// Holds a balloon's movie, its own copy of the world point and a clock that drives four states in
// order. Update moves the states on and places the movie, Paint draws it, and FadeoutMessage jumps
// straight to the fade-out.
class CFlash;
}

class CSpectatorBalloonGui : public CQelPLBalloonGui
{
public:
    enum { STATE_FADE_IN = 0, STATE_SHOW = 1, STATE_FADE_OUT = 2, STATE_END = 3 };
    static constexpr float kFadeOutTime = 0.5f;

    CSpectatorBalloonGui(RwV3d& vPos, const wchar_t* pText, float fShowTime, float fFadeTime, int iTypeFlags,
                         unsigned char byType);
    // Defined in the source file because unique_ptr needs the complete CFlash type to delete it,
    // and here it is only declared.
    ~CSpectatorBalloonGui() override;

    void FadeoutMessage() override;
    // Points at the balloon's own copy, so writing through it moves the balloon at the next
    // Update.
    RwV3d* GetPosition() override { return &m_vPos; }
    int Update(float fElapsed) override;
    void Paint() override;
    int GetTypeFlags() const override { return m_iTypeFlags; }

    void FadeEffect();
    int PositionUpdate();

    int GetState() const { return m_iState; }
    bool IsLarge() const { return m_bLarge; }
    gui::CFlash* GetFlash() const { return m_pFlash.get(); }
    const std::string& GetMovieFile() const { return m_strMovieFile; }
    const std::string& GetTextField() const { return m_strTextField; }
    const std::wstring& GetMovieText() const { return m_wstrMovieText; }

private:
    // Seconds spent in the current state, set back to 0 at each change of state.
    float m_fElapsed = 0.0f;
    float m_fShowTime;
    int m_iTypeFlags;
    int m_iState = STATE_FADE_IN;
    std::unique_ptr<gui::CFlash> m_pFlash;
    RwV3d m_vPos;
    unsigned char m_byType;
    bool m_bLarge = false;
    std::wstring m_wstrText;
    float m_fFadeTime;
    std::string m_strMovieFile;
    std::string m_strTextField;
    std::wstring m_wstrMovieText;
};
