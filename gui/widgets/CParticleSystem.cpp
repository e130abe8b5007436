// Stepping, emission, affectors and drawing of one 2-D particle system.
#include "gui/widgets/CParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "gui/widgets/CBoxEmitter.h"
#include "gui/widgets/CColorAffector.h"
#include "gui/widgets/CGravityAffector.h"
#include "gui/core/CGuiRenderer.h"
#include "gui/widgets/CParticlePath.h"
#include "gui/widgets/CPointEmitter.h"

namespace gui {
// Runs one particle system: an emitter, gravity, colour and a path, each optional, acting on one
// list of live particles. Update first ages and changes the particles and moves dead ones to a
// spare list, then advances the play clock, places the emitter on its path and lets it emit.
// Render queues whatever is alive. The emitter and affectors hold pointers to this object's own
// lists, so the system must stay at one address while they exist.
CParticleSystem::CParticleSystem(CRectangle* rect, CSurfaceManager* surfaces) : m_pSurfaceMgr(surfaces)
{
    if (rect) {
        m_nOriginX = rect->left;
        m_nOriginY = rect->top;
    }
}

CParticleSystem::~CParticleSystem() = default;

void CParticleSystem::SetUpEmitter(CParticleEmitter* emitter, int x, int y, float lifeMin, float lifeMax,
                                   float velocityMin, float velocityMax, float emissivity, RwV2d& direction,
                                   float angle, float spinMin, float spinMax, float scaleMin, float scaleMax,
                                   unsigned char redMin, unsigned char redMax, unsigned char greenMin,
                                   unsigned char greenMax, unsigned char blueMin, unsigned char blueMax,
                                   unsigned char alphaMin, unsigned char alphaMax, const char* surfaceFile,
                                   const char* surfaceName)
{
    // Births take their nodes from the same spare list that Update fills with dead particles.
    emitter->SetSpare(&m_Spare);
    emitter->SetPosition(x, y);
    emitter->SetLifeTime(lifeMin, lifeMax);
    emitter->SetVelocity(velocityMin, velocityMax);
    emitter->SetEmissivity(emissivity);
    emitter->SetDirection(direction, angle);
    emitter->SetRotate(spinMin, spinMax);
    emitter->SetScale(scaleMin, scaleMax);
    emitter->SetColorRed(redMin, redMax);
    emitter->SetColorGreen(greenMin, greenMax);
    emitter->SetColorBlue(blueMin, blueMax);
    emitter->SetAlpha(alphaMin, alphaMax);
    emitter->SetSurface(surfaceFile, surfaceName);
}

void CParticleSystem::AddPointEmitter(int x, int y, float lifeMin, float lifeMax, float velocityMin, float velocityMax,
                                      float emissivity, RwV2d& direction, float angle, float spinMin, float spinMax,
                                      float scaleMin, float scaleMax, unsigned char redMin, unsigned char redMax,
                                      unsigned char greenMin, unsigned char greenMax, unsigned char blueMin,
                                      unsigned char blueMax, unsigned char alphaMin, unsigned char alphaMax,
                                      const char* surfaceFile, const char* surfaceName)
{
    // A system has one emitter at a time: adding another replaces it, and the particles already
    // born stay in the list.
    m_pEmitter = std::make_unique<CPointEmitter>(&m_Particles, m_pSurfaceMgr);
    SetUpEmitter(m_pEmitter.get(), x, y, lifeMin, lifeMax, velocityMin, velocityMax, emissivity, direction, angle,
                 spinMin, spinMax, scaleMin, scaleMax, redMin, redMax, greenMin, greenMax, blueMin, blueMax, alphaMin,
                 alphaMax, surfaceFile, surfaceName);
}

void CParticleSystem::AddBoxEmitter(int x, int y, int width, int height, float lifeMin, float lifeMax,
                                    float velocityMin, float velocityMax, float emissivity, RwV2d& direction,
                                    float angle, float spinMin, float spinMax, float scaleMin, float scaleMax,
                                    unsigned char redMin, unsigned char redMax, unsigned char greenMin,
                                    unsigned char greenMax, unsigned char blueMin, unsigned char blueMax,
                                    unsigned char alphaMin, unsigned char alphaMax, const char* surfaceFile,
                                    const char* surfaceName)
{
    auto box = std::make_unique<CBoxEmitter>(&m_Particles, m_pSurfaceMgr);
    // The size is set while the pointer still has the box type, since m_pEmitter is shared with
    // the point emitter.
    box->SetWidthHeight(width, height);
    SetUpEmitter(box.get(), x, y, lifeMin, lifeMax, velocityMin, velocityMax, emissivity, direction, angle, spinMin,
                 spinMax, scaleMin, scaleMax, redMin, redMax, greenMin, greenMax, blueMin, blueMax, alphaMin, alphaMax,
                 surfaceFile, surfaceName);
    m_pEmitter = std::move(box);
}

void CParticleSystem::AddGravityAffector(RwV2d& direction, float weight)
{
    // A second call replaces the first affector, so gravity is not summed.
    m_pGravity = std::make_unique<CGravityAffector>(&m_Particles);
    m_pGravity->SetGravity(direction, weight);
}

void CParticleSystem::AddColorAffector(unsigned char red, unsigned char green, unsigned char blue, unsigned char alpha,
                                       int redOn, int greenOn, int blueOn, int alphaOn)
{
    m_pColor = std::make_unique<CColorAffector>(&m_Particles);
    m_pColor->SetColor(red, green, blue, alpha, redOn, greenOn, blueOn, alphaOn);
}

void CParticleSystem::AddPath(SPathInfo& info, SCtrlPoint* points, int count)
{
    // Departure [particle-path-within-points]: the description's count alone could read past the
    // points handed over; no more than count of them are read.
    m_pPath = std::make_unique<CParticlePath>();
    m_pPath->SetPath(info, points, count);
}

void CParticleSystem::SetPosition(int x, int y)
{
    // The origin is stored besides moving the emitter because Update adds path offsets to it:
    // origin 100 and offset 15 put the emitter at 115. Particles already born are not moved.
    m_nOriginX = x;
    m_nOriginY = y;
    if (m_pEmitter)
        m_pEmitter->SetPosition(x, y);
}

void CParticleSystem::Play(int loop)
{
    m_nPlaying = 1;
    m_nLoop = loop;
    m_fElapsed = 0.0f;
    // Makes the next Update begin at time zero, however long its step is.
    m_nFirstFrame = 1;
}

void CParticleSystem::Update(float elapsed)
{
    // Departure [particle-limits]: a step counts at most one second (and never a negative or
    // non-finite one), one update gives birth to at most 1000 particles and a path holds at most
    // 64 points of 256 samples a segment: after a long stall, or from a damaged script, a system
    // would otherwise jump, or fill memory with particles and samples in a single frame.
    const float step = std::isfinite(elapsed) ? std::clamp(elapsed, 0.0f, kMaxStep) : 0.0f;
    // Runs before the playing test, so particles still alive move and die normally after emission
    // has stopped.
    for (auto it = m_Particles.begin(); it != m_Particles.end();) {
        // The particle's own step comes first, then gravity, then colour, and the death flag is
        // read after all three.
        it->Update(step);
        if (m_pGravity)
            m_pGravity->Update(step, &*it);
        if (m_pColor)
            m_pColor->Update(step, &*it);
        // Taken before the splice: afterwards the iterator belongs to the spare list, and
        // advancing it would leave the live particles.
        auto next = std::next(it);
        if (it->m_bDead)
            m_Spare.splice(m_Spare.end(), m_Particles, it);
        it = next;
    }
    if (!m_nPlaying)
        return;
    m_fElapsed += step;
    // The first step after Play is not counted on the clock: steps of 0.1 give 0, 0.1, 0.2. The
    // emitter still receives the full step below.
    if (m_nFirstFrame) {
        m_fElapsed = 0.0f;
        m_nFirstFrame = 0;
    }
    // Only a play with loop 0 ends here, and only once the clock has passed the life: with a life
    // of 2, a clock of exactly 2 still emits. When looping, the clock keeps growing and the path
    // wraps it.
    if (m_fElapsed > m_fLife && m_nLoop == 0) {
        m_nPlaying = 0;
        m_fElapsed = 0.0f;
        m_nFirstFrame = 0;
        return;
    }
    RwV2d point{0.0f, 0.0f};
    // The emitter is placed before it emits, so new particles start at the current path point. If
    // FrameMove returns false, the emitter keeps its position.
    if (m_pPath && m_pEmitter && m_pPath->FrameMove(m_fElapsed, &point, m_nLoop))
        m_pEmitter->SetPosition(m_nOriginX + ParticleFloatToInt(point.x), m_nOriginY + ParticleFloatToInt(point.y));
    // The limit is tested before emission and does not cut a batch: with a limit of 100 and 99
    // alive, a batch of 5 gives 104. At the limit the emitter is not updated, so no births pile up
    // meanwhile. A limit of 0 means no emission.
    if (m_pEmitter && int(m_Particles.size()) < m_nLimit)
        m_pEmitter->Update(step);
}

void CParticleSystem::Render()
{
    // The queue gets the address of each particle's own draw shot; list nodes keep their address
    // while others are added or removed.
    for (const CParticle& particle : m_Particles)
        g_GuiRenderer.RenderQueue(&particle.m_Surface.m_DrawShot, particle.m_Surface.m_pTexture, false,
                                  particle.m_Surface.m_fZRotation, nullptr);
}
} // namespace gui
