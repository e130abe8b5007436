// CQelPLWeatherHandler: the weather of the field underfoot. A field change or a
// new weather level from the options reloads it; the field manager updates it.
#pragma once

#include <array>
#include <cstdint>

#include "core/RwsEventHandler.h"

class CQelPLWeatherHandler : public RWS::CEventHandler
{
public:
    CQelPLWeatherHandler();
    ~CQelPLWeatherHandler() override;
    CQelPLWeatherHandler(const CQelPLWeatherHandler&) = delete;
    CQelPLWeatherHandler& operator=(const CQelPLWeatherHandler&) = delete;

    void HandleEvents(RWS::CMsg& msg) override;
    void Update(float fElapsed);
    // Reloads the current field's weather at the option manager's weather level.
    void RefreshWeather();

    unsigned int GetWeatherLevel() const { return m_uiWeatherLevel; }
    const std::array<std::int32_t, 5>& GetWeatherIds() const { return m_iWeather; }
    int GetRefreshCount() const { return m_iRefreshCount; }

private:
    std::array<std::int32_t, 5> m_iWeather{-1, -1, -1, -1, -1};
    unsigned int m_uiWeatherLevel = 0;
    int m_iRefreshCount = 0;
    float m_fTime = 0.0f;
};
