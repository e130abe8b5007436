// Reading the tagged blocks of the binary option files: every field is a
// tag then a 32-bit value; bytes that run out end the file.
#pragma once

#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageSerializer.h"

class CQelStorageRecordReader
{
public:
    explicit CQelStorageRecordReader(CQelStorageSerializer& serializer) : m_serializer(serializer) {}

    // False when fewer than four bytes are left (nothing is taken from them).
    bool ReadWord(unsigned int& value)
    {
        if (m_serializer.GetDataSize() < 4)
            return false;
        m_serializer >> value;
        return true;
    }
    // A field under the expected tag; another tag keeps `value` as it was.
    bool ReadField(unsigned int tag, unsigned int& value)
    {
        unsigned int found = 0;
        if (!ReadWord(found))
            return false;
        if (found != tag)
            return true;
        unsigned int read = 0;
        if (!ReadWord(read))
            return false;
        value = read;
        return true;
    }

private:
    CQelStorageSerializer& m_serializer;
};
