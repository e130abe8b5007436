// Frame-sequence movies made with the movie writer: timing on a fixed clock, frame
// actions, named calls, text boxes, commands reaching the dialog and the
// component's drawing rectangle.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <string>
#include <utility>
#include <vector>

#include "gui/core/CTexture.h"
#include "tests/gui/GuiEngineFixture.h"
#include "gui/widgets/CFlash.h"
#include "gui/widgets/CFlash_Generic.h"
#include "gui/richtext/CHtmlBox.h"
#include "gui/richtext/CHtmlBox_Generic.h"
#include "gui/richtext/CHtml_FlashItem.h"
#include "gui/richtext/CRowHtml_Item.h"
#include "gui/widgets/CQelFlasher.h"
#include "gui/widgets/CQelFlasherManager.h"
#include "gui/widgets/CStaticBox.h"
#include "tools/guiscript/FlashMovieWriter.h"

namespace {
using vyr_guiscript::FlashMovieWriter;

// Red, green, blue and white images, 8 x 4.
FlashMovieWriter FlashTestMovie(float fps)
{
    // Images are numbered in the order they are added, so Map({0, 0, 0, 1}) shows red three times
    // and then green. The movie is returned by value, which lets each test add its own actions to
    // its own copy.
    FlashMovieWriter movie(8, 4, fps);
    movie.AddImage(255, 0, 0);
    movie.AddImage(0, 255, 0);
    movie.AddImage(0, 0, 255);
    movie.AddImage(255, 255, 255);
    return movie;
}

// Packs the three colour bytes of the first pixel as 0xRRGGBB, not just the red one. A player
// without pixels gives 0xdead, which matches none of the colours used here.
uint32_t FlashRed(CQelFlasher& player)
{
    int w = 0, h = 0;
    uint32_t version = 0;
    const uint8_t* pixels = player.GetPixels(w, h, version);
    return pixels ? uint32_t(pixels[0]) << 16 | uint32_t(pixels[1]) << 8 | pixels[2] : 0xdeadu;
}

class GuiFlashPlayer : public ::testing::Test
{
protected:
    TempFolder folder{"vyr_gui_flash_"};
    void Write(const std::string& name, const FlashMovieWriter& movie)
    {
        // A fatal failure here leaves only this helper; the test goes on and fails at its own
        // check of Create.
        ASSERT_TRUE(movie.Write("flash_cuadros/" + name));
    }
};

TEST_F(GuiFlashPlayer, PixelsChangeAtTheManifestsTimesAndDecodeOnce)
{
    Write("intro", FlashTestMovie(2.0f).Map({0, 0, 0, 1}));
    CQelFlasher player;
    // The movie was written as "intro", so the player has to ignore the folder, the extension and
    // the case of the letters.
    ASSERT_TRUE(player.Create("flash\\Intro.swf", 7));
    EXPECT_EQ(player.GetFrameCount(), 4);
    EXPECT_FLOAT_EQ(player.GetFrameRate(), 2.0f);
    std::vector<uint32_t> seen;
    // At 2 frames per second each step of 0.5 moves one frame. The colour is read before the step,
    // so the four readings are frames 0 to 3, and the last step wraps round to frame 0.
    for (int step = 0; step < 4; ++step) {
        seen.push_back(FlashRed(player));
        player.Update(0.5f);
    }
    EXPECT_EQ(seen, (std::vector<uint32_t>{0xff0000, 0xff0000, 0xff0000, 0x00ff00}));
    // Four readings needed two decodes: frames that share an image reuse its pixels.
    EXPECT_EQ(player.m_nDecodes, 2);
    // Without the frame-callback flag the movie loops.
    EXPECT_EQ(FlashRed(player), 0xff0000u);
}

TEST_F(GuiFlashPlayer, FrameActionsLoopStopAndEnd)
{
    // Frame 3 sends the movie back to frame 0 within the same update, so 3 does not show up in the
    // recorded list.
    Write("loop", FlashTestMovie(10.0f).Map({0, 1, 2, 3, 3}).Action(3, "goto 0 1"));
    Write("halt", FlashTestMovie(10.0f).Map({0, 1, 2, 3, 3}).Action(3, "stop"));
    Write("ends", FlashTestMovie(10.0f).Map({0, 1, 2}));
    CQelFlasher loop;
    ASSERT_TRUE(loop.Create("loop", 1));
    std::vector<int> frames;
    for (int i = 0; i < 6; ++i) {
        loop.Update(0.1f);
        frames.push_back(loop.GetCurrentFrame());
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 0, 1, 2, 0}));
    CQelFlasher halt;
    ASSERT_TRUE(halt.Create("halt", 2));
    // A stopped movie still returns true from Update, so the result does not tell whether it is
    // playing. The six steps end at frame 3 of 0 to 4.
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(halt.Update(0.1f));
    EXPECT_EQ(halt.GetCurrentFrame(), 3);
    EXPECT_FALSE(halt.IsPlay());
    CQelFlasher ends;
    ASSERT_TRUE(ends.Create("ends", 3));
    // With this flag the movie ends instead of looping. Two steps reach frame 2, the third has
    // nowhere to go and returns false, and later ones return true again without moving.
    ends.m_nFrameCallback = 1;
    EXPECT_TRUE(ends.Update(0.1f));
    EXPECT_TRUE(ends.Update(0.1f));
    EXPECT_FALSE(ends.Update(0.1f));
    EXPECT_EQ(ends.GetCurrentFrame(), 2);
    EXPECT_TRUE(ends.Update(0.1f));
    EXPECT_EQ(ends.GetCurrentFrame(), 2);
    // A frame number beyond the end does not move the movie off its last frame.
    ends.GotoFrame(99);
    EXPECT_EQ(ends.GetCurrentFrame(), 2);
}

TEST_F(GuiFlashPlayer, RatesAreKeptWithinBounds)
{
    // Zero, negative and non-numeric rates fall back to 24, a huge one is held at 1000, and a
    // usable one is kept as written.
    struct Case {
        const char* line;
        float rate;
    } cases[] = {{"fps 0", 24.0f}, {"fps -3", 24.0f}, {"fps nan", 24.0f}, {"fps 1e30", 1000.0f}, {"fps 12.5", 12.5f}};
    for (const Case& c : cases) {
        FlashMovieWriter movie(8, 4, 0);
        movie.AddImage(1, 2, 3);
        // The rate goes in as text, so a value such as nan reaches the reader just as it is
        // spelled in the table.
        movie.Line(c.line).Map({0});
        // Each row overwrites the same movie, which is why each one also needs a new player.
        Write("rate", movie);
        CQelFlasher player;
        ASSERT_TRUE(player.Create("rate", 1));
        EXPECT_FLOAT_EQ(player.GetFrameRate(), c.rate) << c.line;
    }
}

TEST_F(GuiFlashPlayer, NamedCallsLabelsAndLayers)
{
    // Two frames that both show image 0; the layer only has to be something that can be started.
    FlashMovieWriter layer(8, 4, 10.0f);
    layer.AddImage(9, 9, 9);
    layer.Map({0, 0});
    Write("board", FlashTestMovie(10.0f)
                       .Map({0, 1, 2, 3})
                       .Label(1, "Abrir")
                       .Label(2, "Abrir_1")
                       .Layer("dados", layer)
                       .Layer("../escape", layer)
                       .Invoke("Tirar", "*", "play", "dados")
                       .Invoke("Parar", "x", "stop", "dados"));
    CQelFlasher player;
    ASSERT_TRUE(player.Create("board", 5));
    // Two layers were written, but the one whose name leads out of the movie's folder is not
    // loaded. The other one starts out stopped.
    ASSERT_EQ(player.m_Layers.size(), 1u);
    EXPECT_FALSE(player.m_Layers[0]->IsPlay());
    // The _root. prefix is dropped and the first argument picks the label: "1, x" leads to Abrir_1
    // on frame 2.
    EXPECT_STREQ(player.Invoke("_root.Abrir", "1, x"), "undefined");
    EXPECT_EQ(player.GetCurrentFrame(), 2);
    // There is no Abrir_7, so the call falls back to the plain label on frame 1.
    EXPECT_STREQ(player.Invoke("Abrir", "7"), "undefined");
    EXPECT_EQ(player.GetCurrentFrame(), 1);
    // The star accepts any argument. The call starts the layer and leaves the main movie on frame
    // 1.
    EXPECT_STREQ(player.Invoke("_root.Tirar", "anything"), "undefined");
    EXPECT_TRUE(player.m_Layers[0]->IsPlay());
    EXPECT_EQ(player.GetCurrentFrame(), 1);
    // An unknown name gives null, whereas a call that was handled gives the text "undefined".
    EXPECT_EQ(player.Invoke("Nada", ""), nullptr);
}

TEST_F(GuiFlashPlayer, TextsByNameAliasAndEnding)
{
    Write("titles", FlashTestMovie(10.0f)
                        .Map({0})
                        .Text(0, 0, 8, 4, 12, "ffcc00", "titulo")
                        .Text(0, 0, 8, 4, 12, "ffcc00", "mc.titulo")
                        .Text(0, 0, 8, 4, 12, "ffcc00", "other", "alias"));
    CQelFlasher player;
    ASSERT_TRUE(player.Create("titles", 1));
    ASSERT_EQ(player.m_Texts.size(), 3u);
    EXPECT_EQ(player.m_Texts[0].uColor, 0xffcc00u);
    // The _root. prefix and the .text ending are dropped, and titulo then matches both the box of
    // that name and mc.titulo, whose name ends in it after a dot.
    EXPECT_TRUE(player.SetText("_root.titulo.text", L"Hola"));
    EXPECT_EQ(player.m_Texts[0].strText, L"Hola");
    EXPECT_EQ(player.m_Texts[1].strText, L"Hola");
    EXPECT_EQ(player.m_Texts[2].strText, L"");
    // The third box is found by its alias, and a null text is accepted.
    EXPECT_TRUE(player.SetText("alias", nullptr));
    EXPECT_FALSE(player.SetText("nobody", L"x"));
}

// Answers the command "again" by calling Create on the player that is still delivering it, so a
// test can see what happens to the rest of the old frame.
struct FlashRecreator {
    CQelFlasher* player = nullptr;
    std::vector<std::string> commands;
    int OnCommand(void* command, void*)
    {
        // Copied before Create is called, since the pointer may belong to the movie that Create
        // replaces.
        commands.emplace_back(static_cast<const char*>(command));
        if (commands.back() == "again")
            player->Create("other", 43);
        return 1;
    }
};

TEST_F(GuiFlashPlayer, ACommandThatRecreatesTheMovieStopsTheOldFrame)
{
    // Both actions belong to frame 0 and the tab separates a command from its argument. Once
    // "again" has replaced the movie, "late" must not be delivered.
    Write("first", FlashTestMovie(10.0f).Map({0, 1}).Action(0, "fscommand again\tx").Action(0, "fscommand late"));
    Write("other", FlashTestMovie(10.0f).Map({2}));
    CQelFlasher player;
    FlashRecreator recreator{&player};
    auto& handler = CQelFlasherManager::GetInstance()->m_CommandHandler;
    // Linked before Create because the actions of frame 0 already run inside it.
    handler.LinkFSCallBack(42, &recreator, &FlashRecreator::OnCommand);
    EXPECT_TRUE(player.Create("first", 42));
    // The manager is shared and the recreator is local, so the link must not outlast the test.
    handler.UnLinkFSCallBack(42);
    EXPECT_EQ(recreator.commands, (std::vector<std::string>{"again"}));
    // The inner Create decides the final state: the outer call must not put back its own id, and
    // the picture is the blue image 2 of the second movie.
    EXPECT_EQ(player.m_nId, 43);
    EXPECT_EQ(FlashRed(player), 0x0000ffu);
}

TEST_F(GuiFlashPlayer, MissingMoviesDoNotLoad)
{
    FlashMovieWriter noFrames(8, 4, 10.0f);
    // A movie without images or a frame map is written, but it does not load.
    Write("empty", noFrames);
    CQelFlasher player;
    EXPECT_FALSE(player.Create("empty", 1));
    EXPECT_FALSE(player.Create("absent", 1));
    EXPECT_FALSE(player.Create("..", 1));
    int w = 0, h = 0;
    uint32_t v = 0;
    EXPECT_EQ(player.GetPixels(w, h, v), nullptr);
    // Updating a player that has no movie is allowed and returns true.
    EXPECT_TRUE(player.Update(1.0f));
    // A frame wider than the largest texture is not decoded.
    FlashMovieWriter wide(CQelFlasher::kMaxFrameSide + 1, 2, 10.0f);
    wide.AddImage(1, 2, 3);
    Write("wide", wide.Map({0}));
    // Create succeeds because the size only matters when the frame is decoded, and then GetPixels
    // gives null.
    ASSERT_TRUE(player.Create("wide", 1));
    EXPECT_EQ(player.GetPixels(w, h, v), nullptr);
    // A damaged frame is no frame: here the pixel data's checksum, which the
    // decoder alone never looks at.
    FlashMovieWriter damaged(8, 4, 10.0f);
    damaged.AddImage(1, 2, 3);
    Write("cut", damaged.Map({0}));
    const std::filesystem::path frame = "flash_cuadros/cut/c0000.png";
    ASSERT_TRUE(std::filesystem::exists(frame));
    {
        // The inner block closes the stream, so the changed byte is in the file before Create
        // reads it.
        std::fstream bytes(frame, std::ios::in | std::ios::out | std::ios::binary);
        bytes.seekg(-13, std::ios::end); // the last byte of the CRC before IEND
        const char last = char(bytes.get());
        // Reading the byte moved the position on, and a file stream needs a new seek between
        // reading and writing anyway.
        bytes.seekp(-13, std::ios::end);
        // Flipping one bit guarantees a different checksum whatever the byte was.
        bytes.put(char(last ^ 1));
    }
    ASSERT_TRUE(player.Create("cut", 1));
    EXPECT_EQ(player.GetPixels(w, h, v), nullptr);
}

class GuiFlashComponent : public GuiEngineFixture
{
protected:
    void TearDown() override
    {
        // Members are destroyed only after TearDown, so the components are released here while the
        // engine still exists.
        root.reset();
        GuiEngineFixture::TearDown();
    }
    // Parent of the components that the tests create with new. Apart from the test about deletion,
    // they do not delete these themselves.
    std::unique_ptr<gui::CComponent> root = std::make_unique<gui::CComponent>(nullptr, nullptr);
};

// Counts the ends and copies the commands into strings, so nothing here depends on the pointers
// after the call.
struct FlashListener {
    int ends = 0;
    std::vector<std::pair<std::string, std::string>> commands;
    void OnEnd(gui::CComponent*) { ++ends; }
    void OnCommand(const char* command, const char* argument) { commands.emplace_back(command, argument); }
};

TEST_F(GuiFlashComponent, CommandsReachTheDialogAtTheNextUpdate)
{
    // The first update reaches frame 1 and runs both of its actions. MovieEnd arrives as the end
    // signal and is not listed as a command; Abrir keeps the space in its argument because only
    // the tab separates.
    ASSERT_TRUE(FlashTestMovie(10.0f)
                    .Map({0, 1, 2})
                    .Action(1, "fscommand Abrir\tpuerta 1")
                    .Action(1, "fscommand MovieEnd")
                    .Action(2, "fscommand Cerrar")
                    .Write("flash_cuadros/skill_action"));
    auto* flash = new gui::CFlash(CRectangle(0, 0, 100, 100), root.get(), nullptr, nullptr, 0, 0, 0);
    FlashListener listener;
    gui::CSlot end = flash->SigMovieEnd().Connect(&listener, &FlashListener::OnEnd);
    gui::CSlot command = flash->SigFSCallBack().Connect(&listener, &FlashListener::OnCommand);
    ASSERT_EQ(flash->Load("Skill_action.swf", 0), 1);
    flash->Update(0.1f);
    EXPECT_EQ(listener.ends, 1);
    EXPECT_EQ(listener.commands, (std::vector<std::pair<std::string, std::string>>{{"Abrir", "puerta 1"}}));
    // Frame 2 brings Cerrar and no second end.
    flash->Update(0.1f);
    EXPECT_EQ(listener.ends, 1);
    ASSERT_EQ(listener.commands.size(), 2u);
    EXPECT_EQ(listener.commands[1].first, "Cerrar");

    // A movie that cannot be loaded returns 0 and still reports its end, once, at the next update.
    // The second update adds nothing, so the count goes from 1 to 2.
    EXPECT_EQ(flash->Load("missing.swf", 0), 0);
    flash->Update(0.1f);
    flash->Update(0.1f);
    EXPECT_EQ(listener.ends, 2);
}

// A dialog that answers a movie end by loading the next movie still hears of
// that movie's end when it cannot be loaded.
TEST_F(GuiFlashComponent, AMissingMovieLoadedAtAnEndEndsAtTheNextUpdate)
{
    ASSERT_TRUE(FlashTestMovie(10.0f).Map({0, 1}).Action(1, "fscommand MovieEnd").Write("flash_cuadros/first"));
    struct Chain {
        gui::CFlash* flash = nullptr;
        std::vector<std::string> loads = {"missing.swf", "first.swf"};
        int ends = 0;
        void OnEnd(gui::CComponent*)
        {
            // Counted before loading because the count picks the next name: end 1 loads
            // missing.swf, end 2 loads first.swf, and later ends load nothing.
            ++ends;
            if (ends <= static_cast<int>(loads.size()))
                flash->Load(loads[ends - 1].c_str(), 0);
        }
    } chain;
    chain.flash = new gui::CFlash(CRectangle(0, 0, 8, 4), root.get(), nullptr, "first.swf", 0, 0, 0);
    chain.flash->AutoRewind(1);
    gui::CSlot end = chain.flash->SigMovieEnd().Connect(&chain, &Chain::OnEnd);
    // One entry per update: frame 1 of the first movie ends it, the missing movie ends without
    // playing, the first movie ends again on its frame 1, and the fourth update adds no end.
    std::vector<int> ends;
    for (int i = 0; i < 4; ++i) {
        chain.flash->Update(0.1f);
        ends.push_back(chain.ends);
    }
    EXPECT_EQ(ends, (std::vector<int>{1, 2, 3, 3})) << "the first ends, the missing one at once, the first again";
}

TEST_F(GuiFlashComponent, ResizeTypesPlaceTheMovie)
{
    ASSERT_TRUE(FlashMovieWriter(200, 100, 10.0f).Map({0}).Write("flash_cuadros/wide"));
    FlashMovieWriter image(200, 100, 10.0f);
    image.AddImage(10, 20, 30);
    ASSERT_TRUE(image.Map({0}).Write("flash_cuadros/wide"));
    auto* flash = new gui::CFlash(CRectangle(0, 0, 100, 100), root.get(), nullptr, "wide.swf", 0, 0, 0);
    // The movie is 200 by 100 in a box of 100 by 100. Showing all halves it to 100 by 50 and
    // centres it, from 25 to 75. Exact fit stretches it over the box. Without scaling it keeps its
    // size and is centred, so it runs from -50 to 150.
    struct Case {
        gui::CFlash::eRESIZETYPE type;
        CRectangle rect;
    } cases[] = {
        {gui::CFlash::RESIZE_SHOWALL, CRectangle(0, 25, 100, 75)},
        {gui::CFlash::RESIZE_EXACTFIT, CRectangle(0, 0, 100, 100)},
        {gui::CFlash::RESIZE_NOSCALE, CRectangle(-50, 0, 150, 100)},
    };
    for (const Case& c : cases) {
        flash->SetResizeType(c.type);
        EXPECT_EQ(flash->GetImpl()->GetMovieRect(), c.rect);
        // Paints once without a running frame loop. The expected count is 1 in every pass, so it
        // belongs to the last paint and is not a running total.
        flash->SigPaint().Call();
        EXPECT_EQ(flash->GetImpl()->m_nDrawn, 1);
        EXPECT_EQ(flash->GetImpl()->m_rtLastDrawn, c.rect);
    }
    ASSERT_NE(flash->GetImpl()->m_pTexture, nullptr);
    // Texture sides are rounded up to powers of two, so 200 by 100 becomes 256 by 128.
    EXPECT_EQ(flash->GetImpl()->m_pTexture->GetWidth(), 256);
    EXPECT_EQ(flash->GetImpl()->m_pTexture->GetHeight(), 128);
}

TEST_F(GuiFlashComponent, TextBoxesShowOnceTheyHaveText)
{
    // The box is at 2, 1 and measures 4 by 2 in a movie of 8 by 4. The component is twice as large
    // both ways, which gives 4, 2 to 12, 6.
    ASSERT_TRUE(FlashTestMovie(10.0f).Map({0}).Text(2, 1, 4, 2, 0, "ff0000", "titulo").Write("flash_cuadros/result"));
    auto* flash = new gui::CFlash(CRectangle(0, 0, 16, 8), root.get(), nullptr, "result.swf", 0, 0, 0);
    flash->SetResizeType(gui::CFlash::RESIZE_EXACTFIT);
    ASSERT_EQ(flash->GetImpl()->m_TextBoxes.size(), 1u);
    gui::CStaticBox* box = flash->GetImpl()->m_TextBoxes.front();
    EXPECT_FALSE(box->IsVisible());
    EXPECT_EQ(box->GetPosition(), CRectangle(4, 2, 12, 6));
    // Returns 1 when a box takes the text, and 0 for an unknown name as below.
    EXPECT_EQ(flash->SetVariable("_root.titulo.text", L"Victoria"), 1);
    EXPECT_TRUE(box->IsVisible());
    EXPECT_EQ(box->GetText(), L"Victoria");
    EXPECT_EQ(flash->SetVariable("nadie", L"x"), 0);
    EXPECT_EQ(flash->Invoke("Nada", nullptr), nullptr);
}

TEST_F(GuiFlashComponent, MarkUpMoviesLoadWhenPlacedAndAdvanceWithTheBox)
{
    ASSERT_TRUE(FlashTestMovie(10.0f).Map({0, 1, 2}).Write("flash_cuadros/dice"));
    auto* box = new gui::CHtmlBox(CRectangle(0, 0, 200, 100), root.get(), nullptr, 16);
    const std::wstring text = L"[flash src=\"dice.swf\" align=\"right\" ]";
    box->SetHtmlFromMemory(text.c_str(), int(text.size()));
    const gui::CRowHtml_Item* row = box->GetImpl()->GetRows().front();
    // The row must hold exactly this one piece before it is read below.
    ASSERT_EQ(row->m_Items.size(), 1u);
    auto* piece = static_cast<gui::CHtml_FlashItem*>(row->m_Items.front());
    // The kind confirms the cast above before any member of the piece is used.
    ASSERT_EQ(piece->GetKind(), gui::CHtml_Item::KIND_FLASH);
    EXPECT_EQ(piece->m_nCX, 8);
    // Aligned to the right in a box 200 wide, the 8 pixel movie starts at 192.
    EXPECT_EQ(piece->m_nX, 192);
    EXPECT_EQ(piece->m_pFlash->GetFrameCount(), 3);
    // The movie has no update of its own here; the box passes the time on, and 0.1 seconds at 10
    // frames per second is one frame.
    box->Update(0.1f);
    EXPECT_EQ(piece->m_pFlash->GetCurrentFrame(), 1);
}

// Deletes the component from inside its own signal. The counter lives in this object and not in
// the component, so it can still be read afterwards.
struct FlashCloser {
    gui::CFlash* flash = nullptr;
    int calls = 0;
    void OnCommand(const char*, const char*)
    {
        ++calls;
        delete flash;
    }
    void OnEnd(gui::CComponent*)
    {
        ++calls;
        delete flash;
    }
};

TEST_F(GuiFlashComponent, AHandlerThatDeletesItsDialogStopsTheDelivery)
{
    // Both commands belong to frame 1. The first one deletes the component, so the second must not
    // be delivered, and Update must not touch the component once the handler has returned.
    ASSERT_TRUE(FlashTestMovie(10.0f)
                    .Map({0, 1})
                    .Action(1, "fscommand Cerrar")
                    .Action(1, "fscommand Otra")
                    .Write("flash_cuadros/closing"));
    FlashCloser closer;
    closer.flash = new gui::CFlash(CRectangle(0, 0, 10, 10), root.get(), nullptr, "closing.swf", 0, 0, 0);
    gui::CSlot slot = closer.flash->SigFSCallBack().Connect(&closer, &FlashCloser::OnCommand);
    closer.flash->Update(0.1f);
    EXPECT_EQ(closer.calls, 1);

    FlashCloser ender;
    // The missing movie is given to the constructor, before a handler can be connected. Its end is
    // held until the first update, so the handler still hears it.
    ender.flash = new gui::CFlash(CRectangle(0, 0, 10, 10), root.get(), nullptr, "missing.swf", 0, 0, 0);
    gui::CSlot end = ender.flash->SigMovieEnd().Connect(&ender, &FlashCloser::OnEnd);
    ender.flash->Update(0.1f);
    // The end signal follows the same rule: one call, and the component is gone while its own
    // Update is running.
    EXPECT_EQ(ender.calls, 1);
}
} // namespace
