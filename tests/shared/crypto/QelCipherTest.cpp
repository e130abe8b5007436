// The cipher facade and DES: output equal to openssl's DES-ECB under the
// folded key, the game's padding, the result codes, and the decipher cache.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "shared/crypto/Des.h"
#include "shared/crypto/QelCipher.h"
#include "port/basics/VyrReplaceFile.h"
#include "tests/support/TempFolder.h"
#include "tests/support/SkipUnlessInstalled.h"

namespace {

namespace fs = std::filesystem;

// The seed fixes the sequence, so a failing test sees the same bytes on the next run. The cast
// keeps the low 8 bits of each number.
std::vector<char> Random(size_t n, unsigned seed)
{
    std::mt19937 rng(seed);
    std::vector<char> v(n);
    for (char& c : v)
        c = char(rng());
    return v;
}

std::string Hex(const unsigned char* p, size_t n)
{
    std::string s;
    char b[3];
    for (size_t i = 0; i < n; ++i) {
        std::snprintf(b, sizeof b, "%02x", p[i]);
        s += b;
    }
    return s;
}

std::vector<char> Read(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// GoogleTest builds a new fixture object for each test, so m_tmp is made afresh every time. The
// two aliases below only give the suites their own names.
class FolderTemporary : public ::testing::Test
{
protected:
    TempFolder m_tmp{"vyr_cipher_"};
};

using DesAgainstOpenssl = FolderTemporary;

TEST_F(DesAgainstOpenssl, SameBytesAsOpensslUnderTheFoldedKey)
{
    VYR_SKIP_UNLESS_INSTALLED(std::system("openssl version >/dev/null 2>&1") == 0, "openssl not installed");
    // The lengths run from 0 to 40, the longest SetKey takes, so the empty key, a short one and
    // two that fold over are covered.
    const char* keyList[] = {"", "k", "0123456789ab", "a key string of exactly forty characters"};
    for (const char* key : keyList) {
        SCOPED_TRACE(key);
        CDes des;
        ASSERT_EQ(des.SetKey(reinterpret_cast<unsigned char*>(const_cast<char*>(key)), int(std::strlen(key))), 1);
        std::vector<char> lightOne = Random(4096, unsigned(std::strlen(key)));
        std::ofstream("plain.bin", std::ios::binary).write(lightOne.data(), std::streamsize(lightOne.size()));
        // OpenSSL 3 keeps single DES in its legacy provider, and naming a provider stops the
        // default one from loading by itself, so both are named. -nopad keeps the output at 4096
        // bytes, and -K gets the key after folding.
        std::string order = "openssl enc -des-ecb -nopad -provider legacy -provider default -K " +
                            Hex(des.FoldedKey(), 8) + " -in plain.bin -out ciphered.bin 2>/dev/null";
        ASSERT_EQ(std::system(order.c_str()), 0) << order;
        std::vector<char> deOpenssl = Read("ciphered.bin");
        ASSERT_EQ(deOpenssl.size(), lightOne.size());

        std::vector<char> our(lightOne.size() + 8);
        // 4096 is already a multiple of 8, yet Encrypt adds a block, hence 4104 and the 8 spare
        // bytes above. openssl wrote no such block, so only the first 4096 bytes are compared.
        ASSERT_EQ(des.Encrypt(lightOne.data(), int(lightOne.size()), our.data(), int(our.size())), 4104);
        EXPECT_EQ(std::memcmp(our.data(), deOpenssl.data(), lightOne.size()), 0);

        std::vector<char> turnBack(lightOne.size());
        ASSERT_EQ(des.Decrypt(deOpenssl.data(), int(deOpenssl.size()), turnBack.data(), int(turnBack.size())), 4096);
        EXPECT_EQ(turnBack, lightOne);
    }
}

TEST(CDes, KeyFolding)
{
    CDes des;
    unsigned char twelve[] = "ABCDEFGHIJKL";
    ASSERT_EQ(des.SetKey(twelve, 12), 1);
    const unsigned char* k = des.FoldedKey();
    // Bytes past the eighth are XORed back onto the start: A (hex 41) with I (hex 49) gives 08.
    // Bytes 4 to 7 have no partner in a 12-byte key and stay as they are.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(k[i], twelve[i] ^ twelve[i + 8]);
    for (int i = 4; i < 8; ++i)
        EXPECT_EQ(k[i], twelve[i]);
    unsigned char emptyOne[] = "";
    // The object still holds the previous key, so the zeros show that none of it survives a new
    // SetKey.
    ASSERT_EQ(des.SetKey(emptyOne, 0), 1);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(des.FoldedKey()[i], 0);
    // The string ends at its first NUL whatever the length says.
    unsigned char shortText[] = "AB\0CD";
    ASSERT_EQ(des.SetKey(shortText, 5), 1);
    EXPECT_EQ(des.FoldedKey()[2], 0);
    unsigned char longText[42] = {};
    EXPECT_EQ(des.SetKey(longText, 41), -7);
    EXPECT_EQ(des.SetKey(nullptr, 1), -7);
}

TEST(CDes, PaddingAndLengths)
{
    CDes des;
    unsigned char key[] = "clave";
    des.SetKey(key, 5);
    char in[24] = "sixteen bytes...", out[32], lightOne[32];
    // The length goes to the next multiple of 8 above it, so 13 gives 16 and 16 gives 24.
    EXPECT_EQ(des.Encrypt(in, 13, out, 32), 16);
    ASSERT_EQ(des.Encrypt(in, 16, out, 32), 24);
    char zero[8] = {}, blockZero[16];
    // ECB enciphers equal blocks alike wherever they stand, so the first block of enciphered zeros
    // can be set against the third block of out.
    des.Encrypt(zero, 8, blockZero, 16);
    EXPECT_EQ(std::memcmp(out + 16, blockZero, 8), 0) << "a full block of zeros";
    // Decrypt does not strip the padding: 24 comes back for 16 bytes of text, so a caller must
    // keep the true length itself.
    ASSERT_EQ(des.Decrypt(out, 24, lightOne, 32), 24);
    EXPECT_EQ(std::memcmp(lightOne, in, 16), 0);
    EXPECT_EQ(std::memcmp(lightOne + 16, zero, 8), 0);
    char twenty[20];
    std::memcpy(twenty, out, 20);
    ASSERT_EQ(des.Decrypt(twenty, 20, lightOne, 32), 20);
    EXPECT_EQ(std::memcmp(lightOne + 16, out + 16, 4), 0) << "the last 4 bytes stay as they were";
    EXPECT_EQ(des.Encrypt(in, 16, out, 23), -4);
    EXPECT_EQ(des.Decrypt(out, 24, lightOne, 23), -6);
    EXPECT_EQ(des.Encrypt(nullptr, 8, out, 32), -5);
    EXPECT_EQ(des.Encrypt(in, 8, nullptr, 32), -3);
    // In place.
    char same[16] = "in place text!!";
    char copy[16];
    // Enciphering 8 bytes writes 16 and so overwrites the second half of same; the copy keeps the
    // original, and only its first 8 bytes can be compared.
    std::memcpy(copy, same, 16);
    ASSERT_EQ(des.Encrypt(same, 8, same, 16), 16);
    ASSERT_EQ(des.Decrypt(same, 16, same, 16), 16);
    EXPECT_EQ(std::memcmp(same, copy, 8), 0);
}

TEST(CQelCipher, SetKeyCodes)
{
    char key[64] = "0123456789012345678901234567890123456789X";
    // Kinds 0 and 9 lie outside the accepted range and give -8, a null key gives -9 and a refused
    // length -7. For kind 1 the rows stand on both sides of the limit: 40 passes and 41 does not.
    struct {
        unsigned char kind;
        const char* key;
        int length;
        int wanted;
    } caseRows[] = {
        {0, key, 8, -8},  {9, key, 8, -8},   {1, nullptr, 8, -9}, {1, key, 41, -7}, {1, key, 40, 1},
        {1, key, 0, 1},   {2, key, 20, -7},  {2, key, 16, 1},   {3, key, 32, 1},  {4, key, 15, -7},
        {4, key, 20, 1},  {5, key, 18, -7},  {5, key, 20, 1},   {5, key, 60, -7}, {6, nullptr, 0, -9},
        {7, key, 149, 1}, {7, key, 150, -7}, {8, key, 17, -7},  {8, key, 24, 1},
    };
    for (const auto& c : caseRows) {
        // A new object for each row, because one that already has an algorithm would answer -9.
        CQelCipher digit;
        EXPECT_EQ(digit.SetKey(c.kind, c.key, c.length), c.wanted) << int(c.kind) << " " << c.length;
    }
    CQelCipher once;
    EXPECT_EQ(once.Decrypt(key, 8, key, 8), -9) << "no algorithm yet";
    ASSERT_EQ(once.SetKey(1, "k", 1), 1);
    EXPECT_EQ(once.SetKey(1, "k", 1), -9) << "one algorithm for life";
    char out[16];
    EXPECT_EQ(once.Encrypt(key, 8, nullptr, 16), -3);
    EXPECT_EQ(once.Encrypt(nullptr, 8, out, 16), -5);
    EXPECT_EQ(once.Encrypt(key, 0, out, 16), -6);
    EXPECT_EQ(once.Encrypt(key, 8, out, 0), -4);
    // A refused key leaves the object without an algorithm, so Decrypt answers -9 just as it does
    // before any SetKey.
    CQelCipher refusedKey;
    EXPECT_EQ(refusedKey.SetKey(8, key, 17), -7);
    EXPECT_EQ(refusedKey.Decrypt(key, 16, out, 16), -9);
}

using DecipherCache = FolderTemporary;

TEST_F(DecipherCache, AnEntryThatCannotBeWrittenIsOnlyAMiss)
{
    // 70000 bytes is above the 65536 from which Decrypt uses the cache; a smaller input would not
    // reach the write being tested.
    std::vector<char> lightOne = Random(70000, 9);
    std::vector<char> encrypted(lightOne.size() + 8);
    CQelCipher e;
    ASSERT_EQ(e.SetKey(1, "clave de prueba", 15), 1);
    const int n = e.Encrypt(lightOne.data(), int(lightOne.size()), encrypted.data(), int(encrypted.size()));
    CQelCipher d;
    ASSERT_EQ(d.SetKey(1, "clave de prueba", 15), 1);
    const std::string entryLine = d.CacheEntryName(encrypted.data(), n);
    const std::string name = fs::path(entryLine).filename().string();
    for (vyr_fs::ReplaceStep step : {vyr_fs::ReplaceStep::Write, vyr_fs::ReplaceStep::Rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        // A damaged entry is replaced on the next decipher; when that write
        // fails the old file stays and the answer is still right.
        fs::create_directories("cache_des");
        std::ofstream(entryLine, std::ios::binary) << "danado";
        // The failure is set up for this file name while Decrypt runs and cleared straight after,
        // so that it cannot reach the next step or another test.
        vyr_fs::FailReplace(step, name);
        std::vector<char> output(static_cast<size_t>(n));
        ASSERT_EQ(d.Decrypt(encrypted.data(), n, output.data(), n), n);
        vyr_fs::FailReplace(vyr_fs::ReplaceStep::None);
        EXPECT_EQ(std::memcmp(output.data(), lightOne.data(), lightOne.size()), 0);
        const std::vector<char> left = Read(entryLine);
        EXPECT_EQ(std::string(left.begin(), left.end()), "danado");
        EXPECT_FALSE(fs::exists(entryLine + ".tmp"));
    }
}

TEST_F(DecipherCache, LargeInputsAreCachedUnderADigestOfKeyAndInput)
{
    std::vector<char> lightOne = Random(70000, 7);
    std::vector<char> encrypted(lightOne.size() + 8);
    CQelCipher e;
    ASSERT_EQ(e.SetKey(1, "clave de prueba", 15), 1);
    int n = e.Encrypt(lightOne.data(), int(lightOne.size()), encrypted.data(), int(encrypted.size()));
    ASSERT_EQ(n, 70008);

    CQelCipher d;
    ASSERT_EQ(d.SetKey(1, "clave de prueba", 15), 1);
    std::string entryLine = d.CacheEntryName(encrypted.data(), n);
    EXPECT_TRUE(entryLine.starts_with("cache_des/"));
    EXPECT_TRUE(entryLine.ends_with("_70008.bin"));
    std::vector<char> output(static_cast<size_t>(n));
    ASSERT_EQ(d.Decrypt(encrypted.data(), n, output.data(), n), n);
    EXPECT_EQ(std::memcmp(output.data(), lightOne.data(), lightOne.size()), 0);
    ASSERT_TRUE(fs::exists(entryLine));
    // The entries hold deciphered data, so the folder must be open to its owner alone.
    EXPECT_EQ(fs::status("cache_des").permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_FALSE(fs::exists(entryLine + ".tmp"));

    // A hit returns the same bytes.
    std::vector<char> other(static_cast<size_t>(n));
    ASSERT_EQ(d.Decrypt(encrypted.data(), n, other.data(), n), n);
    EXPECT_EQ(other, output);

    // The same bytes under another key name another entry, and decipher under that key.
    CQelCipher otherKey;
    ASSERT_EQ(otherKey.SetKey(1, "otra clave", 10), 1);
    EXPECT_NE(otherKey.CacheEntryName(encrypted.data(), n), entryLine);
    std::vector<char> lowOther(static_cast<size_t>(n));
    // DES has no check on its key, so a wrong one still returns n, with other bytes. Had the first
    // key's entry been served, lowOther would equal output.
    ASSERT_EQ(otherKey.Decrypt(encrypted.data(), n, lowOther.data(), n), n);
    EXPECT_NE(lowOther, output);
}

TEST_F(DecipherCache, DamagedOrOversizedEntriesAreMisses)
{
    std::vector<char> lightOne = Random(65536, 3);
    std::vector<char> encrypted(lightOne.size() + 8);
    CQelCipher c;
    ASSERT_EQ(c.SetKey(1, "k", 1), 1);
    // 65535 bytes are padded to 65536, the smallest input that is cached.
    int n = c.Encrypt(lightOne.data(), 65535, encrypted.data(), int(encrypted.size()));
    ASSERT_EQ(n, 65536);
    std::vector<char> output(static_cast<size_t>(n));

    // 65528 is one block below that limit: the input is deciphered but no folder appears.
    ASSERT_EQ(c.Decrypt(encrypted.data(), 65535 - 7, output.data(), n), 65528);
    EXPECT_FALSE(fs::exists("cache_des")) << "inputs below 65536 bytes are never cached";

    ASSERT_EQ(c.Decrypt(encrypted.data(), n, output.data(), n), n);
    std::string entryLine = c.CacheEntryName(encrypted.data(), n);
    ASSERT_TRUE(fs::exists(entryLine));
    EXPECT_EQ(std::memcmp(output.data(), lightOne.data(), 65535), 0);

    // One flipped plaintext byte in the entry: the check fails and the input is deciphered again.
    {
        std::fstream f(entryLine, std::ios::in | std::ios::out | std::ios::binary);
        // Skips the 4-byte length at the front, so byte 100 of the plaintext changes. XOR with a
        // nonzero value cannot give the old byte back, and the end of the block closes the stream
        // before Decrypt reads the file.
        f.seekp(4 + 100);
        f.put(char(lightOne[100] ^ 0x5A));
    }
    std::vector<char> other(static_cast<size_t>(n));
    ASSERT_EQ(c.Decrypt(encrypted.data(), n, other.data(), n), n);
    EXPECT_EQ(other, output);

    // A length field beyond the caller's capacity is ignored and the entry rewritten.
    {
        std::fstream f(entryLine, std::ios::in | std::ios::out | std::ios::binary);
        // Little-endian 0x10000000, or 268435456 bytes against a capacity of 65536.
        const char huge[4] = {0, 0, 0, 0x10};
        f.write(huge, 4);
    }
    ASSERT_EQ(c.Decrypt(encrypted.data(), n, other.data(), n), n);
    EXPECT_EQ(other, output);
    std::vector<char> rewritten = Read(entryLine);
    ASSERT_GE(rewritten.size(), 4u);
    // 00 00 01 00 is 65536 in little-endian order, the right length, so the bad field was replaced
    // on disk as well as ignored.
    EXPECT_EQ(std::memcmp(rewritten.data(), "\x00\x00\x01\x00", 4), 0);

    // A truncated entry is a miss as well.
    fs::resize_file(entryLine, 1000);
    ASSERT_EQ(c.Decrypt(encrypted.data(), n, other.data(), n), n);
    EXPECT_EQ(other, output);
}

} // namespace
