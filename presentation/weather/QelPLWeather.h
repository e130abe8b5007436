// CQelPLWeather: the weather. Its drawing belongs to the layer that owns it; this is
// what the scene manager needs of it.
#pragma once

#include "presentation/core/QelPLEntity.h"

class CQelPLWeather : public CQelPLEntity
{
public:
    CQelPLWeather()
    {
        m_uiClassType = PLENTITY_WEATHER;
        m_uiLayer = 12;
        m_uiFlags = 0x0;
    }

    int Create(const _SPLEntityCreateParam* pParam) override
    {
        (void)pParam;
        return 1;
    }
    void Destroy() override {}
    int Render() override { return 1; }
    int SetProperty(const CQelPLProperty* pProperty) override
    {
        m_pProperty = pProperty;
        return 1;
    }
    const CQelPLProperty* GetProperty() const { return m_pProperty; }

private:
    const CQelPLProperty* m_pProperty = nullptr;
};
