#include "VyrShared/VyrTrigger/VyrTSQuestDefine.h"

#include <cstring>

sSTOC_EVT_BLOCK MakeEmptySToCEvtBlock()
{
    sSTOC_EVT_BLOCK block;
    std::memset(&block, 0xFF, sizeof(block));
    block.uiSubCondType = 0;
    block.uiSubCondData0 = 0;
    return block;
}
