// The picture each screen leaves in a run: one per screen as it is entered,
// and a screen met again later keeps the picture of its first entry.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "VyrClient/Client/Main/shell/CVyrScreenCaptures.h"

namespace {

class CapturaPantallas : public ::testing::Test
{
protected:
    void SetUp() override { ::setenv("VYR_CAPTURAS", "/tmp/capturas", 1); }
    void TearDown() override { ::unsetenv("VYR_CAPTURAS"); }
};

TEST_F(CapturaPantallas, EachScreenLeavesThePictureOfItsFirstEntry)
{
    CVyrScreenCaptures capturas;
    const struct {
        const char* screen;
        const char* ruta; // empty: no picture now
    } pasos[] = {
        {"login", "/tmp/capturas/captura_login.png"},
        {"login", ""},
        {"", ""},
        {"servidores", "/tmp/capturas/captura_servidores.png"},
        {"personajes", "/tmp/capturas/captura_personajes.png"},
        {"carga", "/tmp/capturas/captura_carga.png"},
        {"juego", "/tmp/capturas/captura_juego.png"},
        // Back to the characters: their screens are not taken again over the first pictures.
        {"servidores", ""},
        {"personajes", ""},
        {"creacion", "/tmp/capturas/captura_creacion.png"},
    };
    for (const auto& step : pasos) {
        SCOPED_TRACE(step.screen);
        EXPECT_EQ(capturas.ScreenPath(step.screen), step.ruta);
    }
}

TEST_F(CapturaPantallas, WithoutAFolderNoScreenIsTaken)
{
    ::unsetenv("VYR_CAPTURAS");
    CVyrScreenCaptures capturas;
    EXPECT_EQ(capturas.ScreenPath("login"), "");
}

} // namespace
