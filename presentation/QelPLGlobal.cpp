// CQelPLGlobal: the values every entity reads.
#include "presentation/QelPLGlobal.h"

// Gives the layer's shared statics their starting values; the zero vector and identity matrix are
// writable, so a change to either reaches every reader.
RwV3d CQelPLGlobal::m_vZeroV3 = {0.0f, 0.0f, 0.0f};
RwMatrix CQelPLGlobal::m_matIden = {{1.0f, 0.0f, 0.0f}, 0, {0.0f, 1.0f, 0.0f}, 0, {0.0f, 0.0f, 1.0f}, 0,
                                     {0.0f, 0.0f, 0.0f}, 0};
unsigned short CQelPLGlobal::m_uiRenderFrame = 0;
int CQelPLGlobal::m_UseTerrainPVSMode = 0;
int CQelPLGlobal::m_bEntityNotCulling = 0;
RpWorld* CQelPLGlobal::m_pRpWorld = nullptr;
unsigned int CQelPLGlobal::m_uiRenderFlag = 0;
