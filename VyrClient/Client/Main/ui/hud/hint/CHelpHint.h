// A help topic's or a guide page's hint: the record's index in its table.
#pragma once
#include "VyrClient/Client/Main/ui/hud/hint/CHint.h"

class CHelpHint : public CHint
{
public:
    CHelpHint(eHintType type, std::uint32_t tblidx) : CHint(type), m_uiTblidx(tblidx) {}

    std::uint32_t GetTableIndex() const { return m_uiTblidx; }

private:
    std::uint32_t m_uiTblidx;
};
