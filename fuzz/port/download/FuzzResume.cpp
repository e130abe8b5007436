// Fuzz target of a file transfer resumed from the partial file left on disk:
// the partial bytes, the answer's status and body, the entry's size and
// whether its digest is the right one all come from the input. A transfer
// that returns has put exactly the promised bytes in place; anything else
// ends in an ErrorDescarga.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/FuzzScratch.h"
#include "port/download/DescargarDatos.h"
#include "port/download/ErrorDescarga.h"
#include "port/download/RedDescarga.h"
#include "port/download/Trabajador.h"
#include "shared/crypto/Sha256.h"

namespace fuzzresume_detail {

constexpr int32_t kCodes[] = {200, 206, 206, 404, 503, 0};

// Answers every request with the same status and body, in chunks.
class FixedNetwork : public vyr::RedDescarga
{
public:
    FixedNetwork(int32_t codigo, std::vector<uint8_t> body, size_t chunk)
        : m_codigo(codigo), m_body(std::move(body)), m_piece(std::max<size_t>(chunk, 1))
    {}
    bool Get(const std::string&, int64_t, const std::string&, vyr::CabeceraHttp* httpHeader,
             const vyr::DownloadSink& sumidero, std::string* error) override
    {
        httpHeader->codigo = m_codigo;
        for (size_t i = 0; i < m_body.size(); i += m_piece) {
            const size_t n = std::min(m_piece, m_body.size() - i);
            if (!sumidero(m_body.data() + i, n)) {
                if (error)
                    *error = "abortado";
                return false;
            }
        }
        return true;
    }

private:
    int32_t m_codigo;
    std::vector<uint8_t> m_body;
    size_t m_piece;
};

std::string Digest(const std::vector<uint8_t>& bytes)
{
    vyr::Sha256 sha;
    sha.Sumar(bytes.data(), bytes.size());
    return sha.Hex();
}

} // namespace fuzzresume_detail

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzzresume_detail;
    if (size < 4)
        return 0;
    const uint8_t cut = data[0], estado = data[1], flags = data[2], chunk = data[3];
    data += 4;
    size -= 4;
    const size_t longPartial = cut * size / 255;
    const std::vector<uint8_t> partial(data, data + longPartial);
    const std::vector<uint8_t> body(data + longPartial, data + size);

    // The server's file: the partial bytes then the body, the answer of a
    // ranged request; a full answer repeats the whole.
    std::vector<uint8_t> complete = partial;
    complete.insert(complete.end(), body.begin(), body.end());
    const int32_t codigo = kCodes[estado % std::size(kCodes)];

    vyr::ArchivoManifiesto file;
    file.ruta = "datos/file.bin";
    file.tamano = std::max<int64_t>(0, int64_t(complete.size()) + int(flags & 7) - 3);
    file.sha = (flags & 8) ? std::string(64, '0') : Digest(complete);

    const vyr_fuzz::Scratch& scratch = vyr_fuzz::Scratch::Get();
    scratch.Clear();
    if (flags & 16)
        scratch.Write(file.ruta + ".part", partial.data(), partial.size());
    FixedNetwork red(codigo, codigo == 200 ? complete : body, chunk);
    vyr::OpcionesDescarga options;
    options.intentos = 2;
    options.esperar = [](int32_t) {};
    const std::string carpeta = scratch.Dir().string();
    try {
        vyr::BajarArchivo(red, options, carpeta, "http://127.0.0.1/", file, nullptr);
    } catch (const vyr::ErrorDescarga&) {
        return 0;
    }
    std::ifstream in(scratch.Dir() / file.ruta, std::ios::binary);
    const std::vector<uint8_t> worn((std::istreambuf_iterator<char>(in)), {});
    if (int64_t(worn.size()) != file.tamano || Digest(worn) != file.sha)
        std::abort();
    return 0;
}
