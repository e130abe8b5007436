// The serializer with a file form: loads a whole file or a block of memory,
// optionally deciphered with DES, and saves the buffer, optionally enciphered.
#pragma once

#include "shared/io/QelSerializer.h"

class CQelFileSerializer : public CQelSerializer
{
public:
    CQelFileSerializer() = default;
    CQelFileSerializer(int size, int growStep) : CQelSerializer(size, growStep) {}
    virtual ~CQelFileSerializer();

    bool LoadFile(const char* path, bool decipher, const char* key);
    bool LoadFile(const wchar_t* path, bool decipher, const wchar_t* key);
    bool LoadFile(const char16_t* path, bool decipher, const char16_t* key);
    bool LoadFile(const char* source, int count, bool decipher, const char* key);
    bool SaveFile(const char* path, bool encipher, const char* key);

private:
    bool Cargar(const char* bytes, int count, bool decipher, const char* key);
};
