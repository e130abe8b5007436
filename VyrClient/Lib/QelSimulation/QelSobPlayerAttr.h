// A player's values: its PC table record on top of the social values.
#pragma once
#include "VyrClient/Lib/QelSimulation/QelSobPool.h"
#include "VyrClient/Lib/QelSimulation/QelSobSocialAttr.h"

struct sPC_TBLDAT;

class CQelSobPlayerAttr : public CQelSobSocialAttr
{
    QEL_DECLARE_FREELIST(CQelSobPlayerAttr)
public:
    sPC_TBLDAT* m_pPcTbl = nullptr;
};
