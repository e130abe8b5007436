// The movie player: on this platform it refuses to play and keeps its volume.
#pragma once
#include "port/basics/VyrWindowsTypes.h"

#include <functional>
#include <memory>
#include <string>

// How a movie fills the screen; the login screens ask for 1.
enum eMovieSizeType : int {
    MOVIE_SIZE_ORIGINAL = 0,
    MOVIE_SIZE_FIT = 1,
};

class CMoviePlayer
{
public:
    virtual ~CMoviePlayer();

    static bool CreateInstance();
    static void DestoryInstance();
    static CMoviePlayer* GetInstance() { return m_pInstance; }

    bool Play(const char* fileName, eMovieSizeType sizeType);
    // The end-of-movie callback; one at a time, a second is refused.
    template <class T>
    void SetCallBack(T* object, int (T::*callback)())
    {
        SetEndCallback([object, callback] { (object->*callback)(); });
    }
    void SetEndCallback(std::function<void()> callback);
    bool HasCallBack() const { return m_pEndCallback != nullptr; }
    void ClearCallBack() { m_pEndCallback.reset(); }
    void SetVolume(float volume);
    float GetVolume() const { return m_fVolume; }
    bool Stop();
    void Render();
    bool HandleEvent(HWND window, unsigned int message, WPARAM wParam, LPARAM lParam);

    // The end-of-file notification of the player.
    static constexpr unsigned int WM_MOVIE_END = 0x8000 + 0x0F0;

private:
    CMoviePlayer() = default;
    static CMoviePlayer* m_pInstance;

    void* m_pVideo = nullptr;
    std::unique_ptr<std::function<void()>> m_pEndCallback;
    void* m_pDeviceReleaseLink = nullptr;
    std::string m_strFileName;
    int m_bPlaying = 0;
    int m_bFinished = 0;
    float m_fVolume = 1.0f;
};
