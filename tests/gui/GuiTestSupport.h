// Shared helpers of the GUI tests: a recording 2-D device in place of the
// engine's, a fixed GUI clock, and scripts written into a scratch folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/RwEngine.h"
#include "gui/core/CGuiRenderer.h"
#include "gui/GuiComponentTypes.h"
#include "gui/core/UiScale.h"

// Every 2-D primitive drawn while it lives, with its vertices.
class RecordingDevice
{
public:
    struct Draw {
        int32_t type;
        std::vector<gui::CGuiRenderer::SVertex> vertices;
        void* raster;
    };

    RecordingDevice()
    {
        s_self = this;
        m_globals.device.im2DRenderPrimitive = &RecordPrimitive;
        m_globals.device.renderStateSet = &RecordState;
        m_previous = RwEngineInstance;
        RwEngineInstance = &m_globals;
    }
    ~RecordingDevice()
    {
        RwEngineInstance = m_previous;
        s_self = nullptr;
    }
    RecordingDevice(const RecordingDevice&) = delete;
    RecordingDevice& operator=(const RecordingDevice&) = delete;

    std::vector<Draw> draws;
    // The last value set of every render state.
    std::map<int32_t, uintptr_t> states;
    // Every render state set, in order.
    std::vector<int32_t> stateSets;

private:
    static int32_t RecordPrimitive(int32_t type, void* vertices, int32_t count)
    {
        auto* v = static_cast<gui::CGuiRenderer::SVertex*>(vertices);
        s_self->draws.push_back({type, std::vector<gui::CGuiRenderer::SVertex>(v, v + count), s_self->m_raster});
        return 1;
    }
    static int32_t RecordState(int32_t state, void* value)
    {
        if (state == 1)
            s_self->m_raster = value;
        s_self->states[state] = reinterpret_cast<uintptr_t>(value);
        s_self->stateSets.push_back(state);
        return 1;
    }

    static inline RecordingDevice* s_self = nullptr;
    RwGlobals m_globals{};
    RwGlobals* m_previous = nullptr;
    void* m_raster = nullptr;
};

// Sets the UI scale for one test and puts 1 back afterwards.
class ScopedUiScale
{
public:
    explicit ScopedUiScale(const char* factor, int width = 4096, int height = 3072)
    {
        setenv("VYR_UI_ESCALA", factor, 1);
        setenv("VYR_GRAFICOS_INI", "/nonexistent/graficos.ini", 1);
        gui::escala_ui::ConfigurarPantalla(width, height);
        gui::escala_ui::CargarConfig(nullptr);
    }
    ~ScopedUiScale()
    {
        setenv("VYR_UI_ESCALA", "1", 1);
        gui::escala_ui::CargarConfig(nullptr);
        unsetenv("VYR_UI_ESCALA");
        unsetenv("VYR_GRAFICOS_INI");
    }
};

// The component types registered for one test.
class ScopedComponentTypes
{
public:
    ScopedComponentTypes() { gui::RegisterGuiComponentTypes(); }
    ~ScopedComponentTypes() { gui::UnregisterGuiComponentTypes(); }
};

inline void WriteTextFile(const std::filesystem::path& path, const std::string& text)
{
    std::filesystem::create_directories(path.parent_path().empty() ? "." : path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}
