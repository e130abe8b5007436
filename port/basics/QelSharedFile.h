// An owned stdio stream for the files the shared utilities open through
// the Windows-path file access.
#pragma once

#include <cstdio>
#include <memory>

#include "port/basics/QelFile.h"

namespace qelshared {

struct CloseFile {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using OwnedFile = std::unique_ptr<std::FILE, CloseFile>;

} // namespace qelshared
