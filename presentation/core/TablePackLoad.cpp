// CTablePackLoad: asks the pack manager for a table file and hands its bytes
// (deciphered when a key is given) to the container's serializer.
#include "presentation/core/TablePackLoad.h"

#include <memory>

#include "presentation/core/QelPLResoucePackManager.h"
#include "shared/io/QelFileSerializer.h"

bool CTablePackLoad::Call(const char* pszFileName, CQelFileSerializer* pSerializer, const char* pszKey)
{
    CQelPLResoucePackManager* packs = CQelPLResoucePackManager::GetInstance();
    if (!packs->IsCreated())
        packs->CreateAllPack();
    void* buffer = nullptr;
    int length = 0;
    packs->LoadTable(pszFileName, &buffer, &length);
    std::unique_ptr<char[]> bytes(static_cast<char*>(buffer));
    if (bytes == nullptr || length == 0 || pSerializer == nullptr)
        return false;
    if (pszKey != nullptr)
        return pSerializer->LoadFile(bytes.get(), length, true, pszKey);
    pSerializer->In(bytes.get(), length);
    return true;
}
