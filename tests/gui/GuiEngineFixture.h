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

// Starts the engine on the no-op renderer; false at the first step that fails.
inline bool StartNoopEngine()
{
    RwBgfxSetBackend(1);
    if (!_rwDeviceGetEntry() || RwEngineInit(nullptr, 1, 0x400000) == 0)
        return false;
    RwEngineOpenParams params{nullptr};
    return RwEngineOpen(&params) == 1 && RwEngineStart() == 1;
}

inline void StopNoopEngine(bool started)
{
    if (started) {
        RwEngineStop();
        RwEngineClose();
        RwEngineTerm();
    }
    _rwDeviceSetEntry(nullptr);
}

class GuiEngineFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_started = StartNoopEngine();
        ASSERT_TRUE(m_started);
        ASSERT_TRUE(RwImageRegisterImageFormat("png", RtPNGImageRead, RtPNGImageWrite));
    }
    void TearDown() override { StopNoopEngine(m_started); }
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
