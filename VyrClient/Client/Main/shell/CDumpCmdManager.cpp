// The dump-command manager made on first use.
#include "VyrClient/Client/Main/shell/CDumpCmdManager.h"

CDumpCmdManager* CDumpCmdManager::GetInstance()
{
    static CDumpCmdManager instance;
    return &instance;
}
