// A stand-alone downloader: runs the download engine (--engine) or the whole
// driver with its screen on a data folder. Tests start it as a child process
// to kill it at any moment.
#include "port/download/DownloadSettings.h"
#include "port/download/DescargarDatos.h"
#include "port/download/DescargarDatosIos.h"
#include "port/download/RedIos.h"
#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    std::string folder;
    bool motor = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--engine") == 0)
            motor = true;
        else
            folder = argv[i];
    }
    if (folder.empty()) {
        std::fprintf(stderr, "usage: vyrdownload [--engine] FOLDER   (server: VYR_DATA_URL)\n");
        return 2;
    }
    if (!motor)
        return vyr::DescargarDatosIos(folder) ? 0 : 1;

    vyr::RedIos red;
    vyr::OpcionesDescarga op;
    op.carpeta = folder;
    op.urlBase = vyr::ServerDataUrl();
    op.registro = [](const std::string& line) { std::fprintf(stderr, "VYR DESCARGA %s\n", line.c_str()); };
    const vyr::ResultadoDescarga r = vyr::DescargarDatos(red, op);
    std::fprintf(stderr, "result ok=%d fetched=%lld missing=%lld error=%s\n", r.ok ? 1 : 0,
                 static_cast<long long>(r.bajados), static_cast<long long>(r.faltan), r.error.c_str());
    return r.ok ? 0 : 1;
}
