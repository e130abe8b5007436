// GLSL 330 for the GPU layer's built-in programs and its fixed-function
// permutations. Matrices arrive as the layer stores them (row by row, for row
// vectors), which GL reads transposed, so "M * v" is the row-vector product.
#include "tools/shaders/FfpShaderWriter.h"

#include <sstream>

namespace vyr::shaders {

namespace ffpshaderwriter_detail {

// Screen path: a pixel goes to -1..1 and is multiplied by r, so GL's later divide by w (also r)
// gives it back; x 400 in a viewport at 0 and 800 wide gives 0. A p.w of zero or less uses r = 1.
// World path: u_rwZ squeezes z from 0..w into its own range. The bias must be added before the
// u_rwFlags.z step, which turns 0..w depth into GL's -w..w. clip0 and clip1.xy carry six plane
// distances, and clip1.z carries w for the fog.
const char* kPosition = R"(
vec4 rwPosicion(vec4 p, out vec4 clip0, out vec4 clip1) {
    vec4 pos;
    if (u_rwFlags.x > 0.5) {
        float r = p.w > 0.0 ? 1.0 / p.w : 1.0;
        pos = vec4((((p.x - u_rwVp.x) / u_rwVp.z) * 2.0 - 1.0) * r,
                   (1.0 - ((p.y - u_rwVp.y) / u_rwVp.w) * 2.0) * r, p.z * r, r);
        clip0 = vec4(1.0);
        clip1 = vec4(1.0, 1.0, pos.w, 0.0);
    } else {
        vec4 q = vec4(p.xyz, 1.0);
        pos = u_rwWvp * q;
        pos.z = pos.z * (u_rwZ.y - u_rwZ.x) + u_rwZ.x * pos.w;
        vec4 w = u_rwWorld * q;
        clip0 = vec4(dot(w, u_rwPlane[0]), dot(w, u_rwPlane[1]), dot(w, u_rwPlane[2]), dot(w, u_rwPlane[3]));
        clip1 = vec4(dot(w, u_rwPlane[4]), dot(w, u_rwPlane[5]), pos.w, 0.0);
    }
    pos.z += u_rwBias.x * pos.w;
    if (u_rwFlags.z > 0.5) pos.z = 2.0 * pos.z - pos.w;
    return pos;
}
)";

// The red and blue swap comes first and the override second, so a vertex with u_rwFlags.w at 0
// ends up white whatever the swap did, and white leaves a later product unchanged.
const char* kColor = R"(
vec4 rwColor(vec4 c) {
    if (u_rwFlags.y > 0.5) c = c.bgra;
    if (u_rwFlags.w < 0.5) c = vec4(1.0);
    return c;
}
)";

// Shared by all the vertex shaders below, so each of them declares the same names and types even
// where its own branch reads only some of them.
const char* kUniformsVs = R"(uniform vec4 u_rwFlags;
uniform vec4 u_rwVp;
uniform mat4 u_rwWvp;
uniform vec4 u_rwZ;
uniform mat4 u_rwWorld;
uniform vec4 u_rwPlane[6];
uniform vec4 u_rwBias;
)";

// Alpha is rounded to a whole number from 0 to 255 before comparing, which makes the equality
// tests exact, so ref has to be on that same scale. Alpha 0.5 becomes floor(128.0) = 128; with ref
// 128, code 5 (greater) fails and code 7 (greater or equal) passes. The function codes arrive as
// floats, so each is matched by a threshold halfway to the next.
const char* kAlphaTest = R"(
bool rwAlphaPasa(float alpha, float f, float ref) {
    float a = floor(alpha * 255.0 + 0.5);
    if (f < 1.5) return false;
    if (f < 2.5) return a < ref;
    if (f < 3.5) return a == ref;
    if (f < 4.5) return a <= ref;
    if (f < 5.5) return a > ref;
    if (f < 6.5) return a != ref;
    if (f < 7.5) return a >= ref;
    return true;
}
)";

// Tells whether an operation reads a given argument. keyOf leaves out what is not read and
// usesTexture ignores it, so this table has to agree with the expressions that operation() writes:
// an argument wrongly called unread would vanish from the key while still changing the shader.
bool leeArg(uint32_t op, bool alpha, int which)
{
    // which: 1, 2 or 0
    if (alpha && op == 1)
        return false;
    // Operations 2 and 3 select one argument, 22 and 23 take none, 25 and 26 take all three, and
    // the remaining ones count as reading arguments 1 and 2.
    switch (op) {
    case 2: return which == 1;
    case 3: return which == 2;
    case 22:
    case 23: return false;
    case 25:
    case 26: return true;
    default: return which != 0;
    }
}

// Packs an argument number into five bits: the register in the low three, complement (0x10) moved
// to 0x8 and alpha replicate (0x20) moved to 0x10. A register of 7 or more becomes 0. Texture with
// replicate, 0x22, becomes 0x12; complemented texture, 0x12, becomes 0xA. configDe holds the
// inverse.
uint32_t colorCode(uint32_t arg)
{
    uint32_t reg = (arg & 0xF) < 7 ? (arg & 0xF) : 0;
    return reg | ((arg & 0x10) ? 0x8 : 0) | ((arg & 0x20) ? 0x10 : 0);
}

// Four bits are enough here: the replicate flag is dropped because an alpha argument is already a
// single alpha value.
uint32_t alphaCode(uint32_t arg)
{
    uint32_t reg = (arg & 0xF) < 7 ? (arg & 0xF) : 0;
    return reg | ((arg & 0x10) ? 0x8 : 0);
}

// The names returned are the varyings, uniforms and locals that glslFsFfp declares, so a rename
// there has to be repeated here. The stage number n picks the texture and the constant belonging
// to that stage.
std::string log(uint32_t reg, unsigned n)
{
    switch (reg) {
    case 0: return "v_color0";
    case 1: return "cur";
    case 2: return "tex" + std::to_string(n);
    case 3: return "u_ffpTFactor";
    case 4: return "v_color1";
    case 5: return "tmp";
    case 6: return "u_ffpConst[" + std::to_string(n) + "]";
    default: return "v_color0";
    }
}

// A colour argument code as a vec3 expression.
std::string argColor(uint32_t code, unsigned n)
{
    // Replication is applied before the complement, so code 0x1A at stage 0 gives (vec3(1.0) -
    // vec3(tex0.a)). The complemented form is bracketed because operation() pastes arguments
    // straight into products.
    std::string r = log(code & 7, n);
    std::string v = (code & 0x10) ? "vec3(" + r + ".a)" : r + ".rgb";
    if (code & 0x8)
        v = "(vec3(1.0) - " + v + ")";
    return v;
}

std::string argAlpha(uint32_t code, unsigned n)
{
    std::string v = log(code & 7, n) + ".a";
    if (code & 0x8)
        v = "(1.0 - " + v + ")";
    return v;
}

// Besides the arguments, operations 13 and 15 need the texture, since they blend by its alpha even
// when no argument names it. Missing them here would make glslFsFfp put constant white in its
// place and the blend factor would be stuck at 1.
bool usesTexture(const FfpStage& e)
{
    auto tex = [](uint32_t code) { return (code & 7) == 2; };
    return (leeArg(e.colorOp, false, 1) && tex(e.colorArg1)) || (leeArg(e.colorOp, false, 2) && tex(e.colorArg2)) ||
           (leeArg(e.colorOp, false, 0) && tex(e.colorArg0)) || (leeArg(e.alphaOp, true, 1) && tex(e.alphaArg1)) ||
           (leeArg(e.alphaOp, true, 2) && tex(e.alphaArg2)) || (leeArg(e.alphaOp, true, 0) && tex(e.alphaArg0)) ||
           e.colorOp == 13 || e.colorOp == 15 || e.alphaOp == 13 || e.alphaOp == 15;
}

// The cascade operation on colour (T = vec3) or alpha (T = float).
std::string operation(uint32_t op, const std::string& a1, const std::string& a2, const std::string& a0, unsigned n,
                      bool alpha, const std::string& arg1Alpha, const std::string& arg1Full)
{
    std::string tex = "tex" + std::to_string(n);
    // Operation numbers are Direct3D 9's. The expressions come back without outer brackets and
    // without saturation, so a caller has to wrap them, as glslFsFfp does with clamp: operation 9
    // on 0.75 and 0.5 gives (1.25 - 0.5) * 2.0 = 1.5, which becomes 1.0 only there.
    switch (op) {
    case 2: return a1;
    case 3: return a2;
    case 4: return a1 + " * " + a2;
    case 5: return a1 + " * " + a2 + " * 2.0";
    case 6: return a1 + " * " + a2 + " * 4.0";
    case 7: return a1 + " + " + a2;
    case 8: return a1 + " + " + a2 + " - 0.5";
    case 9: return "(" + a1 + " + " + a2 + " - 0.5) * 2.0";
    case 10: return a1 + " - " + a2;
    case 11: return a1 + " + " + a2 + " - " + a1 + " * " + a2;
    // Operations 12, 13, 14 and 16 are the same blend of a1 over a2, differing in whose alpha is
    // the weight: vertex colour, this stage's texture, texture factor or current. Operation 15
    // adds a1 unweighted, as for a colour already multiplied by its alpha.
    case 12: return a1 + " * v_color0.a + " + a2 + " * (1.0 - v_color0.a)";
    case 13: return a1 + " * " + tex + ".a + " + a2 + " * (1.0 - " + tex + ".a)";
    case 14: return a1 + " * u_ffpTFactor.a + " + a2 + " * (1.0 - u_ffpTFactor.a)";
    case 15: return a1 + " + " + a2 + " * (1.0 - " + tex + ".a)";
    case 16: return a1 + " * cur.a + " + a2 + " * (1.0 - cur.a)";
    case 17: return a1;
    // Operations 18 to 21 mix a colour with the first argument's alpha, which has no counterpart
    // on the alpha side, so there they reduce to a plain product.
    case 18: return alpha ? a1 + " * " + a2 : a1 + " + " + arg1Alpha + " * " + a2;
    case 19: return alpha ? a1 + " * " + a2 : a1 + " * " + a2 + " + vec3(" + arg1Alpha + ")";
    case 20: return alpha ? a1 + " * " + a2 : "(1.0 - " + arg1Alpha + ") * " + a2 + " + " + a1;
    case 21: return alpha ? a1 + " * " + a2 : "(vec3(1.0) - " + a1 + ") * " + a2 + " + vec3(" + arg1Alpha + ")";
    case 22:
    case 23: return alpha ? "cur.a" : "cur.rgb";
    // Both operands go from 0..1 to -1..1 before the dot product: (1, 0.5, 0.5) with itself
    // becomes (1, 0, 0) with itself and gives 1. On the alpha side a2 is a float and has to be
    // widened to a vec3 for dot to accept it.
    case 24: {
        std::string d = "clamp(dot((" + arg1Full + " - 0.5) * 2.0, (" + (alpha ? std::string("vec3(") + a2 + ")" : a2) +
                        " - 0.5) * 2.0), 0.0, 1.0)";
        return alpha ? d : "vec3(" + d + ")";
    }
    case 25: return a0 + " + " + a1 + " * " + a2;
    // Interpolation with a0 as the weight of a1. The constant one has to match the operand type,
    // float or vec3.
    case 26:
        return a0 + " * " + a1 + " + (" + (alpha ? std::string("1.0") : std::string("vec3(1.0)")) + " - " + a0 +
               ") * " + a2;
    default: return alpha ? "cur.a" : "cur.rgb";
    }
}

} // namespace ffpshaderwriter_detail

using namespace ffpshaderwriter_detail;

// Two header bytes, then six per stage. The first byte has the stage count in its low four bits,
// so a set-up must have fewer than 16 stages or the count would run into the specular bit. One
// stage with specular, alpha test and linear fog starts 0x31, 0x11.
std::vector<uint8_t> keyOf(const FfpConfig& c)
{
    std::vector<uint8_t> k;
    k.push_back(static_cast<uint8_t>(c.stages.size() | (c.specular ? 0x10 : 0) | 0x20));
    k.push_back(static_cast<uint8_t>((c.alphaTest ? 1 : 0) | ((c.fogMode & 7) << 4)));
    for (const FfpStage& e : c.stages) {
        // Operations take bits 0 to 9, the temporary flag bit 10, colour codes start at 11, 16 and
        // 21, and alpha codes at 26, 31 and 36. The fields pass bit 31, hence the 64-bit casts
        // before shifting. An alpha operation outside 1..26 is stored as 1, the same rule
        // glslFsFfp applies.
        uint64_t f =
            uint64_t(e.colorOp & 0x1F) | (uint64_t((e.alphaOp >= 1 && e.alphaOp <= 26 ? e.alphaOp : 1) & 0x1F) << 5);
        if (e.resultTemp)
            f |= uint64_t(1) << 10;
        // An argument that is not read leaves its bits at zero, so set-ups that differ only there
        // share one key and one program.
        if (leeArg(e.colorOp, false, 1))
            f |= uint64_t(colorCode(e.colorArg1)) << 11;
        if (leeArg(e.colorOp, false, 2))
            f |= uint64_t(colorCode(e.colorArg2)) << 16;
        if (leeArg(e.colorOp, false, 0))
            f |= uint64_t(colorCode(e.colorArg0)) << 21;
        if (leeArg(e.alphaOp, true, 1))
            f |= uint64_t(alphaCode(e.alphaArg1)) << 26;
        if (leeArg(e.alphaOp, true, 2))
            f |= uint64_t(alphaCode(e.alphaArg2)) << 31;
        if (leeArg(e.alphaOp, true, 0))
            f |= uint64_t(alphaCode(e.alphaArg0)) << 36;
        // Lowest byte first, whatever the machine's byte order. Operation 4 on texture and
        // current, with alpha operation 2 on texture, gives f = 0x08011044 and the bytes 44 10 01
        // 08 00 00.
        for (int b = 0; b < 6; ++b)
            k.push_back(static_cast<uint8_t>(f >> (8 * b)));
    }
    return k;
}

// Reads back what keyOf writes. The length has to be exactly two bytes plus six for each stage the
// header counts, which also keeps the loop below inside the vector; two bytes with a count of 0
// are a valid set-up with no stages. On this first refusal out keeps its old contents.
bool configDe(const std::vector<uint8_t>& k, FfpConfig& out)
{
    if (k.size() < 2 || (k.size() - 2) % 6 != 0 || (k.size() - 2) / 6 != (k[0] & 0xFu))
        return false;
    out = FfpConfig{};
    // From here on out has been reset, so a refusal for an unknown flag or a fog mode above 3
    // leaves the caller with a default set-up.
    if ((k[1] & 0xF) > 1 || (k[1] >> 4) > 3)
        return false;
    out.specular = (k[0] & 0x10) != 0;
    out.alphaTest = (k[1] & 1) != 0;
    out.fogMode = k[1] >> 4;
    for (size_t i = 2; i < k.size(); i += 6) {
        uint64_t f = 0;
        for (int b = 0; b < 6; ++b)
            f |= uint64_t(k[i + b]) << (8 * b);
        // The decoded stage has 0 in the arguments its operations do not read, where the set-up it
        // came from may have held something else. Compare set-ups by key, not field by field.
        FfpStage e;
        e.colorOp = f & 0x1F;
        e.alphaOp = (f >> 5) & 0x1F;
        e.resultTemp = (f >> 10) & 1;
        // Codes back into argument numbers: register | complement | replicate.
        auto color = [](uint32_t code) {
            return (code & 7) | ((code & 8) ? 0x10u : 0u) | ((code & 0x10) ? 0x20u : 0u);
        };
        auto alpha = [](uint32_t code) { return (code & 7) | ((code & 8) ? 0x10u : 0u); };
        e.colorArg1 = color((f >> 11) & 0x1F);
        e.colorArg2 = color((f >> 16) & 0x1F);
        e.colorArg0 = color((f >> 21) & 0x1F);
        // Alpha codes are masked to four bits although their fields are spaced five apart.
        e.alphaArg1 = alpha((f >> 26) & 0xF);
        e.alphaArg2 = alpha((f >> 31) & 0xF);
        e.alphaArg0 = alpha((f >> 36) & 0xF);
        out.stages.push_back(e);
    }
    return true;
}

// The general-purpose vertex shader: rwPosicion picks the screen or world path at run time from
// u_rwFlags.x. Its four outputs are matched by name with the inputs of glslFsBrusk. Attribute
// locations 0, 4 and 8 mean the same in the other vertex shaders, so one vertex binding serves
// them.
std::string glslVsBrusk()
{
    std::ostringstream s;
    s << "#version 330 core\n"
      << "layout(location = 0) in vec4 a_position;\n"
      << "layout(location = 4) in vec4 a_color0;\n"
      << "layout(location = 8) in vec2 a_texcoord0;\n"
      << kUniformsVs << "out vec4 v_color0;\nout vec2 v_texcoord0;\nout vec4 v_clip0;\nout vec4 v_clip1;\n"
      << kPosition << kColor << "void main() {\n"
      << "    gl_Position = rwPosicion(a_position, v_clip0, v_clip1);\n"
      << "    v_color0 = rwColor(a_color0);\n"
      << "    v_texcoord0 = a_texcoord0;\n"
      << "}\n";
    return s.str();
}

// With pend set, the shader also moves the depth according to the surface's slope. That needs a
// write to gl_FragDepth, which generally costs the early depth test, so the shader without it
// leaves depth alone.
std::string glslFsBrusk(bool pend)
{
    std::ostringstream s;
    s << "#version 330 core\n"
      << "in vec4 v_color0;\nin vec2 v_texcoord0;\nin vec4 v_clip0;\nin vec4 v_clip1;\n"
      << "uniform vec4 u_rwAlpha;\nuniform sampler2D s_rwTex;\n";
    if (pend)
        s << "uniform vec4 u_rwBias;\n";
    s << "out vec4 bgfx_FragColor;\n" << kAlphaTest << "void main() {\n";
    // The slope is the larger of the depth's changes across one pixel in x and y. It is taken
    // ahead of the discards, while neighbouring fragments still follow the same path, because
    // derivatives are undefined in diverging control flow.
    if (pend)
        s << "    float d = gl_FragCoord.z;\n"
          << "    float pendiente = max(abs(dFdx(d)), abs(dFdy(d)));\n";
    // A fragment goes when any plane distance is negative; one lying exactly on a plane stays. The
    // alpha test is switched at run time by u_rwAlpha.x, with the compare code in y and the
    // reference in z.
    s << "    if (any(lessThan(v_clip0, vec4(0.0))) || v_clip1.x < 0.0 || v_clip1.y < 0.0) discard;\n"
      << "    vec4 c = texture(s_rwTex, v_texcoord0) * v_color0;\n"
      << "    if (u_rwAlpha.x > 0.5 && !rwAlphaPasa(c.a, u_rwAlpha.y, u_rwAlpha.z)) discard;\n";
    // Only the slope part is added here, as the vertex shader has already applied the constant
    // part, u_rwBias.x. Depth 0.5 with slope 0.001 and factor 2 becomes 0.502.
    if (pend)
        s << "    gl_FragDepth = clamp(d + u_rwBias.y * pendiente, 0.0, 1.0);\n";
    s << "    bgfx_FragColor = c;\n}\n";
    return s.str();
}

std::string glslVsFfp(FfpVertex kind)
{
    // One branch a variant: the software driver's vertex stage compiles several times faster without the
    // others, and each keeps its arithmetic, so the pixels match the branching shader's.
    std::ostringstream s;
    // The four coordinate sets travel in pairs in v_tc01 and v_tc23, which rwTc in glslFsFfp takes
    // apart again. The output list has to stay the same for every kind, and the same as in
    // glslVsFfpScreen, since all of them are matched by name with that fragment shader.
    s << "#version 330 core\n"
      << "layout(location = 0) in vec4 a_position;\n"
      << "layout(location = 4) in vec4 a_color0;\n"
      << "layout(location = 5) in vec4 a_color1;\n"
      << "layout(location = 8) in vec2 a_texcoord0;\n"
      << "layout(location = 9) in vec2 a_texcoord1;\n"
      << "layout(location = 10) in vec2 a_texcoord2;\n"
      << "layout(location = 11) in vec2 a_texcoord3;\n"
      << kUniformsVs
      << "out vec4 v_color0;\nout vec4 v_color1;\nout vec4 v_tc01;\nout vec4 v_tc23;\nout vec4 v_clip0;\nout vec4 "
         "v_clip1;\n"
      << kColor << "void main() {\n"
      << "    vec4 p = a_position;\n"
      << "    vec4 pos;\n";
    // Screen vertices meet no user clip planes, so the distances are constant 1 and the fragment
    // test keeps them. v_clip1.z still carries w, because fog may use it as its distance.
    if (kind == FfpVertex::Transformed) {
        s << "    float r = p.w > 0.0 ? 1.0 / p.w : 1.0;\n"
          << "    pos = vec4((((p.x - u_rwVp.x) / u_rwVp.z) * 2.0 - 1.0) * r,\n"
          << "               (1.0 - ((p.y - u_rwVp.y) / u_rwVp.w) * 2.0) * r, p.z * r, r);\n"
          << "    v_clip0 = vec4(1.0);\n"
          << "    v_clip1 = vec4(1.0, 1.0, pos.w, 0.0);\n";
    } else {
        s << "    vec4 q = vec4(p.xyz, 1.0);\n"
          << "    pos = u_rwWvp * q;\n"
          << "    pos.z = pos.z * (u_rwZ.y - u_rwZ.x) + u_rwZ.x * pos.w;\n";
        // Only the clipped kind needs the world position, so the other world kind saves the matrix
        // product and six dot products.
        if (kind == FfpVertex::Clipped)
            s << "    vec4 w = u_rwWorld * q;\n"
              << "    v_clip0 = vec4(dot(w, u_rwPlane[0]), dot(w, u_rwPlane[1]), dot(w, u_rwPlane[2]), dot(w, "
                 "u_rwPlane[3]));\n"
              << "    v_clip1 = vec4(dot(w, u_rwPlane[4]), dot(w, u_rwPlane[5]), pos.w, 0.0);\n";
        else // what an unused plane (0, 0, 0, 1) gives: a positive distance, which the fragment test keeps
            s << "    v_clip0 = vec4(1.0);\n"
              << "    v_clip1 = vec4(1.0, 1.0, pos.w, 0.0);\n";
    }
    s << "    pos.z += u_rwBias.x * pos.w;\n"
      << "    if (u_rwFlags.z > 0.5) pos.z = 2.0 * pos.z - pos.w;\n"
      << "    gl_Position = pos;\n"
      << "    v_color0 = rwColor(a_color0);\n"
      << "    v_color1 = a_color1;\n"
      << "    v_tc01 = vec4(a_texcoord0, a_texcoord1);\n"
      << "    v_tc23 = vec4(a_texcoord2, a_texcoord3);\n"
      << "}\n";
    return s.str();
}

std::string glslVsFfpScreen()
{
    // Only the screen branch of rwPosicion, with its arithmetic unchanged so
    // the pixels match; the inputs the screen vertex lacks are the values the
    // full vertex would carry for it.
    std::ostringstream s;
    // The swap on a_color0 is unconditional and comes before the one in rwColor, so with
    // u_rwFlags.y set the two would cancel out. The second colour is black, which adds nothing
    // when the fragment shader applies specular.
    s << "#version 330 core\n"
      << "layout(location = 0) in vec4 a_position;\n"
      << "layout(location = 4) in vec4 a_color0;\n"
      << "layout(location = 8) in vec2 a_texcoord0;\n"
      << kUniformsVs
      << "out vec4 v_color0;\nout vec4 v_color1;\nout vec4 v_tc01;\nout vec4 v_tc23;\nout vec4 v_clip0;\nout vec4 "
         "v_clip1;\n"
      << kColor << "void main() {\n"
      << "    vec4 p = a_position;\n"
      << "    float r = p.w > 0.0 ? 1.0 / p.w : 1.0;\n"
      << "    vec4 pos = vec4((((p.x - u_rwVp.x) / u_rwVp.z) * 2.0 - 1.0) * r,\n"
      << "                    (1.0 - ((p.y - u_rwVp.y) / u_rwVp.w) * 2.0) * r, p.z * r, r);\n"
      << "    v_clip0 = vec4(1.0);\n"
      << "    v_clip1 = vec4(1.0, 1.0, pos.w, 0.0);\n"
      << "    pos.z += u_rwBias.x * pos.w;\n"
      << "    if (u_rwFlags.z > 0.5) pos.z = 2.0 * pos.z - pos.w;\n"
      << "    gl_Position = pos;\n"
      << "    v_color0 = rwColor(a_color0.bgra);\n"
      << "    v_color1 = vec4(0.0, 0.0, 0.0, 1.0);\n"
      << "    v_tc01 = vec4(a_texcoord0, 0.0, 0.0);\n"
      << "    v_tc23 = vec4(0.0);\n"
      << "}\n";
    return s.str();
}

// Writes the cascade as straight-line code: cur starts as the vertex colour, each stage reads cur
// and tmp and replaces one of them, then come specular, fog and alpha test on cur. At most eight
// stages fit: a ninth would name a sampler that is not declared and index past the uniform arrays.
std::string glslFsFfp(const FfpConfig& c)
{
    std::ostringstream s;
    s << "#version 330 core\n"
      << "in vec4 v_color0;\nin vec4 v_color1;\nin vec4 v_tc01;\nin vec4 v_tc23;\nin vec4 v_clip0;\nin vec4 v_clip1;\n"
      << "uniform vec4 u_rwAlpha;\nuniform sampler2D s_rwTex;\n";
    // Stage 0 samples s_rwTex, the name glslFsBrusk uses too, so the numbered samplers start at 1.
    for (unsigned n = 1; n < 8; ++n)
        s << "uniform sampler2D s_ffpTex" << n << ";\n";
    s << "uniform vec4 u_ffpTFactor;\nuniform vec4 u_ffpConst[8];\nuniform vec4 u_ffpBump[8];\nuniform vec4 "
         "u_ffpEtapa[8];\n"
      << "uniform vec4 u_ffpFog;\nuniform vec4 u_ffpFogColor;\n"
      << "out vec4 bgfx_FragColor;\n"
      << kAlphaTest << "vec2 rwTc(float set) {\n"
      << "    return set < 0.5 ? v_tc01.xy : set < 1.5 ? v_tc01.zw : set < 2.5 ? v_tc23.xy : v_tc23.zw;\n"
      << "}\n"
      << "void main() {\n"
      << "    if (any(lessThan(v_clip0, vec4(0.0))) || v_clip1.x < 0.0 || v_clip1.y < 0.0) discard;\n"
      << "    vec4 cur = v_color0;\n"
      << "    vec4 tmp = vec4(0.0);\n";
    for (unsigned n = 0; n < c.stages.size(); ++n) {
        const FfpStage& e = c.stages[n];
        std::string tex = "tex" + std::to_string(n);
        // texN is declared outside the stage's braces, while rgb and a sit inside them and can be
        // declared again by the next stage. The coordinate set comes from u_ffpEtapa at run time
        // and is therefore no part of the key.
        if (usesTexture(e)) {
            std::string sampler = n == 0 ? "s_rwTex" : "s_ffpTex" + std::to_string(n);
            s << "    vec4 " << tex << " = texture(" << sampler << ", rwTc(u_ffpEtapa[" << n << "].x));\n";
        } else {
            s << "    vec4 " << tex << " = vec4(1.0);\n";
        }
        // The expressions are built from the same packed codes the key stores, so they cannot
        // depend on argument bits that a key would lose.
        uint32_t c1 = colorCode(e.colorArg1), c2 = colorCode(e.colorArg2), c0 = colorCode(e.colorArg0);
        uint32_t a1 = alphaCode(e.alphaArg1), a2 = alphaCode(e.alphaArg2), a0 = alphaCode(e.alphaArg0);
        // The mask drops the replicate bit, which means nothing for an alpha value, and keeps the
        // complement.
        std::string arg1Alpha = argAlpha(c1 & 0xF, n);
        std::string arg1Full = argColor(c1, n);
        s << "    {\n";
        // Colour and alpha are both worked out before either is stored, so the alpha expression
        // still sees the previous stage's cur. Clamping at each stage matters to the next one: 0.7
        // + 0.6 followed by a product with 0.5 gives 0.5, not 0.65.
        s << "        vec3 rgb = clamp("
          << operation(e.colorOp, argColor(c1, n), argColor(c2, n), argColor(c0, n), n, false, arg1Alpha, arg1Full)
          << ", 0.0, 1.0);\n";
        // The dot product fills all four channels, so the stage's own alpha operation is ignored.
        if (e.colorOp == 24) {
            s << "        float a = rgb.r;\n";
        } else {
            uint32_t opA = (e.alphaOp >= 1 && e.alphaOp <= 26) ? e.alphaOp : 1;
            std::string exprA = opA == 1 ? "cur.a"
                                         : operation(opA, argAlpha(a1, n), argAlpha(a2, n), argAlpha(a0, n), n, true,
                                                     argAlpha(a1, n), "vec3(" + argAlpha(a1, n) + ")");
            s << "        float a = clamp(" << exprA << ", 0.0, 1.0);\n";
        }
        // A stage that writes tmp leaves cur as it was, so the following stage can combine the
        // two.
        s << "        " << (e.resultTemp ? "tmp" : "cur") << " = vec4(rgb, a);\n";
        s << "    }\n";
    }
    // Specular is added after the whole cascade and before fog, so fog covers the highlights as
    // well.
    if (c.specular)
        s << "    cur.rgb = clamp(cur.rgb + v_color1.rgb, 0.0, 1.0);\n";
    if (c.fogMode) {
        // The distance is either the vertex's clip-space w, passed through v_clip1.z, or the depth
        // in the window, and the fog range or density has to be given in the matching unit.
        s << "    float distancia = u_ffpFog.w > 0.5 ? v_clip1.z : gl_FragCoord.z;\n";
        // niebla is the share of the surface colour that remains. With density 0.01 at distance
        // 200, mode 2 leaves exp(-2), about 0.135, and mode 3 exp(-4), about 0.018. Linear fog
        // from 10 to 110 at distance 60 leaves (110 - 60) / 100 = 0.5; an empty range leaves 1,
        // which avoids a division by zero.
        switch (c.fogMode) {
        case 2: s << "    float niebla = exp(-u_ffpFog.z * distancia);\n"; break;
        case 3: s << "    float niebla = exp(-(u_ffpFog.z * distancia) * (u_ffpFog.z * distancia));\n"; break;
        default:
            s << "    float rango = u_ffpFog.y - u_ffpFog.x;\n"
              << "    float niebla = rango != 0.0 ? (u_ffpFog.y - distancia) / rango : 1.0;\n";
            break;
        }
        s << "    niebla = clamp(niebla, 0.0, 1.0);\n"
          << "    cur.rgb = mix(u_ffpFogColor.rgb, cur.rgb, niebla);\n";
    }
    // There is no run-time switch here as in glslFsBrusk, because the key already says whether to
    // test. Fog changes only rgb, so the alpha tested is the cascade's own.
    if (c.alphaTest)
        s << "    if (!rwAlphaPasa(cur.a, u_rwAlpha.y, u_rwAlpha.z)) discard;\n";
    s << "    bgfx_FragColor = cur;\n}\n";
    return s.str();
}

// Appends to both lists without clearing them: ps gets the simple single-stage set-ups and the
// no-stage one, pipe gets the rest. Nothing removes repeats, so two entries may have the same key.
void keysOfPack(std::vector<FfpConfig>& ps, std::vector<FfpConfig>& pipe)
{
    constexpr uint32_t DIFFUSE = 0, CURRENT = 1, TEXTURE = 2, TFACTOR = 3, SPECULAR = 4, CONSTANT = 6;
    // The third arguments and resultTemp keep their defaults, so this helper does not suit
    // operations 25 and 26, and a stage writing tmp has to set the flag afterwards.
    auto stage = [](uint32_t cop, uint32_t c1, uint32_t c2, uint32_t aop, uint32_t a1, uint32_t a2) {
        FfpStage e;
        e.colorOp = cop;
        e.colorArg1 = c1;
        e.colorArg2 = c2;
        e.alphaOp = aop;
        e.alphaArg1 = a1;
        e.alphaArg2 = a2;
        return e;
    };
    // Arguments an operation does not read are still filled in but do not reach the key: in the
    // device-start entry, operation 3 takes only the second argument, so its texture is neither
    // sampled nor recorded.
    std::vector<std::vector<FfpStage>> simple = {
        {stage(4, TEXTURE, CURRENT, 2, TEXTURE, CURRENT)}, // the layer's defaults
        {stage(3, TEXTURE, DIFFUSE, 3, TEXTURE, DIFFUSE)}, // device start: diffuse only
        {stage(4, TEXTURE, DIFFUSE, 4, TEXTURE, DIFFUSE)}, // textured 2-D and 3-D immediate modes
        {stage(2, TEXTURE, CURRENT, 2, TEXTURE, CURRENT)}, // texture only
        {stage(2, DIFFUSE, CURRENT, 2, DIFFUSE, CURRENT)},
        {stage(2, TFACTOR, CURRENT, 2, TFACTOR, CURRENT)}, // texture factor
        {stage(4, TEXTURE, TFACTOR, 4, TEXTURE, TFACTOR)},
        {stage(4, TEXTURE, TFACTOR, 4, TEXTURE, DIFFUSE)}, // the toon body's flat paint on a texture
        {stage(7, TEXTURE, DIFFUSE, 4, TEXTURE, DIFFUSE)}, // add
        {stage(5, TEXTURE, DIFFUSE, 4, TEXTURE, DIFFUSE)}, // modulate 2x
        {stage(4, TEXTURE, DIFFUSE, 2, TEXTURE, CURRENT)},
        {stage(4, TEXTURE, DIFFUSE, 3, TEXTURE, DIFFUSE)},
        {stage(4, TEXTURE, CURRENT, 4, TEXTURE, CURRENT)},
        {stage(4, TEXTURE, SPECULAR, 4, TEXTURE, DIFFUSE)},
        {stage(2, CONSTANT, CURRENT, 2, CONSTANT, CURRENT)},
        {stage(4, TEXTURE | 0x10, DIFFUSE, 4, TEXTURE, DIFFUSE)}, // complemented texture
        {stage(4, TEXTURE | 0x20, DIFFUSE, 4, TEXTURE, DIFFUSE)}, // alpha-replicated texture
        {stage(3, TEXTURE, TFACTOR, 3, TEXTURE, TFACTOR)},        // unlit and not prelit: black silhouettes
        {stage(3, TEXTURE, TFACTOR, 4, TEXTURE, TFACTOR)},        // the same keeping the texture's cut-out alpha
        {stage(4, DIFFUSE, TFACTOR, 4, DIFFUSE, TFACTOR)},        // prelit, untextured, coloured material
    };
    std::vector<std::vector<FfpStage>> doubles = {
        {stage(4, TEXTURE, DIFFUSE, 4, TEXTURE, DIFFUSE),
         stage(4, TEXTURE, CURRENT, 2, CURRENT, CURRENT)}, // light maps
        {stage(4, TEXTURE, DIFFUSE, 4, TEXTURE, DIFFUSE), stage(4, CURRENT, TFACTOR, 4, CURRENT, TFACTOR)},
        {stage(4, TEXTURE, DIFFUSE, 4, TEXTURE, DIFFUSE), stage(7, TEXTURE, CURRENT, 2, CURRENT, CURRENT)},
        {stage(4, TEXTURE, DIFFUSE, 4, TEXTURE, DIFFUSE), stage(5, TEXTURE, CURRENT, 2, CURRENT, CURRENT)},
        {stage(2, TEXTURE, CURRENT, 2, TEXTURE, CURRENT), stage(13, TEXTURE, CURRENT, 2, CURRENT, CURRENT)},
        {stage(3, TEXTURE, DIFFUSE, 3, TEXTURE, DIFFUSE), stage(4, TEXTURE, CURRENT, 4, TEXTURE, CURRENT)},
        // A masked 2-D surface: the 2-D primitive's textured stage, its alpha times the mask's.
        {stage(4, TEXTURE, DIFFUSE, 4, TEXTURE, DIFFUSE), stage(2, CURRENT, CURRENT, 4, CURRENT, TEXTURE)},
    };
    // Terrain layers: the vertex colour darkened by the day-night factor, times the layer's texture; the base
    // opaque or with transparent tiles, the splat layers with their alpha map, each also under the shadow stage.
    const FfpStage terrainTexture = stage(4, TEXTURE, CURRENT, 1, CURRENT, CURRENT);
    const std::vector<std::vector<FfpStage>> terrain = {
        {stage(10, DIFFUSE, TFACTOR, 1, DIFFUSE, CURRENT), terrainTexture},
        {stage(10, DIFFUSE, TFACTOR, 2, DIFFUSE, CURRENT), stage(4, TEXTURE, CURRENT, 2, CURRENT, CURRENT)},
        {stage(10, DIFFUSE, TFACTOR, 2, TEXTURE, CURRENT), stage(4, TEXTURE, CURRENT, 2, CURRENT, CURRENT)},
        {stage(10, DIFFUSE, TFACTOR, 2, TEXTURE, CURRENT), stage(4, TEXTURE, CURRENT, 4, CURRENT, DIFFUSE)},
    };
    // Alpha operation 3 with current as second argument passes the alpha on, so the shadow texture
    // darkens only the colour.
    const FfpStage shadow = stage(4, TEXTURE, CURRENT, 3, CURRENT, CURRENT);
    for (const auto& layer : terrain) {
        doubles.push_back(layer);
        std::vector<FfpStage> withShadow = layer;
        withShadow.push_back(shadow);
        doubles.push_back(withShadow);
    }
    // Terrain in one pass on eight stages: the base and up to two layers, each layer's detail put aside and
    // blended in by its alpha map, or one further layer with its alpha map's alpha; then the shadow when there
    // is one, the vertex colour and the day-night factor, the alpha times the vertex alpha for transparent
    // tiles. A fully fogged sector: the vertex colour darkened alone.
    {
        constexpr uint32_t TEMP_ARG = 5;
        const FfpStage layerBase = stage(2, TEXTURE, CURRENT, 2, TEXTURE, CURRENT);
        // The detail stage puts its texture in tmp and leaves the base in cur; mixLayer then
        // blends tmp over cur by the alpha of the texture bound to its own stage. The two only
        // work as a neighbouring pair in this order.
        FfpStage detail = layerBase;
        detail.resultTemp = true;
        const FfpStage mixLayer = stage(13, TEMP_ARG, CURRENT, 13, TEMP_ARG, CURRENT);
        const FfpStage mapAlpha = stage(2, CURRENT, CURRENT, 2, TEXTURE, CURRENT);
        const FfpStage singleShadow = stage(4, TEXTURE, CURRENT, 3, CURRENT, CURRENT);
        const FfpStage diffuse = stage(4, CURRENT, DIFFUSE, 2, CURRENT, CURRENT);
        const FfpStage opaqueDark = stage(10, CURRENT, TFACTOR, 2, CURRENT, CURRENT);
        const FfpStage transparentDark = stage(10, CURRENT, TFACTOR, 4, CURRENT, DIFFUSE);
        // The longest head has five stages; with the shadow, diffuse and dark stages that makes
        // eight, the limit of glslFsFfp, so no head can grow further.
        std::vector<std::vector<FfpStage>> heads = {{layerBase},
                                                      {layerBase, detail, mixLayer},
                                                      {layerBase, detail, mixLayer, detail, mixLayer},
                                                      {layerBase, mapAlpha}};
        for (const auto& head : heads)
            for (bool withShadow : {false, true})
                for (const FfpStage& dark : {opaqueDark, transparentDark}) {
                    std::vector<FfpStage> stages = head;
                    if (withShadow)
                        stages.push_back(singleShadow);
                    stages.push_back(diffuse);
                    stages.push_back(dark);
                    doubles.push_back(stages);
                }
        doubles.push_back({stage(10, DIFFUSE, TFACTOR, 1, DIFFUSE, CURRENT)});
        doubles.push_back({stage(10, DIFFUSE, TFACTOR, 2, DIFFUSE, CURRENT)});
    }
    // A placed object's first mesh under its projected shadow: texture times vertex colour, times the shadow
    // texture, the alpha kept (whatever the unused first alpha argument holds); a faded or tinted one's
    // material colour then comes in through the texture factor on the stage after the shadow.
    for (uint32_t unused : {TEXTURE, CURRENT}) {
        // Alpha operation 3 does not read the first argument, so both rounds of this loop lead to
        // the same keys.
        const FfpStage underShadow = stage(4, TEXTURE, CURRENT, 3, unused, CURRENT);
        doubles.push_back({stage(4, TEXTURE, DIFFUSE, 4, TEXTURE, DIFFUSE), underShadow});
        doubles.push_back({stage(4, TEXTURE, DIFFUSE, 4, TEXTURE, DIFFUSE), underShadow,
                           stage(4, CURRENT, TFACTOR, 4, CURRENT, TFACTOR)});
    }
    // The character mesh pipes: base texture, ramp, material colour and the cases' extra stages, each
    // case of the full and the reduced pipe, the far-away silhouette and the highlight pass.
    constexpr uint32_t TEMP = 5;
    const FfpStage base = stage(2, TEXTURE, CURRENT, 2, TEXTURE, CURRENT);
    // Alpha operation 1 leaves the vertex colour's alpha in cur instead of taking the texture's.
    const FfpStage baseWithoutAlpha = stage(2, TEXTURE, CURRENT, 1, TEXTURE, CURRENT);
    const FfpStage ramp = stage(4, TEXTURE, CURRENT, 4, TEXTURE, CURRENT);
    const FfpStage factor = stage(4, TFACTOR, CURRENT, 4, TFACTOR, CURRENT);
    const FfpStage blend = stage(13, TEXTURE, CURRENT, 2, CURRENT, CURRENT);
    const FfpStage uniform = stage(4, TEXTURE, CURRENT, 1, TEXTURE, CURRENT);
    // The reverse of blend: current is weighted by the texture's alpha and the texture by the
    // remainder, so cur shows where that alpha is 1.
    const FfpStage mask = stage(13, CURRENT, TEXTURE, 1, TEXTURE, CURRENT);
    const FfpStage sum = stage(7, TEXTURE, CURRENT, 2, CURRENT, CURRENT);
    // save copies the current colour to tmp along with its own texture's alpha. shine, next in
    // line, computes tmp.rgb + tmp.a * texture, so that alpha limits where the second texture
    // shines, and the result returns to cur with the earlier alpha untouched.
    FfpStage save = stage(2, CURRENT, CURRENT, 2, TEXTURE, CURRENT);
    save.resultTemp = true;
    const FfpStage shine = stage(18, TEMP, TEXTURE, 1, TEXTURE, CURRENT);
    const FfpStage skin = stage(4, TEXTURE, CURRENT, 4, TFACTOR, CURRENT);
    const std::vector<std::vector<FfpStage>> characters = {
        {base, ramp, factor},
        {base, skin, blend, ramp, factor},
        {base, skin, blend, save, shine, ramp, factor},
        {baseWithoutAlpha, uniform, blend, mask, ramp, factor},
        {baseWithoutAlpha, uniform, mask, ramp, factor},
        {base, ramp, sum, factor},
        {base, ramp},
        {base, stage(4, TEXTURE, CURRENT, 2, CURRENT, CURRENT), blend, ramp},
        {baseWithoutAlpha, factor, blend, ramp},
        {baseWithoutAlpha, factor, ramp},
        {base, ramp, sum},
        {baseWithoutAlpha, ramp},
        {stage(2, TFACTOR, CURRENT, 1, TEXTURE, CURRENT)},
        {stage(5, TFACTOR, TEXTURE, 2, TEXTURE, CURRENT)},
        {stage(4, TEXTURE, CURRENT, 2, DIFFUSE, CURRENT)},
    };
    doubles.insert(doubles.end(), characters.begin(), characters.end());
    // Water: the vertex colour with the untextured stages' alpha, times the frame's texture, darkened by the
    // day-night factor, its alpha kept or taken from the depth map, or left off.
    const FfpStage waterColor = stage(3, DIFFUSE, CURRENT, 4, TEXTURE, CURRENT);
    const FfpStage waterTexture = stage(4, CURRENT, TEXTURE, 4, TEXTURE, DIFFUSE);
    doubles.push_back({waterColor, waterColor, waterTexture, stage(10, CURRENT, TFACTOR, 3, DIFFUSE, CURRENT)});
    doubles.push_back({waterColor, waterColor, waterTexture, stage(10, CURRENT, TFACTOR, 2, TEXTURE, CURRENT)});
    // A sector the fog hides whole draws its water before either alpha source is set: the last stage's alpha
    // is still off.
    doubles.push_back({waterColor, waterColor, waterTexture, stage(10, CURRENT, TFACTOR, 1, CURRENT, CURRENT)});
    // Each stage list becomes 16 set-ups: alpha test off and on, four fog modes, specular off and
    // on.
    auto expandir = [](const std::vector<std::vector<FfpStage>>& bases, std::vector<FfpConfig>& out) {
        for (const auto& stages : bases)
            for (bool alpha : {false, true})
                for (uint32_t fog = 0; fog <= 3; ++fog)
                    for (int spec = 0; spec < 2; ++spec) {
                        FfpConfig c;
                        c.stages = stages;
                        c.alphaTest = alpha;
                        c.fogMode = fog;
                        c.specular = spec != 0;
                        out.push_back(c);
                    }
    };
    expandir(simple, ps);
    // The no-stage key: stage 0 disabled.
    for (bool alpha : {false, true})
        for (uint32_t fog = 0; fog <= 3; ++fog) {
            // With no stages the shader outputs the vertex colour, fogged and tested as asked.
            // Specular stays off, so this adds eight set-ups to the 320 from the 20 simple lists.
            FfpConfig c;
            c.alphaTest = alpha;
            c.fogMode = fog;
            ps.push_back(c);
        }
    expandir(doubles, pipe);
}

} // namespace vyr::shaders
