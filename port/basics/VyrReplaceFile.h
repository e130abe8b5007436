// Replacing a file so that a crash or a failed write leaves the old content:
// the new content goes to "<name>.tmp", is flushed and checked (and synced to
// the disk where it must survive a power loss), then renamed over the name.
// Departure [save-through-temporary-file]: the design writes its files in place; a crash
// part-way would leave a cut file, which the next start could not read.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace vyr_fs {
enum class Durability {
    Cache,        // losing the newest copy on a power cut is acceptable
    Synchronised, // the file and its folder are synced before the call returns
};

// Who may read the new file: the usual mode, or its owner alone (secrets).
enum class Permissions {
    Normals,
    OnlyOwner,
};

// The step that failed; None when the file was replaced.
enum class ReplaceStep { None, Abrir, Write, Synchronise, Rename };

struct ReplaceResult {
    ReplaceStep fallo = ReplaceStep::None;
    int error = 0;        // errno of the failed step
    std::string temporal; // the temporary name, for messages

    bool Ok() const { return fallo == ReplaceStep::None; }
};

// Writes the content through `escribir` (false: the write failed). On any
// failure the temporary file is removed and the old file is left as it was.
using EscritorArchivo = std::function<bool(std::FILE*)>;
ReplaceResult ReplaceFile(const std::string& ruta, const EscritorArchivo& escribir, Durability durability,
                                     Permissions permissions = Permissions::Normals);
ReplaceResult ReplaceFile(const std::string& ruta, std::string_view contents, Durability durability,
                                     Permissions permissions = Permissions::Normals);

// Removes the temporary file an interrupted replace of this file left
// behind (a plain file only); true when there was one. For the start, over
// the files it writes through ReplaceFile.
bool RemoveTemporary(const std::string& ruta);

// For tests: the step fails from now on for files of this name (the last
// path component; empty: every file). ReplaceStep::None clears it.
void FailReplace(ReplaceStep step, const std::string& nombre = {});
} // namespace vyr_fs
