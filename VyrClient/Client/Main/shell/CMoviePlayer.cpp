// Movie player stand-in: Play always declines; Stop and Render keep their shape.
#include "VyrClient/Client/Main/shell/CMoviePlayer.h"
#include "VyrClient/Client/Main/shell/CQelApplication.h"
#include "core/QelDeviceRestoreHandler.h"
#include "core/RwsDebugStream.h"

#include <algorithm>
#include <cmath>

// Keeps the movie player's contract for its callers without showing a movie. Play returns false,
// while Stop, reached directly or through Render, HandleEvent and the destructor, resets the
// playing state and runs the end callback once.
CMoviePlayer* CMoviePlayer::m_pInstance = nullptr;

CMoviePlayer::~CMoviePlayer()
{
    Stop();
}

bool CMoviePlayer::CreateInstance()
{
    if (m_pInstance) {
        RWS_ASSERT(false, "CMoviePlayer instance already exist");
        return false;
    }
    m_pInstance = new CMoviePlayer;
    return true;
}

void CMoviePlayer::DestoryInstance()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

// A refusal does not run the end callback: one set beforehand stays until Stop or ClearCallBack,
// and blocks a second one meanwhile.
bool CMoviePlayer::Play(const char*, eMovieSizeType)
{
    return false;
}

void CMoviePlayer::SetEndCallback(std::function<void()> callback)
{
    if (m_pEndCallback) {
        RWS_ASSERT(false, "Already exist movie callback");
        return;
    }
    m_pEndCallback = std::make_unique<std::function<void()>>(std::move(callback));
}

void CMoviePlayer::SetVolume(float volume)
{
    // The audio layer's valid range.
    m_fVolume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

// Returns whether a movie was playing, but a waiting callback runs in either case.
bool CMoviePlayer::Stop()
{
    const bool wasPlaying = m_bPlaying != 0;
    if (wasPlaying) {
        m_bPlaying = 0;
        if (m_pDeviceReleaseLink)
            CQelDeviceRestoreHandler::GetInstance()->UnLinkDeviceRelease(m_pDeviceReleaseLink);
        m_pDeviceReleaseLink = nullptr;
        m_strFileName.clear();
        m_pVideo = nullptr;
    }
    if (m_pEndCallback) {
        // The callback is moved out before it runs, so m_pEndCallback is already empty: the
        // callback may set a new one or call Stop again without being run twice.
        auto callback = std::move(m_pEndCallback);
        (*callback)();
    }
    return wasPlaying;
}

void CMoviePlayer::Render()
{
    if (m_bFinished) {
        m_bFinished = 0;
        Stop();
    }
}

// True means that the message stopped a movie and is used up; messages for another window are left
// to others.
bool CMoviePlayer::HandleEvent(HWND window, unsigned int message, WPARAM wParam, LPARAM)
{
    if (!CQelApplication::m_pInstance || window != CQelApplication::m_pInstance->GetHWnd())
        return false;
    switch (message) {
    case 0x201:
    case 0x204:
    case 0x207:
    case 0x100:
        if (m_bPlaying) {
            Stop();
            return true;
        }
        return false;
    case 6:
        if (m_bPlaying && (wParam & 0xFFFF) == 0) {
            Stop();
            return true;
        }
        return false;
    case WM_MOVIE_END: return Stop();
    default: return false;
    }
}
