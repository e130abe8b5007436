// The debug overlay's cost per frame: twenty 40-character rows queued and
// drawn with the character set on the no-op renderer.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/RtCharset.h"
#include "engine/RwEngine.h"
#include "engine/RwRaster.h"
#include "tests/engine/EngineDevice.h"

namespace {

void BM_CharsetOverlayFrame(benchmark::State& state)
{
    if (!installEngineDevice()) {
        state.SkipWithError("the engine's device driver is not built");
        return;
    }
    RwEngineInit(nullptr, 1, 0x400000);
    RwEngineOpenParams params{nullptr};
    RwEngineOpen(&params);
    RwEngineStart();
    RtCharset* charset = RtCharsetCreate(0xFFFFFFFFu, 0);
    const std::string row = "Phys : 12345/24103MB  Video : 512/1024MB";
    for (auto _ : state) {
        // Rows are 14 units apart, from y = 0 to y = 266.
        for (int line = 0; line < 20; ++line)
            RtCharsetPrintBuffered(charset, row.c_str(), 600, 14 * line, 1);
        benchmark::DoNotOptimize(RtCharsetPrint(charset, "", 0, 0));
    }
    // Twenty rows of 40 characters make 800 glyphs per iteration.
    state.counters["glyphs_per_s"] =
        benchmark::Counter(20.0 * double(row.size()), benchmark::Counter::kIsIterationInvariantRate);
    // The character set module is closed before its raster is destroyed; a null charset is
    // skipped.
    RtCharsetClose();
    if (charset)
        RwRasterDestroy(charset);
    // Undoes start, open and init in reverse order. Each call of this function brings up its own
    // engine, so it must leave none behind for the next call; the device entry is cleared last,
    // once the engine that used it has ended.
    RwEngineStop();
    RwEngineClose();
    RwEngineTerm();
    _rwDeviceSetEntry(nullptr);
}
BENCHMARK(BM_CharsetOverlayFrame);

} // namespace
BENCHMARK_MAIN();
