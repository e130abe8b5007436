// CQelPLWeatherControllerPTank: a weather controller that draws its near
// particles through one particle tank of the emitter's texture, filled in
// place each update and never past render_max.
#pragma once

#include "presentation/world/weather/QelPLWeatherController.h"

struct RpAtomic;
struct RwFrame;
struct RwTexture;

class CQelPLWeatherControllerPTank : public CQelPLWeatherController
{
public:
    ~CQelPLWeatherControllerPTank() override;

    // 0 for an emitter without a positive render_max.
    int Create(CQelPLWeatherProperty* pProperty, SPLWeatherEmitter* pEmitter) override;
    void Destroy() override;
    int Update(float fElapsed, float fWeight) override;
    int Render() override;
    int GetCountRender() const override;

    RpAtomic* GetPTank() const { return m_pPTankAtomic; }

private:
    void FillTank();

    RpAtomic* m_pPTankAtomic = nullptr;
    RwFrame* m_pFrame = nullptr;
    RwTexture* m_pTexture = nullptr;
};
