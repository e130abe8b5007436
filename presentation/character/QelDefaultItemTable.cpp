// The default looks table singleton.
#include "presentation/character/QelDefaultItemTable.h"

CQelDefaultItemTable* CQelDefaultItemTable::GetInstance()
{
    static CQelDefaultItemTable s_table;
    return &s_table;
}
