// The client's table loader: table files read through the resource packs.
#pragma once

#include "shared/tables/TableContainer.h"

class CTablePackLoad : public CTableContainer::ICallBack
{
public:
    bool Call(const char* pszFileName, CQelFileSerializer* pSerializer, const char* pszKey) override;
    ~CTablePackLoad() override = default;
};
