// Table loads against their floors: 100,000 item-sized records (the 452-byte
// portal record) from ".rdf" against a plain fread of the same file (goal:
// within 1.4 times), and 20,000 spawn rows from XML against a plain pugixml
// parse (goal: within 1.5 times). Also prints the memory the loaded records take
// against their ".rdf" bytes (goal: at most 1.5 times).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include <malloc.h>
#include <pugixml.hpp>

#include "shared/tables/PortalTable.h"
#include "shared/io/QelFileSerializer.h"
#include "shared/tables/SpawnTable.h"
#include "tests/support/TempFolder.h"
#include "tools/tables/TableWriter.h"

// Live heap bytes, counted by the program's own operator new.
namespace tablebench_detail {
std::atomic<long long> g_liveBytes{0};
}

void* operator new(std::size_t size)
{
    void* p = std::malloc(size + 16);
    if (p == nullptr)
        throw std::bad_alloc();
    *static_cast<std::size_t*>(p) = size;
    tablebench_detail::g_liveBytes += static_cast<long long>(size);
    return static_cast<char*>(p) + 16;
}
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept
{
    if (p == nullptr)
        return;
    char* base = static_cast<char*>(p) - 16;
    tablebench_detail::g_liveBytes -= static_cast<long long>(*reinterpret_cast<std::size_t*>(base));
    std::free(base);
}
#pragma GCC diagnostic pop
void operator delete(void* p, std::size_t) noexcept
{
    operator delete(p);
}

namespace {

namespace fs = std::filesystem;
using vyr_tables::CTableWriter;
using vyr_tables::TableData;

double seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// The tables' files, written once per run into a folder of the bench's own,
// removed at exit: a run leaves nothing behind and never reads another's file.
const fs::path& scratch()
{
    static const TempFolder folder("vyr_table_bench_", TempFolder::Stay);
    return folder.Path();
}

const fs::path& rdfFile()
{
    static const fs::path path = [] {
        fs::path p = scratch() / "portal.rdf";
        TableData data{{"Tblidx", "Point_Name", "Point_Name_Text", "World", "Loc_X", "Kelto_5", "Point_9"}, {}};
        for (int i = 1; i <= 100000; ++i)
            data.rows.push_back({std::to_string(i), std::to_string(i * 7), "Punto " + std::to_string(i), "3",
                                 std::to_string(i) + ".5", "100", "2"});
        CTableWriter::WriteFile(p.string(), CTableWriter::ToRdf(*vyr_tables::FindTableSchema("CPortalTable"), data));
        return p;
    }();
    return path;
}

const fs::path& xmlFile()
{
    static const fs::path path = [] {
        fs::path p = scratch() / "spawn.xml";
        TableData data{{"Tblidx", "Mob_Tblidx", "Spawn_Loc_X", "Spawn_Loc_Y", "Spawn_Loc_Z", "Spawn_Dir_X",
                        "Spawn_Dir_Z", "Spawn_Loc_Range", "Spawn_Quantity", "Spawn_Cool_Time", "Spawn_Move_Type",
                        "Wander_Range", "Move_Range", "Path_Table_Index", "PlayScript_Number", "AIScript_Number",
                        "Party_Index", "Party_Leader_Able", "Spawn_Group"},
                       {}};
        for (int i = 1; i <= 20000; ++i)
            data.rows.push_back({std::to_string(i), std::to_string(1000 + i % 300), std::to_string(i % 900) + ".25",
                                 "12.5", std::to_string(i % 700) + ".75", "0.6", "0.8", "5", "1", "30", "2", "8", "4",
                                 "@", "@", "@", "@", "0", std::to_string(i % 50)});
        CTableWriter::WriteFile(p.string(), CTableWriter::ToXml(data));
        return p;
    }();
    return path;
}

double freadFile(const fs::path& path)
{
    const auto t0 = std::chrono::steady_clock::now();
    FILE* f = std::fopen(path.c_str(), "rb");
    const auto size = fs::file_size(path);
    std::string bytes(size, '\0');
    benchmark::DoNotOptimize(std::fread(bytes.data(), 1, size, f));
    std::fclose(f);
    return seconds(std::chrono::steady_clock::now() - t0);
}

double loadRdf(const fs::path& path, long long* recordBytes = nullptr)
{
    const auto t0 = std::chrono::steady_clock::now();
    const long long before = tablebench_detail::g_liveBytes;
    auto table = std::make_unique<CPortalTable>();
    table->Create(65001);
    {
        CQelFileSerializer serializer;
        serializer.LoadFile(path.c_str(), false, nullptr);
        table->LoadFromBinary(serializer, false, false);
    }
    const double elapsed = seconds(std::chrono::steady_clock::now() - t0);
    if (recordBytes)
        *recordBytes = tablebench_detail::g_liveBytes - before;
    benchmark::DoNotOptimize(table->FindData(5));
    return elapsed;
}

// The parsed document is freed inside the timing, as the table load frees its own.
double parsePugixml(const fs::path& path)
{
    const auto t0 = std::chrono::steady_clock::now();
    {
        pugi::xml_document doc;
        benchmark::DoNotOptimize(doc.load_file(path.c_str()));
    }
    return seconds(std::chrono::steady_clock::now() - t0);
}

double loadXml(const fs::path& path)
{
    const std::string narrow = path.string();
    const std::u16string wide(narrow.begin(), narrow.end());
    const auto t0 = std::chrono::steady_clock::now();
    CSpawnTable table;
    table.Create(65001);
    benchmark::DoNotOptimize(table.LoadFromXml(wide.c_str(), false, false));
    return seconds(std::chrono::steady_clock::now() - t0);
}

void BM_RdfAgainstFread(benchmark::State& state)
{
    const fs::path& path = rdfFile();
    double rdf = 0, plain = 0;
    for (auto _ : state) {
        plain += freadFile(path);
        rdf += loadRdf(path);
    }
    state.counters["ratio"] = rdf / plain; // goal: at most 1.4
}
BENCHMARK(BM_RdfAgainstFread)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

// Both sides warm (file in the page cache, heap grown), then pairs in
// alternating order; the median of the pair ratios is the answer, so load on
// the machine that lands on one side of one pair does not move it. The heap
// keeps what it was given: the buffers of file size would otherwise be
// mapped afresh, or trimmed back, and their page faults (which swamp both
// sides on this machine) would land on whichever side the heap's history
// chose.
void BM_XmlAgainstPugixml(benchmark::State& state)
{
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    const fs::path& path = xmlFile();
    parsePugixml(path);
    loadXml(path);
    std::vector<double> ratios, plains, xmls;
    int pair = 0;
    for (auto _ : state) {
        double plain = 0, xml = 0;
        if (pair++ % 2 == 0) {
            plain = parsePugixml(path);
            xml = loadXml(path);
        } else {
            xml = loadXml(path);
            plain = parsePugixml(path);
        }
        ratios.push_back(xml / plain);
        plains.push_back(plain);
        xmls.push_back(xml);
    }
    std::sort(ratios.begin(), ratios.end());
    std::sort(plains.begin(), plains.end());
    std::sort(xmls.begin(), xmls.end());
    const double median = ratios[ratios.size() / 2];
    std::printf("XML table load / pugixml parse: %.2fx median of %zu pairs (min %.2fx, max %.2fx; goal 1.5x); "
                "load %.1f ms, parse %.1f ms (medians)\n",
                median, ratios.size(), ratios.front(), ratios.back(), 1e3 * xmls[xmls.size() / 2],
                1e3 * plains[plains.size() / 2]);
    state.counters["ratio"] = median; // goal: at most 1.5
}
BENCHMARK(BM_XmlAgainstPugixml)->Unit(benchmark::kMillisecond)->Iterations(15)->UseRealTime();

void BM_RecordMemory(benchmark::State& state)
{
    const fs::path& path = rdfFile();
    long long bytes = 0;
    for (auto _ : state)
        loadRdf(path, &bytes);
    const double ratio = static_cast<double>(bytes) / static_cast<double>(fs::file_size(path));
    std::printf("loaded records: %lld bytes for %llu .rdf bytes (%.2f times)\n", bytes,
                static_cast<unsigned long long>(fs::file_size(path)), ratio);
    state.counters["memory_ratio"] = ratio; // goal: at most 1.5
}
BENCHMARK(BM_RecordMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
