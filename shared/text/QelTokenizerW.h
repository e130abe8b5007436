// Tokenizer of wide texts; files are UTF-16 LE with a byte-order mark, or UTF-8.
#pragma once

#include "shared/text/QelTokenizerT.h"

class CQelTokenizerW : public CQelTokenizerT<wchar_t>
{
public:
    typedef Token CQelTokenW;

    // Loads through the loader, or through qel_fopen when it is null.
    CQelTokenizerW(const char* path, QelTokenizerLoader loader);
    // Copies the NUL-terminated text.
    explicit CQelTokenizerW(const wchar_t* text);

    bool Load(const char* path, QelTokenizerLoader loader);
};
