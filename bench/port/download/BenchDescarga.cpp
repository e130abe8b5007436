// The whole download of a 1 GiB data set from nginx on loopback (six
// workers, digest while writing) against six parallel `curl | openssl dgst`
// pipelines fetching the same files (each curl process takes a sixth of them
// over one connection); prints the peak resident memory the download added
// to the process.
#include "port/download/DescargarDatos.h"
#include "port/download/RedIos.h"
#include "tools/download/ConjuntoDatos.h"
#include "tools/download/NginxLocal.h"
#include "tools/download/Proceso.h"
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

namespace fs = std::filesystem;

namespace {

struct Servidor {
    vyr_pruebas::NginxLocal nginx;
    vyr::Manifiesto manifiesto;
    std::string listaUrls;
    std::string destino;

    Servidor()
    {
        nginx.Iniciar();
        const std::string publicado = nginx.Raiz() + "/movil";
        fs::create_directories(publicado);
        // 1 GiB: 60 files of 16 MiB, a few hundred small ones.
        vyr_pruebas::OpcionesConjunto c;
        c.pequenos = 300;
        c.grandes = 60;
        c.tamanoGrande = int64_t(16) << 20;
        c.maximoPequeno = 64 << 10;
        manifiesto = vyr_pruebas::EscribirConjunto(publicado, vyr_pruebas::PlanearConjunto(c), "bench");
        // Six lists, one per curl process, files dealt out in turn.
        listaUrls = nginx.Carpeta() + "/urls";
        std::ofstream listas[6];
        for (int i = 0; i < 6; ++i)
            listas[i].open(listaUrls + std::to_string(i) + ".txt");
        for (size_t i = 0; i < manifiesto.archivos.size(); ++i)
            listas[i % 6] << vyr::UrlDeRuta(nginx.Url("/movil/"), manifiesto.archivos[i].ruta) << "\n";
        destino = vyr_pruebas::CarpetaTemporal("vyr_bench_descarga_");
    }
    ~Servidor() { fs::remove_all(destino); }
};

Servidor& ElServidor()
{
    static Servidor s;
    return s;
}

int64_t CampoStatus(const char* nombre)
{
    std::ifstream f("/proc/self/status");
    for (std::string l; std::getline(f, l);)
        if (l.rfind(nombre, 0) == 0)
            return std::stoll(l.substr(std::string(nombre).size())) * 1024;
    return -1;
}

double Segundos(std::chrono::steady_clock::time_point desde)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - desde).count();
}

void DescargaCompleta(benchmark::State& estado)
{
    Servidor& s = ElServidor();
    int64_t total = 0;
    for (const auto& a : s.manifiesto.archivos)
        total += a.tamano;
    int64_t picoExtra = 0;
    for (auto _ : estado) {
        fs::remove_all(s.destino);
        const int64_t inicio = CampoStatus("VmRSS:");
        // Resets the peak (VmHWM) to the current size.
        std::ofstream("/proc/self/clear_refs") << "5";
        vyr::RedIos red;
        vyr::OpcionesDescarga op;
        op.carpeta = s.destino;
        op.urlBase = s.nginx.Url("/movil/");
        const auto t = std::chrono::steady_clock::now();
        const vyr::ResultadoDescarga r = vyr::DescargarDatos(red, op);
        estado.SetIterationTime(Segundos(t));
        if (!r.ok)
            estado.SkipWithError(r.error.c_str());
        picoExtra = std::max(picoExtra, CampoStatus("VmHWM:") - inicio);
    }
    estado.SetBytesProcessed(estado.iterations() * total);
    estado.counters["pico_extra_MiB"] = double(picoExtra) / 1048576.0;
    std::printf("descarga: memoria residente maxima sobre la de arranque: %.1f MiB\n", double(picoExtra) / 1048576.0);
}

void CurlYOpensslEnParalelo(benchmark::State& estado)
{
    Servidor& s = ElServidor();
    int64_t total = 0;
    for (const auto& a : s.manifiesto.archivos)
        total += a.tamano;
    for (auto _ : estado) {
        const auto t = std::chrono::steady_clock::now();
        // Six curl processes, each fetching its share over one connection and
        // streaming it into its own openssl dgst.
        std::string orden;
        for (int i = 0; i < 6; ++i)
            orden +=
                "(xargs curl -s < '" + s.listaUrls + std::to_string(i) + ".txt' | openssl dgst -sha256 > /dev/null) & ";
        vyr_pruebas::Ejecutar(orden + "wait");
        estado.SetIterationTime(Segundos(t));
    }
    estado.SetBytesProcessed(estado.iterations() * total);
}

} // namespace

BENCHMARK(DescargaCompleta)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(CurlYOpensslEnParalelo)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
