// The serializer of the tagged binary option files.
#pragma once

#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageSerializer.h"

class CQelStorageBinarySerializer : public CQelStorageSerializer
{
public:
    CQelStorageBinarySerializer(int size, int growStep) : CQelStorageSerializer(size, growStep)
    {
        m_eType = eQEL_STORAGE_SERIALIZER_BINARY;
    }
};
