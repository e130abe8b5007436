// The item animation keywords.
#include "presentation/character/QelPLItemParser.h"

// Returns the one parser, whose constructor fills the keyword table on the first call.
CQelPLItemParser* CQelPLItemParser::GetInstance()
{
    static CQelPLItemParser s_parser;
    return &s_parser;
}

void CQelPLItemParser::CreateKeyword()
{
    m_Table.Add("ITEM_IDLE", 1);
    m_Table.Add("ITEM_ATTACK", 2);
}
