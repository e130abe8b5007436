// SHA-256: standard vectors, any split of the input, both block functions,
// and agreement with sha256sum on a real file.
#include "shared/crypto/Sha256.h"
#include "tools/download/Process.h"
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>

namespace {

// Feeds the whole string in one Sumar call, so the result can serve as the reference for the
// split-input test.
std::string Digest(const std::string& s)
{
    vyr::Sha256 h;
    h.Sumar(s.data(), s.size());
    return h.Hex();
}

} // namespace

TEST(Sha256, KnownVectors)
{
    EXPECT_EQ(Digest(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Digest("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The message is 56 bytes; with the 0x80 byte and the 8-byte length of the padding it needs
    // 65, so a second block is processed.
    EXPECT_EQ(Digest("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    // 1,000,000 bytes are exactly 15625 blocks of 64, so the padding gets a block of its own.
    EXPECT_EQ(Digest(std::string(1000000, 'a')), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(Sha256, AnyPartitionGivesTheSame)
{
    std::mt19937 chance(7);
    std::string data(5000, '\0');
    for (char& c : data)
        c = char(chance());
    const std::string integer = Digest(data);
    // The steps sit around the 64-byte block edge, so carried-over partial blocks and direct full
    // blocks both occur; 4999 leaves one byte for the last call.
    for (size_t step : {1, 3, 63, 64, 65, 127, 128, 1000, 4999}) {
        vyr::Sha256 h;
        for (size_t i = 0; i < data.size(); i += step)
            h.Sumar(data.data() + i, std::min(step, data.size() - i));
        EXPECT_EQ(h.Hex(), integer) << step;
    }
    vyr::Sha256 irregular;
    for (size_t i = 0; i < data.size();) {
        // A draw of 0 makes an empty Sumar call, which must leave the state as it was.
        const size_t n = std::min<size_t>(chance() % 200, data.size() - i);
        irregular.Sumar(data.data() + i, n);
        i += n;
    }
    EXPECT_EQ(irregular.Hex(), integer);
}

TEST(Sha256, CpuInstructionsAndPortableCodeMatch)
{
    if (!vyr::sha256_detail::CpuHasSha())
        GTEST_SKIP() << "la CPU no tiene instrucciones SHA";
    EXPECT_TRUE(vyr::Sha256::UsesCpuInstructions());
    std::mt19937 chance(11);
    std::vector<uint8_t> blocks(64 * 257);
    for (uint8_t& b : blocks)
        b = uint8_t(chance());
    for (size_t n : {1, 2, 5, 257}) {
        vyr::Sha256 a, b;
        // Both objects start from the same initial state and skip padding, so comparing h tests
        // the block functions alone.
        vyr::sha256_detail::BlocksNi(a.h, blocks.data(), n);
        vyr::sha256_detail::BlocksPortable(b.h, blocks.data(), n);
        EXPECT_EQ(0, std::memcmp(a.h, b.h, sizeof a.h)) << n;
    }
}

TEST(Sha256, MatchesWithSha256sum)
{
    const std::string folder = vyr_tests::FolderTemporary("vyr_sha_");
    const std::string path = folder + "/datos.bin";
    std::mt19937 chance(3);
    // 17 bytes over a multiple of 64, so the file ends in a partial block.
    std::string data(3 * 1048576 + 17, '\0');
    for (char& c : data)
        c = char(chance());
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // sha256sum runs.
    std::ofstream(path, std::ios::binary) << data;
    std::string output;
    ASSERT_EQ(vyr_tests::Ejecutar("sha256sum '" + path + "'", &output), 0);
    EXPECT_EQ(output.substr(0, 64), Digest(data));
    std::filesystem::remove_all(folder);
}
