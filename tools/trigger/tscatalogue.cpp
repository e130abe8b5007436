// Writes the catalogue's generated trigger scripts into a folder, one ".t"
// per script: "<tid>_<type>.t" for the defaults, then the edge cases.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/trigger/TSCatalogueWriter.h"

int main(int argc, char** argv)
{
    // Wrong usage exits with 2, a failure to make the folder or write a script with 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: tscatalogue <folder>\n");
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::error_code error;
    // A folder that already exists is no error, so a run can write over the files of an earlier
    // one.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "tscatalogue: cannot make %s: %s\n", argv[1], error.message().c_str());
        return 1;
    }
    int written = 0;
    const auto defaults = vyr_trigger::CTSCatalogueWriter::DefaultScripts(1);
    // The defaults count up from 1, so the two id ranges stay apart as long as there are at most
    // 499 of them.
    const auto edges = vyr_trigger::CTSCatalogueWriter::EdgeScripts(500);
    for (const auto* set : {&defaults, &edges}) {
        for (const auto& script : *set) {
            const auto path = folder / (std::to_string(script.tid) + "_" + script.type + ".t");
            std::ofstream out(path, std::ios::binary);
            // The first failed write ends the run, and the scripts written before it stay in the
            // folder.
            if (!(out << script.text)) {
                std::fprintf(stderr, "tscatalogue: cannot write %s\n", path.string().c_str());
                return 1;
            }
            ++written;
        }
    }
    std::fprintf(stderr, "tscatalogue: %d scripts in %s\n", written, argv[1]);
    return 0;
}
