// A started engine on the no-op renderer with the PNG image format, in a
// scratch folder, for tests of GUI objects that hold engine textures.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/RtPortImage.h"
#include "engine/RwEngine.h"
#include "engine/RwImage.h"
#include "port/device/BgfxDevice.h"
#include "tests/support/TempFolder.h"

class GuiEngineFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RwBgfxSetBackend(1);
        ASSERT_NE(_rwDeviceGetEntry(), nullptr);
        ASSERT_NE(RwEngineInit(nullptr, 1, 0x400000), 0);
        RwEngineOpenParams params{nullptr};
        ASSERT_EQ(RwEngineOpen(&params), 1);
        ASSERT_EQ(RwEngineStart(), 1);
        m_started = true;
        ASSERT_TRUE(RwImageRegisterImageFormat("png", RtPNGImageRead, RtPNGImageWrite));
    }
    void TearDown() override
    {
        if (m_started) {
            RwEngineStop();
            RwEngineClose();
            RwEngineTerm();
        }
        _rwDeviceSetEntry(nullptr);
    }
    // A PNG of the given size in the GUI texture folder.
    static void WritePng(const std::string& name, int width, int height)
    {
        std::filesystem::create_directories("texture/gui");
        RwImage* image = RwImageCreate(width, height, 32);
        ASSERT_NE(RwImageAllocatePixels(image), nullptr);
        for (int i = 0; i < width * height * 4; ++i)
            image->cpPixels[i] = uint8_t(i);
        ASSERT_EQ(RtPNGImageWrite(image, ("texture/gui/" + name).c_str()), image);
        RwImageDestroy(image);
    }

    TempFolder m_folder{"vyr_gui_engine_"};
    bool m_started = false;
};
