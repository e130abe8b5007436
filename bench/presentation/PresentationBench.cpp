// Pack lookups and reads against pread of the same bytes, and entity
// creation through the factory's pools against plain new and delete.
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/RwEngine.h"
#include "presentation/QelPLEntityFactory.h"
#include "presentation/core/QelPLEntityFreeList.h"
#include "presentation/world/object/QelPLObject.h"
#include "presentation/core/QelPLResoucePackManager.h"
#include "tests/engine/EngineDevice.h"
#include "tools/pack/PackWriter.h"

namespace {

const char* const kKey = "0123456789ABCDEF0123456789ABCDEFPRUEBAS";
// Also the fixed iteration count of both pack benches, so each run reads every entry exactly once.
constexpr int kEntries = 10000;

struct SPackFixture {
    SPackFixture()
    {
        // The process id keeps two runs at the same time out of each other's folder, which the
        // destructor removes whole.
        root = std::filesystem::temp_directory_path() / ("vyr_pack_bench_" + std::to_string(::getpid()));
        vyr_pack::CPackWriter gui;
        // Every entry is 256 bytes of the low byte of its number: entry 300 holds 44s.
        for (int i = 0; i < kEntries; ++i)
            gui.Add(".\\gui\\file" + std::to_string(i) + ".rsr", std::vector<std::uint8_t>(256, std::uint8_t(i)));
        gui.Write(root / "pack_local", "gui.pak", "gui", kKey);
        // The key given to the writer, and the root folder, are set before LoadPackHeader, which
        // takes neither as an argument.
        CQelPLResourcePack::SetPackHeaderKey(kKey);
        auto* packs = CQelPLResoucePackManager::GetInstance();
        packs->SetRootFolder(root.string());
        packs->LoadPackHeader();
        packs->SetActiveTypeFlags(1007);
    }
    ~SPackFixture() { std::filesystem::remove_all(root); }
    std::filesystem::path root;
};

SPackFixture& packFixture()
{
    static SPackFixture fixture;
    return fixture;
}

void BM_PackLookupAndRead(benchmark::State& state)
{
    // Writes the pack on the first call, ahead of the timed loop.
    packFixture();
    auto* packs = CQelPLResoucePackManager::GetInstance();
    int i = 0;
    for (auto _ : state) {
        void* buffer = nullptr;
        unsigned int size = 0;
        // The name differs from the stored one in case, separator and leading dot, so the lookup
        // has to bridge that. Building the string is timed too.
        packs->LoadGui(("GUI/File" + std::to_string(i++ % kEntries) + ".rsr").c_str(), &buffer, &size);
        benchmark::DoNotOptimize(buffer);
        // The loaded buffer belongs to the caller; a null one is harmless to delete.
        delete[] static_cast<char*>(buffer);
    }
}
BENCHMARK(BM_PackLookupAndRead)->Iterations(kEntries);

void BM_PreadOfTheSameBytes(benchmark::State& state)
{
    const std::string data = (packFixture().root / "pack_local/gui0.pak").string();
    int i = 0;
    for (auto _ : state) {
        const int fd = ::open(data.c_str(), O_RDONLY);
        auto buffer = std::make_unique<char[]>(256);
        // Entries are taken as consecutive 256-byte blocks: i = 3 reads from offset 768. The open,
        // the allocation and the close are timed with it.
        benchmark::DoNotOptimize(::pread(fd, buffer.get(), 256, static_cast<off_t>(i++ % kEntries) * 256));
        ::close(fd);
    }
}
BENCHMARK(BM_PreadOfTheSameBytes)->Iterations(kEntries);

struct SEngine {
    SEngine()
    {
        installEngineDevice();
        RwEngineInit(nullptr, 0, 0x400000);
        RwEngineOpenParams params{nullptr};
        RwEngineOpen(&params);
        RwEngineStart();
        CQelPLEntityFreeList::AllocFreeList();
    }
};

void BM_FactoryCreateDelete(benchmark::State& state)
{
    // Static because the library may call this function several times while it settles the
    // iteration count; the engine must start once.
    static SEngine engine;
    // One iteration is 1,000 creations, all alive together, then 1,000 deletions; divide by 1,000
    // for one entity.
    std::vector<CQelPLEntity*> entities(1000);
    for (auto _ : state) {
        for (auto& entity : entities)
            entity = CQelPLEntityFactory::CreateEntity(PLENTITY_OBJECT, nullptr);
        for (auto* entity : entities)
            CQelPLEntityFactory::DeleteEntity(entity);
    }
}
BENCHMARK(BM_FactoryCreateDelete);

// These operators hide any inherited from CQelPLObject, so the same constructor runs on memory
// from the global heap. Deleting through CQelPLEntity* relies on a virtual destructor there to
// reach this operator delete.
struct SPlain : CQelPLObject {
    static void* operator new(std::size_t size) { return ::operator new(size); }
    static void operator delete(void* p) { ::operator delete(p); }
};

void BM_NewDelete(benchmark::State& state)
{
    std::vector<CQelPLEntity*> entities(1000);
    for (auto _ : state) {
        for (auto& entity : entities)
            entity = new SPlain;
        for (auto* entity : entities)
            delete entity;
    }
}
BENCHMARK(BM_NewDelete);

} // namespace

BENCHMARK_MAIN();
