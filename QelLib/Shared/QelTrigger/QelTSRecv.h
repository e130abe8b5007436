// The receiver that agencies, controllers and mappers walk a trigger tree
// with: each visited entity is searched or run, and the results are ORed.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSUIObject.h"

class CQelTSEntity;

class CQelTSRecv : public CQelTSUIObject
{
public:
    static const CQelTSRTTI s_RTTI;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    virtual unsigned int Search(CQelTSEntity* entity, void* param) { return 0; }
    virtual unsigned int Run(CQelTSEntity* entity, void* param) { return 0; }
};
