// CQelFieldColorManager: the colour the field underfoot tints the world with,
// as floating-point RGBA in 0..1; learnt from the field-change message.
#pragma once

#include "core/RwsEventHandler.h"
#include "engine/RpLight.h"
#include "presentation/QelWorldSingleInstance.h"

class CQelFieldColorManager : public CQelWorldSingleInstance<CQelFieldColorManager>, public RWS::CEventHandler
{
public:
    int Create();
    void Update(float fElapsed);
    void Destroy();
    void HandleEvents(RWS::CMsg& msg) override;
    const RwRGBAReal& GetFieldColorf() const { return m_Color; }
    ~CQelFieldColorManager() override;

private:
    int m_bCreated = 0;
    RwRGBAReal m_Color{1.0f, 1.0f, 1.0f, 0.0f};
};
