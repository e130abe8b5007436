// An integer drawn as a row of glyph surfaces: alignment, gap, sign, leading zeros
// and a zoom rate that can be animated; and the helper that zooms several in turn.
#pragma once
#include <functional>
#include <list>
#include <memory>

#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"

// Holds the state of one number display and of the helper that zooms several displays in sequence.
// A display is created, its glyphs are filled through Glyph, and SetNumber then makes it drawable,
// while Update has to be called regularly for an effect to advance. The helper refers to displays
// by plain pointer and does not delete them, so each must outlive its entry in the queue.
class CNumberGui
{
public:
    // Indexes into the glyph array; 0 to 9 are the digits themselves, so a digit value selects its
    // glyph directly.
    enum { NUM_PLUS = 10, NUM_MINUS = 11, NUM_GLYPHS = 12 };
    enum { NVD_RIGHT = 0, NVD_CENTER = 1, NVD_LEFT = 2 };
    // These values overlap the horizontal ones: 0 is right there but top here, so the two
    // alignment arguments of Create must not be swapped.
    enum { NVD_TOP = 0, NVD_VCENTER = 1, NVD_BOTTOM = 2 };
    // Bits that can be combined. Without the minus bit, a negative number is drawn as its bare
    // magnitude.
    enum { NSIGN_MINUS = 0x01, NSIGN_PLUS = 0x02 };
    // Marks a display without a number: its size is 0 and Render draws nothing.
    static constexpr long long kNoNumber = 4294967295LL;

    CNumberGui() = default;
    virtual ~CNumberGui() { Destroy(); }
    CNumberGui(const CNumberGui&) = delete;
    CNumberGui& operator=(const CNumberGui&) = delete;

    bool Create(unsigned char horizontalAlign, unsigned char verticalAlign, int gap, unsigned char signFlags,
                unsigned char minimumDigits);
    void SetNumber(long long number);
    void CalcWidth();
    void SetPosition(int x, int y);
    void SetParentOffset(int x, int y) { m_iParentX = x, m_iParentY = y; }
    void SetRate(float rate);
    void EffectRate(float from, float to, float duration);
    void Update(float elapsedSeconds);
    CRectangle GetScreenRect() const;
    void Render(bool flag = false);
    void Destroy();
    void SetEndCallback(std::function<void()> callback) { m_fnEnd = std::move(callback); }

    CSurfaceGui& Glyph(int index) { return m_surNumber[index]; }
    long long GetNumber() const { return m_llNumber; }
    int GetWidth() const { return m_iWidth; }
    int GetHeight() const { return m_iHeight; }
    int GetDigitCount() const { return m_byDigits; }
    float GetRate() const { return m_fRate; }
    bool IsEffectActive() const { return m_bEffect != 0; }

private:
    void Place(CSurfaceGui& glyph, int x, int y, bool flag);
    int LeadingZeros() const;

    CSurfaceGui m_surNumber[NUM_GLYPHS];
    CRectangle m_rtNatural[NUM_GLYPHS];
    bool m_bNaturalKept = false;
    unsigned char m_byHAlign = 0;
    unsigned char m_byVAlign = 0;
    int m_iGap = 0;
    unsigned char m_bySign = 0;
    int m_iX = 0, m_iY = 0;
    int m_iWidth = 0, m_iHeight = 0;
    int m_iParentX = 0, m_iParentY = 0;
    float m_fRate = 1.0f;
    unsigned char m_byDigits = 0;
    // Lowest digit first; only the first m_byDigits elements are valid.
    unsigned char m_abyDigit[10] = {};
    unsigned char m_byMinDigits = 1;
    long long m_llNumber = kNoNumber;
    int m_bEffect = 0;
    float m_fStart = 0, m_fEnd = 0, m_fDuration = 0, m_fElapsed = 0;
    std::function<void()> m_fnEnd;
};

class CNumberGui_ZoomHelper
{
public:
    virtual ~CNumberGui_ZoomHelper() = default;
    bool AddNumberGui(CNumberGui* number, float from, float to, float duration);
    // Passing 0 pauses the sequence, and a later nonzero value resumes it at the same entry and
    // elapsed time.
    void Play(int playing) { m_iPlaying = playing; }
    void Update(float elapsedSeconds);
    void RemoveAll();
    void SetEndCallback(std::function<void()> callback) { m_fnEnd = std::move(callback); }
    bool IsFinished() const { return m_bFinish != 0; }

private:
    struct SEntry {
        int bDone = 0;
        float fFrom, fTo, fDuration, fElapsed = 0.0f;
        CNumberGui* pNumber;
    };
    // Starts as finished, so Update does nothing until an entry has been added.
    int m_bFinish = 1;
    int m_iPlaying = 0;
    std::function<void()> m_fnEnd;
    std::list<SEntry> m_listEntry;
    // Must stay declared after the list, because members are initialised in declaration order and
    // this one calls end() on it.
    std::list<SEntry>::iterator m_itCurrent = m_listEntry.end();
};
