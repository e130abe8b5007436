#include "tools/demo/OpcionesDemo.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace vyr_demo {

namespace {

// The account the demo's roads log in with, the demo servers' farms and the account's characters.
constexpr const char* kCuenta = "alice";
constexpr const char* kGranjas[] = {"Aurelon", "Boreal", "Cenit"};
constexpr const char* kPersonajes[] = {"Kael", "Liria", "Orun"};

bool Escribir(const fs::path& archivo, const std::string& texto)
{
    std::error_code error;
    fs::create_directories(archivo.parent_path(), error);
    std::ofstream f(archivo, std::ios::binary);
    f << texto;
    return static_cast<bool>(f);
}

} // namespace

bool EscribirOpcionesDemo(const std::string& carpeta)
{
    const fs::path cuenta = fs::path(carpeta) / "user" / kCuenta;
    // Windows in their row, not where they were dragged; the field of view at 60 degrees (40 + 20); the
    // chat window opaque, the system's lines in the main window.
    bool bien = Escribir(cuenta / "GameEnv.txt", "[ETC]\nMOVEABLE_WINDOW = false;\nMOUSE_FOV = 20;\n"
                                                 "[CHAT]\nWINDOW_OPACITY = 100;\nBASIC_SYSTEM = true;\n");
    // One row of quick slots.
    for (const char* granja : kGranjas)
        for (const char* personaje : kPersonajes)
            bien =
                Escribir(cuenta / granja / personaje / "CharacterEnv.txt", "[CHARACTER]\nEX_QUICKSLOT1 = false;\n") &&
                bien;
    return bien;
}

} // namespace vyr_demo
