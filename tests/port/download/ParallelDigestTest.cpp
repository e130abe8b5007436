// The digest computed beside the transfer is the one computed in line, for
// lengths around its block size and for the chunk sizes the network hands over.
#include "port/download/ParallelDigest.h"
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

std::string InLine(const std::vector<uint8_t>& datos)
{
    vyr::Sha256 sha;
    sha.Sumar(datos.data(), datos.size());
    return sha.Hex();
}

} // namespace

TEST(ParallelDigest, EqualToTheSequentialDigest)
{
    const size_t bloque = 262144;
    const size_t longOnes[] = {0, 1, 64, 16384, bloque - 1, bloque, bloque + 1, 2 * bloque, 5 * bloque + 12345};
    const size_t pieces[] = {1000, 16384, 65536, 3 * bloque};
    std::mt19937 chance(148);
    for (size_t length : longOnes) {
        std::vector<uint8_t> datos(length);
        for (auto& b : datos)
            b = uint8_t(chance());
        const std::string wanted = InLine(datos);
        for (size_t chunk : pieces) {
            vyr::Sha256 sha, withWriter;
            std::vector<uint8_t> written;
            {
                vyr::ParallelDigest parallel(sha);
                vyr::ParallelDigest writing(withWriter, [&written](const uint8_t* b, size_t n) {
                    written.insert(written.end(), b, b + n);
                    return true;
                });
                for (size_t i = 0; i < length; i += chunk) {
                    parallel.Sumar(datos.data() + i, std::min(chunk, length - i));
                    EXPECT_TRUE(writing.Sumar(datos.data() + i, std::min(chunk, length - i)));
                }
                parallel.Finish();
                parallel.Finish(); // a second end changes nothing
                EXPECT_TRUE(writing.Finish());
                EXPECT_TRUE(writing.Finish());
            }
            EXPECT_EQ(sha.Hex(), wanted) << length << " bytes in chunks of " << chunk;
            EXPECT_EQ(withWriter.Hex(), wanted) << length << " bytes in chunks of " << chunk;
            EXPECT_TRUE(written == datos) << length << " bytes in chunks of " << chunk << ": written as given";
        }
    }
}

TEST(ParallelDigest, WhatIsAddedIsKept)
{
    // A resumed file's bytes are in the digest before the transfer's.
    std::vector<uint8_t> datos(700000);
    for (size_t i = 0; i < datos.size(); ++i)
        datos[i] = uint8_t(i * 7);
    vyr::Sha256 sha;
    sha.Sumar(datos.data(), 100001);
    {
        vyr::ParallelDigest parallel(sha); // ends on destruction
        parallel.Sumar(datos.data() + 100001, datos.size() - 100001);
    }
    EXPECT_EQ(sha.Hex(), InLine(datos));
}

TEST(ParallelDigest, AWriteFailedStops)
{
    // A refused write (a full disk) ends the file: nothing after it is written, both calls say so. The
    // writes come every 64 KiB, so a killed process loses little.
    std::vector<uint8_t> datos(4 * 65536, 7);
    for (size_t failsIn : {size_t(1), size_t(3), size_t(5)}) {
        vyr::Sha256 sha;
        size_t writes = 0;
        bool accepted = true;
        bool finished = true;
        {
            vyr::ParallelDigest parallel(
                sha, [&writes, failsIn](const uint8_t*, size_t) { return ++writes < failsIn; });
            for (size_t i = 0; i < datos.size() && accepted; i += 65536)
                accepted = parallel.Sumar(datos.data() + i, 65536);
            finished = parallel.Finish();
        }
        EXPECT_EQ(writes, std::min(failsIn, size_t(4))) << failsIn;
        EXPECT_EQ(accepted, failsIn > 4) << failsIn;
        EXPECT_EQ(finished, failsIn > 4) << failsIn;
    }
}
