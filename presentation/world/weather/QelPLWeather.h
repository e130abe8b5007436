// CQelPLWeather: one weather emitter of the place, as an entity: it fades in
// and out by its weight and hands the weight to its controller, which draws
// through a particle tank when the emitter has a texture.
#pragma once

#include <cstdint>
#include <memory>

#include "presentation/core/QelPLEntity.h"

class CQelPLWeatherController;
class CQelPLWeatherProperty;
struct SPLWeatherEmitter;

// The creation parameter of a weather entity: the base's, and the emitter.
struct SPLWeatherCreateParam : _SPLEntityCreateParam {
    std::int32_t iWeatherIndex = -1;
};

class CQelPLWeather : public CQelPLEntity
{
public:
    enum EFadeState : std::uint32_t {
        FADE_NONE = 0,
        FADE_OUT = 1,
        FADE_IN = 2,
        FADE_OUT_DONE = 3,
        FADE_IN_DONE = 4,
    };

    CQelPLWeather();
    ~CQelPLWeather() override;

    // Without the emitter the parameter names, 0 and no controller.
    int Create(const _SPLEntityCreateParam* pParam) override;
    void Destroy() override;
    int Update(float fElapsed) override;
    int Render() override;
    int SetProperty(const CQelPLProperty* pProperty) override;
    const CQelPLProperty* GetProperty() const;

    virtual int GetCountParticle() const;
    virtual int GetCountRender() const;
    // A time of 0 or less fades in 0.01 s.
    virtual void SetFadeState(std::uint32_t uiState, float fTime);
    virtual std::uint32_t GetFadeState() const { return m_eFadeState; }
    virtual void UpdateFade(float fElapsed);
    virtual const SPLWeatherEmitter* GetWeatherEmitter() const;

    float GetFadeWeight() const { return m_fFadeWeight; }
    const CQelPLWeatherController* GetController() const { return m_pController.get(); }

private:
    CQelPLWeatherProperty* m_pProperty = nullptr;
    std::uint32_t m_eFadeState = FADE_NONE;
    float m_fFadeTime = 0.01f;
    float m_fFadeProgress = 0.0f;
    float m_fFadeWeight = 0.0f;
    std::unique_ptr<CQelPLWeatherController> m_pController;
};
