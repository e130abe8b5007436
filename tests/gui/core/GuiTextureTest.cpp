// GUI textures over the engine's: shared by lower-cased full name, private
// by size, references counted by the engine texture, and the cache emptied.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "tests/gui/GuiEngineFixture.h"
#include "tests/gui/GuiTestSupport.h"
#include "engine/RtPortImage.h"
#include "engine/RwEngine.h"
#include "engine/RwImage.h"
#include "engine/RwRaster.h"
#include "engine/RwTexture.h"
#include "gui/core/CTextureManager.h"
#include "port/device/BgfxDevice.h"
#include "tests/support/TempFolder.h"

namespace {

class GuiTextures : public GuiEngineFixture
{
protected:
    void TearDown() override
    {
        m_manager.Terminate();
        GuiEngineFixture::TearDown();
    }

    gui::CTextureManager m_manager;
};

} // namespace

TEST_F(GuiTextures, NamesInAnyLetterCaseShareOneHandle)
{
    WritePng("Page.png", 8, 4);
    gui::CTexture* first = m_manager.CreateTexture("Page.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetWidth(), 8);
    EXPECT_EQ(first->GetHeight(), 4);
    EXPECT_EQ(first->GetTexture()->filterAddressing, 0x3304u);
    gui::CTexture* second = m_manager.CreateTexture("PAGE.PNG");
    EXPECT_EQ(m_manager.CreateTexture("page.png"), first);
    m_manager.DeleteTexture(first);
    EXPECT_EQ(second, first);
    EXPECT_EQ(first->GetTexture()->refCount, 2);
    m_manager.DeleteTexture(second);
    EXPECT_TRUE(first->IsValid()) << "one reference remains";
    EXPECT_EQ(m_manager.GetCacheSize(), 1u);
    m_manager.DeleteTexture(first);
    EXPECT_EQ(m_manager.GetCacheSize(), 0u);
}

TEST_F(GuiTextures, UnreadableNamesGiveNullAndLeaveNothing)
{
    EXPECT_EQ(m_manager.CreateTexture("absent.png"), nullptr);
    EXPECT_EQ(m_manager.CreateTexture(""), nullptr);
    EXPECT_EQ(m_manager.CreateTexture(static_cast<const char*>(nullptr)), nullptr);
    EXPECT_EQ(m_manager.GetCacheSize(), 0u);
    m_manager.DeleteTexture(nullptr);
}

// A repeated create must not lose the shared handle's texture, whether the
// file has gone meanwhile or the name is longer than the engine's name field.
TEST_F(GuiTextures, RepeatedCreateKeepsTheSharedHandle)
{
    const std::string longName = std::string(40, 'a') + ".png";
    WritePng(longName, 4, 4);
    WritePng("gone.png", 2, 2);
    gui::CTexture* gone = m_manager.CreateTexture("gone.png");
    ASSERT_NE(gone, nullptr);
    std::filesystem::remove("texture/gui/gone.png");
    EXPECT_EQ(m_manager.CreateTexture("gone.png"), gone);
    EXPECT_TRUE(gone->IsValid());
    EXPECT_EQ(gone->GetTexture()->refCount, 2);

    gui::CTexture* first = m_manager.CreateTexture(longName.c_str());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(m_manager.CreateTexture(longName.c_str()), first);
    EXPECT_EQ(first->GetTexture()->refCount, 2);
    m_manager.DeleteTexture(first);
    m_manager.DeleteTexture(first);
    m_manager.DeleteTexture(gone);
    m_manager.DeleteTexture(gone);
    EXPECT_EQ(m_manager.GetCacheSize(), 0u);
}

TEST_F(GuiTextures, NamesAreKeyedInFull)
{
    const std::string stem(31, 'b');
    WritePng(stem + "1.png", 4, 4);
    WritePng(stem + "2.png", 8, 8);
    gui::CTexture* one = m_manager.CreateTexture((stem + "1.png").c_str());
    gui::CTexture* two = m_manager.CreateTexture((stem + "2.png").c_str());
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_NE(one, two);
    EXPECT_EQ(m_manager.GetCacheSize(), 2u);
    m_manager.DeleteTexture(one);
    m_manager.DeleteTexture(two);
    EXPECT_EQ(m_manager.GetCacheSize(), 0u);
}

TEST_F(GuiTextures, TexturesBySizeArePrivateAndNumbered)
{
    if (RwRaster* probe = RwRasterCreate(128, 32, 16, 0x304))
        RwRasterDestroy(probe);
    else {
        // The raster failure is reported and leaves nothing behind.
        EXPECT_EQ(m_manager.CreateTexture(100, 30), nullptr);
        EXPECT_EQ(m_manager.GetCacheSize(), 0u);
        GTEST_SKIP() << "the device makes no 4-4-4-4 texture rasters";
    }
    gui::CTexture* a = m_manager.CreateTexture(100, 30);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetWidth(), 128);
    EXPECT_EQ(a->GetHeight(), 32);
    EXPECT_STREQ(a->GetName(), "imtex0");
    gui::CTexture* b = m_manager.CreateTexture(1, 1);
    ASSERT_NE(b, nullptr);
    EXPECT_STREQ(b->GetName(), "imtex1");
    EXPECT_EQ(m_manager.CreateTexture(0, 5), nullptr);

    unsigned short* bits = a->LockWrite();
    ASSERT_NE(bits, nullptr);
    const int stride = a->GetStride();
    std::memset(bits, 0xAB, size_t(stride) * 32);
    a->UnLock();
    a->FillClear();
    const auto* bytes = reinterpret_cast<const uint8_t*>(a->LockWrite());
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 256; ++x)
            ASSERT_EQ(bytes[y * stride + x], 0) << x << "," << y;
    for (int y = 0; y < 32; ++y)
        for (int x = 256; x < stride; ++x)
            ASSERT_EQ(bytes[y * stride + x], 0xAB);
    a->UnLock();
    m_manager.DeleteTexture(a);
    m_manager.DeleteTexture(b);
    EXPECT_EQ(m_manager.GetCacheSize(), 0u);
}

TEST_F(GuiTextures, SortSizes)
{
    const int cases[][2] = {{1, 1}, {2, 2}, {3, 4}, {4, 4}, {5, 8}, {8, 8}, {64, 64}, {65, 128}};
    for (const auto& c : cases)
        EXPECT_EQ(gui::CTextureManager::GetSortSize(c[0]), c[1]) << c[0];
}

TEST_F(GuiTextures, TerminateReleasesAndLaterReadsAgain)
{
    WritePng("page.png", 8, 4);
    gui::CTexture* first = m_manager.CreateTexture("page.png");
    ASSERT_NE(first, nullptr);
    m_manager.CreateTexture("page.png");
    m_manager.Terminate();
    EXPECT_FALSE(first->IsValid());
    EXPECT_EQ(m_manager.GetCacheSize(), 0u);
    delete first;
    gui::CTexture* again = m_manager.CreateTexture("page.png");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetTexture()->refCount, 1);
    m_manager.DeleteTexture(again);
}

// Text textures are 4-4-4-4: created by size, locked as 16-bit texels.
TEST_F(GuiEngineFixture, TexturesBySizeAreSixteenBitAndLock)
{
    gui::CTexture* texture = gui::g_TextureMgr.CreateTexture(100, 20);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetWidth(), 128);
    EXPECT_EQ(texture->GetHeight(), 32);
    unsigned short* bits = texture->LockWrite();
    ASSERT_NE(bits, nullptr);
    EXPECT_EQ(texture->GetStride(), 128 * 2);
    bits[0] = 0xF00F;
    texture->UnLock();
    texture->FillClear();
    gui::g_TextureMgr.DeleteTexture(texture);
}
