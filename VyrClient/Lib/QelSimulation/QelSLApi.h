// The simulation layer's start, stop and accessors. So far the layer holds
// only the game data tables; its other objects join it here.
#pragma once

class CQelCamera;
class CTableContainer;

extern CTableContainer* g_pTableContainer;

// 1 when the layer started; 0 at the first step that failed (its objects stay
// until API_SLTerminate).
int API_SLInit(int virtualNet, CQelCamera* camera, unsigned char tableLoadMethod, int loadDirect);
void API_SLTerminate();
CTableContainer* API_GetTableContainer();
