// The buffs of a living actor. The actor hands it the buff messages; so far
// it knows its owner and holds no buff objects.
#pragma once
#include "core/RwsEventHandler.h"

class CQelSob;

class CQelBuffContainer : public RWS::CEventHandler
{
public:
    void HandleEvents(RWS::CMsg&) override {}
    bool Create() { return true; }
    void Destroy() {}

    void SetObj(const CQelSob* owner) { m_pSobObj = owner; }
    const CQelSob* GetObj() const { return m_pSobObj; }

private:
    const CQelSob* m_pSobObj = nullptr;
};
