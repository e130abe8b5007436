// The base of the 2-D particle emitters: birth ranges, the rate, and the surface
// every particle copies.
#pragma once

#include <list>
#include <string>

#include "engine/types/RwV2d.h"
#include "gui/widgets/CParticle.h"

namespace gui {
class CSurfaceManager;

class CParticleEmitter
{
public:
    // More births than this in one update are dropped (a long pause must not flood the list).
    static constexpr int kMaxBirthsPerUpdate = 1000;

    CParticleEmitter(std::list<CParticle>* particles, CSurfaceManager* surfaces)
        : m_pParticles(particles), m_pSurfaceMgr(surfaces)
    {}
    virtual ~CParticleEmitter() = default;
    CParticleEmitter(const CParticleEmitter&) = delete;
    CParticleEmitter& operator=(const CParticleEmitter&) = delete;

    virtual void Update(float elapsed);
    virtual void SetPosition(int x, int y)
    {
        m_nX = x;
        m_nY = y;
    }
    virtual void SetLifeTime(float min, float max)
    {
        m_afLife[0] = min;
        m_afLife[1] = max;
    }
    virtual void SetVelocity(float min, float max)
    {
        m_afVelocity[0] = min;
        m_afVelocity[1] = max;
    }
    virtual void SetEmissivity(float perSecond) { m_fEmissivity = perSecond; }
    virtual void SetDirection(RwV2d& direction, float angle)
    {
        m_Direction = direction;
        m_fSpread = angle;
    }
    virtual void SetRotate(float min, float max)
    {
        m_afSpin[0] = min;
        m_afSpin[1] = max;
    }
    virtual void SetScale(float min, float max)
    {
        m_afScale[0] = min;
        m_afScale[1] = max;
    }
    virtual void SetColorRed(unsigned char min, unsigned char max)
    {
        m_aRed[0] = min;
        m_aRed[1] = max;
    }
    virtual void SetColorGreen(unsigned char min, unsigned char max)
    {
        m_aGreen[0] = min;
        m_aGreen[1] = max;
    }
    virtual void SetColorBlue(unsigned char min, unsigned char max)
    {
        m_aBlue[0] = min;
        m_aBlue[1] = max;
    }
    virtual void SetAlpha(unsigned char min, unsigned char max)
    {
        m_aAlpha[0] = min;
        m_aAlpha[1] = max;
    }
    virtual void SetSurface(std::string file, std::string name)
    {
        m_strSurfaceFile = std::move(file);
        m_strSurfaceName = std::move(name);
    }
    virtual void SetSurface(const char* file, const char* name)
    {
        SetSurface(std::string(file ? file : ""), std::string(name ? name : ""));
    }
    virtual void AddParticle(int count) = 0;

    // Dead particles kept for reuse, so births after warm-up allocate nothing.
    void SetSpare(std::list<CParticle>* spare) { m_pSpare = spare; }

    int m_nX = 0;
    int m_nY = 0;
    float m_afLife[2] = {0.0f, 0.0f};
    float m_afVelocity[2] = {0.0f, 0.0f};
    float m_fEmissivity = 0.0f;
    RwV2d m_Direction{0.0f, 0.0f};
    float m_fSpread = 0.0f;
    float m_afSpin[2] = {0.0f, 0.0f};
    float m_afScale[2] = {0.0f, 0.0f};
    unsigned char m_aRed[2] = {0, 0};
    unsigned char m_aGreen[2] = {0, 0};
    unsigned char m_aBlue[2] = {0, 0};
    unsigned char m_aAlpha[2] = {0, 0};
    std::string m_strSurfaceFile;
    std::string m_strSurfaceName;
    std::list<CParticle>* m_pParticles;
    CSurfaceManager* m_pSurfaceMgr;
    float m_fAccumulator = 0.0f;

protected:
    // The particle picture, looked up once per call of AddParticle: the page lookup
    // allocates, and births must not.
    CSurface LookUpSurface() const;
    // One birth at the given point, with every other value drawn from the ranges.
    void Birth(RwV2d position, const CSurface& surface);

private:
    std::list<CParticle>* m_pSpare = nullptr;
};
} // namespace gui
