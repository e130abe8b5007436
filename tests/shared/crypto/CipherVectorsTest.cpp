// Triple DES, AES and Blowfish against the published vectors of Debian's
// python3-cryptography-vectors package; Twofish against its designers' tables;
// and the buffer rules the game puts around each algorithm.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "shared/crypto/AESCipher.h"
#include "shared/crypto/Blowfish.h"
#include "shared/crypto/CryptRSA.h"
#include "shared/crypto/QelCipher.h"
#include "shared/crypto/TripleDes.h"
#include "shared/crypto/TwofishCipher.h"
#include "tests/support/SkipUnlessInstalled.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

const fs::path kVectors = "/usr/lib/python3/dist-packages/cryptography_vectors/ciphers";

// Takes two digits at a time, so "0aFF" gives the bytes 0A and FF. An empty string gives an empty
// vector and an odd last digit is dropped; std::stoi throws on a pair such as "zz".
Bytes Hex(const std::string& h)
{
    Bytes b;
    for (size_t i = 0; i + 1 < h.size(); i += 2)
        b.push_back(uint8_t(std::stoi(h.substr(i, 2), nullptr, 16)));
    return b;
}

// One record of a vector file. The flag comes from the section the record stands in and decides
// which of the two texts Contrast feeds in and which it expects.
struct Log {
    bool encrypt;
    std::map<std::string, std::string> fields;
};

// NIST-style .rsp files: [ENCRYPT]/[DECRYPT] sections of "NAME = value" records.
std::vector<Log> ReadRsp(const fs::path& path)
{
    std::vector<Log> out;
    std::ifstream in(path);
    std::string line;
    bool encrypt = true;
    Log actual{true, {}};
    // Stores the record read so far only if it has both texts, so headers and runs of blank lines
    // add nothing, then starts an empty one in the current direction.
    auto close = [&] {
        if (actual.fields.count("PLAINTEXT") && actual.fields.count("CIPHERTEXT"))
            out.push_back(actual);
        actual = {encrypt, {}};
    };
    while (std::getline(in, line)) {
        // std::getline leaves the carriage return of a CRLF line in place; kept, it would stop
        // blank lines from testing as empty and cling to the values.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.rfind("[ENCRYPT]", 0) == 0 || line.rfind("[DECRYPT]", 0) == 0) {
            // Must run before the flag changes: close stores the pending record with the direction
            // it was read under. It also resets with the old flag, which is why actual.encrypt is
            // set again below.
            close();
            encrypt = line[1] == 'E';
            actual.encrypt = encrypt;
            continue;
        }
        if (line.empty() || line[0] == '#') {
            close();
            continue;
        }
        // "COUNT = 0" splits at position 5 into the name COUNT and the value 0, three places
        // further on. Lines without the separator are skipped.
        size_t eq = line.find(" = ");
        if (eq != std::string::npos)
            actual.fields[line.substr(0, eq)] = line.substr(eq + 3);
    }
    // The last record may run to the end of the file with no blank line to close it.
    close();
    return out;
}

const char kVectorsMissing[] = "python3-cryptography-vectors not installed";

// Runs one record in its own direction through a cipher with this Encrypt and Decrypt signature.
// Returns 1 on a match; on a mismatch returns 0 and fills failure, which is untouched otherwise,
// so callers pass it in empty and test it afterwards.
template <class Digit>
int Contrast(Digit& digit, const Log& r, std::string& failure)
{
    Bytes pt = Hex(r.fields.at("PLAINTEXT")), ct = Hex(r.fields.at("CIPHERTEXT"));
    std::vector<char> output(pt.size() + 16);
    Bytes& entryLine = r.encrypt ? pt : ct;
    Bytes& wanted = r.encrypt ? ct : pt;
    int n = r.encrypt ? digit.Encrypt(reinterpret_cast<char*>(entryLine.data()), int(entryLine.size()), output.data(),
                                     int(output.size()))
                     : digit.Decrypt(reinterpret_cast<char*>(entryLine.data()), int(entryLine.size()), output.data(),
                                     int(output.size()));
    // A longer result is accepted, since padding may follow the expected bytes; only the first
    // wanted.size() bytes are compared.
    if (n < int(wanted.size()) || std::memcmp(output.data(), wanted.data(), wanted.size()) != 0) {
        failure = (r.encrypt ? "encrypt " : "decrypt ") + r.fields.at("PLAINTEXT");
        return 0;
    }
    return 1;
}

TEST(CipherVectors, AesEcbKnownAnswersAndMultiBlock)
{
    VYR_SKIP_UNLESS_INSTALLED(fs::exists(kVectors), kVectorsMissing);
    int checked = 0;
    for (const auto& entryLine : fs::directory_iterator(kVectors / "AES/ECB")) {
        for (const Log& r : ReadRsp(entryLine.path())) {
            Bytes key = Hex(r.fields.at("KEY"));
            CAESCipher aes;
            ASSERT_EQ(aes.SetKey(key.data(), int(key.size())), 1);
            std::string failure;
            checked += Contrast(aes, r, failure);
            ASSERT_TRUE(failure.empty()) << entryLine.path().filename() << ": " << failure;
        }
    }
    // A file that cannot be opened or parsed yields no records, and the loop would then pass
    // without testing anything; the count turns that into a failure.
    EXPECT_GT(checked, 1000);
}

TEST(CipherVectors, TripleDesEcbKnownAnswersAndMultiBlock)
{
    VYR_SKIP_UNLESS_INSTALLED(fs::exists(kVectors), kVectorsMissing);
    int checked = 0;
    for (const auto& entryLine : fs::directory_iterator(kVectors / "3DES/ECB")) {
        for (const Log& r : ReadRsp(entryLine.path())) {
            Bytes key;
            // KEYs holds one key meant for all three stages, so an 8-byte value is laid down three
            // times to make the 24 bytes SetKey gets.
            if (r.fields.count("KEYs")) {
                Bytes k = Hex(r.fields.at("KEYs"));
                for (int i = 0; i < 3; ++i)
                    key.insert(key.end(), k.begin(), k.end());
            } else {
                for (const char* name : {"KEY1", "KEY2", "KEY3"}) {
                    Bytes k = Hex(r.fields.at(name));
                    key.insert(key.end(), k.begin(), k.end());
                }
            }
            CTripleDes tdes;
            ASSERT_EQ(tdes.SetKey(key.data(), int(key.size())), 1);
            std::string failure;
            checked += Contrast(tdes, r, failure);
            ASSERT_TRUE(failure.empty()) << entryLine.path().filename() << ": " << failure;
            // Two-key form: a 16-byte key is K1, K2, K1.
            if (r.fields.count("KEY1") && r.fields.at("KEY1") == r.fields.at("KEY3")) {
                CTripleDes dos;
                // The first 16 bytes of key are KEY1 and KEY2, and KEY3 equals KEY1 here, so the
                // shorter key must give the same answer. Such a record adds two to checked.
                ASSERT_EQ(dos.SetKey(key.data(), 16), 1);
                checked += Contrast(dos, r, failure);
                ASSERT_TRUE(failure.empty()) << "two-key " << failure;
            }
        }
    }
    EXPECT_GT(checked, 300);
}

// The game's Blowfish reads each half of a block little-endian; the published
// vectors are big-endian, so each 4-byte word is turned around on the way.
void Turn(uint8_t* p, size_t n)
{
    // Bytes 1 2 3 4 become 4 3 2 1, so a second call restores the first order. Bytes after the
    // last whole word stay put.
    for (size_t i = 0; i + 4 <= n; i += 4) {
        std::swap(p[i], p[i + 3]);
        std::swap(p[i + 1], p[i + 2]);
    }
}

TEST(CipherVectors, BlowfishPublishedVectors)
{
    VYR_SKIP_UNLESS_INSTALLED(fs::exists(kVectors), kVectorsMissing);
    int checked = 0;
    for (const Log& r : ReadRsp(kVectors / "Blowfish/bf-ecb.txt")) {
        Bytes key = Hex(r.fields.at("KEY")), pt = Hex(r.fields.at("PLAINTEXT")), ct = Hex(r.fields.at("CIPHERTEXT"));
        CBlowfish bf;
        ASSERT_EQ(bf.SetKey(key.data(), int(key.size())), 1);
        Turn(pt.data(), pt.size());
        char output[16];
        // Eight bytes in give sixteen out because a full block is followed by one of padding; only
        // the first block belongs to the vector.
        ASSERT_EQ(bf.Encrypt(reinterpret_cast<char*>(pt.data()), 8, output, 16), 16);
        Turn(reinterpret_cast<uint8_t*>(output), 8);
        EXPECT_EQ(Bytes(output, output + 8), ct) << r.fields.at("KEY");
        Turn(ct.data(), ct.size());
        ASSERT_EQ(bf.Decrypt(reinterpret_cast<char*>(ct.data()), 8, output, 16), 8);
        Turn(reinterpret_cast<uint8_t*>(output), 8);
        // pt has been in the game's byte order since before Encrypt, so it is turned back to the
        // published form for the comparison.
        Turn(pt.data(), pt.size());
        EXPECT_EQ(Bytes(output, output + 8), pt);
        ++checked;
    }
    EXPECT_GE(checked, 34);
}

// The Twofish paper's tables: key 0 and text 0, then 48 steps in which the
// ciphertext becomes the next text and the text the front of the next key.
TEST(CipherVectors, TwofishPublishedTables)
{
    struct {
        int bytes;
        const char* primero;
        const char* fortyNinth;
    } tables[] = {
        {16, "9F589F5CF6122C32B6BFEC2F2AE8C35A", "5D9D4EEFFA9151575524F115815A12E0"},
        {24, "EFA71F788965BD4453F860178FC19101", "E75449212BEEF9F4A390BD860A640941"},
        {32, "57FF739D4DC92C1BD7FC01700CC8216F", "37FE26FF1CF66175F5DDF4C33B97A205"},
    };
    for (const auto& t : tables) {
        Bytes key(size_t(t.bytes), 0), text(16, 0);
        for (int i = 1; i <= 49; ++i) {
            CTwofishCipher tf;
            ASSERT_EQ(tf.SetKey(key.data(), t.bytes), 1);
            char encrypted[16], turnBack[16];
            ASSERT_EQ(tf.Encrypt(reinterpret_cast<char*>(text.data()), 16, encrypted, 16), 16);
            ASSERT_EQ(tf.Decrypt(encrypted, 16, turnBack, 16), 16);
            ASSERT_EQ(Bytes(turnBack, turnBack + 16), text);
            Bytes c(encrypted, encrypted + 16);
            if (i == 1) {
                EXPECT_EQ(c, Hex(t.primero)) << t.bytes;
            }
            if (i == 49) {
                EXPECT_EQ(c, Hex(t.fortyNinth)) << t.bytes;
            }
            // Built apart because it needs the old text and the old key together. A 24-byte key
            // becomes the 16 bytes of text plus the first 8 of the old key; for 16 bytes key.end()
            // - 16 is key.begin(), so the text replaces the whole key.
            Bytes next(text);
            next.insert(next.end(), key.begin(), key.end() - 16);
            key = next;
            text = c;
        }
    }
    // The 192- and 256-bit keys of the paper's intermediate values.
    CTwofishCipher tf;
    Bytes k192 = Hex("0123456789ABCDEFFEDCBA98765432100011223344556677");
    ASSERT_EQ(tf.SetKey(k192.data(), 24), 1);
    char zero[16] = {}, c[16];
    tf.Encrypt(zero, 16, c, 16);
    EXPECT_EQ(Bytes(c, c + 16), Hex("CFD1D2E5A9BE9CDF501F13B892BD2248"));
    CTwofishCipher tf256;
    Bytes k256 = Hex("0123456789ABCDEFFEDCBA987654321000112233445566778899AABBCCDDEEFF");
    ASSERT_EQ(tf256.SetKey(k256.data(), 32), 1);
    tf256.Encrypt(zero, 16, c, 16);
    EXPECT_EQ(Bytes(c, c + 16), Hex("37527BE0052334B89F0CFCCAE87CFA20"));
}

TEST(BlockCiphers, BufferRulesAndCodes)
{
    unsigned char key[32] = "0123456789abcdef0123456789abcde";
    char in[64] = "seventeen bytes!!", out[2048];
    CAESCipher aes;
    ASSERT_EQ(aes.SetKey(key, 16), 1);
    EXPECT_EQ(aes.Encrypt(in, 16, out, 64), 16);
    // A part block is rounded up, 17 to 32, while whole blocks gain nothing, 16 to 16.
    EXPECT_EQ(aes.Encrypt(in, 17, out, 64), 32);
    EXPECT_EQ(aes.Encrypt(in, 17, out, 2048), -4) << "the working area bounds the capacity";
    EXPECT_EQ(aes.Encrypt(in, 17, out, 20), -4);
    std::memset(out, 'X', 16);
    EXPECT_EQ(aes.Decrypt(in, 15, out, 64), 0);
    EXPECT_EQ(out[0], 'X') << "nothing written";
    // Only whole blocks count: 40 bytes hold two, so the last 8 are left out of the result.
    EXPECT_EQ(aes.Decrypt(in, 40, out, 64), 32);
    EXPECT_EQ(aes.SetKey(nullptr, 16), -10);
    EXPECT_EQ(aes.SetKey(key, 20), -7);

    CBlowfish bf;
    ASSERT_EQ(bf.SetKey(key, 18), 1) << "the object itself takes any length";
    EXPECT_EQ(bf.SetKey(key, 0), -7) << "an empty key has nothing to cycle through";
    // The object still works after the refused empty key and, unlike AES, adds a block to a full
    // one.
    EXPECT_EQ(bf.Encrypt(in, 8, out, 64), 16);
    EXPECT_EQ(bf.Decrypt(in, 13, out, 64), 8);
    EXPECT_EQ(std::memcmp(out + 8, in + 8, 5), 0) << "the trailing bytes stay as copied";
    EXPECT_EQ(bf.Encrypt(in, 0, out, 64), -6);
    EXPECT_EQ(bf.Encrypt(in, 8, out, 15), -4);

    CTripleDes tdes;
    ASSERT_EQ(tdes.SetKey(key, 24), 1);
    EXPECT_EQ(tdes.Encrypt(in, 13, out, 64), 16);
    EXPECT_EQ(tdes.Encrypt(in, 16, out, 64), 16);
    EXPECT_EQ(tdes.Encrypt(in, 13, out, 15), -4);
    EXPECT_EQ(tdes.SetKey(key, 15), -7);

    CTwofishCipher tf;
    // This class answers 0 to a bad length or a null key, where the ones above use negative codes.
    EXPECT_EQ(tf.SetKey(key, 20), 0);
    EXPECT_EQ(tf.SetKey(nullptr, 16), 0);

    CCryptRSA rsa;
    unsigned char longText[150] = {};
    EXPECT_EQ(rsa.SetKey(longText, 149), 1);
    EXPECT_EQ(rsa.SetKey(longText, 150), -7);
    EXPECT_EQ(rsa.Encrypt(in, 8, out, 64), -1);
    EXPECT_EQ(rsa.Decrypt(in, 8, out, 64), -1);

    // Round trips through every algorithm the facade makes.
    struct {
        unsigned char kind;
        int longKey;
    } types[] = {{1, 12}, {2, 32}, {3, 24}, {4, 16}, {5, 20}, {8, 16}};
    for (const auto& t : types) {
        // The facade keeps its first algorithm for life, so each kind needs an object of its own.
        CQelCipher c;
        ASSERT_EQ(c.SetKey(t.kind, reinterpret_cast<char*>(key), t.longKey), 1) << int(t.kind);
        char encrypted[128], lightOne[128];
        int n = c.Encrypt(in, 32, encrypted, sizeof encrypted);
        ASSERT_GE(n, 32);
        // All n bytes go back in, padding included, and only the 32 bytes of text are compared.
        ASSERT_GE(c.Decrypt(encrypted, n, lightOne, sizeof lightOne), 32);
        EXPECT_EQ(std::memcmp(lightOne, in, 32), 0) << int(t.kind);
    }
}

} // namespace
