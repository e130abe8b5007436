// The public movie component: construction, and the calls it forwards to its
// implementation and player.
#include "gui/widgets/CFlash.h"

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>

#include "gui/widgets/CFlash_Generic.h"

namespace gui {
// Passes playback, frame, text and signal calls on to the CFlash_Generic owned by m_pImpl, or to
// the player inside it, and keeps no movie state itself. The implementation receives this
// component's pointer once the CComponent base is built, because it connects to the base's signals
// at once. The painted-frame getters return what the last paint stored, while the current-frame
// getters ask the player afresh. Movie ends and commands come back through two signals that Update
// fires.
CFlash::CFlash(CComponent* parent, CSurfaceManager* surfaceMgr)
    : CComponent(parent, surfaceMgr), m_pImpl(std::make_unique<CFlash_Generic>(this))
{}

CFlash::CFlash(const CRectangle& rect, CComponent* parent, CSurfaceManager* surfaceMgr, const char* file, int useFont,
               int movieSize, int)
    : CComponent(rect, parent, surfaceMgr), m_pImpl(std::make_unique<CFlash_Generic>(this))
{
    // The font setting goes into the player before Load, so it is in place while the movie is
    // created. A null file leaves the component without a movie.
    if (file) {
        m_pImpl->m_Player.m_nUseFont = useFont;
        Load(file, movieSize);
    }
}

CFlash::~CFlash()
{
    // The implementation goes while the CComponent base still exists, since it deletes text boxes
    // parented to this component.
    m_pImpl.reset();
}

int CFlash::Load(const char* file, int movieSize)
{
    return m_pImpl->Load(file, movieSize);
}

void CFlash::Unload()
{
    // Must come before the implementation's Unload, which forgets the effect handle without
    // stopping the sound.
    m_pImpl->StopEffectSound();
    m_pImpl->Unload();
    m_pImpl->m_nMovieEnd = 0;
}

void CFlash::Update(float elapsed)
{
    m_pImpl->Update(elapsed);
}

void CFlash::PlayMovie(int play)
{
    m_pImpl->m_Player.Play(play);
}

void CFlash::RestartMovie()
{
    m_pImpl->m_Player.RestartMovie();
}

int CFlash::IsPlayMovie() const
{
    return m_pImpl->m_Player.IsPlay();
}

void CFlash::Show(bool show)
{
    // Hiding silences the effect sound but leaves the music running.
    if (!show)
        m_pImpl->StopEffectSound();
    CComponent::Show(show);
}

CRectangle CFlash::GetPaintedFrameRect() const
{
    return m_pImpl->m_rtFrame;
}

unsigned char CFlash::GetPaintedFrameLeastAlpha() const
{
    return m_pImpl->m_uFrameLeastAlpha;
}

CRectangle CFlash::GetCurrentFrameRect() const
{
    int width = 0, height = 0;
    std::uint32_t version = 0;
    return m_pImpl->m_Player.GetPixels(width, height, version) ? m_pImpl->GetMovieRect() : CRectangle();
}

unsigned char CFlash::GetCurrentFrameLeastAlpha() const
{
    int width = 0, height = 0;
    std::uint32_t version = 0;
    const std::uint8_t* pixels = m_pImpl->m_Player.GetPixels(width, height, version);
    if (!pixels || width <= 0 || height <= 0)
        return 0;
    // Alpha is the fourth byte of each pixel, so a 2x1 frame reads bytes 3 and 7.
    std::uint8_t least = 255;
    for (std::size_t i = 3; i < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4; i += 4)
        least = std::min(least, pixels[i]);
    return least;
}

void CFlash::AutoRewind(int on)
{
    m_pImpl->m_Player.m_nAutoRewind = on;
}

void CFlash::SetFrameCallback(int on)
{
    m_pImpl->m_Player.m_nFrameCallback = on;
}

void CFlash::SetResizeType(eRESIZETYPE type)
{
    m_pImpl->SetResizeType(type);
}

CRectangle CFlash::GetFrameResolution() const
{
    return CRectangle(0, 0, m_pImpl->m_Player.m_nWidth, m_pImpl->m_Player.m_nHeight);
}

int CFlash::GetFrameCount() const
{
    return m_pImpl->m_Player.GetFrameCount();
}

float CFlash::GetFrameRate() const
{
    return m_pImpl->m_Player.GetFrameRate();
}

int CFlash::GetCurrentFrame() const
{
    return m_pImpl->m_Player.GetCurrentFrame();
}

void CFlash::GotoFrame(unsigned int frame)
{
    m_pImpl->m_Player.GotoFrame(int(frame));
}

int CFlash::SetVariable(const char* name, const wchar_t* text)
{
    if (!m_pImpl->m_Player.SetText(name, text))
        return 0;
    // The boxes hold their own text, so a change in the player shows after this push.
    m_pImpl->RefreshTextBoxes();
    return 1;
}

const char* CFlash::Invoke(const char* name, const char* format, ...)
{
    // Longer arguments are cut to 255 characters plus the terminator; a null format sends an empty
    // string.
    char buffer[256] = {};
    if (format) {
        va_list args;
        va_start(args, format);
        std::vsnprintf(buffer, sizeof buffer, format, args);
        va_end(args);
    }
    return m_pImpl->m_Player.Invoke(name, buffer);
}

CSignal_v1<CComponent*>& CFlash::SigMovieEnd()
{
    return m_pImpl->m_SigMovieEnd;
}

CSignal_v2<const char*, const char*>& CFlash::SigFSCallBack()
{
    return m_pImpl->m_SigFSCallBack;
}
} // namespace gui
