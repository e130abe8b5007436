// One line of the action notices: its fade in, show and fade out, and its
// slide up when a line above it goes.
#pragma once

namespace gui {
class CStaticBox;
}

class CActionNotifyItem
{
public:
    enum EState : int { STATE_NONE = 0, STATE_FADE_IN = 1, STATE_SHOW = 2, STATE_FADE_OUT = 3 };
    static constexpr int kLineHeight = 17;

    void SetBox(gui::CStaticBox* pBox) { m_pBox = pBox; }
    // Shows the text at the line, fading in.
    void Start(const wchar_t* pwcText, unsigned char byLine);
    // Slides up one line from wherever it stands.
    void MoveUp();
    // False exactly when the line has just ended.
    bool Update(float fElapsed);

    int GetState() const { return m_iState; }
    unsigned char GetLine() const { return m_byLine; }
    bool IsMoving() const { return m_bMoving != 0; }

private:
    gui::CStaticBox* m_pBox = nullptr;
    float m_fFadeTime = 0.0f;
    float m_fMoveTime = 0.0f;
    unsigned char m_byLine = 0;
    int m_iTargetY = 0;
    int m_iStartY = 0;
    int m_iState = STATE_NONE;
    int m_bMoving = 0;
};
