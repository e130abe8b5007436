// CQelWorldRpLightProxy: the side of a light-owning entity that the world
// light manager talks to. The manager tells it what it did with the entity's
// lights and asks it for the light's priority.
#pragma once

#include <cfloat>

struct RpLight;

class CQelWorldRpLightProxy
{
public:
    virtual ~CQelWorldRpLightProxy() = default;

    virtual void OnAddRpLight(RpLight*) {}
    virtual void OnRemoveRpLight(RpLight*) {}
    // Not called by the manager.
    virtual void OnRequestAddRpLight(RpLight*) {}
    // Pushed out of the lights in the world: the entity fades the light out and asks for its removal.
    virtual void OnRequestRemoveRpLight(RpLight*) {}
    virtual void OnUpdate(RpLight*, float) {}
    virtual void OnRender(RpLight*) {}
    // Smaller values come first; FLT_MIN comes before every other value.
    virtual float GetLightValue() { return m_fLightValue; }
    virtual void SetLightValue(float fValue) { m_fLightValue = fValue; }

protected:
    float m_fLightValue = FLT_MIN;
};
