// The dump-command manager made on first use.
#include "VyrClient/Client/Main/CDumpCmdManager.h"

CDumpCmdManager* CDumpCmdManager::GetInstance()
{
    static CDumpCmdManager instance;
    return &instance;
}
