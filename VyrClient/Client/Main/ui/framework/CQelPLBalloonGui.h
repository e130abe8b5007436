// A balloon that the presentation layer's balloon manager owns, updates and paints.
#pragma once
#include "engine/types/RwV3d.h"

class CQelPLBalloonGui
{
public:
    CQelPLBalloonGui() = default;
    virtual ~CQelPLBalloonGui() = default;
    CQelPLBalloonGui(const CQelPLBalloonGui&) = delete;
    CQelPLBalloonGui& operator=(const CQelPLBalloonGui&) = delete;

    virtual void SetMessage(const wchar_t*) {}
    virtual void FadeoutMessage() = 0;
    virtual RwV3d* GetPosition() = 0;
    // 0 drawn this frame, 1 off screen, 2 finished (the manager deletes it).
    virtual int Update(float fElapsed) = 0;
    virtual void Paint() = 0;
    virtual int GetTypeFlags() const = 0;
};
