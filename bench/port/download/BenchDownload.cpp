// The whole download of a 1 GiB data set from nginx on loopback (six
// workers, digest while writing) against six parallel curl processes fetching
// the same files (each takes a sixth of them over one connection): once
// streaming into `openssl dgst` and writing nothing, and once writing every
// file into a folder on the same disk and then digesting it with `openssl
// dgst`, which is the download's own work; prints the peak resident memory the
// download added to the process. The paired bench against the pipelines that
// write nothing gives the goal's figure (at most 1.2x); the writing ones show
// what the disk adds.
#include "port/download/DescargarDatos.h"
#include "port/download/RedIos.h"
#include "tools/download/DataSet.h"
#include "tools/download/NginxLocal.h"
#include "tools/download/Process.h"
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct ServerOf {
    vyr_tests::NginxLocal nginx;
    vyr::Manifiesto manifest;
    std::string listUrls;
    std::string destino;
    std::string destinationCurl;

    ServerOf()
    {
        nginx.Launch();
        const std::string published = nginx.Root() + "/movil";
        fs::create_directories(published);
        // 1 GiB: 60 files of 16 MiB, a few hundred small ones.
        vyr_tests::OptionsSet c;
        c.small = 300;
        c.large = 60;
        c.sizeLarge = int64_t(16) << 20;
        c.mostSmall = 64 << 10;
        manifest = vyr_tests::WriteSet(published, vyr_tests::PlanSet(c), "bench");
        destino = vyr_tests::FolderTemporary("vyr_bench_download_");
        destinationCurl = vyr_tests::FolderTemporary("vyr_bench_download_curl_");
        // Six shares, one per curl process, files dealt out in turn: a list of
        // addresses, a curl configuration that writes each to its path, and
        // the list of those paths.
        listUrls = nginx.Folder() + "/urls";
        std::ofstream urls[6], configurations[6], rutas[6];
        for (int i = 0; i < 6; ++i) {
            urls[i].open(listUrls + std::to_string(i) + ".txt");
            configurations[i].open(listUrls + std::to_string(i) + ".cfg");
            configurations[i] << "create-dirs\n";
            rutas[i].open(listUrls + std::to_string(i) + ".rutas");
        }
        for (size_t i = 0; i < manifest.archivos.size(); ++i) {
            const std::string url = vyr::PathUrl(nginx.Url("/movil/"), manifest.archivos[i].ruta);
            const std::string ruta = destinationCurl + "/" + manifest.archivos[i].ruta;
            urls[i % 6] << url << "\n";
            configurations[i % 6] << "url = \"" << url << "\"\noutput = \"" << ruta << "\"\n";
            rutas[i % 6] << ruta << "\n";
        }
    }
    ~ServerOf()
    {
        fs::remove_all(destino);
        fs::remove_all(destinationCurl);
    }
};

ServerOf& Server()
{
    static ServerOf s;
    return s;
}

int64_t FieldStatus(const char* nombre)
{
    std::ifstream f("/proc/self/status");
    for (std::string l; std::getline(f, l);)
        if (l.rfind(nombre, 0) == 0)
            return std::stoll(l.substr(std::string(nombre).size())) * 1024;
    return -1;
}

double Seconds(std::chrono::steady_clock::time_point desde)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - desde).count();
}

int64_t Total(const ServerOf& s)
{
    int64_t total = 0;
    for (const auto& a : s.manifest.archivos)
        total += a.tamano;
    return total;
}

// One whole download into an empty folder: its seconds, or a negative time with the error.
double ADownload(ServerOf& s, std::string& error)
{
    fs::remove_all(s.destino);
    vyr::RedIos red;
    vyr::OpcionesDescarga op;
    op.carpeta = s.destino;
    op.urlBase = s.nginx.Url("/movil/");
    const auto t = std::chrono::steady_clock::now();
    const vyr::ResultadoDescarga r = vyr::DescargarDatos(red, op);
    const double secondCount = Seconds(t);
    if (!r.ok) {
        error = r.error;
        return -1.0;
    }
    return secondCount;
}

// Six curl processes, each fetching its share over one connection and
// streaming it into its own openssl dgst.
double SomeCurlWithoutWrite(const ServerOf& s)
{
    const auto t = std::chrono::steady_clock::now();
    std::string orden;
    for (int i = 0; i < 6; ++i)
        orden +=
            "(xargs curl -s < '" + s.listUrls + std::to_string(i) + ".txt' | openssl dgst -sha256 > /dev/null) & ";
    vyr_tests::Ejecutar(orden + "wait");
    return Seconds(t);
}

int64_t BytesEn(const std::string& carpeta)
{
    int64_t total = 0;
    for (const auto& e : fs::recursive_directory_iterator(carpeta))
        if (e.is_regular_file())
            total += int64_t(e.file_size());
    return total;
}

// Six curl processes, each writing its share into an emptied folder over one
// connection, then openssl dgst over the files it wrote: its seconds, or a
// negative time when the files hold fewer bytes than the data set.
double SomeCurl(ServerOf& s)
{
    fs::remove_all(s.destinationCurl);
    fs::create_directories(s.destinationCurl);
    const auto t = std::chrono::steady_clock::now();
    std::string orden;
    for (int i = 0; i < 6; ++i) {
        const std::string lista = s.listUrls + std::to_string(i);
        orden += "(curl -s -K '" + lista + ".cfg' && xargs -d '\\n' openssl dgst -sha256 < '" + lista +
                 ".rutas' > /dev/null 2>&1) & ";
    }
    vyr_tests::Ejecutar(orden + "wait");
    const double secondCount = Seconds(t);
    return BytesEn(s.destinationCurl) == Total(s) ? secondCount : -1.0;
}

void DownloadComplete(benchmark::State& estado)
{
    ServerOf& s = Server();
    int64_t peakExtra = 0;
    for (auto _ : estado) {
        const int64_t inicio = FieldStatus("VmRSS:");
        // Resets the peak (VmHWM) to the current size.
        std::ofstream("/proc/self/clear_refs") << "5";
        std::string error;
        const double t = ADownload(s, error);
        if (t < 0.0) {
            estado.SkipWithError(error.c_str());
            break;
        }
        estado.SetIterationTime(t);
        peakExtra = std::max(peakExtra, FieldStatus("VmHWM:") - inicio);
    }
    estado.SetBytesProcessed(estado.iterations() * Total(s));
    estado.counters["pico_extra_MiB"] = double(peakExtra) / 1048576.0;
    std::printf("download: peak resident memory over the start's: %.1f MiB\n", double(peakExtra) / 1048576.0);
}

void CurlAndOpensslInParallel(benchmark::State& estado)
{
    ServerOf& s = Server();
    for (auto _ : estado)
        estado.SetIterationTime(SomeCurlWithoutWrite(s));
    estado.SetBytesProcessed(estado.iterations() * Total(s));
}

void CurlAFilesAndOpensslInParallel(benchmark::State& estado)
{
    ServerOf& s = Server();
    for (auto _ : estado) {
        const double t = SomeCurl(s);
        if (t < 0.0) {
            estado.SkipWithError("curl wrote fewer bytes than the data set");
            break;
        }
        estado.SetIterationTime(t);
    }
    estado.SetBytesProcessed(estado.iterations() * Total(s));
}

struct Reasons {
    std::vector<double> values;

    void Print(const char* against, const char* meta)
    {
        std::sort(values.begin(), values.end());
        std::printf("download + verify / %s, paired: %.2fx median of %zu rounds (min %.2fx, max %.2fx%s)\n", against,
                    Median(), values.size(), values.front(), values.back(), meta);
    }
    double Median() const { return values[values.size() / 2]; }
};

// The goal's figure: each round one download and both sets of pipelines, the
// side that goes first turning round by round; load that lands on one side
// moves one ratio. The goal is against the pipelines that write nothing; the
// writing ones are printed beside it.
void DownloadPairedAgainstCurl(benchmark::State& estado)
{
    ServerOf& s = Server();
    Reasons againstWrite, againstWithoutWrite;
    int round = 0;
    for (auto _ : estado) {
        std::string error;
        double timings[3] = {};
        for (int i = 0; i < 3; ++i) {
            const int side = (round + i) % 3;
            timings[side] = side == 0 ? ADownload(s, error) : side == 1 ? SomeCurl(s) : SomeCurlWithoutWrite(s);
        }
        ++round;
        if (timings[0] < 0.0) {
            estado.SkipWithError(error.c_str());
            return;
        }
        if (timings[1] < 0.0) {
            estado.SkipWithError("curl wrote fewer bytes than the data set");
            return;
        }
        estado.SetIterationTime(timings[0] + timings[1] + timings[2]);
        againstWrite.values.push_back(timings[0] / timings[1]);
        againstWithoutWrite.values.push_back(timings[0] / timings[2]);
    }
    againstWrite.Print("six curl to files + openssl pipelines", "");
    againstWithoutWrite.Print("six curl | openssl pipelines writing nothing", "; goal 1.2x");
    estado.counters["ratio"] = againstWithoutWrite.Median();
    estado.counters["ratio_escribiendo"] = againstWrite.Median();
}

} // namespace

BENCHMARK(DownloadComplete)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(CurlAndOpensslInParallel)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(CurlAFilesAndOpensslInParallel)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(DownloadPairedAgainstCurl)->UseManualTime()->Iterations(7)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
