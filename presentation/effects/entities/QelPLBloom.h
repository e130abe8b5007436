// CQelPLBloom: the bloom's strength for the field the avatar stands in. A
// new field's value is reached over a second; weather lightning drops it to
// nothing and lets it climb back. It draws nothing: the renderer reads it.
#pragma once

#include "core/RwsEventHandler.h"
#include "presentation/core/QelPLEntity.h"

class CQelPLBloom : public CQelPLEntity, public RWS::CEventHandler
{
public:
    static constexpr float kDefaultMonoFactor = 2.4f;

    CQelPLBloom()
    {
        m_uiClassType = PLENTITY_BLOOM;
        m_uiLayer = 1;
        m_uiFlags = 0x70;
    }

    int Create(const _SPLEntityCreateParam* pParam) override;
    void Destroy() override;
    // Reads the frame's time from the application, not the argument.
    int Update(float fElapsed) override;
    int Render() override { return 1; }
    int SetProperty(const CQelPLProperty*) override { return 1; }
    void HandleEvents(RWS::CMsg& msg) override;

    virtual float GetMonoFactor() const { return m_fMonoFactor; }
    // A flash: down to nothing within `rise`, back up to the field's value over `fall`.
    virtual void RunableLightning(float rise, float fall);

private:
    float m_fMonoFactor = kDefaultMonoFactor;
    float m_fFieldValue = kDefaultMonoFactor;
    float m_fBlendFrom = kDefaultMonoFactor;
    float m_fBlendTo = kDefaultMonoFactor;
    float m_fBlendTime = -999.0f;
    float m_fFlashRise = 0.0f;
    float m_fFlashFall = 0.0f;
    float m_fFlashTime = 0.0f;
};
