// MD5: the RFC's test suite, any split of the input, and agreement with
// openssl on a file of every byte value.
#include "shared/crypto/Md5.h"
#include "tools/download/Process.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// Feeds the whole text in one call, which makes it the reference for the split input below.
std::string DigestMd5(const std::string& s)
{
    vyr::Md5 h;
    h.Sumar(s.data(), s.size());
    return h.Hex();
}

} // namespace

TEST(Md5, RfcVectors)
{
    const std::pair<const char*, const char*> caseRows[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, wanted] : caseRows)
        EXPECT_EQ(DigestMd5(text), wanted) << text;
}

TEST(Md5, AnyCutGivesSameDigest)
{
    std::string data;
    for (int i = 0; i < 300; ++i)
        data += static_cast<char>(i * 7);
    const std::string integer = DigestMd5(data);
    // MD5 works in 64-byte blocks and pads the last one up to byte 56 before the length, so the
    // cuts fall on and beside those edges; 299 leaves one byte for the second call.
    for (std::size_t cut : {1u, 55u, 56u, 63u, 64u, 65u, 128u, 299u}) {
        vyr::Md5 h;
        h.Sumar(data.data(), cut);
        h.Sumar(data.data() + cut, data.size() - cut);
        EXPECT_EQ(h.Hex(), integer) << cut;
    }
}

TEST(Md5, MatchesWithOpenssl)
{
    const std::string folder = vyr_tests::FolderTemporary("md5");
    const std::string path = folder + "/bytes.bin";
    std::string data;
    // Five times 256 makes 1280 bytes, twenty full MD5 blocks, so the padding needs a block of its
    // own.
    for (int turnBack = 0; turnBack < 5; ++turnBack)
        for (int b = 0; b < 256; ++b)
            data += static_cast<char>(b);
    // The temporary stream closes at the end of the statement, so the file is complete before
    // openssl opens it.
    std::ofstream(path, std::ios::binary) << data;
    std::string output;
    ASSERT_EQ(vyr_tests::Ejecutar("openssl md5 -r '" + path + "'", &output), 0);
    // With -r the 32 digest digits come first.
    EXPECT_EQ(output.substr(0, 32), DigestMd5(data));
}
