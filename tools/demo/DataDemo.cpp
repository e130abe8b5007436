// Demo data: display texts in their three forms, the client's start-up files,
// the game data tables the client loads, and the manifest with sizes and
// SHA-256 digests.
#include "tools/demo/DataDemo.h"
#include "tools/demo/BootDemo.h"
#include "tools/demo/TablesDemo.h"
#include "shared/crypto/Sha256.h"
#include "tools/download/DataSet.h"
#include "tools/tables/TableWriter.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace vyr_demo {

namespace {

// A demo key: the real data key is a setting the demo never knows.
constexpr const char* kKeyDemo = "demo-key";

std::string Digest(const fs::path& p, std::int64_t* size)
{
    std::ifstream f(p, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(f)), {});
    *size = static_cast<std::int64_t>(bytes.size());
    vyr::Sha256 s;
    s.Sumar(bytes.data(), bytes.size());
    return s.Hex();
}

} // namespace

vyr::Manifiesto WriteDataDemo(const std::string& www)
{
    fs::create_directories(fs::path(www) / "language");

    vyr_tables::TextData texts;
    texts.categories[0] = {{1, "Vyr demo"}, {2, "Conectando..."}, {3, "\xC2\xA1Hola!"}};
    vyr_tables::CTableWriter::WriteAllTextForms(www + "/language/local_data", texts, kKeyDemo);

    WriteTablesDemo(www + "/data");
    WriteBootDemo(www);

    vyr::Manifiesto m;
    m.version = "demo-1";
    for (const auto& e : fs::recursive_directory_iterator(www)) {
        if (!e.is_regular_file() || e.path().filename() == "manifiesto.json")
            continue;
        vyr::ArchivoManifiesto a;
        a.ruta = fs::relative(e.path(), www).generic_string();
        a.sha = Digest(e.path(), &a.tamano);
        m.total += a.tamano;
        m.archivos.push_back(a);
    }
    std::ofstream(fs::path(www) / "manifiesto.json", std::ios::binary) << vyr_tests::TextManifest(m);
    return m;
}

void PrepareBundle(const std::string& bundle, const std::string& generator)
{
    fs::create_directories(bundle);
    if (generator.empty() || !fs::is_directory(generator))
        return;
    std::error_code ec;
    fs::copy(generator, bundle, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
}

} // namespace vyr_demo
