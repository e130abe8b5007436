// Fetching a tokenizer's bytes: from the loader callback or from a file.
#pragma once

#include <optional>
#include <vector>

#include "shared/text/QelTokenizerT.h"

namespace qeltokenizer_detail {
// The whole file or the loader's buffer; nothing when it cannot be had.
std::optional<std::vector<unsigned char>> FetchBytes(const char* path, QelTokenizerLoader loader);
} // namespace qeltokenizer_detail
