// CQelPLWeatherHandler: the weather of the place underfoot. A change of place
// fades the present weather out and the new one in (at once after a portal
// or while the fields load); faded entities go once their last particle ends.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/RwsEventHandler.h"

class CQelPLWeather;
class CQelWorldFieldControl;
struct sQEL_FIELD_PROP;

class CQelPLWeatherHandler : public RWS::CEventHandler
{
public:
    static constexpr float CROSS_FADE_TIME = 7.0f;

    CQelPLWeatherHandler();
    ~CQelPLWeatherHandler() override;
    CQelPLWeatherHandler(const CQelPLWeatherHandler&) = delete;
    CQelPLWeatherHandler& operator=(const CQelPLWeatherHandler&) = delete;

    void HandleEvents(RWS::CMsg& msg) override;
    // Deletes the retired entities that faded out and have no particle left.
    virtual void Update(float fElapsed);
    // 0 deletes all weather at once; 1 rebuilds the camera's place's weather.
    virtual void SetVisible(int bVisible);
    virtual int GetVisible() const { return m_bVisible; }
    // Rebuilds the camera's place's weather, without fading, at the option manager's level.
    void RefreshWeather();

    const std::vector<CQelPLWeather*>& GetCurrent() const { return m_vecCurrent; }
    const std::vector<CQelPLWeather*>& GetFading() const { return m_vecFading; }
    unsigned int GetWeatherLevel() const { return m_uiWeatherLevel; }
    // The weather ids of the place last loaded.
    const std::array<std::int32_t, 5>& GetWeatherIds() const { return m_iWeather; }

private:
    void LoadWeatherReal(const sQEL_FIELD_PROP& prop, float fFadeTime);
    void DeleteAll();
    static CQelWorldFieldControl* Fields();

    std::vector<CQelPLWeather*> m_vecFading;
    std::vector<CQelPLWeather*> m_vecCurrent;
    int m_bVisible = 1;
    std::array<std::int32_t, 5> m_iWeather{-1, -1, -1, -1, -1};
    unsigned int m_uiWeatherLevel = 0;
};
