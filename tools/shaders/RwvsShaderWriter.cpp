// GLSL for the transform-and-light variants. A variant is fixed by its
// static part (texture sets, morph, weights, colour, normals, fog); light
// counts and everything else arrive in u_c and u_f at draw time.
#include "tools/shaders/RwvsShaderWriter.h"

#include <sstream>

namespace vyr::shaders {

// Turns a 32-bit variant descriptor into a dense index, lists the descriptors and writes the GLSL
// text of one vertex program; all three share one bit layout and must change together. The text is
// built in order: inputs, helper functions, then a main that skins, projects, lights and fogs,
// where later steps read what earlier ones left in p, n, posOjo and normalOjo. Static bits decide
// which lines are written, while values in the uniform arrays switch the rest when the shader
// runs.
int rwvsIndiceVariante(uint32_t d)
{
    uint32_t sets = (d >> 12) & 0xF, morph = (d >> 16) & 1, weights = (d >> 17) & 7;
    uint32_t colour = (d >> 20) & 1, normals = (d >> 21) & 1, fog = (d >> 24) & 3;
    // Bits 26 to 31 must be clear, so a descriptor that carries kPlainTexCoords gets -1 here. Bits
    // 0 to 11, 22 and 23 are not looked at.
    if (weights > 4 || (d & 0xFC000000u) || sets > 2)
        return -1;
    // A mixed-radix number with the sets as its lowest digit. One set, colour, normals, two
    // weights and fog 1 give (1 + 16) * 4 + 3 = 71, then 71 * 3 + 1 = 214; the largest index is
    // 479.
    return int((((fog + 4 * morph + 8 * weights) * 4 + 2 * colour + normals) * 3) + sets);
}

// The order is not that of the index: fog is the slowest loop here, while the index puts weights
// highest. The entry with fog 1 and all else zero stands at position 120 but has index 12.
std::vector<uint32_t> rwvsPartsStatic()
{
    std::vector<uint32_t> out;
    for (uint32_t fog = 0; fog < 4; ++fog)
        for (uint32_t morph = 0; morph < 2; ++morph)
            for (uint32_t weights = 0; weights <= 4; ++weights)
                for (uint32_t colour = 0; colour < 2; ++colour)
                    for (uint32_t normals = 0; normals < 2; ++normals)
                        for (uint32_t sets = 0; sets <= 2; ++sets)
                            out.push_back((sets << 12) | (morph << 16) | (weights << 17) | (colour << 20) |
                                          (normals << 21) | (fog << 24));
    return out;
}

std::string glslRwvs(uint32_t d)
{
    uint32_t sets = (d >> 12) & 0xF, weights = (d >> 17) & 7;
    bool colour = (d >> 20) & 1, normals = (d >> 21) & 1;
    uint32_t fog = (d >> 24) & 3;
    const bool plain = (d & kPlainTexCoords) != 0;
    std::ostringstream s;
    s << "#version 330 core\n"
      << "layout(location = 0) in vec4 a_position;\n";
    if (normals)
        s << "layout(location = 1) in vec3 a_normal;\n";
    if (colour)
        s << "layout(location = 4) in vec4 a_color0;\n";
    s << "layout(location = 5) in vec4 a_color1;\n";
    if (weights)
        s << "layout(location = 6) in uvec4 a_indices;\nlayout(location = 7) in vec4 a_weight;\n";
    if (sets >= 1)
        s << "layout(location = 8) in vec2 a_texcoord0;\n";
    if (sets >= 2)
        s << "layout(location = 9) in vec2 a_texcoord1;\n";
    s << "uniform vec4 u_c[152];\nuniform vec4 u_f[104];\n"
      << "out vec4 v_color0;\nout vec4 v_color1;\nout vec4 v_tc01;\nout vec4 v_tc23;\nout vec4 v_clip0;\nout vec4 "
         "v_clip1;\n";
    s << "vec4 fuente(float f, vec4 material, vec4 c0, vec4 c1) {\n"
      << "    return f < 0.5 ? material : (f < 1.5 ? c0 : c1);\n}\n";
    // Selects, not branches: every value is cheap, and the software driver compiles a branch-free stage in
    // a good part less time; the values chosen are the branches' own.
    s << "vec2 coordenada(int etapa, vec3 posOjo, vec3 normalOjo) {\n"
      << "    float code = u_f[14 + etapa / 4][etapa % 4];\n"
      << "    int c = int(code + 0.5);\n";
    // One float per stage packs generator + 8 * set + 64 * count, so 74 unpacks as generator 2,
    // set 1, count 1. A set this variant has no input for leaves uv at zero.
    if (!plain)
        s << "    int gen = c % 8;\n";
    s << "    int set = (c / 8) % 8;\n";
    if (!plain)
        s << "    int count = c / 64;\n";
    s << "    vec2 uv = vec2(0.0);\n";
    if (sets >= 1)
        s << "    uv = set == 0 ? a_texcoord0 : uv;\n";
    if (sets >= 2)
        s << "    uv = set == 1 ? a_texcoord1 : uv;\n";
    // The full form extends uv with 1 as its third component, so the z of each matrix row acts as
    // the translation. Two rows are enough because the result is a vec2.
    if (plain) // drawn only while no stage generates or transforms: the set as it comes
        s << "    return uv;\n}\n";
    else
        s << "    vec4 t = gen == 1 ? vec4(normalOjo, 1.0) : (gen == 2 ? vec4(posOjo, 1.0) : vec4(uv, 1.0, 0.0));\n"
          << "    int m = 16 + 4 * etapa;\n"
          << "    vec2 transformada = vec2(dot(t, u_f[m]), dot(t, u_f[m + 1]));\n"
          << "    return count > 0 ? transformada : t.xy;\n}\n";
    s << "void main() {\n"
      << "    vec4 p = vec4(a_position.xyz, 1.0);\n";
    s << "    vec3 n = " << (normals ? "a_normal" : "vec3(0.0, 0.0, 1.0)") << ";\n";
    if (weights) {
        // Bones start at register hueso of u_c and take three rows each, so bone 2 begins at hueso
        // + 6. ps and ns are weighted sums with no division by the total, so weights that do not
        // add up to 1 scale the vertex.
        s << "    int hueso = int(u_f[13].z + 0.5);\n"
          << "    vec3 ps = vec3(0.0);\n    vec3 ns = vec3(0.0);\n";
        for (uint32_t i = 0; i < weights; ++i) {
            s << "    {\n        int b = hueso + 3 * int(a_indices[" << i
              << "]);\n"
              // One weight a vertex is stored without weights: the bone takes it whole.
              << (weights == 1 ? std::string("        float w = 1.0;\n")
                               : "        float w = a_weight[" + std::to_string(i) + "];\n")
              << "        ps += w * vec3(dot(p, u_c[b]), dot(p, u_c[b + 1]), dot(p, u_c[b + 2]));\n"
              << "        ns += w * vec3(dot(n, u_c[b].xyz), dot(n, u_c[b + 1].xyz), dot(n, u_c[b + 2].xyz));\n"
              << "    }\n";
        }
        s << "    p = vec4(ps, 1.0);\n    n = ns;\n";
    }
    // Depth is first squeezed into the range held in u_c[151].xy, then moved from Direct3D's 0..w
    // to OpenGL's -w..w. With w = 1, a range of 0.5 to 1 and z = 0.5, the two steps give 0.75 and
    // then 0.5. The length test ahead of normalize keeps a zero normal from being divided by zero.
    s << "    vec4 clip = vec4(dot(p, u_c[0]), dot(p, u_c[1]), dot(p, u_c[2]), dot(p, u_c[3]));\n"
      << "    vec4 z = u_c[151];\n"
      << "    clip.z = clip.z * (z.y - z.x) + z.x * clip.w;\n"
      << "    clip.z = 2.0 * clip.z - clip.w;\n"
      << "    gl_Position = clip;\n"
      << "    vec3 posOjo = vec3(dot(p, u_f[0]), dot(p, u_f[1]), dot(p, u_f[2]));\n"
      << "    vec3 normalOjo = vec3(dot(n, u_f[3].xyz), dot(n, u_f[4].xyz), dot(n, u_f[5].xyz));\n"
      << "    if (u_f[12].y > 0.5 && dot(normalOjo, normalOjo) > 0.0) normalOjo = normalize(normalOjo);\n"
      // Vertex colours come as Direct3D colours, blue first in memory; a
      // Direct3D vertex shader reads them red first.
      << "    vec4 c0 = " << (colour ? "a_color0.bgra" : "vec4(1.0)") << ";\n"
      << "    vec4 c1 = u_f[12].w > 0.5 ? a_color1 : vec4(0.0);\n"
      << "    vec4 diffuse = c0;\n    vec4 specular = vec4(0.0);\n";
    if (normals) {
        // Each light takes seven vectors from u_f[48] on, so the eighth ends at 103, the last one
        // declared. Type 3 has only a direction; type 2 adds a cone to the distance falloff of a
        // point light. With k = (1, 0, 0.25) and a distance of 2, den is 2 and at is 0.5. Ambient
        // light is attenuated along with diffuse, and the resulting alpha comes from md alone.
        s << "    if (u_f[10].y > 0.5) {\n"
          << "        vec4 md = fuente(u_f[11].x, u_f[6], c0, c1);\n"
          << "        vec4 ma = fuente(u_f[11].y, u_f[7], c0, c1);\n"
          << "        vec4 ms = fuente(u_f[11].z, u_f[8], c0, c1);\n"
          << "        vec4 me = fuente(u_f[11].w, u_f[9], c0, c1);\n"
          << "        vec3 acc = me.rgb + ma.rgb * u_c[4].rgb;\n"
          << "        vec3 spec = vec3(0.0);\n"
          << "        int luces = int(u_f[12].x + 0.5);\n"
          << "        vec3 ojo = u_f[10].w > 0.5 ? normalize(-posOjo) : vec3(0.0, 0.0, -1.0);\n"
          // Bounded by the count alone, which the layer keeps to the 8 lights u_f holds: a loop with a constant
          // bound is unrolled, and the software driver then compiles the stage in three times the time.
          << "        for (int i = 0; i < luces; ++i) {\n"
          << "            int b = 48 + 7 * i;\n"
          << "            float tipo = u_f[b + 4].w;\n"
          << "            vec3 L;\n"
          << "            float at = 1.0;\n"
          << "            if (tipo > 2.5) {\n"
          << "                L = -u_f[b + 4].xyz;\n"
          << "            } else {\n"
          << "                vec3 dl = u_f[b + 3].xyz - posOjo;\n"
          << "                float dist = length(dl);\n"
          << "                L = dist > 0.0 ? dl / dist : vec3(0.0, 0.0, 1.0);\n"
          << "                vec3 k = u_f[b + 5].xyz;\n"
          << "                float den = k.x + k.y * dist + k.z * dist * dist;\n"
          << "                at = (dist > u_f[b + 3].w) ? 0.0 : (den > 0.0 ? 1.0 / den : 1.0);\n"
          << "                if (tipo > 1.5) {\n"
          << "                    float rho = dot(-L, u_f[b + 4].xyz);\n"
          << "                    float ct = u_f[b + 6].x, cp = u_f[b + 6].y;\n"
          << "                    float foco = rho > ct ? 1.0 : (rho <= cp ? 0.0 : pow(max((rho - cp) / max(ct - cp, "
             "1e-6), 0.0), u_f[b + 5].w));\n"
          << "                    at *= foco;\n"
          << "                }\n"
          << "            }\n"
          << "            float nl = max(dot(normalOjo, L), 0.0);\n"
          << "            acc += at * (u_f[b + 2].rgb * ma.rgb + u_f[b].rgb * md.rgb * nl);\n"
          << "            if (u_f[10].z > 0.5 && nl > 0.0) {\n"
          << "                vec3 h = normalize(L + ojo);\n"
          << "                spec += at * u_f[b + 1].rgb * ms.rgb * pow(max(dot(normalOjo, h), 0.0), u_f[10].x);\n"
          << "            }\n"
          << "        }\n"
          << "        diffuse = vec4(clamp(acc, 0.0, 1.0), md.a);\n"
          << "        specular = vec4(clamp(spec, 0.0, 1.0), 0.0);\n"
          << "    }\n";
    }
    // Vertex fog goes where Direct3D keeps it: the specular alpha.
    s << "    float niebla = 1.0;\n";
    if (fog) {
        s << "    vec4 f = u_c[int(u_f[13].x + 0.5)];\n"
          << "    float dz = abs(posOjo.z);\n";
        // A factor of 1 means no fog. In the linear form, fog from 10 to 110 is f.x = -0.01 and
        // f.y = 1.1, so a distance of 60 gives 0.5. The other two work in base 2: with f.x = 1 the
        // second form halves the factor at each unit of distance.
        if (fog == 1)
            s << "    niebla = clamp(dz * f.x + f.y, 0.0, 1.0);\n";
        else if (fog == 2)
            s << "    niebla = clamp(exp2(-dz * f.x), 0.0, 1.0);\n";
        else
            s << "    niebla = clamp(exp2(-(dz * f.x) * (dz * f.x)), 0.0, 1.0);\n";
    }
    s << "    v_color0 = diffuse;\n"
      << "    v_color1 = vec4(specular.rgb, niebla);\n"
      << "    v_tc01 = vec4(coordenada(0, posOjo, normalOjo), coordenada(1, posOjo, normalOjo));\n"
      << "    v_tc23 = vec4(coordenada(2, posOjo, normalOjo), coordenada(3, posOjo, normalOjo));\n"
      << "    v_clip0 = vec4(1.0);\n"
      << "    v_clip1 = vec4(1.0, 1.0, clip.w, 0.0);\n"
      << "}\n";
    return s.str();
}

} // namespace vyr::shaders
