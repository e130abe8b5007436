// Text costs: a 64-character line drawn by the text layer against FreeType's own
// cached rendering (FTC) of the same line; SetText of a static box (the set alone); 200
// static boxes changing every frame, each set and painted; a list box filled with 10,000
// items. Goals: at most 50 us per line, at most 2 ms for the 200 boxes, at most 50 ms for
// the fill, the text layer within 2x of the FTC baseline. Typing: a keystroke in a
// 1,024-character multi-line input box and the box painted after it (at most 1 ms), 100
// lines added to a 20-line chat box in one frame (one layout) and its redraw (at most
// 0.5 ms). A box draws its text only when it is painted, so a bench that names a frame
// paints.
#include <benchmark/benchmark.h>

#include "bench/gui/GuiBenchScreen.h"

#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_CACHE_H
#include FT_DRIVER_H
#include FT_MODULE_H

#include "engine/RtPortImage.h"
#include "engine/RwEngine.h"
#include "engine/RwImage.h"
#include "gui/core/CComponent.h"
#include "gui/core/CFontManager.h"
#include "gui/widgets/CInputBox.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CListBox.h"
#include "gui/widgets/COutputBox.h"
#include "gui/widgets/CStaticBox.h"
#include "port/device/BgfxDevice.h"
#include "port/font/Font.h"
#include "port/font/Library.h"
#include "port/input/CSdlTextInput.h"
#include "tools/guiscript/GuiFontTableWriter.h"

namespace {
const char* kDejaVu = GuiBenchScreen::kDejaVuFile;
const wchar_t* kLine = L"Bienvenido a Vyr: elige tu servidor y pulsa Entrar para jugar ya";

std::u32string Line32()
{
    const std::wstring w = kLine;
    return std::u32string(w.begin(), w.end());
}

void BM_FtcBaseline(benchmark::State& state)
{
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    FT_UInt interpreter = 35;
    FT_Property_Set(library, "truetype", "interpreter-version", &interpreter);
    FTC_Manager manager = nullptr;
    auto requester = [](FTC_FaceID, FT_Library lib, FT_Pointer, FT_Face* face) -> FT_Error {
        return FT_New_Face(lib, kDejaVu, 0, face);
    };
    FTC_Manager_New(library, 1, 1, 0, requester, nullptr, &manager);
    FTC_CMapCache cmaps = nullptr;
    FTC_SBitCache sbits = nullptr;
    FTC_CMapCache_New(manager, &cmaps);
    FTC_SBitCache_New(manager, &sbits);
    FTC_ImageTypeRec type{};
    type.face_id = nullptr;
    type.width = 0;
    type.height = 12;
    type.flags = FT_LOAD_DEFAULT | FT_LOAD_RENDER;
    std::vector<uint8_t> canvas(1024 * 256);
    const std::u32string text = Line32();
    for (auto _ : state) {
        int pen = 0;
        for (char32_t c : text) {
            const FT_UInt index = FTC_CMapCache_Lookup(cmaps, nullptr, -1, FT_UInt32(c));
            FTC_SBit sbit = nullptr;
            if (FTC_SBitCache_Lookup(sbits, &type, index, &sbit, nullptr) != 0)
                continue;
            for (int r = 0; r < sbit->height; ++r) {
                const int row = 11 - sbit->top + r;
                if (row < 0 || row >= 256)
                    continue;
                for (int j = 0; j < sbit->width; ++j) {
                    const int col = pen + sbit->left + j;
                    if (col < 0 || col >= 1024)
                        continue;
                    uint8_t& d = canvas[size_t(row) * 1024 + size_t(col)];
                    const int cov = sbit->buffer[r * sbit->pitch + j];
                    d = uint8_t(d + ((255 - d) * cov + 127) / 255);
                }
            }
            pen += sbit->xadvance;
        }
        benchmark::DoNotOptimize(canvas.data());
    }
    FTC_Manager_Done(manager);
    FT_Done_FreeType(library);
}
BENCHMARK(BM_FtcBaseline);

void BM_TextLayerLine(benchmark::State& state)
{
    ftfont::Library library;
    library.RegisterFontFile(kDejaVu);
    ftfont::Font font;
    if (!font.Load(&library, "dejavu sans", 0, 90, 0, 96, 96)) {
        state.SkipWithError("DejaVu Sans not installed");
        return;
    }
    ftfont::Bitmap canvas;
    canvas.Reset(1024, 256);
    for (auto _ : state)
        benchmark::DoNotOptimize(font.TextOutW(canvas, kLine, -1, 0, 0));
}
BENCHMARK(BM_TextLayerLine);

// The GUI screen of these benches, in a scratch folder of its own.
class TextScreen : public GuiBenchScreen
{
public:
    TextScreen() : GuiBenchScreen("/tmp/vyr_gui_text_bench_XXXXXX") {}
};

void BM_StaticBoxSetTextLine(benchmark::State& state)
{
    TextScreen screen;
    if (!screen.ok) {
        state.SkipWithError("fonts not installed");
        return;
    }
    auto* box = new gui::CStaticBox(CRectangle(0, 0, 600, 20), screen.root.get(), nullptr, 0, 0);
    std::wstring text = kLine;
    int n = 0;
    for (auto _ : state) {
        text[0] = wchar_t(L'A' + (n++ % 26));
        box->SetText(text.c_str());
    }
}
BENCHMARK(BM_StaticBoxSetTextLine);

void BM_TwoHundredStaticBoxesPerFrame(benchmark::State& state)
{
    TextScreen screen;
    if (!screen.ok) {
        state.SkipWithError("fonts not installed");
        return;
    }
    std::vector<gui::CStaticBox*> boxes;
    for (int i = 0; i < 200; ++i)
        boxes.push_back(new gui::CStaticBox(CRectangle(0, i * 4, 120, i * 4 + 16), screen.root.get(), nullptr, 0, 0));
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (size_t i = 0; i < boxes.size(); ++i) {
            boxes[i]->SetText(int(frame * 7 + int(i)));
            boxes[i]->Paint();
        }
    }
}
BENCHMARK(BM_TwoHundredStaticBoxesPerFrame)->Unit(benchmark::kMillisecond);

void BM_ListBoxFillTenThousand(benchmark::State& state)
{
    TextScreen screen;
    if (!screen.ok) {
        state.SkipWithError("fonts not installed");
        return;
    }
    // A fill into heap pages the system has just taken back (the first run of a
    // process) pays for every fresh page: the counter tells such a run apart.
    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    for (auto _ : state) {
        auto* list = new gui::CListBox(CRectangle(0, 0, 200, 200), screen.root.get(), nullptr, 1, 0, 0, 16, 10);
        list->CreateFontStd(const_cast<char*>("Default"), 90, 0);
        for (int i = 0; i < 10000; ++i)
            list->AddItem(L"Servidor de pruebas", unsigned(i));
        delete list;
    }
    getrusage(RUSAGE_SELF, &after);
    state.counters["page_faults"] = double(after.ru_minflt - before.ru_minflt);
}
BENCHMARK(BM_ListBoxFillTenThousand)->Unit(benchmark::kMillisecond)->Iterations(1);
void BM_MultiLineKeystroke(benchmark::State& state)
{
    TextScreen screen;
    if (!screen.ok) {
        state.SkipWithError("fonts not installed");
        return;
    }
    auto* box = new gui::CInputBox(CRectangle(0, 0, 300, 400), screen.root.get(), nullptr, 0);
    gui::CComponentOptions place;
    place.AddOption("width", 300);
    place.AddOption("height", 400);
    box->SigSetOptions().Call(place);
    box->SetMultilineMode(1);
    std::wstring text;
    for (int i = 0; i < 1024; ++i)
        text.push_back(i % 9 == 8 ? L' ' : wchar_t(L'a' + i % 26));
    box->SetText(text.c_str());
    box->SigGotFocus().Call();
    ITextInputListener* listener = VyrGetTextInput()->GetListener();
    CKey backspace;
    backspace.m_nCode = 0x08;
    backspace.m_nState = 1;
    CInputDevice device;
    bool typed = false;
    for (auto _ : state) {
        // Typing and erasing in turn keeps the text at 1,024 characters.
        if (typed)
            box->SigKeyDown().Call(box, &device, backspace);
        else
            listener->OnTextInput(L"x");
        typed = !typed;
        box->Paint();
    }
    state.counters["length"] = box->GetLength();
    box->SigLostFocus().Call();
}
BENCHMARK(BM_MultiLineKeystroke)->Unit(benchmark::kMicrosecond);

gui::COutputBox* ChatBox(TextScreen& screen)
{
    auto* box = new gui::COutputBox(screen.root.get(), nullptr, 0);
    gui::CComponentOptions options;
    options.AddOption("width", 400);
    options.AddOption("height", 20 * 15);
    options.AddOption("maxline", 100);
    options.AddOption("vertical_scroll", "true");
    box->SigSetOptions().Call(options);
    return box;
}

void BM_ChatBoxHundredLinesInOneFrame(benchmark::State& state)
{
    TextScreen screen;
    if (!screen.ok) {
        state.SkipWithError("fonts not installed");
        return;
    }
    gui::COutputBox* box = ChatBox(screen);
    const int before = box->GetLayoutCount();
    int frames = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i)
            box->AddText(L"[Grupo] Aventurero: \u00bfalguien para la mazmorra de las minas esta noche?");
        box->Paint();
        ++frames;
    }
    state.counters["layouts_per_frame"] = double(box->GetLayoutCount() - before) / double(frames);
}
BENCHMARK(BM_ChatBoxHundredLinesInOneFrame)->Unit(benchmark::kMicrosecond);

void BM_ChatBoxRedraw(benchmark::State& state)
{
    TextScreen screen;
    if (!screen.ok) {
        state.SkipWithError("fonts not installed");
        return;
    }
    gui::COutputBox* box = ChatBox(screen);
    for (int i = 0; i < 100; ++i)
        box->AddText(L"[Grupo] Aventurero: alguien para la mazmorra de las minas esta noche");
    box->Paint();
    bool up = true;
    for (auto _ : state) {
        if (up)
            box->PrevLine();
        else
            box->NextLine();
        up = !up;
        box->Paint();
    }
}
BENCHMARK(BM_ChatBoxRedraw)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
