// The movie component: plays a frame-sequence movie inside its rectangle, scaled
// by a resize type, lays the movie's text boxes over it, plays its sound commands
// and hands every other command to the dialog.
#pragma once

#include <memory>

#include "gui/core/CComponent.h"

struct HWND__;

namespace gui {
class CFlash_Generic;

class CFlash : public CComponent
{
public:
    enum eRESIZETYPE { RESIZE_NOSCALE = 0, RESIZE_SHOWALL = 1, RESIZE_EXACTFIT = 2 };

    CFlash(CComponent* parent, CSurfaceManager* surfaceMgr);
    CFlash(const CRectangle& rect, CComponent* parent, CSurfaceManager* surfaceMgr, const char* file, int useFont,
           int movieSize, int);
    ~CFlash() override;

    int Load(const char* file, int movieSize);
    void Unload();
    void Update(float elapsed);
    void PlayMovie(int play);
    void RestartMovie();
    int IsPlayMovie() const;
    void Show(bool show);
    void AutoRewind(int on);
    void SetFrameCallback(int on);
    void SetResizeType(eRESIZETYPE type);
    CRectangle GetFrameResolution() const;
    int GetFrameCount() const;
    float GetFrameRate() const;
    int GetCurrentFrame() const;
    void GotoFrame(unsigned int frame);
    int SetVariable(const char* name, const wchar_t* text);
    const char* Invoke(const char* name, const char* format, ...);
    // Where the last paint laid the movie's frame (empty when none) and the least alpha of that frame's pixels.
    CRectangle GetPaintedFrameRect() const;
    unsigned char GetPaintedFrameLeastAlpha() const;
    // The same for the frame the next paint lays, read from the movie's current frame without painting: what a
    // picture taken now shows, whether or not a paint came before it.
    CRectangle GetCurrentFrameRect() const;
    unsigned char GetCurrentFrameLeastAlpha() const;
    CSignal_v1<CComponent*>& SigMovieEnd();
    CSignal_v2<const char*, const char*>& SigFSCallBack();

    CFlash_Generic* GetImpl() const { return m_pImpl.get(); }

private:
    std::unique_ptr<CFlash_Generic> m_pImpl;
};
} // namespace gui
