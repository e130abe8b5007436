// The digest computed beside the transfer is the one computed in line, for
// lengths around its block size and for the chunk sizes the network hands over.
#include "port/download/ResumenEnParalelo.h"
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

std::string EnLinea(const std::vector<uint8_t>& datos)
{
    vyr::Sha256 sha;
    sha.Sumar(datos.data(), datos.size());
    return sha.Hex();
}

} // namespace

TEST(ResumenEnParalelo, IgualAlResumenEnLinea)
{
    const size_t bloque = 262144;
    const size_t largos[] = {0, 1, 64, 16384, bloque - 1, bloque, bloque + 1, 2 * bloque, 5 * bloque + 12345};
    const size_t trozos[] = {1000, 16384, 65536, 3 * bloque};
    std::mt19937 azar(148);
    for (size_t largo : largos) {
        std::vector<uint8_t> datos(largo);
        for (auto& b : datos)
            b = uint8_t(azar());
        const std::string esperado = EnLinea(datos);
        for (size_t trozo : trozos) {
            vyr::Sha256 sha;
            {
                vyr::ResumenEnParalelo paralelo(sha);
                for (size_t i = 0; i < largo; i += trozo)
                    paralelo.Sumar(datos.data() + i, std::min(trozo, largo - i));
                paralelo.Terminar();
                paralelo.Terminar(); // a second end changes nothing
            }
            EXPECT_EQ(sha.Hex(), esperado) << largo << " bytes in chunks of " << trozo;
        }
    }
}

TEST(ResumenEnParalelo, LoYaSumadoSeConserva)
{
    // A resumed file's bytes are in the digest before the transfer's.
    std::vector<uint8_t> datos(700000);
    for (size_t i = 0; i < datos.size(); ++i)
        datos[i] = uint8_t(i * 7);
    vyr::Sha256 sha;
    sha.Sumar(datos.data(), 100001);
    {
        vyr::ResumenEnParalelo paralelo(sha); // ends on destruction
        paralelo.Sumar(datos.data() + 100001, datos.size() - 100001);
    }
    EXPECT_EQ(sha.Hex(), EnLinea(datos));
}
