// One 2-D particle system: live particles, one emitter, optional gravity and
// colour affectors and an optional path the emitter travels.
#pragma once

#include <cstdint>
#include <list>
#include <memory>

#include "engine/types/RwV2d.h"
#include "gui/widgets/CParticle.h"
#include "gui/core/CRectangle.h"
#include "gui/core/SCtrlPoint.h"
#include "gui/widgets/SPathInfo.h"

namespace gui {
// Keeps the state of one particle effect: two lists of CParticle and up to one each of emitter,
// path, gravity affector and colour affector. The Set and Add calls configure it; Play, Update and
// Render then drive it. The four helpers are optional and their pointers start out null. Their
// types are only declared in this header, so code that creates, deletes or calls them needs their
// own headers as well.
class CBoxEmitter;
class CColorAffector;
class CGravityAffector;
class CParticleEmitter;
class CParticlePath;
class CSurfaceManager;

class CParticleSystem
{
public:
    // A longer step (a resume after a pause) counts as this many seconds.
    static constexpr float kMaxStep = 1.0f;

    CParticleSystem(CRectangle* rect, CSurfaceManager* surfaces);
    // Defined out of line, where the four helper types are complete, because unique_ptr cannot
    // delete an incomplete type. Virtual, so deleting a derived system through a base pointer runs
    // the derived destructor first.
    virtual ~CParticleSystem();
    // Each helper has exactly one owner, so a system cannot be duplicated. Declaring the copy
    // operations also suppresses the implicit moves.
    CParticleSystem(const CParticleSystem&) = delete;
    CParticleSystem& operator=(const CParticleSystem&) = delete;

    // Stored without a range check, zero and negative values included.
    void SetLife(float seconds) { m_fLife = seconds; }
    void SetLimit(int count) { m_nLimit = count; }
    void AddPointEmitter(int x, int y, float lifeMin, float lifeMax, float velocityMin, float velocityMax,
                         float emissivity, RwV2d& direction, float angle, float spinMin, float spinMax, float scaleMin,
                         float scaleMax, unsigned char redMin, unsigned char redMax, unsigned char greenMin,
                         unsigned char greenMax, unsigned char blueMin, unsigned char blueMax, unsigned char alphaMin,
                         unsigned char alphaMax, const char* surfaceFile, const char* surfaceName);
    void AddBoxEmitter(int x, int y, int width, int height, float lifeMin, float lifeMax, float velocityMin,
                       float velocityMax, float emissivity, RwV2d& direction, float angle, float spinMin, float spinMax,
                       float scaleMin, float scaleMax, unsigned char redMin, unsigned char redMax,
                       unsigned char greenMin, unsigned char greenMax, unsigned char blueMin, unsigned char blueMax,
                       unsigned char alphaMin, unsigned char alphaMax, const char* surfaceFile,
                       const char* surfaceName);
    // The direction is a non-const reference here and in the emitter calls, so the caller must
    // pass a named RwV2d and not a temporary.
    void AddGravityAffector(RwV2d& direction, float weight);
    void AddColorAffector(unsigned char red, unsigned char green, unsigned char blue, unsigned char alpha, int redOn,
                          int greenOn, int blueOn, int alphaOn);
    // Reads at most count points (the array's real length).
    void AddPath(SPathInfo& info, SCtrlPoint* points, int count);
    void SetPosition(int x, int y);
    void Play(int loop);
    void Update(float elapsed);
    void Render();

    // A view of the system's own list, not a copy, so it must not outlive the system.
    const std::list<CParticle>& GetParticles() const { return m_Particles; }
    // Null while no emitter is set. The system keeps ownership, so the caller must not delete the
    // result.
    CParticleEmitter* GetEmitter() const { return m_pEmitter.get(); }
    CParticlePath* GetPath() const { return m_pPath.get(); }
    int IsPlaying() const { return m_nPlaying; }

private:
    // Takes the same values as AddPointEmitter after the emitter itself. The width and height of a
    // box are not among them, so a box emitter has to get those separately.
    void SetUpEmitter(CParticleEmitter* emitter, int x, int y, float lifeMin, float lifeMax, float velocityMin,
                      float velocityMax, float emissivity, RwV2d& direction, float angle, float spinMin, float spinMax,
                      float scaleMin, float scaleMax, unsigned char redMin, unsigned char redMax,
                      unsigned char greenMin, unsigned char greenMax, unsigned char blueMin, unsigned char blueMax,
                      unsigned char alphaMin, unsigned char alphaMax, const char* surfaceFile, const char* surfaceName);

    std::list<CParticle> m_Particles;
    std::list<CParticle> m_Spare;
    int32_t m_nLimit = 100;
    // Members are destroyed in reverse order of declaration: the affectors go first, then the
    // emitter, then the path, and the particle lists last.
    std::unique_ptr<CParticlePath> m_pPath;
    std::unique_ptr<CParticleEmitter> m_pEmitter;
    std::unique_ptr<CGravityAffector> m_pGravity;
    std::unique_ptr<CColorAffector> m_pColor;
    float m_fElapsed = 0.0f;
    float m_fLife = 5.0f;
    int m_nPlaying = 0;
    int32_t m_nLoop = 0;
    int m_nFirstFrame = 1;
    int32_t m_nOriginX = 0;
    int32_t m_nOriginY = 0;
    // A plain pointer without a default value, so the constructor has to set it. Destroying the
    // system does not delete the manager.
    CSurfaceManager* m_pSurfaceMgr;
};
} // namespace gui
