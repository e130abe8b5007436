// CQelPLWeather: the emitter looked up by index, the controller made for it,
// and the fade that weighs its creation.
#include "presentation/world/weather/QelPLWeather.h"

#include "presentation/world/weather/QelPLWeatherControllerPTank.h"
#include "presentation/world/weather/QelPLWeatherProperty.h"

CQelPLWeather::CQelPLWeather()
{
    m_uiClassType = PLENTITY_WEATHER;
    m_uiLayer = 12;
    m_uiFlags = 0x10;
}

CQelPLWeather::~CQelPLWeather()
{
    Destroy();
}

int CQelPLWeather::SetProperty(const CQelPLProperty* pProperty)
{
    // The property is read-only here; the emitters live in it.
    m_pProperty = const_cast<CQelPLWeatherProperty*>(dynamic_cast<const CQelPLWeatherProperty*>(pProperty));
    return 1;
}

const CQelPLProperty* CQelPLWeather::GetProperty() const
{
    return m_pProperty;
}

int CQelPLWeather::Create(const _SPLEntityCreateParam* pParam)
{
    if (!m_pProperty || !pParam)
        return 0;
    const auto* param = static_cast<const SPLWeatherCreateParam*>(pParam);
    const SPLWeatherEmitter* emitter = m_pProperty->FindEmitter(param->iWeatherIndex);
    if (!emitter)
        return 0;
    auto controller = emitter->strTexture.empty() ? std::make_unique<CQelPLWeatherController>()
                                                  : std::make_unique<CQelPLWeatherControllerPTank>();
    // Departure [weather-failed-controller-not-kept]: a controller whose own creation failed is dropped and the
    // failure returned, where the design keeps it and reports success.
    if (!controller->Create(m_pProperty, const_cast<SPLWeatherEmitter*>(emitter)))
        return 0;
    m_pController = std::move(controller);
    return 1;
}

void CQelPLWeather::Destroy()
{
    if (m_pController)
        m_pController->Destroy();
    m_pController.reset();
}

int CQelPLWeather::Update(float fElapsed)
{
    UpdateFade(fElapsed);
    if (m_pController && IsVisible(0xFFFFFFFF))
        m_pController->Update(fElapsed, m_fFadeWeight);
    return 1;
}

int CQelPLWeather::Render()
{
    return m_pController ? m_pController->Render() : 1;
}

int CQelPLWeather::GetCountParticle() const
{
    return m_pController ? m_pController->GetCountParticle() : 0;
}

int CQelPLWeather::GetCountRender() const
{
    return m_pController ? m_pController->GetCountRender() : 0;
}

const SPLWeatherEmitter* CQelPLWeather::GetWeatherEmitter() const
{
    return m_pController ? m_pController->GetWeatherEmitter() : nullptr;
}

void CQelPLWeather::SetFadeState(std::uint32_t uiState, float fTime)
{
    // Departure [weather-fade-from-current-weight]: a new fade starts from the weight the entity has now, where
    // the design keeps the progress of the fade before, so a weather that had just begun to fade in would jump
    // to nearly full strength when it starts to fade out.
    m_eFadeState = uiState;
    m_fFadeTime = fTime > 0.0f ? fTime : 0.01f;
    if (uiState == FADE_OUT)
        m_fFadeProgress = 1.0f - m_fFadeWeight;
    else if (uiState == FADE_IN)
        m_fFadeProgress = m_fFadeWeight;
}

void CQelPLWeather::UpdateFade(float fElapsed)
{
    if (m_eFadeState != FADE_OUT && m_eFadeState != FADE_IN)
        return;
    m_fFadeProgress += fElapsed / m_fFadeTime;
    if (m_eFadeState == FADE_OUT) {
        m_fFadeWeight = 1.0f - m_fFadeProgress;
        if (m_fFadeWeight <= 0.0f) {
            m_fFadeWeight = 0.0f;
            m_fFadeProgress = 0.0f;
            m_eFadeState = FADE_OUT_DONE;
        }
    } else {
        m_fFadeWeight = m_fFadeProgress;
        if (m_fFadeWeight >= 1.0f) {
            m_fFadeWeight = 1.0f;
            m_fFadeProgress = 0.0f;
            m_eFadeState = FADE_IN_DONE;
        }
    }
}
