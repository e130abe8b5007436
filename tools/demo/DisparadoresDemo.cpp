/*
 * Fills three archives under "ts" from the same default script catalogue, each numbered from its
 * own first id. The scripts are zipped, then enciphered with the key CVyrTSMain gives, then
 * written. The folder is made first, and the first archive to fail stops the rest.
 */
#include "tools/demo/DisparadoresDemo.h"

#include <filesystem>

#include "VyrShared/VyrTrigger/VyrTSMain.h"
#include "tools/trigger/TSArchiveWriter.h"
#include "tools/trigger/TSCatalogueWriter.h"

namespace vyr_demo {

namespace {
namespace fs = std::filesystem;
using vyr_trigger::CTSArchiveWriter;
using vyr_trigger::CTSCatalogueWriter;

bool EscribirArchivo(const fs::path& ruta, unsigned short primerId)
{
    CTSArchiveWriter::ENTRIES entradas;
    // Each entry is named by its trigger's id, so id 1001 becomes "1001.t".
    for (const auto& script : CTSCatalogueWriter::DefaultScripts(primerId))
        entradas.emplace_back(std::to_string(script.tid) + ".t", script.text);
    const std::string cifrado =
        CTSArchiveWriter::Encipher(CTSArchiveWriter::Zip(entradas), CVyrTSMain::GetArchiveKey());
    // An empty cipher text counts as failure, and no file is written for it.
    return !cifrado.empty() && CTSArchiveWriter::WriteFile(ruta.string(), cifrado);
}
} // namespace

// No event-mapper archive: the client parses every script when it loads.
bool EscribirDisparadoresDemo(const std::string& carpeta)
{
    const fs::path ts = fs::path(carpeta) / "ts";
    fs::create_directories(ts);
    return EscribirArchivo(ts / "quest.e", 1) && EscribirArchivo(ts / "pctrigger.e", 1001) &&
           EscribirArchivo(ts / "objtrigger.e", 2001);
}

} // namespace vyr_demo
