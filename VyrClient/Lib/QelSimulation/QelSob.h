// A simulation object: its serial and world position.
#pragma once

#include "engine/types/RwV3d.h"

// Pairs a serial fixed at construction with a position that starts at the origin; SetPosition()
// copies through its pointer, which must not be null.
class CQelSob
{
public:
    explicit CQelSob(unsigned int serial) : m_hSerialID(serial) {}
    virtual ~CQelSob() = default;

    unsigned int GetSerialID() const { return m_hSerialID; }
    void SetPosition(const RwV3d* position) { m_vPos = *position; }
    RwV3d GetPosition() const { return m_vPos; }

private:
    unsigned int m_hSerialID;
    RwV3d m_vPos{0.0f, 0.0f, 0.0f};
};
