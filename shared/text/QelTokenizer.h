// Tokenizer of 8-bit script and configuration texts.
#pragma once

#include "shared/text/QelTokenizerT.h"

class CQelTokenizer : public CQelTokenizerT<char>
{
public:
    typedef Token CQelToken;

    // Loads through the loader, or through qel_fopen when it is null.
    CQelTokenizer(const char* path, QelTokenizerLoader loader);
    // Copies the NUL-terminated text.
    explicit CQelTokenizer(const char* text);

    bool Load(const char* path, QelTokenizerLoader loader);
};
