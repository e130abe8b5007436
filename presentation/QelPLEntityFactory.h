// Makes and unmakes every presentation entity: the type and creation
// parameter pick the class; pooled classes take their memory from the pools.
#pragma once

#include "presentation/core/QelPLEntityType.h"

class CQelPLEntity;
struct _SPLEntityCreateParam;

class CQelPLEntityFactory
{
public:
    static CQelPLEntity* CreateEntity(EQelPLEntityType eType, const _SPLEntityCreateParam* pParam);
    static void DeleteEntity(CQelPLEntity* pEntity);
};
