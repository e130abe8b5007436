// A step of the tutorial timeline: it enters when its sync group starts,
// updates every frame after that and leaves once it has finished.
#pragma once

namespace RWS {
class CMsg;
}

class CVyrTLEntity
{
public:
    virtual ~CVyrTLEntity() = default;
    virtual bool IsFinish() { return m_bFinish; }
    virtual void Enter() {}
    virtual void Update(float) {}
    virtual void Leave() {}
    virtual void HandleEvents(RWS::CMsg&) {}

protected:
    bool m_bFinish = false;
};
