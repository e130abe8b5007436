// The digest computed beside the transfer is the one computed in line, for
// lengths around its block size and for the chunk sizes the network hands over.
#include "port/download/ParallelDigest.h"
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

std::string InLine(const std::vector<uint8_t>& data)
{
    vyr::Sha256 sha;
    sha.Sumar(data.data(), data.size());
    return sha.Hex();
}

} // namespace

TEST(ParallelDigest, EqualToTheSequentialDigest)
{
    const size_t block = 262144;
    const size_t longOnes[] = {0, 1, 64, 16384, block - 1, block, block + 1, 2 * block, 5 * block + 12345};
    const size_t pieces[] = {1000, 16384, 65536, 3 * block};
    std::mt19937 chance(148);
    for (size_t length : longOnes) {
        std::vector<uint8_t> data(length);
        for (auto& b : data)
            b = uint8_t(chance());
        const std::string wanted = InLine(data);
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
                    parallel.Sumar(data.data() + i, std::min(chunk, length - i));
                    EXPECT_TRUE(writing.Sumar(data.data() + i, std::min(chunk, length - i)));
                }
                parallel.Finish();
                parallel.Finish(); // a second end changes nothing
                EXPECT_TRUE(writing.Finish());
                EXPECT_TRUE(writing.Finish());
            }
            EXPECT_EQ(sha.Hex(), wanted) << length << " bytes in chunks of " << chunk;
            EXPECT_EQ(withWriter.Hex(), wanted) << length << " bytes in chunks of " << chunk;
            EXPECT_TRUE(written == data) << length << " bytes in chunks of " << chunk << ": written as given";
        }
    }
}

TEST(ParallelDigest, WhatIsAddedIsKept)
{
    // A resumed file's bytes are in the digest before the transfer's.
    std::vector<uint8_t> data(700000);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = uint8_t(i * 7);
    vyr::Sha256 sha;
    sha.Sumar(data.data(), 100001);
    {
        vyr::ParallelDigest parallel(sha); // ends on destruction
        parallel.Sumar(data.data() + 100001, data.size() - 100001);
    }
    EXPECT_EQ(sha.Hex(), InLine(data));
}

TEST(ParallelDigest, AWriteFailedStops)
{
    // A refused write (a full disk) ends the file: nothing after it is written, both calls say so. The
    // writes come every 64 KiB, so a killed process loses little.
    std::vector<uint8_t> data(4 * 65536, 7);
    for (size_t failsIn : {size_t(1), size_t(3), size_t(5)}) {
        vyr::Sha256 sha;
        size_t writes = 0;
        bool accepted = true;
        bool finished = true;
        {
            vyr::ParallelDigest parallel(
                sha, [&writes, failsIn](const uint8_t*, size_t) { return ++writes < failsIn; });
            for (size_t i = 0; i < data.size() && accepted; i += 65536)
                accepted = parallel.Sumar(data.data() + i, 65536);
            finished = parallel.Finish();
        }
        EXPECT_EQ(writes, std::min(failsIn, size_t(4))) << failsIn;
        EXPECT_EQ(accepted, failsIn > 4) << failsIn;
        EXPECT_EQ(finished, failsIn > 4) << failsIn;
    }
}
