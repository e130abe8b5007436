// The name plates drawn with the game's fonts through the GUI's link: the
// name, the title before it and the guild line above in their colours, texts
// drawn again only when they change, the nickname under the plate, and the
// billboard's distance, view and visibility rules.
#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "VyrClient/Client/Main/ui/framework/CPlayerNameText.h"
#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "engine/RwRaster.h"
#include "engine/RwTexture.h"
#include "gui/core/CFontManager.h"
#include "gui/core/CTexture.h"
#include "presentation/character/QelPLEmblemFactor.h"
#include "presentation/character/QelPLNameTextLink.h"
#include "presentation/character/QelPLPlayerName.h"
#include "presentation/core/QelPLEntityFreeList.h"
#include "presentation/core/QelPLGlobal.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/core/RwsTestSupport.h"
#include "tests/gui/GuiFontFixture.h"
#include "tests/support/SkipUnlessInstalled.h"

namespace {

// Colours here keep red in the low byte and blue in the third. Find compares just the upper four
// bits of each channel, so the three must differ there: name F,B,5, title 9,F,0, guild F,F,7.
constexpr std::uint32_t kNameColour = 0x53B9FF;  // R FF, G B9, B 53
constexpr std::uint32_t kTitleColour = 0x05FF9D; // R 9D, G FF, B 05
constexpr std::uint32_t kGuildColour = 0x7AF4FF; // R FF, G F4, B 7A

// Where a colour's texels lie in a plate's texture: bounds and count.
struct Span {
    int count = 0;
    // The bounds start inverted, so the first matching texel sets all four. When nothing matches
    // they stay so: right is -1 and lies left of anything found. A test has to check count before
    // its position checks mean much.
    int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
};

// Scans the whole texture for texels that are nearly opaque and match the colour at four bits per
// channel. A null texture or a failed lock gives a count of 0, just like a colour that isn't
// there.
Span Find(gui::CTexture* texture, std::uint32_t colour)
{
    Span span;
    if (!texture)
        return span;
    const int w = texture->GetWidth(), h = texture->GetHeight(), stride = texture->GetStride();
    const unsigned short* bits = texture->LockWrite();
    if (!bits)
        return span;
    // Cuts each 8-bit channel to the texture's four bits: 0x53B9FF gives r 15, g 11, b 5.
    const int r = (colour & 0xFF) >> 4, g = (colour >> 8 & 0xFF) >> 4, b = (colour >> 16 & 0xFF) >> 4;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The stride counts bytes, so the row offset is added to a byte pointer and x is
            // doubled for 16-bit texels.
            const unsigned short t = *reinterpret_cast<const unsigned short*>(
                reinterpret_cast<const unsigned char*>(bits) + y * stride + x * 2);
            // A texel holds alpha, red, green and blue from the top bits down, so an opaque name
            // texel is 0xFFB5. Alpha below 12 of 15 is passed over, which leaves out the faint
            // edges of glyphs.
            if ((t >> 12) >= 12 && (t >> 8 & 15) == r && (t >> 4 & 15) == g && (t & 15) == b) {
                ++span.count;
                span.left = std::min(span.left, x);
                span.right = std::max(span.right, x);
                span.top = std::min(span.top, y);
                span.bottom = std::max(span.bottom, y);
            }
        }
    texture->UnLock();
    return span;
}

class PlayerNameTextTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        fonts = gui_test::LoadGameFonts();
        // Remembers whether this call made the pools, so that TearDown frees them only in that
        // case.
        ownPools = CQelPLEntityFreeList::AllocFreeList() != 0;
        CPlayerNameText::Link();
        // A camera at the origin looking down +z, seeing 500 units ahead.
        camera = RwCameraCreate();
        RwCameraSetFrame(camera, RwFrameCreate());
        // The view window is half the view's size at distance 1, so at z = 10 the camera sees 5
        // units to either side.
        const RwV2d window{0.5f, 0.5f};
        RwCameraSetViewWindow(camera, &window);
        RwCameraSetNearClipPlane(camera, 0.1f);
        RwCameraSetFarClipPlane(camera, 500.0f);
        // Brings the new frame and camera up to date; the view's planes would otherwise not yet
        // follow the settings above.
        _rwFrameSyncDirty();
        // Update takes no camera argument; the tests hand theirs over through this global.
        CQelPLGlobal::m_RwCamera = camera;
    }
    void TearDown() override
    {
        // Plates go first, while the camera, the link, the pools and the fonts they were made with
        // still stand.
        for (CQelPLPlayerName* plate : plates) {
            plate->Destroy();
            delete plate;
        }
        // Cleared before the camera is destroyed, so the global never points at a dead one.
        CQelPLGlobal::m_RwCamera = nullptr;
        if (camera) {
            RwFrame* frame = RwCameraGetFrame(camera);
            // The camera does not own its frame: it is detached first, then each is destroyed on
            // its own.
            RwCameraSetFrame(camera, nullptr);
            RwFrameDestroy(frame);
            RwCameraDestroy(camera);
        }
        // Also runs after the test that has already unlinked, so a second UnLink in a row has to
        // be harmless.
        CPlayerNameText::UnLink();
        if (ownPools)
            CQelPLEntityFreeList::DeAllocFreeList();
        gui::g_FontMgr.Terminate();
        GuiFixture::TearDown();
    }
    // A character's plate as its decoration makes it, shown and its texts set.
    CQelPLPlayerName* Character(const wchar_t* name, const wchar_t* guild, const wchar_t* title, RwV3d at = {0, 0, 10})
    {
        // The plate joins the list before anything else happens to it, so TearDown deletes it even
        // when an ASSERT ends the test early.
        CQelPLPlayerName* plate = plates.emplace_back(new CQelPLPlayerName);
        SPLPlayerNameCreateParam param;
        // Points at this helper's own by-value parameter, which lives only until the helper
        // returns.
        param.pPos = &at;
        param.pwcName = name;
        param.uiNameColor = kNameColour;
        param.pwcGuildName = guild;
        param.uiGuildColor = kGuildColour;
        param.pwcTitleName = title;
        param.uiTitleColor = kTitleColour;
        // The result is not checked here: Create answers 0 when there is no guild pointer, which
        // several tests pass on purpose.
        plate->Create(&param);
        // Create leaves the texture without text; this call draws it, so the draw count is already
        // past its first draw when a test gets the plate.
        plate->SetNameColor(name, kNameColour, guild, kGuildColour, nullptr, title, kTitleColour);
        return plate;
    }
    // Corners 0 and 2 lie across the plate, 0 and 1 along its height. The distance is taken in all
    // three axes, so it holds whichever way the billboard is turned.
    static float Width(const RwIm3DVertex* quad)
    {
        const RwV3d a = quad[0].objVertex, b = quad[2].objVertex;
        return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
    }

    bool fonts = false;
    bool ownPools = false;
    RwCamera* camera = nullptr;
    std::vector<CQelPLPlayerName*> plates;
};

TEST_F(PlayerNameTextTest, TheTitleStandsBeforeTheNameOnOneLineInItsOwnColour)
{
    VYR_SKIP_UNLESS_INSTALLED(fonts, "the game fonts are not on this machine");
    CQelPLPlayerName* plate = Character(L"Vyr", nullptr, L"Hunter");
    ASSERT_NE(plate->GetTextTexture(), nullptr);
    // Compared for equality, so a stray guild, emblem or nickname flag fails as well.
    EXPECT_EQ(plate->GetContentFlags(), CQelPLPlayerName::CONTENT_NAME | CQelPLPlayerName::CONTENT_TITLE);
    const Span title = Find(plate->GetTextTexture(), kTitleColour), name = Find(plate->GetTextTexture(), kNameColour);
    EXPECT_GT(title.count, 20) << "the title drawn";
    EXPECT_GT(name.count, 10) << "the name drawn";
    EXPECT_LT(title.right, name.left) << "the title first, then the name";
    EXPECT_GT(name.left - title.right, 5) << "ten pixels between them";
    EXPECT_LT(std::abs(title.top - name.top), 4) << "on one line";
    // Without the title the name alone stands centred.
    plate->SetNameColor(L"Vyr", kNameColour, nullptr, kGuildColour, nullptr, nullptr, kTitleColour);
    EXPECT_EQ(plate->GetContentFlags(), CQelPLPlayerName::CONTENT_NAME);
    EXPECT_EQ(Find(plate->GetTextTexture(), kTitleColour).count, 0);
    const Span alone = Find(plate->GetTextTexture(), kNameColour);
    const int W = plate->GetTextTexture()->GetWidth();
    EXPECT_LT(std::abs((alone.left + alone.right) / 2 - W / 2), 4) << "centred";
}

TEST_F(PlayerNameTextTest, TheGuildLineStandsAboveTheNameAndGoesWithAnEmptyGuild)
{
    VYR_SKIP_UNLESS_INSTALLED(fonts, "the game fonts are not on this machine");
    CQelPLPlayerName* plate = Character(L"Vyr", L"Wolves", L"Hunter");
    EXPECT_EQ(plate->GetContentFlags(),
              CQelPLPlayerName::CONTENT_NAME | CQelPLPlayerName::CONTENT_GUILD | CQelPLPlayerName::CONTENT_TITLE)
        << "no emblem maker here: no emblem";
    const Span guild = Find(plate->GetTextTexture(), kGuildColour), name = Find(plate->GetTextTexture(), kNameColour),
               title = Find(plate->GetTextTexture(), kTitleColour);
    EXPECT_GT(guild.count, 30) << "\"<Wolves>\" drawn";
    // Texture rows count downwards, so "above" means the smaller y.
    EXPECT_LT(guild.bottom, name.top) << "the guild line above";
    EXPECT_LT(title.right, name.left) << "the title before the name on the second line";
    // Read before the next SetNameColor, which redraws the plate at another height.
    const int withGuild = plate->GetTextTexture()->GetHeight();
    // An empty guild string has to act as a null one does: no flag, no text and no room kept for
    // the line.
    plate->SetNameColor(L"Vyr", kNameColour, L"", kGuildColour, nullptr, nullptr, kTitleColour);
    EXPECT_EQ(plate->GetContentFlags(), CQelPLPlayerName::CONTENT_NAME);
    EXPECT_EQ(Find(plate->GetTextTexture(), kGuildColour).count, 0) << "no guild text left";
    EXPECT_GT(Find(plate->GetTextTexture(), kNameColour).count, 10);
    EXPECT_LT(plate->GetTextTexture()->GetHeight(), withGuild) << "one line high";
}

TEST_F(PlayerNameTextTest, TextsAreDrawnAgainOnlyWhenTheyChange)
{
    VYR_SKIP_UNLESS_INSTALLED(fonts, "the game fonts are not on this machine");
    CQelPLPlayerName* plate = Character(L"Vyr", nullptr, nullptr);
    // Taken after Character has drawn the texts, so the checks below count only later draws.
    const unsigned int drawn = plate->GetDrawCount();
    gui::CTexture* texture = plate->GetTextTexture();
    for (int frame = 0; frame < 5; ++frame)
        plate->SetNameColor(L"Vyr", kNameColour, nullptr, kGuildColour, nullptr, nullptr, kTitleColour);
    EXPECT_EQ(plate->GetDrawCount(), drawn) << "the same texts each frame draw nothing";
    EXPECT_EQ(plate->GetTextTexture(), texture);
    plate->SetNameColor(L"Vyr", kNameColour, nullptr, kGuildColour, nullptr, L"Hunter", kTitleColour);
    EXPECT_EQ(plate->GetDrawCount(), drawn + 1) << "a new title draws once";
    EXPECT_GT(Find(plate->GetTextTexture(), kTitleColour).count, 20);
    // 0x0000FF is pure red in this byte order. Only the colour differs from the call before, so
    // the comparison has to cover colours as well as strings.
    plate->SetNameColor(L"Vyr", 0x0000FF, nullptr, kGuildColour, nullptr, L"Hunter", kTitleColour);
    EXPECT_EQ(plate->GetDrawCount(), drawn + 2) << "a new colour draws once";
    EXPECT_GT(Find(plate->GetTextTexture(), 0x0000FF).count, 10);
}

// The decoration keeps one emblem record and rewrites it when the guild changes its emblem: the plate
// goes by the emblem's six numbers, not by where they are kept.
TEST_F(PlayerNameTextTest, AGuildPlateIsDrawnAgainWhenItsEmblemChangesInPlace)
{
    VYR_SKIP_UNLESS_INSTALLED(fonts, "the game fonts are not on this machine");
    CQelPLPlayerName* plate = Character(L"Vyr", L"Wolves", nullptr);
    sEmblemFactor kept{1, 2, 3, 4, 5, 6};
    // Passes the same address each time while the contents change, so a plate that compared
    // pointers would miss the new emblem.
    const auto show = [&] { plate->SetNameColor(L"Vyr", kNameColour, L"Wolves", kGuildColour, &kept, nullptr, 0); };
    // Character made the plate without an emblem; this first showing brings it in before the
    // baseline is read.
    show();
    const unsigned int drawn = plate->GetDrawCount();
    const struct {
        const char* what;
        sEmblemFactor emblem;
        // Draws added by this step alone, not since the baseline. The four steps add 0, 1, 1 and
        // 0, so the loop ends at drawn + 2.
        unsigned int draws;
    } steps[] = {
        {"the same emblem again", {1, 2, 3, 4, 5, 6}, 0},
        {"another part image", {1, 7, 3, 4, 5, 6}, 1},
        {"another colour", {1, 7, 3, 4, 5, 9}, 1},
        {"that one again", {1, 7, 3, 4, 5, 9}, 0},
    };
    unsigned int expected = drawn;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        kept = step.emblem;
        show();
        expected += step.draws;
        EXPECT_EQ(plate->GetDrawCount(), expected);
    }
    // The reverse case: equal numbers at a new address.
    sEmblemFactor other = kept;
    plate->SetNameColor(L"Vyr", kNameColour, L"Wolves", kGuildColour, &other, nullptr, 0);
    EXPECT_EQ(plate->GetDrawCount(), expected) << "the same emblem kept elsewhere draws nothing";
    plate->SetNameColor(L"Vyr", kNameColour, L"Wolves", kGuildColour, nullptr, nullptr, 0);
    EXPECT_EQ(plate->GetDrawCount(), expected + 1) << "the emblem gone draws once";
}

TEST_F(PlayerNameTextTest, AnObjectsNameIsCentredAndANicknameHangsUnderThePlate)
{
    VYR_SKIP_UNLESS_INSTALLED(fonts, "the game fonts are not on this machine");
    // Made by hand instead of through Character, to leave the guild pointer unset and to look at
    // the texture before SetNameColor.
    CQelPLPlayerName* plate = plates.emplace_back(new CQelPLPlayerName);
    const RwV3d at{0, 0, 10};
    SPLPlayerNameCreateParam param;
    param.pPos = &at;
    param.pwcName = L"Door";
    EXPECT_EQ(plate->Create(&param), 0) << "no guild pointer: the name texture stays, Create says no";
    ASSERT_NE(plate->GetTextTexture(), nullptr);
    EXPECT_EQ(Find(plate->GetTextTexture(), 0xFFFFFF).count, 0) << "Create draws no text";
    plate->SetNameColor(L"Door", 0xFFFFFF);
    const Span name = Find(plate->GetTextTexture(), 0xFFFFFF);
    EXPECT_GT(name.count, 20);
    EXPECT_LT(std::abs((name.left + name.right) / 2 - plate->GetTextTexture()->GetWidth() / 2), 4);
    // The share of the quad the texts fill is the drawn name's, not the larger texture's.
    float across = 0.0f, down = 0.0f;
    plate->GetTextShare(CQelPLPlayerName::QUAD_TEXT, across, down);
    // The share is a fraction of the texture, so times its width it gives pixels. For a name
    // spanning 30 pixels the two checks accept 29 to 38.
    const float drawn = across * static_cast<float>(plate->GetTextTexture()->GetWidth());
    EXPECT_GE(drawn + 1.0f, static_cast<float>(name.right - name.left)) << across;
    EXPECT_LE(drawn, static_cast<float>(name.right - name.left) + 8.0f) << across;
    EXPECT_GT(down, 0.0f);
    EXPECT_LE(down, 1.0f);
    plate->SetNickNameColor(L"Smith", 0x00FF00);
    ASSERT_NE(plate->GetNickNameTexture(), nullptr);
    EXPECT_TRUE(plate->GetContentFlags() & CQelPLPlayerName::CONTENT_NICKNAME);
    EXPECT_GT(Find(plate->GetNickNameTexture(), 0x00FF00).count, 20);
    // Update places the quads, so it has to run before their vertices are read.
    ASSERT_EQ(plate->Update(0.0f), 1);
    ASSERT_EQ(plate->IsInRange(), 1);
    const RwIm3DVertex* text = plate->GetQuadVertices(CQelPLPlayerName::QUAD_TEXT);
    const RwIm3DVertex* nick = plate->GetQuadVertices(CQelPLPlayerName::QUAD_NICKNAME);
    // Takes the lower and higher of corners 0 and 1, so the check does not depend on which of them
    // is the top.
    const float textLow = std::min(text[0].objVertex.y, text[1].objVertex.y);
    const float textHigh = std::max(text[0].objVertex.y, text[1].objVertex.y);
    const float nickLow = std::min(nick[0].objVertex.y, nick[1].objVertex.y);
    const float nickHigh = std::max(nick[0].objVertex.y, nick[1].objVertex.y);
    // Accepts the nickname on either side of the name, with up to 0.05 units of overlap; the next
    // check keeps the gap under 0.2.
    EXPECT_TRUE(nickHigh <= textLow + 0.05f || nickLow >= textHigh - 0.05f)
        << "the nickname on its own line beside the name's: " << nickLow << ".." << nickHigh << " and " << textLow
        << ".." << textHigh;
    EXPECT_LT(std::min(std::abs(nickHigh - textLow), std::abs(nickLow - textHigh)), 0.2f) << "close to it";
    plate->SetNickNameColor(L"", 0x00FF00);
    EXPECT_EQ(plate->GetNickNameTexture(), nullptr) << "an empty nickname goes";
}

TEST_F(PlayerNameTextTest, APlateIsDrawnInViewWithinItsDistanceAndGrowsWithIt)
{
    VYR_SKIP_UNLESS_INSTALLED(fonts, "the game fonts are not on this machine");
    CQelPLPlayerName* plate = Character(L"Vyr", nullptr, nullptr, {0, 0, 1});
    // At scale 1, 256 texels make one world unit: a texture 64 wide gives a quad 0.25 across, and
    // 0.75 at distance 40.
    const float W = static_cast<float>(plate->GetTextTexture()->GetWidth()) / 256.0f;
    struct Case {
        RwV3d at;
        int inRange;
        float scale;
    };
    // From 10 units on the scale is 1 + z / 20: 3 at 40 and 6 at 100. Nearer, the scale at 10
    // shrinks in proportion: 1.5 * 1 / 10 = 0.15 at 1. At z = 10 the view reaches 5 units
    // sideways, far short of 200. A scale of 0 is a filler that is not checked.
    const Case cases[] = {
        {{0, 0, 1}, 1, 0.15f},   // near: as at 10, 1 + 10 / 20, over 10
        {{0, 0, 40}, 1, 3.0f},   // three times at 40
        {{0, 0, 100}, 1, 6.0f},  // at its distance still
        {{0, 0, 101}, 0, 0.0f},  // beyond it
        {{0, 0, -5}, 0, 0.0f},   // behind the camera
        {{200, 0, 10}, 0, 0.0f}, // beside the view
    };
    for (const Case& c : cases) {
        plate->SetPosition(&c.at);
        // Update answers 1 for plates out of range too; only IsInRange tells them apart.
        ASSERT_EQ(plate->Update(0.0f), 1);
        EXPECT_EQ(plate->IsInRange(), c.inRange) << c.at.x << ", " << c.at.z;
        if (c.inRange) {
            EXPECT_NEAR(Width(plate->GetQuadVertices(CQelPLPlayerName::QUAD_TEXT)), W * c.scale, 1e-3f) << c.at.z;
        }
    }
}

// A plate nearer the camera than 10 units, the distance the camera follows the avatar at, keeps the size on the
// screen it has at 10 (its size in the world over its distance), so a character a step from the camera does not
// lay a name as tall as a head over the avatar.
TEST_F(PlayerNameTextTest, ANearPlateIsDrawnNoLargerThanAtTheCamerasDistance)
{
    VYR_SKIP_UNLESS_INSTALLED(fonts, "the game fonts are not on this machine");
    CQelPLPlayerName* plate = Character(L"Aldo", nullptr, nullptr, {0, 0, 10});
    ASSERT_EQ(plate->Update(0.0f), 1);
    // Width over distance stands for the size on the screen. At 10 the scale is 1.5, so this is
    // 0.15 of the unscaled width; at 3 the scale is 0.45, and over 3 it is 0.15 again.
    const float atTen = Width(plate->GetQuadVertices(CQelPLPlayerName::QUAD_TEXT)) / 10.0f;
    for (const float z : {0.5f, 1.5f, 3.0f, 8.0f}) {
        const RwV3d at{0, 0, z};
        plate->SetPosition(&at);
        ASSERT_EQ(plate->Update(0.0f), 1);
        EXPECT_NEAR(Width(plate->GetQuadVertices(CQelPLPlayerName::QUAD_TEXT)) / z, atTen, 1e-3f) << "at " << z;
    }
}

TEST_F(PlayerNameTextTest, AHiddenPlateKeepsItsPlaceAndItsSwitchHoldsItHidden)
{
    VYR_SKIP_UNLESS_INSTALLED(fonts, "the game fonts are not on this machine");
    CQelPLPlayerName* plate = Character(L"Vyr", nullptr, nullptr, {0, 0, 10});
    EXPECT_FLOAT_EQ(plate->GetPosition().z, 10.0f) << "before its first frame, where it was made";
    ASSERT_EQ(plate->Update(0.0f), 1);
    EXPECT_FLOAT_EQ(plate->GetPosition().z, 10.0f);
    // The position set while hidden is dropped, not kept for later: after showing and updating,
    // the plate still reports 10.
    plate->SetVisible(0);
    const RwV3d moved{0, 0, 20};
    plate->SetPosition(&moved);
    plate->SetVisible(1);
    ASSERT_EQ(plate->Update(0.0f), 1);
    EXPECT_FLOAT_EQ(plate->GetPosition().z, 10.0f) << "a hidden plate ignores a new place";
    // The place a plate reports is the one its last frame in view and in reach stood at.
    plate->SetPosition(&moved);
    EXPECT_FLOAT_EQ(plate->GetPosition().z, 10.0f) << "not yet drawn there";
    ASSERT_EQ(plate->Update(0.0f), 1);
    EXPECT_FLOAT_EQ(plate->GetPosition().z, 20.0f);
    // One place is behind the camera, the other past the 100 units a plate is drawn within. Update
    // succeeds at both, yet the reported place stays at 20.
    for (const RwV3d away : {RwV3d{0, 0, -5}, RwV3d{0, 0, 150}}) {
        plate->SetPosition(&away);
        ASSERT_EQ(plate->Update(0.0f), 1);
        EXPECT_FLOAT_EQ(plate->GetPosition().z, 20.0f) << "out of view or reach at " << away.z;
    }
    // Back in view, so that the Update after the fade below works on a plate that is in range.
    plate->SetPosition(&moved);
    plate->EnablePlayerNameVisible(0);
    EXPECT_FALSE(plate->IsVisible(0xFFFFFFFFu));
    plate->SetVisible(1);
    EXPECT_FALSE(plate->IsVisible(0xFFFFFFFFu)) << "switched off, showing does nothing";
    // The order matters: SetVisible(1) takes effect only once the switch is on, and the earlier
    // call made while it was off is not remembered.
    plate->EnablePlayerNameVisible(1);
    EXPECT_FALSE(plate->IsVisible(0xFFFFFFFFu)) << "switching on does not show by itself";
    plate->SetVisible(1);
    EXPECT_TRUE(plate->IsVisible(0xFFFFFFFFu));
    // The weight alpha fades the text quad.
    plate->SetWeightAlpha(0.5f);
    ASSERT_EQ(plate->Update(0.0f), 1);
    // Alpha is the colour's top byte: 255 * 0.5 = 127.5, cut down to 127.
    EXPECT_EQ(plate->GetQuadVertices(CQelPLPlayerName::QUAD_TEXT)[0].color >> 24, 127u);
}

TEST_F(PlayerNameTextTest, WithoutTheLinkAPlateKeepsItsTextsAndDrawsNothing)
{
    // Unlinked before the plate is made, so both Create and SetNameColor run without a link. No
    // fonts are needed, hence no skip.
    CPlayerNameText::UnLink();
    CQelPLPlayerName* plate = Character(L"Vyr", L"Wolves", L"Hunter");
    EXPECT_EQ(plate->GetTextTexture(), nullptr);
    EXPECT_EQ(plate->GetName(), L"Vyr");
    EXPECT_EQ(plate->GetTitleName(), L"Hunter");
    ASSERT_EQ(plate->Update(0.0f), 1);
    EXPECT_EQ(plate->Render(), 1);
    // Has to exist before the failing Create, so that its report is caught.
    rwstest::ReportCapture reports;
    CQelPLPlayerName* bare = plates.emplace_back(new CQelPLPlayerName);
    // A null parameter is refused with 0 and a report. The plate is in the list all the same, so
    // TearDown calls Destroy on one that was never created.
    EXPECT_EQ(bare->Create(nullptr), 0);
    EXPECT_NE(reports.Text().find("NULL Param"), std::string::npos);
}

} // namespace
