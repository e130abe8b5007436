/*
 * Builds the blank event block: a byte fill, then two zeroed fields.
 */
#include "VyrShared/VyrTrigger/VyrTSQuestDefine.h"

#include <cstring>

sSTOC_EVT_BLOCK MakeEmptySToCEvtBlock()
{
    sSTOC_EVT_BLOCK block;
    std::memset(&block, 0xFF, sizeof(block));
    block.esctype = 0;
    block.scd0 = 0;
    return block;
}
