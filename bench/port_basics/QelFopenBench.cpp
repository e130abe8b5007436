// qel_fopen against plain fopen of the same file in a folder of 10,000
// files, by the exact name and by names in other letter case (the file name
// only, and the folder too), each opened and closed; and by the exact name on
// a loader's path, opened, its first byte read and closed. Prints the ratios
// at the end of the run: the best of a few repetitions, and the median of
// alternating pairs. The open's check that the name is a regular file is one
// system call, the whole of what the exact open costs beyond fopen; plain
// fopen makes a like call at the first read, so the loader's path shows what
// the check costs in use.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "bench/BenchPairs.h"
#include "port/basics/QelFile.h"

namespace {
constexpr int kFiles = 10000;
const char* const kExact = "language/file_05000.dat";
const char* const kWrongCaseFile = "language\\FILE_05000.DAT";
const char* const kWrongCaseFolderAndFile = ".\\Language\\FILE_05000.DAT";

void OpenClose(benchmark::State& state, FILE* (*open)(const char*, const char*), const char* path)
{
    for (auto _ : state) {
        FILE* f = open(path, "rb");
        if (!f) {
            state.SkipWithError("open failed");
            break;
        }
        std::fclose(f);
    }
}

FILE* PlainFopen(const char* path, const char* mode)
{
    return std::fopen(path, mode);
}

void BM_fopen(benchmark::State& state)
{
    OpenClose(state, PlainFopen, kExact);
}
void BM_qel_fopen_exact(benchmark::State& state)
{
    OpenClose(state, qel_fopen, kExact);
}
void BM_qel_fopen_wrong_case_file(benchmark::State& state)
{
    OpenClose(state, qel_fopen, kWrongCaseFile);
}
void BM_qel_fopen_wrong_case_folder_and_file(benchmark::State& state)
{
    OpenClose(state, qel_fopen, kWrongCaseFolderAndFile);
}
void OpenReadClose(benchmark::State& state, FILE* (*open)(const char*, const char*), const char* path)
{
    for (auto _ : state) {
        FILE* f = open(path, "rb");
        if (!f) {
            state.SkipWithError("open failed");
            break;
        }
        benchmark::DoNotOptimize(std::fgetc(f));
        std::fclose(f);
    }
}
void BM_fopen_read(benchmark::State& state)
{
    OpenReadClose(state, PlainFopen, kExact);
}
void BM_qel_fopen_exact_read(benchmark::State& state)
{
    OpenReadClose(state, qel_fopen, kExact);
}
BENCHMARK(BM_fopen)->Repetitions(3);
BENCHMARK(BM_fopen_read)->Repetitions(3);
BENCHMARK(BM_qel_fopen_exact_read)->Repetitions(3);
BENCHMARK(BM_qel_fopen_exact)->Repetitions(3);
BENCHMARK(BM_qel_fopen_wrong_case_file)->Repetitions(3);
BENCHMARK(BM_qel_fopen_wrong_case_folder_and_file)->Repetitions(3);

class RecordingReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration)
                continue;
            const std::string name = run.run_name.function_name;
            const double t = run.GetAdjustedRealTime();
            auto it = m_nsPerOpen.find(name);
            if (it == m_nsPerOpen.end() || t < it->second)
                m_nsPerOpen[name] = t;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double Time(const std::string& name) const
    {
        auto it = m_nsPerOpen.find(name);
        return it == m_nsPerOpen.end() ? 0.0 : it->second;
    }

private:
    std::map<std::string, double> m_nsPerOpen;
};

std::filesystem::path MakeFolder()
{
    char tmpl[] = "/tmp/vyr_bench_fopen_XXXXXX";
    std::filesystem::path root = ::mkdtemp(tmpl);
    std::filesystem::create_directory(root / "language");
    for (int i = 0; i < kFiles; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "file_%05d.dat", i);
        FILE* f = std::fopen((root / "language" / name).c_str(), "wb");
        std::fputs("x", f);
        std::fclose(f);
    }
    return root;
}
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const std::filesystem::path root = MakeFolder();
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(root);

    // The wrong-case open writes its warning line once for the name (in the
    // first repetition); it goes to /dev/null instead of the console.
    const int savedStderr = ::dup(2);
    const int devNull = ::open("/dev/null", O_WRONLY);
    ::dup2(devNull, 2);

    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    auto openClose = [](FILE* (*open)(const char*, const char*), const char* path) {
        return [open, path] {
            if (FILE* f = open(path, "rb"))
                std::fclose(f);
        };
    };
    auto openReadClose = [](FILE* (*open)(const char*, const char*), const char* path) {
        return [open, path] {
            if (FILE* f = open(path, "rb")) {
                benchmark::DoNotOptimize(std::fgetc(f));
                std::fclose(f);
            }
        };
    };
    const auto plainOpen = openClose(PlainFopen, kExact);
    const vyr_bench::PairedRatio pairedRead =
        vyr_bench::MedianOfPairs(31, 2000, openReadClose(PlainFopen, kExact), openReadClose(qel_fopen, kExact));
    const vyr_bench::PairedRatio pairedExact =
        vyr_bench::MedianOfPairs(31, 2000, plainOpen, openClose(qel_fopen, kExact));
    const vyr_bench::PairedRatio pairedFile =
        vyr_bench::MedianOfPairs(31, 2000, plainOpen, openClose(qel_fopen, kWrongCaseFile));
    const vyr_bench::PairedRatio pairedFolder =
        vyr_bench::MedianOfPairs(31, 2000, plainOpen, openClose(qel_fopen, kWrongCaseFolderAndFile));

    ::dup2(savedStderr, 2);
    ::close(devNull);
    ::close(savedStderr);
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(root);

    const double plain = reporter.Time("BM_fopen");
    if (plain > 0.0) {
        std::printf("qel_fopen exact case / fopen: %.2fx (goal 1.3x)\n", reporter.Time("BM_qel_fopen_exact") / plain);
        if (const double plainRead = reporter.Time("BM_fopen_read"); plainRead > 0.0)
            std::printf("qel_fopen exact case, opened, read and closed / fopen: %.2fx (goal 1.3x)\n",
                        reporter.Time("BM_qel_fopen_exact_read") / plainRead);
        std::printf("qel_fopen wrong case, file name / fopen: %.2fx (goal 3x)\n",
                    reporter.Time("BM_qel_fopen_wrong_case_file") / plain);
        std::printf("qel_fopen wrong case, folder and file name / fopen: %.2fx (goal 3x)\n",
                    reporter.Time("BM_qel_fopen_wrong_case_folder_and_file") / plain);
    }
    vyr_bench::PrintRatio("qel_fopen exact case / fopen, paired", pairedExact, 1.3);
    vyr_bench::PrintRatio("qel_fopen exact case, opened, read and closed / fopen, paired", pairedRead, 1.3);
    vyr_bench::PrintRatio("qel_fopen wrong case, file name / fopen, paired", pairedFile, 3.0);
    vyr_bench::PrintRatio("qel_fopen wrong case, folder and file name / fopen, paired", pairedFolder, 3.0);
    benchmark::Shutdown();
    return 0;
}
