// CQelPLItemParser: the animation keywords of item scripts ("ITEM_IDLE" 1,
// "ITEM_ATTACK" 2), made on first use.
#pragma once

#include "presentation/character/QelMatchingTable.h"

class CQelPLItemParser
{
public:
    static CQelPLItemParser* GetInstance();

    CQelPLItemParser(const CQelPLItemParser&) = delete;
    CQelPLItemParser& operator=(const CQelPLItemParser&) = delete;

    const CQelMatchingTable& GetTable() const { return m_Table; }

private:
    CQelPLItemParser() { CreateKeyword(); }
    void CreateKeyword();

    CQelMatchingTable m_Table;
};
