// The presentation layer's global state: constant vectors and matrices the
// entities hand out, the frame being rendered and the culling switches.
#pragma once

#include "engine/types/RwMatrix.h"
#include "engine/types/RwV3d.h"

struct RpWorld;

class CQelPLGlobal
{
public:
    static RpWorld* m_pRpWorld;
    static unsigned int m_uiRenderFlag;
    static RwV3d m_vZeroV3;
    static RwMatrix m_matIden;
    static unsigned short m_uiRenderFrame;
    static int m_UseTerrainPVSMode;
    static int m_bEntityNotCulling;
};
