// A weight blend of one named atomic of an entity.
#pragma once

#include <string>

#include "presentation/core/QelPLEntityAlphaWeightBlend.h"

class CQelPLAtomicAlphaWeightBlend : public CQelPLEntityAlphaWeightBlend
{
public:
    void Update(float fElapsed) override { Advance(fElapsed); }

    std::string m_strAtomicName;
};
