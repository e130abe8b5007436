// The byte buffer an option group is read from and written into, with its kind.
#pragma once

#include <string_view>

#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageDef.h"
#include "shared/io/QelSerializer.h"

class CQelStorageSerializer : public CQelSerializer
{
public:
    CQelStorageSerializer(int size, int growStep) : CQelSerializer(size, growStep) {}

    eQEL_STORAGE_SERIALIZER_TYPE GetStorageSerializerType() const { return m_eType; }
    // The unread bytes.
    std::string_view GetUnread() const
    {
        return std::string_view(reinterpret_cast<const char*>(m_buffer.get()) + m_readPos,
                                static_cast<std::size_t>(m_end - m_readPos));
    }

protected:
    eQEL_STORAGE_SERIALIZER_TYPE m_eType = eQEL_STORAGE_SERIALIZER_NONE;
};
