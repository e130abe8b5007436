// Fixed-function pixel emulation: key encoding, pack parsing and search with
// their messages, permutation eviction, and a table of stage set-ups drawn on
// the OpenGL renderer against a CPU reference of the same cascade.
#include "tests/support/VyrTestPaths.h"
#include <stb_image_write.h>

#include <cmath>
#include <cstring>
#include <filesystem>

#include "port/bgfx/ShaderBinary.h"
#include "port/gpu/RwGpuInternalState.h"
#include "port/gpu/RwGpuFfp.h"
#include "tests/port/gpu/RwGpuFixtures.h"
#include "tools/shaders/FfpShaderWriter.h"
#include "tools/shaders/ShaderPackWriter.h"

namespace rwgpu_test {
namespace {

namespace fs = std::filesystem;
using vyr::shaders::PackEntry;

// Gives the text of the key for the state as last translated. After rwgpuSetState a test has to
// call traducirSucio, or draw, before the key follows.
std::string currentKey()
{
    return rwgpu::ffp::keyText(rwgpu::ffp::claveActual());
}

TEST_F(NoopGpu, KeyOfTheDefaultStateAndItsVariants)
{
    rwgpu::traducirSucio();
    // Two header bytes are followed by six bytes for each stage, low byte first. Here the stage
    // field is 0x08011044: colour operation 4 in the lowest bits, alpha operation 2 from bit 5,
    // colour arguments 2 and 1 from bits 11 and 16, and alpha argument 2 from bit 26.
    EXPECT_EQ(currentKey(), "2100441001080000");
    rwgpuSetState(1, 0, 1, 0x12); // texture, complemented
    rwgpu::traducirSucio();
    // The complement flag 0x10 becomes 8 in the code, so 0x12 turns into 0x0A. Shifted by 11 that
    // is 0x5000, and with the operations' 0x44 the first two stage bytes read 44 50.
    EXPECT_EQ(currentKey().substr(4, 4), "4450"); // colour argument 1 code 0x0A at bits 11-15
    rwgpuSetState(1, 0, 1, 0x22);            // alpha replicated
    rwgpuSetState(1, 0, 5, 0x22);            // as an alpha argument: replicate is dropped
    rwgpu::traducirSucio();
    RwGpuFfpClave k = rwgpu::ffp::claveActual();
    uint64_t field = 0;
    // Puts the six stage bytes back into one 48-bit number so that fields crossing a byte boundary
    // can be masked out.
    for (int b = 0; b < 6; ++b)
        field |= uint64_t(k.bytes[2 + b]) << (8 * b);
    // The replicate flag 0x20 becomes 0x10 in the five-bit colour code, giving 0x12. The alpha
    // code has only four bits and keeps just the register, 2.
    EXPECT_EQ((field >> 11) & 0x1F, 0x12u);
    EXPECT_EQ((field >> 26) & 0xF, 0x2u);
    rwgpuSetState(0, 0, 23, 1);
    rwgpuSetState(0, 0, 25, 3);
    rwgpuSetState(0, 0, 21, 1);
    rwgpuSetState(0, 0, 7, 1);
    rwgpuSetState(0, 0, 9, 4);
    rwgpu::traducirSucio();
    k = rwgpu::ffp::claveActual();
    EXPECT_EQ(k.bytes[0], 0x31);
    EXPECT_EQ(k.bytes[1], 0x11); // linear fog, alpha test on (its function reaches the shader as a uniform)
    // The high half of byte 1 is the fog code and bit 0 the alpha test. Exponential modes 1 and 2
    // get codes 2 and 3, while mode 0 with fog enabled shares code 1 with linear mode 3.
    for (const auto& [mode, byte] : {std::pair<uint32_t, uint8_t>{0, 0x11}, {1, 0x21}, {2, 0x31}, {3, 0x11}}) {
        rwgpuSetState(0, 0, 25, mode);
        rwgpu::traducirSucio();
        EXPECT_EQ(rwgpu::ffp::claveActual().bytes[1], byte) << mode;
    }
    rwgpuSetState(0, 0, 23, 0);
    rwgpuSetState(0, 0, 9, 2); // another function: the same key
    rwgpu::traducirSucio();
    EXPECT_EQ(rwgpu::ffp::claveActual().bytes[1], 0x01);
    // The alpha test is still enabled here, but a function that passes everything needs no test in
    // the shader, so the key drops the bit.
    rwgpuSetState(0, 0, 9, 8); // always: no alpha bit
    rwgpu::traducirSucio();
    EXPECT_EQ(rwgpu::ffp::claveActual().bytes[1], 0);
    // Disabling stage 0's colour operation ends the cascade before it starts, which leaves just
    // the two header bytes.
    rwgpuSetState(1, 0, 0, 1);
    rwgpu::traducirSucio();
    EXPECT_EQ(rwgpu::ffp::claveActual().count, 2u);
}

// The offline generator and the runtime layer each build keys with their own code. If they
// disagreed on one bit, the layer would look up shaders that the pack stores under another key, so
// both are held to the same text.
TEST(RwGpuFfpKeys, TheGeneratorEncodesLikeTheLayer)
{
    vyr::shaders::FfpConfig c;
    vyr::shaders::FfpStage e;
    e.colorOp = 4;
    e.colorArg1 = 2;
    e.colorArg2 = 1;
    e.alphaOp = 2;
    e.alphaArg1 = 2;
    c.stages.push_back(e);
    std::vector<uint8_t> k = vyr::shaders::keyOf(c);
    RwGpuFfpClave currentKey{uint32_t(k.size()), {}};
    std::memcpy(currentKey.bytes, k.data(), k.size());
    EXPECT_EQ(rwgpu::ffp::keyText(currentKey), "2100441001080000");
    vyr::shaders::FfpConfig back;
    ASSERT_TRUE(vyr::shaders::configDe(k, back));
    EXPECT_EQ(back.stages[0].colorOp, 4u);
    EXPECT_EQ(back.stages[0].colorArg2, 1u);
    // The filler shows that an empty key still writes a terminator at the first character.
    char text[4] = {'x', 'x', 'x', 'x'};
    RwGpuFfpClave emptyOne{0, {}};
    rwgpuFfpHex(&emptyOne, text);
    EXPECT_EQ(text[0], 0);
}

// Turns pairs of hex digits into bytes, so "2000" gives 0x20 and 0x00. A lone last digit is
// dropped, and testing hex[i] before hex[i + 1] keeps the loop from reading past the terminator.
std::vector<uint8_t> keyBytes(const char* hex)
{
    std::vector<uint8_t> out;
    for (size_t i = 0; hex[i] && hex[i + 1]; i += 2)
        out.push_back(static_cast<uint8_t>(std::stoul(std::string(hex + i, 2), nullptr, 16)));
    return out;
}

// One pack and the expected verdict. A null message means that nothing at all may be printed,
// which holds for some refused packs as well as for the good ones.
struct PackCase {
    const char* name;
    std::vector<uint8_t> bytes;
    bool valid;
    const char* message;
};

TEST(RwGpuFfpPacks, CorruptPacksAreRefusedWithTheirMessages)
{
    std::vector<uint8_t> data = {'b', 'g', 'f', 'x', '_', 'F', 'r', 'a', 'g', 'C', 'o', 'l', 'o', 'r'};
    std::vector<uint8_t> good = vyr::shaders::writeShaderPack({{keyBytes("2100441001080000"), data}});
    std::vector<uint8_t> crcBad = good;
    // The last byte of a one-entry pack belongs to the shader data, so the structure stays
    // readable and just the checksum fails. That is why the message can name the key.
    crcBad.back() ^= 1;
    std::vector<uint8_t> leftOver = good;
    leftOver.push_back(0);
    std::vector<uint8_t> badMagic = good;
    badMagic[0] = 'X';
    std::vector<uint8_t> version = good;
    version[4] = 3;
    // The first byte, 0x21, declares one stage, which calls for 2 + 6 = 8 bytes. Length 9 is not
    // two plus a multiple of six, 56 would be nine stages, and 14 is a well-formed two-stage
    // length that contradicts the declared count.
    auto withKey = [&](size_t length) {
        std::vector<uint8_t> k(length, 0);
        k[0] = 0x21;
        return vyr::shaders::writeShaderPack({{k, data}});
    };
    std::vector<uint8_t> blank = vyr::shaders::writeShaderPack({});
    std::vector<uint8_t> truncated(good.begin(), good.end() - 3);
    std::vector<uint8_t> accountLying = good;
    // Byte 8 is the low byte of the entry count, so the pack now promises a second entry that is
    // not there.
    accountLying[8] = 2;
    const PackCase caseRows[] = {
        {"good", good, true, nullptr},
        {"empty pack", blank, true, nullptr},
        {"flipped data byte", crcBad, false, "crc32 de la permutación 2100441001080000 no coincide"},
        {"trailing byte", leftOver, false, nullptr},
        {"magic", badMagic, false, nullptr},
        {"version", version, false, nullptr},
        {"key length 9", withKey(9), false, "la entrada 0 tiene una clave de largo imposible (9 bytes)"},
        {"key length 56", withKey(56), false, "la entrada 0 tiene una clave de largo imposible (56 bytes)"},
        {"key length against stage count", withKey(14), false, "clave de largo imposible (14 bytes)"},
        {"truncated", truncated, false, nullptr},
        {"count beyond the entries", accountLying, false, nullptr},
        {"shorter than a header", std::vector<uint8_t>(good.begin(), good.begin() + 11), false, nullptr},
    };
    for (const PackCase& c : caseRows) {
        // A new index for each case keeps entries of an earlier pack out of the next one.
        std::map<std::string, rwgpu::ffp::Entry> packIndex;
        testing::internal::CaptureStderr();
        bool ok = rwgpu::ffp::parsearPack(c.bytes.data(), c.bytes.size(), packIndex);
        // The capture is closed before the checks, because GoogleTest allows one stderr capture at
        // a time and the next case opens another.
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(ok, c.valid) << c.name;
        if (c.message)
            EXPECT_NE(err.find(c.message), std::string::npos) << c.name << ": " << err;
        else
            EXPECT_TRUE(err.empty()) << c.name << ": " << err;
    }
}

// Gives each test a folder of its own for packs. A test writes its packs, calls restart so that
// the layer reads them, and then draws or inspects the index; a pack written after restart is not
// seen until the next one.
class FfpPackSearch : public GlGpu
{
protected:
    void SetUp() override
    {
        m_dir = fs::path(VYR_BUILD_DIR) / "tests_ffp_packs" /
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Packs left by an earlier run would otherwise be found, and the test for missing packs
        // would not see an empty folder.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        // The layer starts in the fixture with the real packs; tests restart it.
        GlGpu::SetUp();
    }
    void restart(const std::string& err = {})
    {
        rwgpuShutdown();
        // The folder has to be set before rwgpuInit, since the packs are searched for and read
        // during start-up. The window from the fixture is used again.
        setenv("RWGPU_FFP_PS_DIR", m_dir.c_str(), 1);
        RwGpuPlatform p{3, m_window, nullptr, RWGPU_BACKEND_GL};
        ASSERT_EQ(rwgpuInit(&p, 64, 64), 1) << err;
        rwgpuSetState(0, 0, 10, 1);
    }
    // Builds a fragment shader that ignores its inputs and paints one colour, so the pixel on
    // screen tells which pack entry was used. 0xFFFF0000 becomes vec4(1, 0, 0, 1); the alpha byte
    // of the argument is not used, and the output is opaque.
    std::vector<uint8_t> piece(uint32_t argb)
    {
        vyr::shaders::FfpConfig c;
        std::string text = "#version 330 core\nout vec4 bgfx_FragColor;\nvoid main(){ bgfx_FragColor = vec4(" +
                            std::to_string(((argb >> 16) & 0xFF) / 255.0) + "," +
                            std::to_string(((argb >> 8) & 0xFF) / 255.0) + "," + std::to_string((argb & 0xFF) / 255.0) +
                            ",1.0); }\n";
        bgfx::ShaderBinary bin;
        bin.fragment = true;
        bin.source = text;
        return bgfx::writeShaderBinary(bin);
    }
    void write(const char* name, const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(vyr::shaders::writeFile((m_dir / name).string(), bytes));
    }
    fs::path m_dir;
};

TEST_F(FfpPackSearch, AKeyInBothPacksUsesTheShaderPack)
{
    std::vector<uint8_t> k = keyBytes("2100441001080000");
    write("ffp_ps_glsl.pak", vyr::shaders::writeShaderPack({{k, piece(0xFFFF0000)}}));
    // The shared key is red in the shader pack and green in the pipe pack. The second key exists
    // only here, so the merged index has two entries, not three.
    write("ffp_pipe_glsl.pak",
             vyr::shaders::writeShaderPack({{k, piece(0xFF00FF00)}, {keyBytes("2000"), piece(0xFF0000FF)}}));
    restart();
    EXPECT_EQ(rwgpu::ffp::entryCount(), 2u);
    rwgpuClear(3, 0xFF000000, 1.0f, 0);
    RwGpuVertexFormat f = format2d();
    std::vector<V2d> v = quad(0, 0, 64, 64, 0xFFFFFFFF);
    ASSERT_EQ(rwgpuDrawImmediate(RWGPU_PRIM_TRISTRIP, &f, v.data(), 4, nullptr, 0), 1);
    EXPECT_EQ(pixel(readWindow(), 3, 3), 0xFFFF0000u);
}

TEST_F(FfpPackSearch, DamagedPacksAreReportedAndStopTheSearch)
{
    std::vector<uint8_t> good =
        vyr::shaders::writeShaderPack({{keyBytes("2100441001080000"), piece(0xFFFF0000)}});
    // One byte too many is enough to have the whole pack refused, although its only entry is
    // intact.
    good.push_back(0);
    write("ffp_ps_glsl.pak", good);
    testing::internal::CaptureStderr();
    restart();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("está corrupto o truncado (no se buscan otras carpetas)"), std::string::npos) << err;
    EXPECT_NE(rwgpu::ffp::packFilePath().find(" (corrupto)"), std::string::npos);
    // Missing permutations are reported once; the draw is skipped.
    RwGpuVertexFormat f = format2d();
    std::vector<V2d> v = quad(0, 0, 64, 64, 0xFFFFFFFF);
    testing::internal::CaptureStderr();
    EXPECT_EQ(rwgpuDrawImmediate(RWGPU_PRIM_TRISTRIP, &f, v.data(), 4, nullptr, 0), 0);
    EXPECT_EQ(rwgpuDrawImmediate(RWGPU_PRIM_TRISTRIP, &f, v.data(), 4, nullptr, 0), 0);
    err = testing::internal::GetCapturedStderr();
    size_t a = err.find("falta la permutación 2100441001080000");
    EXPECT_NE(a, std::string::npos) << err;
    // Searching from just after the first message proves that the second failed draw stayed
    // silent.
    EXPECT_EQ(err.find("falta la permutación", a + 1), std::string::npos) << err;
}

TEST_F(FfpPackSearch, ADamagedPipePackEmptiesTheIndex)
{
    write("ffp_ps_glsl.pak",
             vyr::shaders::writeShaderPack({{keyBytes("2100441001080000"), piece(0xFFFF0000)}}));
    // Four bytes are shorter than a header. The pipe pack's failure also throws away the entry
    // already read from the valid shader pack, hence the count of 0.
    write("ffp_pipe_glsl.pak", std::vector<uint8_t>{'R', 'W', 'F', 'P'});
    testing::internal::CaptureStderr();
    restart();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("ffp_pipe_glsl.pak está corrupto o truncado"), std::string::npos) << err;
    EXPECT_EQ(rwgpu::ffp::entryCount(), 0u);
}

TEST_F(FfpPackSearch, MissingPacksAndForeignProfilesAreReported)
{
    testing::internal::CaptureStderr();
    restart();
    std::string err = testing::internal::GetCapturedStderr();
    // The two folders are the test's own and the current directory, so the test must run from a
    // place that holds no such pack.
    EXPECT_NE(err.find("no encuentro ffp_ps_glsl.pak (busqué en 2 carpetas, la última .)"), std::string::npos) << err;
    std::vector<uint8_t> metal = {'m', 'e', 't', 'a', 'l', '_', 's', 't', 'd', 'l', 'i', 'b'};
    write("ffp_ps_glsl.pak", vyr::shaders::writeShaderPack({{keyBytes("2100441001080000"), metal}}));
    restart();
    // The foreign pack is well formed, so the capture starts only after the restart: the profile
    // message is expected from the draw that asks for the shader.
    testing::internal::CaptureStderr();
    RwGpuVertexFormat f = format2d();
    std::vector<V2d> v = quad(0, 0, 64, 64, 0xFFFFFFFF);
    EXPECT_EQ(rwgpuDrawImmediate(RWGPU_PRIM_TRISTRIP, &f, v.data(), 4, nullptr, 0), 0);
    err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("no es del perfil glsl"), std::string::npos) << err;
}

TEST_F(FfpPackSearch, TheOldestPermutationIsEvictedPast192)
{
    // 200 keys: stage 0's operation and its first colour argument (register, complement, replicate).
    std::vector<PackEntry> entryCount;
    std::vector<std::vector<uint8_t>> keyList;
    // The limit is tested outside the innermost loop, so keys arrive four at a time. Operations 4
    // to 10 give 7 * 7 * 4 = 196 and the first argument of operation 11 adds four, which makes
    // exactly 200.
    for (uint32_t op = 4; op <= 11 && keyList.size() < 200; ++op)
        for (uint32_t arg = 0; arg < 7 && keyList.size() < 200; ++arg)
            for (uint32_t flags : {0u, 0x10u, 0x20u, 0x30u}) {
                vyr::shaders::FfpConfig c;
                vyr::shaders::FfpStage e;
                e.colorOp = op;
                e.colorArg1 = arg | flags;
                e.alphaOp = 1;
                c.stages.push_back(e);
                keyList.push_back(vyr::shaders::keyOf(c));
            }
    std::vector<uint8_t> frag = piece(0xFFFFFFFF);
    for (const auto& k : keyList)
        entryCount.push_back({k, frag});
    write("ffp_ps_glsl.pak", vyr::shaders::writeShaderPack(entryCount));
    restart();
    // Equal counts also prove that the 200 keys are all different, since duplicates would share an
    // index entry.
    ASSERT_EQ(rwgpu::ffp::entryCount(), keyList.size());
    RwGpuVertexFormat f = format2d();
    std::vector<V2d> v = quad(0, 0, 4, 4, 0xFFFFFFFF);
    for (size_t i = 0; i < keyList.size(); ++i) {
        vyr::shaders::FfpConfig c;
        // Decoding the key gives back the states that lead to it, so each draw requests exactly
        // one new permutation.
        ASSERT_TRUE(vyr::shaders::configDe(keyList[i], c));
        rwgpuSetState(1, 0, 0, c.stages[0].colorOp);
        rwgpuSetState(1, 0, 1, c.stages[0].colorArg1);
        rwgpuSetState(1, 0, 4, 1);
        ASSERT_EQ(rwgpuDrawImmediate(RWGPU_PRIM_TRISTRIP, &f, v.data(), 4, nullptr, 0), 1) << i;
        EXPECT_LE(rwgpu::ffp::compiled(), rwgpu::ffp::kMaxPermutations);
        if (i % 50 == 0)
            rwgpuPresent();
    }
    // The cache is full but no larger after 200 different shaders, so eight of them had to make
    // room.
    EXPECT_EQ(rwgpu::ffp::compiled(), rwgpu::ffp::kMaxPermutations);
    rwgpuPresent();
}

// The alpha test's compare function reaches one shader as a uniform where each function had a shader of its own:
// every case draws the same bytes as the shader with the function written in as a constant, with fog and without.
TEST_F(FfpPackSearch, TheAlphaFunctionByUniformDrawsAsWithItInTheShader)
{
    // Operation 2 with argument 0 passes the vertex colour and alpha straight through, so the
    // alpha ramp of the quad reaches the test unchanged.
    vyr::shaders::FfpStage diffuse;
    diffuse.colorOp = 2;
    diffuse.colorArg1 = 0;
    diffuse.alphaOp = 2;
    diffuse.alphaArg1 = 0;
    // Writes the compare function into the shader text: for function 5, each "u_rwAlpha.y" becomes
    // "(5.0)". The search can resume at the replaced spot because the literal does not contain the
    // name.
    auto written = [](std::string text, uint32_t function) {
        const std::string original = text;
        const std::string name = "u_rwAlpha.y";
        const std::string literal = "(" + std::to_string(function) + ".0)";
        for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at))
            text.replace(at, name.size(), literal);
        // If the generator stopped using this name, both shaders would be identical and the
        // comparison would prove nothing.
        EXPECT_NE(text, original);
        return text;
    };
    auto binaryData = [](const std::string& text) {
        bgfx::ShaderBinary bin;
        bin.fragment = true;
        bin.source = text;
        return bgfx::writeShaderBinary(bin);
    };
    const struct {
        const char* name;
        uint32_t function; // the compare function
        uint32_t mode;    // the fog's table mode; 9: fog off
        uint32_t fogMode; // the key's fog
    } rows[] = {
        {"never", 1, 9, 0},         {"less", 2, 9, 0},      {"equal", 3, 9, 0},
        {"less or equal", 4, 9, 0}, {"greater", 5, 9, 0},   {"not equal", 6, 9, 0},
        {"greater or equal", 7, 9, 0}, {"greater under linear fog", 5, 3, 1}, {"less under exp fog", 2, 1, 2},
        {"equal under exp squared fog", 3, 2, 3},
    };
    // Alpha from 0 at the left edge to 255 at the right, depth from near to far: every reference and distance.
    const std::vector<V2d> v = {{0, 0, 0.05f, 1, 0x00FF8040, 0, 0},
                                {64, 0, 0.95f, 1, 0xFFFF8040, 1, 0},
                                {0, 64, 0.05f, 1, 0x00FF8040, 0, 1},
                                {64, 64, 0.95f, 1, 0xFFFF8040, 1, 1}};
    // States are 32-bit integers, so a float travels as its bit pattern: 0.2f goes in as
    // 0x3E4CCCCD, not as 0.
    auto bits = [](float x) {
        uint32_t u;
        std::memcpy(&u, &x, sizeof(u));
        return u;
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        vyr::shaders::FfpConfig c;
        c.stages.push_back(diffuse);
        c.alphaTest = true;
        c.fogMode = row.fogMode;
        // The compare function is not part of the key, so both shaders are stored under the same
        // one and only the pack's contents differ between the two draws.
        const std::vector<uint8_t> key = vyr::shaders::keyOf(c);
        const std::string uniform = vyr::shaders::glslFsFfp(c);
        // Draws the quad with the given shader as the pack's only entry. The layer restarts each
        // time because packs are read at start-up, and the full state is then set again so that
        // both runs begin alike.
        auto draw = [&](const std::vector<uint8_t>& shader) {
            write("ffp_ps_glsl.pak", vyr::shaders::writeShaderPack({{key, shader}}));
            restart();
            // These four states have to describe the same stage as diffuse above, or the layer
            // would ask for a key that the pack does not hold.
            rwgpuSetState(1, 0, 0, 2);
            rwgpuSetState(1, 0, 1, 0);
            rwgpuSetState(1, 0, 4, 2);
            rwgpuSetState(1, 0, 5, 0);
            rwgpuSetState(0, 0, 7, 1);
            rwgpuSetState(0, 0, 9, row.function);
            rwgpuSetState(0, 0, 8, 0x80);
            rwgpuSetState(0, 0, 23, row.mode != 9 ? 1 : 0);
            rwgpuSetState(0, 0, 25, row.mode != 9 ? row.mode : 0);
            rwgpuSetState(0, 0, 24, 0xFF20C040);
            rwgpuSetState(0, 0, 27, bits(0.2f));
            rwgpuSetState(0, 0, 28, bits(0.9f));
            rwgpuSetState(0, 0, 29, bits(1.7f));
            rwgpuClear(3, 0xFF0000FF, 1.0f, 0);
            RwGpuVertexFormat f = format2d();
            EXPECT_EQ(rwgpuDrawImmediate(RWGPU_PRIM_TRISTRIP, &f, v.data(), 4, nullptr, 0), 1);
            RwGpuFfpClave k{uint32_t(key.size()), {}};
            std::memcpy(k.bytes, key.data(), key.size());
            // Confirms that the generator and the layer arrive at the same key for this row, fog
            // and alpha test included.
            EXPECT_EQ(rwgpu::ffp::keyText(rwgpu::ffp::claveActual()), rwgpu::ffp::keyText(k));
            return readWindow();
        };
        std::vector<uint8_t> withUniform = draw(binaryData(uniform));
        std::vector<uint8_t> withConstant =
            draw(binaryData(written(uniform, row.function)));
        ASSERT_EQ(withUniform.size(), withConstant.size());
        size_t distinct = 0;
        for (size_t i = 0; i < withUniform.size(); ++i)
            distinct += withUniform[i] != withConstant[i];
        EXPECT_EQ(distinct, 0u);
        std::string png = (m_dir / (std::string(row.name) + ".png")).string();
        // The window is read as BGRA and the PNG writer expects RGBA, so red and blue change
        // places. This alters withUniform and therefore has to come after the comparison.
        for (size_t i = 0; i < withUniform.size(); i += 4)
            std::swap(withUniform[i], withUniform[i + 2]);
        EXPECT_NE(stbi_write_png(png.c_str(), 64, 64, 4, withUniform.data(), 64 * 4), 0);
    }
}

// CPU reference of the Direct3D 9 cascade the generated shaders implement.
struct Rgba {
    float r, g, b, a;
};

Rgba deArgb(uint32_t c)
{
    return {((c >> 16) & 0xFF) / 255.0f, ((c >> 8) & 0xFF) / 255.0f, (c & 0xFF) / 255.0f, ((c >> 24) & 0xFF) / 255.0f};
}

float sat(float v)
{
    return std::min(1.0f, std::max(0.0f, v));
}

// One stage of the cascade: operation and two arguments for colour, then the same for alpha, in
// the numbers that rwgpuSetState takes.
struct Stage {
    uint32_t cop, c1, c2, aop, a1, a2;
};

// One set-up to draw and to compute. Colours are 0xAARRGGBB, and the defaults leave alpha test and
// fog off for rows that do not mention them.
struct CascadeCase {
    const char* name;
    std::vector<Stage> stages;
    uint32_t texture, diffuse, tfactor;
    uint32_t alphaFunc = 0; // 0: alpha test off
    uint32_t alphaRef = 0;
    bool fog = false;
};

// Computes the colour of one pixel, running the stages in order, then the alpha test, then fog. A
// failed test is reported through discarded, and the returned colour is then not meant for
// comparison.
Rgba reference(const CascadeCase& c, bool& discarded)
{
    // The running result starts as the diffuse colour, so a first stage that reads "current" gets
    // the diffuse.
    Rgba d = deArgb(c.diffuse), t = deArgb(c.texture), f = deArgb(c.tfactor), cur = d;
    auto reg = [&](uint32_t arg) -> Rgba {
        Rgba v;
        // The low four bits choose the register and the higher bits modify it. With 0x30 both
        // modifiers apply and every channel becomes 1 - alpha.
        switch (arg & 0xF) {
        case 0: v = d; break;
        case 1: v = cur; break;
        case 2: v = t; break;
        case 3: v = f; break;
        default: v = {0, 0, 0, 0}; break;
        }
        if (arg & 0x20)
            v = {v.a, v.a, v.a, v.a};
        if (arg & 0x10)
            v = {1 - v.r, 1 - v.g, 1 - v.b, 1 - v.a};
        return v;
    };
    // Works on one channel and does not clamp, so sums above 1 and differences below 0 are left
    // for the caller to saturate.
    auto op = [](uint32_t o, float x, float y) {
        switch (o) {
        case 2: return x;
        case 3: return y;
        case 4: return x * y;
        case 5: return x * y * 2;
        case 7: return x + y;
        case 10: return x - y;
        default: return x;
        }
    };
    for (const Stage& e : c.stages) {
        // All four operands are read before cur is replaced, so the alpha half of a stage sees the
        // previous stage's result and not the colour just computed.
        Rgba x = reg(e.c1), y = reg(e.c2);
        Rgba ax = reg(e.a1), ay = reg(e.a2);
        Rgba n{sat(op(e.cop, x.r, y.r)), sat(op(e.cop, x.g, y.g)), sat(op(e.cop, x.b, y.b)), cur.a};
        // Alpha operation 1 is "disabled": the alpha of the previous stage carries on.
        if (e.aop != 1)
            n.a = sat(op(e.aop, ax.a, ay.a));
        cur = n;
    }
    discarded = false;
    if (c.alphaFunc) {
        // The reference is a whole number from 0 to 255, so alpha is rounded to that scale first.
        // With function 5 and reference 128, alpha 0x81 passes and 0x80 fails.
        float a = std::floor(cur.a * 255 + 0.5f), ref = float(c.alphaRef);
        bool passes = true;
        switch (c.alphaFunc) {
        case 1: passes = false; break;
        case 2: passes = a < ref; break;
        case 3: passes = a == ref; break;
        case 4: passes = a <= ref; break;
        case 5: passes = a > ref; break;
        case 6: passes = a != ref; break;
        case 7: passes = a >= ref; break;
        default: break;
        }
        discarded = !passes;
    }
    if (c.fog) {
        // Linear table fog from 0 to 1 at depth 0.5, fog colour green.
        float k = 0.5f;
        // Half of each channel remains and green gains the other half, so 0.502 becomes 0.251 +
        // 0.5 = 0.751. Alpha is not fogged.
        cur.r = cur.r * k;
        cur.g = cur.g * k + (1 - k);
        cur.b = cur.b * k;
    }
    return cur;
}

TEST_F(GlGpu, StageSetUpsRenderWithinOneOfTheCpuReference)
{
    // Argument numbers as the reference's register switch reads them: diffuse, current, texture
    // and texture factor. A row may add 0x10 to complement or 0x20 to replicate alpha.
    constexpr uint32_t D = 0, C = 1, T = 2, F = 3;
    // The values are chosen to reach the edges. In "add", green is 0x80 + 0xA0 = 0x120 and must
    // saturate at 255, and the alpha rows sit on the reference or one step beside it where
    // equality decides.
    const CascadeCase caseRows[] = {
        {"select texture", {{2, T, C, 2, T, C}}, 0xFF4080C0, 0xFF102030, 0xFFFFFFFF},
        {"select diffuse", {{3, T, D, 3, T, D}}, 0xFF4080C0, 0xFF102030, 0xFFFFFFFF},
        {"modulate", {{4, T, D, 4, T, D}}, 0xFF4080C0, 0x80FF8040, 0xFFFFFFFF},
        {"modulate 2x", {{5, T, D, 4, T, D}}, 0xFF4080C0, 0x80FF8040, 0xFFFFFFFF},
        {"add", {{7, T, D, 4, T, D}}, 0xFF4080C0, 0xFF60A010, 0xFFFFFFFF},
        {"texture factor", {{2, F, C, 2, F, C}}, 0xFF4080C0, 0xFF60A010, 0xC0336699},
        {"texture times factor", {{4, T, F, 4, T, F}}, 0xFF4080C0, 0xFF60A010, 0xC0336699},
        {"complemented texture", {{4, T | 0x10, D, 4, T, D}}, 0xFF4080C0, 0xFFFFFFFF, 0xFFFFFFFF},
        {"alpha-replicated texture", {{4, T | 0x20, D, 4, T, D}}, 0x804080C0, 0xFFFFFFFF, 0xFFFFFFFF},
        {"two stages: modulate then factor",
         {{4, T, D, 4, T, D}, {4, C, F, 4, C, F}},
         0xFF4080C0,
         0xFFC0C0C0,
         0x80808080},
        {"two stages: modulate then add texture",
         {{4, T, D, 4, T, D}, {7, T, C, 2, C, C}},
         0xFF202020,
         0xFF808080,
         0xFFFFFFFF},
        {"alpha greater passes", {{4, T, D, 2, T, C}}, 0x814080C0, 0xFFFFFFFF, 0xFFFFFFFF, 5, 128},
        {"alpha greater fails", {{4, T, D, 2, T, C}}, 0x804080C0, 0xFFFFFFFF, 0xFFFFFFFF, 5, 128},
        {"alpha less", {{4, T, D, 2, T, C}}, 0x104080C0, 0xFFFFFFFF, 0xFFFFFFFF, 2, 0x20},
        {"alpha equal", {{4, T, D, 2, T, C}}, 0x204080C0, 0xFFFFFFFF, 0xFFFFFFFF, 3, 0x20},
        {"alpha not equal fails", {{4, T, D, 2, T, C}}, 0x204080C0, 0xFFFFFFFF, 0xFFFFFFFF, 6, 0x20},
        {"alpha never", {{4, T, D, 2, T, C}}, 0xFF4080C0, 0xFFFFFFFF, 0xFFFFFFFF, 1, 0},
        {"alpha greater or equal", {{4, T, D, 2, T, C}}, 0x204080C0, 0xFFFFFFFF, 0xFFFFFFFF, 7, 0x20},
        {"alpha less or equal", {{4, T, D, 2, T, C}}, 0x214080C0, 0xFFFFFFFF, 0xFFFFFFFF, 4, 0x20},
        {"linear fog", {{4, T, D, 4, T, D}}, 0xFF4080C0, 0xFFFFFFFF, 0xFFFFFFFF, 0, 0, true},
    };
    // Opaque blue shows through wherever the alpha test rejects the quad.
    const uint32_t kBackground = 0xFF0000FF;
    RwGpuVertexFormat f = format2d();
    // One device for every case: each case sets every state the last one may
    // have left (the stage after its own disabled, alpha test and fog on or off).
    for (const CascadeCase& c : caseRows) {
        rwgpuSetState(0, 0, 7, c.alphaFunc ? 1 : 0);
        rwgpuSetState(0, 0, 23, c.fog ? 1 : 0);
        if (c.stages.size() < 2) {
            // The cascade runs until a disabled stage, so a one-stage case has to switch off the
            // second stage that a two-stage case left active.
            rwgpuSetState(1, unsigned(c.stages.size()), 0, 1);
            rwgpuSetState(1, unsigned(c.stages.size()), 4, 1);
        }
        // RGBA8 wants red in the lowest byte, so red and blue are swapped: 0xFF4080C0 becomes
        // 0xFFC08040, stored on a little-endian machine as 40 80 C0 FF.
        uint32_t texel =
            ((c.texture >> 16) & 0xFF) | (c.texture & 0xFF00) | ((c.texture & 0xFF) << 16) | (c.texture & 0xFF000000);
        RwGpuTextureDesc d{1, 1, 1, RWGPU_FORMAT_RGBA8, 0};
        unsigned t = rwgpuTextureCreate(&d);
        ASSERT_EQ(rwgpuTextureUpdate(t, 0, nullptr, &texel, 0), 1);
        rwgpuSetTexture(0, t);
        // The second stage gets the same texture because the reference has a single texture colour
        // for all stages.
        rwgpuSetTexture(1, t);
        for (unsigned n = 0; n < c.stages.size(); ++n) {
            const Stage& e = c.stages[n];
            rwgpuSetState(1, n, 0, e.cop);
            rwgpuSetState(1, n, 1, e.c1);
            rwgpuSetState(1, n, 2, e.c2);
            rwgpuSetState(1, n, 4, e.aop);
            rwgpuSetState(1, n, 5, e.a1);
            rwgpuSetState(1, n, 6, e.a2);
            rwgpuSetState(1, n, 9, 0);
        }
        rwgpuSetState(0, 0, 30, c.tfactor);
        if (c.alphaFunc) {
            rwgpuSetState(0, 0, 7, 1);
            rwgpuSetState(0, 0, 9, c.alphaFunc);
            rwgpuSetState(0, 0, 8, c.alphaRef);
        }
        // Start and end distances are not set here, so the reference's range of 0 to 1 depends on
        // the values the layer starts with.
        if (c.fog) {
            rwgpuSetState(0, 0, 23, 1);
            rwgpuSetState(0, 0, 25, 3);
            rwgpuSetState(0, 0, 24, 0xFF00FF00);
        }
        rwgpuClear(3, kBackground, 1.0f, 0);
        // Depth 0.5 lies in front of the cleared 1.0 and gives the fog factor 0.5 that the
        // reference uses.
        std::vector<V2d> v = quad(0, 0, 64, 64, c.diffuse, 0.5f);
        ASSERT_EQ(rwgpuDrawImmediate(RWGPU_PRIM_TRISTRIP, &f, v.data(), 4, nullptr, 0), 1) << c.name;
        uint32_t got = pixel(readWindow(), 32, 32);
        rwgpuTextureDestroy(t);
        bool discarded;
        Rgba want = reference(c, discarded);
        // A rejected pixel must be the background exactly; the reference colour says nothing about
        // it, so the channel checks are skipped.
        if (discarded) {
            EXPECT_EQ(got, kBackground) << c.name;
            continue;
        }
        auto channel = [](uint32_t v, int s) { return int((v >> s) & 0xFF); };
        auto b = [](float x) { return int(std::floor(x * 255 + 0.5f)); };
        // One step of 255 is allowed for each channel, since the GPU and the float reference may
        // round a value near a half differently.
        EXPECT_NEAR(channel(got, 16), b(want.r), 1) << c.name;
        EXPECT_NEAR(channel(got, 8), b(want.g), 1) << c.name;
        EXPECT_NEAR(channel(got, 0), b(want.b), 1) << c.name;
        EXPECT_NEAR(channel(got, 24), b(want.a), 1) << c.name;
    }
}

} // namespace
} // namespace rwgpu_test
