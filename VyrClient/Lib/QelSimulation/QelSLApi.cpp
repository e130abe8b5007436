// The simulation layer's process-wide objects and their lifetime.
#include "VyrClient/Lib/QelSimulation/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/QelSLTableSelect.h"
#include "core/RwsDebugStream.h"
#include "shared/tables/TableContainer.h"

// Keeps the game data tables from start to end: API_SLInit asks for the load,
// API_GetTableContainer hands out the one shared pointer, and API_SLTerminate deletes the
// container and leaves the pointer null.
CTableContainer* g_pTableContainer = nullptr;

int API_SLInit(int, CQelCamera*, unsigned char tableLoadMethod, int)
{
    if (!CreateTableContainer(tableLoadMethod)) {
        RWS_ASSERT(false, "API_SLInit => Game Table load fail !!!");
        return 0;
    }
    return 1;
}

void API_SLTerminate()
{
    delete g_pTableContainer;
    g_pTableContainer = nullptr;
}

CTableContainer* API_GetTableContainer() { return g_pTableContainer; }
