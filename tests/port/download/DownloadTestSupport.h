// Helpers shared by the download tests: a run of the engine with its log
// collected, folder snapshots and the sha256sum check of a data folder.
#pragma once
#include "port/download/StateFiles.h"
#include "port/download/DescargarDatos.h"
#include "port/download/Manifiesto.h"
#include "tools/download/DataSet.h"
#include "tools/download/Process.h"
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace download_test {

struct DownloadRun {
    vyr::ResultadoDescarga result;
    std::vector<std::string> lines;
    std::vector<int32_t> waits;
    int64_t confirmed = -1;

    bool Log(const std::string& part) const
    {
        for (const std::string& l : lines)
            if (l.find(part) != std::string::npos)
                return true;
        return false;
    }
    std::string All() const
    {
        std::string t;
        for (const std::string& l : lines)
            t += l + "\n";
        return t;
    }
};

inline DownloadRun RunDownload(vyr::RedDescarga& red, vyr::OpcionesDescarga op, bool confirm = true,
                      bool waitOfTruth = false)
{
    DownloadRun c;
    std::mutex m;
    op.registro = [&](const std::string& l) {
        std::lock_guard<std::mutex> g(m);
        c.lines.push_back(l);
    };
    if (!waitOfTruth)
        op.esperar = [&](int32_t ms) {
            std::lock_guard<std::mutex> g(m);
            c.waits.push_back(ms);
        };
    op.confirmar = [&, confirm](int64_t bytes) {
        c.confirmed = bytes;
        return confirm;
    };
    c.result = vyr::DescargarDatos(red, op);
    return c;
}

// Every file below the folder with its content.
inline std::map<std::string, std::string> Photo(const std::string& folder)
{
    std::map<std::string, std::string> photo;
    std::error_code ec;
    if (!std::filesystem::exists(folder, ec))
        return photo;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string rel = std::filesystem::relative(e.path(), folder).string();
        if (e.is_regular_file()) {
            std::ifstream f(e.path(), std::ios::binary);
            photo[rel] = std::string((std::istreambuf_iterator<char>(f)), {});
        } else {
            photo[rel + "/"] = "";
        }
    }
    return photo;
}

// sha256sum -c over the manifest's entries in the data folder; "" when all pass.
inline std::string CheckWithSha256sum(const std::string& folder, const vyr::Manifiesto& m)
{
    const std::string list = folder + "/../lista.sha256";
    {
        std::ofstream f(list, std::ios::binary);
        for (const auto& a : m.archivos)
            f << a.sha << "  " << a.ruta << "\n";
    }
    std::string output;
    const int r = vyr_tests::Ejecutar("cd '" + folder + "' && sha256sum --quiet -c '" + list + "'", &output);
    std::filesystem::remove(list);
    return r == 0 ? std::string() : output.empty() ? std::string("sha256sum fallo") : output;
}

// A guard against a hung child (the downloader, its driver), many times what a run takes on a loaded machine.
constexpr int kChildMs = 120000;

// How a child ended, as a failure reads it.
inline std::string HowItEnded(int status)
{
    if (status == vyr_tests::Process::kStillRunning)
        return "still running after " + std::to_string(kChildMs / 1000) + " s, killed";
    return status < 0 ? "signal " + std::to_string(-status) : "exit " + std::to_string(status);
}

inline std::string LeerArchivo(const std::string& path)
{
    std::string t;
    vyr::LeerTexto(path, t);
    return t;
}

inline std::vector<std::string> LinesOf(const std::string& path)
{
    std::vector<std::string> v;
    std::ifstream f(path);
    for (std::string l; std::getline(f, l);)
        v.push_back(l);
    return v;
}

} // namespace download_test
