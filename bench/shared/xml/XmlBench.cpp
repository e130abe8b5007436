// Loading an XML data table through the DOM layer (decoding, MSXML check,
// pugixml parse) against a plain pugixml parse of the same file, as a ratio
// (goal: the DOM layer within 1.5 times pugixml's time, and within 1.5 times
// its instructions: BM_DomAgainstPugixml under valgrind --tool=callgrind,
// LoadDom's inclusive count against LoadPugixml's).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <pugixml.hpp>

#include "bench/BenchPairs.h"
#include "shared/xml/IXMLDOMDocument.h"

namespace {

namespace fs = std::filesystem;

// The table lives in a scratch folder of this run, removed at exit: a file
// left from an earlier run would come from the page cache warm.
struct Folder {
    Folder()
    {
        std::string pattern = (fs::temp_directory_path() / "vyr_xml_bench_XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            ruta = pattern;
    }
    ~Folder()
    {
        std::error_code ec;
        if (!ruta.empty())
            fs::remove_all(ruta, ec);
    }
    fs::path ruta;
};

fs::path Table()
{
    static Folder carpeta;
    fs::path ruta = carpeta.ruta / "vyr_xml_bench.xml";
    if (fs::exists(ruta))
        return ruta;
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<dataroot>\n";
    for (int i = 0; i < 60000; ++i) {
        xml += "  <ItemTable>\n    <Index>" + std::to_string(i) + "</Index>\n    <Name>Espada &amp; escudo " +
               std::to_string(i) + " \xED\x95\x9C\xEA\xB8\x80</Name>\n    <Price>" + std::to_string(i * 13 % 9999) +
               "</Price>\n    <Note kind=\"a\" level=\"" + std::to_string(i % 60) +
               "\"><![CDATA[<raw> text]]></Note>\n  </ItemTable>\n";
    }
    xml += "</dataroot>\n";
    std::ofstream(ruta, std::ios::binary) << xml;
    return ruta;
}

double Seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

double LoadPugixml(const fs::path& ruta)
{
    auto t0 = std::chrono::steady_clock::now();
    // The document is freed inside the timing, as the DOM side's Release is.
    {
        pugi::xml_document doc;
        pugi::xml_parse_result r = doc.load_file(ruta.c_str(), 0x13F, pugi::encoding_utf8);
        benchmark::DoNotOptimize(r);
    }
    return Seconds(std::chrono::steady_clock::now() - t0);
}

double LoadDom(const fs::path& ruta)
{
    auto t0 = std::chrono::steady_clock::now();
    IXMLDOMDocument* doc = IXMLDOMDocument::Crear();
    VARIANT_BOOL success = 0;
    doc->load(VyrXmlVariant(ruta.c_str()), &success);
    benchmark::DoNotOptimize(success);
    doc->Release();
    return Seconds(std::chrono::steady_clock::now() - t0);
}

void BM_PugixmlLoad(benchmark::State& state)
{
    fs::path ruta = Table();
    for (auto _ : state)
        LoadPugixml(ruta);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(fs::file_size(ruta)));
}
BENCHMARK(BM_PugixmlLoad)->Unit(benchmark::kMillisecond);

void BM_DomLoad(benchmark::State& state)
{
    fs::path ruta = Table();
    for (auto _ : state)
        LoadDom(ruta);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(fs::file_size(ruta)));
}
BENCHMARK(BM_DomLoad)->Unit(benchmark::kMillisecond);

void BM_DomAgainstPugixml(benchmark::State& state)
{
    fs::path ruta = Table();
    double dom = 0, pugi = 0;
    for (auto _ : state) {
        dom += LoadDom(ruta);
        pugi += LoadPugixml(ruta);
    }
    state.counters["ratio"] = dom / pugi; // goal: at most 1.5
}
BENCHMARK(BM_DomAgainstPugixml)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

// Both sides warm, then pairs in alternating order; the median of the pair
// ratios is printed, so load on the machine that lands on one pair does not
// move it.
void BM_DomPairedAgainstPugixml(benchmark::State& state)
{
    const fs::path ruta = Table();
    vyr_bench::PairedRatio r;
    for (auto _ : state)
        r = vyr_bench::MedianOfPairs(
            15, 1, [&ruta] { LoadPugixml(ruta); }, [&ruta] { LoadDom(ruta); });
    vyr_bench::PrintRatio("DOM load / pugixml parse, paired", r, 1.5);
    state.counters["ratio"] = r.median;
}
BENCHMARK(BM_DomPairedAgainstPugixml)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
