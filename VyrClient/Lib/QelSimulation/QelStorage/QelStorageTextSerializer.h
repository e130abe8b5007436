// The serializer of the text option files: text appended without terminator.
#pragma once

#include <string_view>

#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageSerializer.h"

class CQelStorageTextSerializer : public CQelStorageSerializer
{
public:
    CQelStorageTextSerializer(int size, int growStep) : CQelStorageSerializer(size, growStep)
    {
        m_eType = eQEL_STORAGE_SERIALIZER_TEXT;
    }

    CQelStorageTextSerializer& Append(std::string_view text)
    {
        if (!text.empty())
            In(text.data(), static_cast<int>(text.size()));
        return *this;
    }
};
