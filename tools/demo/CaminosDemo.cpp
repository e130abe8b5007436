// The demo's feature roads, put together as the whole demo plays them.
#include "tools/demo/CaminosDemo.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace vyr_demo {

namespace {

// An empty file yields an empty string; nullopt means it could not be opened, and
// GuionDemoCompleto relies on that difference.
std::optional<std::string> LeerTexto(const std::filesystem::path& file)
{
    std::ifstream f(file, std::ios::binary);
    if (!f)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(f), {});
}

} // namespace

std::vector<std::string> CaminosDemo(const std::string& carpeta)
{
    std::vector<std::string> caminos;
    std::ifstream lista(std::filesystem::path(carpeta) / "order.txt");
    // Order and repeats are kept. Only a '#' in the first column marks a comment, and a missing
    // list simply gives no names.
    for (std::string linea; std::getline(lista, linea);)
        if (!linea.empty() && linea[0] != '#')
            caminos.push_back(linea);
    return caminos;
}

std::string GuionDemoCompleto(const std::string& carpeta)
{
    const std::vector<std::string> caminos = CaminosDemo(carpeta);
    std::optional<std::string> script = LeerTexto(std::filesystem::path(carpeta) / "entry.txt");
    // All or nothing: an empty result stands for failure, so a partial script is never returned.
    if (!script || caminos.empty())
        return {};
    for (const std::string& camino : caminos) {
        // A line "a" reads a.txt, appended with no separator, so a file lacking a final newline
        // runs into the next.
        const std::optional<std::string> texto = LeerTexto(std::filesystem::path(carpeta) / (camino + ".txt"));
        if (!texto)
            return {};
        *script += *texto;
    }
    return *script;
}

} // namespace vyr_demo
