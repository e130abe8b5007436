// The base of the attribute objects that keep an object's game values.
#pragma once
#include "core/RwsEventHandler.h"

#include <cstdint>

class CQelSobAttr : public RWS::CEventHandler
{
public:
    ~CQelSobAttr() override = default;

    void HandleEvents(RWS::CMsg&) override {}
    virtual int Create() { return 1; }
    virtual void Reserved() {}

    std::uint32_t GetClassID() const { return m_uiClassId; }
    void SetClassID(std::uint32_t classId) { m_uiClassId = classId; }

protected:
    std::uint32_t m_uiClassId = 0xFFFFFFFF;
};
