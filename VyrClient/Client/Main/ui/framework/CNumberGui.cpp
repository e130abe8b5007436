// The number display. Every digit position counts with the width of the 0 glyph.
#include "VyrClient/Client/Main/ui/framework/CNumberGui.h"

#include "core/RwsDebugStream.h"

// Turns an integer into decimal digits, measures the row they form and draws it from glyph
// surfaces. SetNumber fills the digit array, and CalcWidth derives the size that GetScreenRect and
// Render use for alignment, so whatever changes the number or the glyph size has to recalculate
// it. EffectRate only stores an animation, which Update carries out through SetRate. The zoom
// helper drives SetRate on queued numbers itself, one entry after another.
bool CNumberGui::Create(unsigned char horizontalAlign, unsigned char verticalAlign, int gap, unsigned char signFlags,
                        unsigned char minimumDigits)
{
    RWS_ASSERT(minimumDigits != 0, "CNumberGui::Create, invalid remain cipher : " << int(minimumDigits));
    m_byHAlign = horizontalAlign;
    m_byVAlign = verticalAlign;
    m_iGap = gap;
    m_bySign = signFlags;
    m_byMinDigits = minimumDigits;
    m_llNumber = kNoNumber;
    return true;
}

void CNumberGui::SetNumber(long long number)
{
    if (number == m_llNumber)
        return;
    m_llNumber = number;
    m_byDigits = 0;
    // Beyond ten digits (either sign) the display has no digits: nothing is written past the array.
    if (number <= 4294967294LL && number >= -9999999999LL) {
        unsigned long long magnitude = number < 0 ? static_cast<unsigned long long>(-number) : number;
        // Stores the lowest digit first, so 305 becomes 5, 0, 3 and Render walks the array
        // backwards. Testing at the end of the loop gives the number 0 its one digit.
        do {
            m_abyDigit[m_byDigits++] = static_cast<unsigned char>(magnitude % 10);
            magnitude /= 10;
        } while (magnitude && m_byDigits < 10);
    }
    CalcWidth();
}

int CNumberGui::LeadingZeros() const
{
    return m_byMinDigits > m_byDigits ? m_byMinDigits - m_byDigits : 0;
}

void CNumberGui::CalcWidth()
{
    if (m_llNumber == kNoNumber) {
        m_iWidth = m_iHeight = 0;
        return;
    }
    const CSurfaceGui& zero = m_surNumber[0];
    m_iHeight = zero.GetHeight();
    // Counts one gap per digit. With a sign, the extra gap is the one between sign and digits;
    // without a sign it is taken off below. Three digits of width 10 with gap 2 give 36, so 34
    // unsigned, or 44 with a sign 8 wide. Zero never gets a sign.
    m_iWidth = (m_byDigits + LeadingZeros()) * (zero.GetWidth() + m_iGap);
    if (m_llNumber < 0 && (m_bySign & NSIGN_MINUS))
        m_iWidth += m_surNumber[NUM_MINUS].GetWidth();
    else if (m_llNumber > 0 && (m_bySign & NSIGN_PLUS))
        m_iWidth += m_surNumber[NUM_PLUS].GetWidth();
    else
        m_iWidth -= m_iGap;
}

void CNumberGui::SetPosition(int x, int y)
{
    if (x == m_iX && y == m_iY)
        return;
    m_iX = x;
    m_iY = y;
    CalcWidth();
}

void CNumberGui::SetRate(float rate)
{
    if (rate == m_fRate)
        return;
    // The unscaled sizes are captured once, at the first change of rate, and every later rate is
    // applied to them. Rounding therefore doesn't build up: a width of 20 goes to 10 at rate 0.5
    // and back to 20 at rate 1. The gap is not scaled.
    if (!m_bNaturalKept) {
        for (int i = 0; i < NUM_GLYPHS; ++i)
            m_rtNatural[i] = m_surNumber[i].GetRect();
        m_bNaturalKept = true;
    }
    m_fRate = rate;
    for (int i = 0; i < NUM_GLYPHS; ++i) {
        const CRectangle& r = m_rtNatural[i];
        m_surNumber[i].SetRectWH(m_surNumber[i].GetRect().left, m_surNumber[i].GetRect().top,
                                 static_cast<int>(r.GetWidth() * rate), static_cast<int>(r.GetHeight() * rate));
    }
    CalcWidth();
}

void CNumberGui::EffectRate(float from, float to, float duration)
{
    // A rejected call leaves an effect that is already running untouched.
    if (from == to || from < 0.0f || to < 0.0f)
        return;
    m_bEffect = 1;
    m_fStart = from;
    m_fEnd = to;
    m_fDuration = duration;
    m_fElapsed = 0.0f;
}

void CNumberGui::Update(float elapsedSeconds)
{
    if (!m_bEffect)
        return;
    m_fElapsed += elapsedSeconds;
    // A duration of 0 jumps to the end rate.
    if (m_fElapsed >= m_fDuration || m_fDuration <= 0.0f)
        m_fElapsed = m_fDuration;
    const float t = m_fDuration > 0.0f ? m_fElapsed / m_fDuration : 1.0f;
    SetRate(m_fStart + (m_fEnd - m_fStart) * t);
    // The exact comparison works because the elapsed time was set to the duration itself above.
    if (m_fElapsed == m_fDuration) {
        // Cleared before the callback, so the callback can start another effect with EffectRate
        // and have it stay active.
        m_bEffect = 0;
        if (m_fnEnd)
            m_fnEnd();
    }
}

CRectangle CNumberGui::GetScreenRect() const
{
    CRectangle r(0, 0, 0, 0);
    switch (m_byHAlign) {
    case NVD_LEFT: r.left = m_iX, r.right = m_iX + m_iWidth; break;
    case NVD_CENTER: r.left = m_iX - m_iWidth / 2, r.right = m_iX + m_iWidth / 2; break;
    case NVD_RIGHT: r.left = m_iX - m_iWidth, r.right = m_iX; break;
    default: break;
    }
    if (m_byVAlign == NVD_VCENTER)
        r.top = m_iY - m_iHeight / 2, r.bottom = m_iY + m_iHeight / 2;
    else if (m_byVAlign == NVD_BOTTOM)
        r.top = m_iY - m_iHeight, r.bottom = m_iY;
    else
        r.top = m_iY, r.bottom = m_iY + m_iHeight;
    r.left += m_iParentX;
    r.right += m_iParentX;
    r.top += m_iParentY;
    r.bottom += m_iParentY;
    return r;
}

void CNumberGui::Place(CSurfaceGui& glyph, int x, int y, bool flag)
{
    glyph.SetPosition(x, y);
    glyph.Render(flag);
}

void CNumberGui::Render(bool flag)
{
    // The visibility of the 0 glyph switches the whole display on or off.
    if (!m_surNumber[0].IsShow() || m_llNumber == kNoNumber)
        return;
    int x = m_iParentX + m_iX;
    if (m_byHAlign == NVD_RIGHT)
        x -= m_iWidth;
    else if (m_byHAlign == NVD_CENTER)
        x -= m_iWidth / 2;
    int y = m_iParentY + m_iY;
    if (m_byVAlign == NVD_BOTTOM)
        y -= m_iHeight;
    else if (m_byVAlign == NVD_VCENTER)
        y -= m_iHeight / 2;
    // Uses the same sign conditions as CalcWidth; they must stay in step, or the aligned start no
    // longer fits the drawn row.
    CSurfaceGui* sign = nullptr;
    if (m_llNumber < 0 && (m_bySign & NSIGN_MINUS))
        sign = &m_surNumber[NUM_MINUS];
    else if (m_llNumber > 0 && (m_bySign & NSIGN_PLUS))
        sign = &m_surNumber[NUM_PLUS];
    if (sign) {
        Place(*sign, x, y, false);
        x += sign->GetWidth() + m_iGap;
    }
    const int step = m_surNumber[0].GetWidth() + m_iGap;
    // Padding zeros and the sign are drawn with false; only the number's own digits receive the
    // caller's flag.
    for (int i = 0; i < LeadingZeros(); ++i, x += step)
        Place(m_surNumber[0], x, y, false);
    for (int i = m_byDigits - 1; i >= 0; --i, x += step)
        Place(m_surNumber[m_abyDigit[i]], x, y, flag);
}

void CNumberGui::Destroy()
{
    for (CSurfaceGui& s : m_surNumber)
        s.UnsetTexture();
    m_fnEnd = nullptr;
}

bool CNumberGui_ZoomHelper::AddNumberGui(CNumberGui* number, float from, float to, float duration)
{
    // Entries are accepted only while the helper is not playing, so the queue is filled before
    // Play.
    if (to < 0.0f || m_iPlaying || from < 0.0f || !number || from == to)
        return false;
    const bool wasEmpty = m_listEntry.empty();
    m_listEntry.push_back(SEntry{0, from, to, duration, 0.0f, number});
    if (wasEmpty)
        m_itCurrent = m_listEntry.begin();
    m_bFinish = 0;
    return true;
}

void CNumberGui_ZoomHelper::Update(float elapsedSeconds)
{
    if (m_bFinish || !m_iPlaying)
        return;
    // At most one entry advances per call. A finished entry stays current until the next call
    // skips it, so surplus time is not passed on: with duration 0.5 and steps of 0.2, the third
    // call ends the entry and the fourth starts the next. The end callback likewise comes one call
    // after the last entry finishes.
    for (; m_itCurrent != m_listEntry.end(); ++m_itCurrent) {
        SEntry& e = *m_itCurrent;
        if (e.bDone)
            continue;
        e.fElapsed += elapsedSeconds;
        if (e.fElapsed >= e.fDuration || e.fDuration <= 0.0f) {
            e.fElapsed = e.fDuration;
            e.bDone = 1;
        }
        const float t = e.fDuration > 0.0f ? e.fElapsed / e.fDuration : 1.0f;
        e.pNumber->SetRate(e.fFrom + (e.fTo - e.fFrom) * t);
        return;
    }
    if (m_fnEnd)
        m_fnEnd();
    m_bFinish = 1;
}

void CNumberGui_ZoomHelper::RemoveAll()
{
    m_iPlaying = 0;
    m_fnEnd = nullptr;
    m_listEntry.clear();
    // Clearing the list invalidates the iterator, so it is reset here; the next entry added to the
    // empty list becomes current.
    m_itCurrent = m_listEntry.end();
}
