// rwgpu_shadergen: writes the GPU layer's GLSL shaders into the bundle (the
// two fixed-function packs) and the embedded built-ins into a source file,
// after checking every shader with glslangValidator.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "port/bgfx/ShaderBinary.h"
#include "tools/shaders/FfpShaderWriter.h"
#include "tools/shaders/RwvsShaderWriter.h"
#include "tools/shaders/ShaderPackWriter.h"

namespace {

// Runs in stages: GLSL texts are written into the check folder, the validator reads them there,
// binaries go into the bundle, and last the built-ins are emitted as C++ arrays. The strings that
// were checked stay in memory and are the ones packed, so no shader is generated twice. The save
// lambda collects the file paths that validate later receives. A failed stage ends the run before
// the next one; usage errors exit with 2, failed writes or checks with 1.
struct Args {
    std::string bundle, source, check, validator;
};

// Two lower-case digits per byte, high nibble first, so 0x0A becomes 0a and different keys give
// different file names.
std::string hex(const std::vector<uint8_t>& key)
{
    static const char d[] = "0123456789abcdef";
    std::string s;
    for (uint8_t b : key) {
        s += d[b >> 4];
        s += d[b & 0xF];
    }
    return s;
}

std::vector<uint8_t> binaryData(bool fragment, const std::string& text)
{
    bgfx::ShaderBinary bin;
    bin.fragment = fragment;
    bin.source = text;
    return bgfx::writeShaderBinary(bin);
}

bool writeText(const std::string& path, const std::string& text)
{
    return vyr::shaders::writeFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}

// An empty validator path skips the check and counts as success. Files go in groups of 200, which
// bounds the length of one command; 450 files make three runs. Each run overwrites the log, but
// the loop stops at the first refusal, so the log left behind is that of the refused group.
bool validate(const Args& a, const std::vector<std::string>& files)
{
    if (a.validator.empty())
        return true;
    for (size_t i = 0; i < files.size(); i += 200) {
        std::string cmd = "\"" + a.validator + "\"";
        for (size_t j = i; j < files.size() && j < i + 200; ++j)
            cmd += " \"" + files[j] + "\"";
        cmd += " > \"" + a.check + "/glslang.log\" 2>&1";
        if (std::system(cmd.c_str()) != 0) {
            std::fprintf(stderr, "rwgpu_shadergen: glslangValidator refused a shader, see %s/glslang.log\n",
                         a.check.c_str());
            return false;
        }
    }
    return true;
}

void emitArray(FILE* f, const char* ns, const char* name, const std::vector<uint8_t>& bytes)
{
    std::fprintf(f, "namespace %s {\nconst uint8_t %s[] = {", ns, name);
    for (size_t i = 0; i < bytes.size(); ++i)
        std::fprintf(f, "%s%u,", i % 24 == 0 ? "\n" : "", bytes[i]);
    std::fprintf(f, "\n};\nconst uint32_t %s_size = %zu;\n}\n", name, bytes.size());
}

} // namespace

int main(int argc, char** argv)
{
    Args a;
    // Options come as name and value pairs: an unknown name is passed over with its value, a lone
    // last argument is not read, and a repeated option keeps its last value.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string k = argv[i];
        if (k == "--bundle")
            a.bundle = argv[i + 1];
        else if (k == "--source")
            a.source = argv[i + 1];
        else if (k == "--check")
            a.check = argv[i + 1];
        else if (k == "--validator")
            a.validator = argv[i + 1];
    }
    if (a.bundle.empty() || a.source.empty() || a.check.empty()) {
        std::fprintf(stderr, "usage: rwgpu_shadergen --bundle DIR --source FILE --check DIR [--validator PATH]\n");
        return 2;
    }
    namespace fs = std::filesystem;
    fs::create_directories(a.bundle);
    fs::create_directories(a.check);
    fs::create_directories(fs::path(a.source).parent_path());

    std::vector<std::string> files;
    // A path joins files only after its write succeeded. The extension in the name matters,
    // because glslangValidator picks the shader stage from .vert or .frag.
    auto save = [&](const std::string& name, const std::string& content) {
        std::string filePath = a.check + "/" + name;
        if (!writeText(filePath, content))
            return false;
        files.push_back(filePath);
        return true;
    };
    std::string vs = vyr::shaders::glslVsBrusk(), fs0 = vyr::shaders::glslFsBrusk(false),
                fs1 = vyr::shaders::glslFsBrusk(true),
                vsFfp = vyr::shaders::glslVsFfp(vyr::shaders::FfpVertex::Clipped),
                vsUnclipped = vyr::shaders::glslVsFfp(vyr::shaders::FfpVertex::Unclipped),
                vsTransformed = vyr::shaders::glslVsFfp(vyr::shaders::FfpVertex::Transformed),
                vsScreen = vyr::shaders::glslVsFfpScreen();
    bool ok = save("vs_brusk.vert", vs) && save("fs_brusk.frag", fs0) && save("pend_fs_brusk.frag", fs1) &&
              save("vs_rwgpu_ffp.vert", vsFfp) && save("vs_rwgpu_ffp_unclipped.vert", vsUnclipped) &&
              save("vs_rwgpu_ffp_transformed.vert", vsTransformed) && save("vs_rwgpu_ffp_pantalla.vert", vsScreen);

    std::vector<vyr::shaders::FfpConfig> ps, pipe;
    vyr::shaders::keysOfPack(ps, pipe);
    // The key bytes serve twice, in hex as the name of the checked file and raw as the key in the
    // pack. Pack entries keep the order of configs.
    auto build = [&](const std::vector<vyr::shaders::FfpConfig>& configs,
                         std::vector<vyr::shaders::PackEntry>& out) {
        for (const auto& c : configs) {
            std::vector<uint8_t> keyText = vyr::shaders::keyOf(c);
            std::string content = vyr::shaders::glslFsFfp(c);
            if (!save("ffp_" + hex(keyText) + ".frag", content))
                return false;
            out.push_back({keyText, binaryData(true, content)});
        }
        return true;
    };
    std::vector<vyr::shaders::PackEntry> entriesPs, entriesPipe;
    ok = ok && build(ps, entriesPs) && build(pipe, entriesPipe);
    std::vector<std::pair<uint32_t, std::string>> rwvs;
    std::vector<uint32_t> parts = vyr::shaders::rwvsPartsStatic();
    // n is fixed before the loop because push_back grows parts; a test against parts.size() would
    // keep moving ahead of i. The result is 960 parts, the 480 static ones and then the same ones
    // with the extra bit.
    for (size_t i = 0, n = parts.size(); i < n; ++i)
        parts.push_back(parts[i] | vyr::shaders::kPlainTexCoords);
    for (uint32_t part : parts) {
        char name[32];
        std::snprintf(name, sizeof(name), "rwvs_%08x.vert", part);
        std::string content = vyr::shaders::glslRwvs(part);
        ok = ok && save(name, content);
        rwvs.emplace_back(part, content);
    }
    if (!ok) {
        std::fprintf(stderr, "rwgpu_shadergen: cannot write into %s\n", a.check.c_str());
        return 1;
    }
    // Stands ahead of the first file written to the bundle, so a refused shader leaves existing
    // bundle files and the embedded source as they were.
    if (!validate(a, files))
        return 1;
    fs::create_directories(a.bundle + "/rwvs_ffp/glsl");
    std::string list;
    for (const auto& [part, content] : rwvs) {
        char name[48];
        std::snprintf(name, sizeof(name), "glsl/rwvs_%08x.bin", part);
        if (!vyr::shaders::writeFile(a.bundle + "/rwvs_ffp/" + name, binaryData(false, content))) {
            std::fprintf(stderr, "rwgpu_shadergen: cannot write %s\n", name);
            return 1;
        }
        list += name;
        list += "\n";
    }
    // Written after the loop, so in a fresh folder the list appears only once the binaries it
    // names are in place.
    if (!writeText(a.bundle + "/rwvs_ffp/lista.txt", list))
        return 1;
    if (!vyr::shaders::writeFile(a.bundle + "/ffp_ps_glsl.pak", vyr::shaders::writeShaderPack(entriesPs)) ||
        !vyr::shaders::writeFile(a.bundle + "/ffp_pipe_glsl.pak", vyr::shaders::writeShaderPack(entriesPipe))) {
        std::fprintf(stderr, "rwgpu_shadergen: cannot write the packs into %s\n", a.bundle.c_str());
        return 1;
    }
    FILE* f = std::fopen(a.source.c_str(), "w");
    if (!f)
        return 1;
    std::fprintf(f, "// Written by rwgpu_shadergen: the GPU layer's embedded GLSL shader binaries.\n"
                    "#include \"port/gpu/RwGpuEmbedded.h\"\n\n");
    emitArray(f, "fijo", "vs_brusk_glsl", binaryData(false, vs));
    emitArray(f, "fijo", "fs_brusk_glsl", binaryData(true, fs0));
    // The array name repeats that of the line above; the namespaces fijo and pend keep the two
    // apart.
    emitArray(f, "pend", "fs_brusk_glsl", binaryData(true, fs1));
    emitArray(f, "ffp_vs", "vs_rwgpu_ffp_glsl", binaryData(false, vsFfp));
    emitArray(f, "ffp_vs", "vs_rwgpu_ffp_unclipped_glsl", binaryData(false, vsUnclipped));
    emitArray(f, "ffp_vs", "vs_rwgpu_ffp_transformed_glsl", binaryData(false, vsTransformed));
    emitArray(f, "ffp_vs", "vs_rwgpu_ffp_screen_glsl", binaryData(false, vsScreen));
    // fclose writes out what is still buffered, so a failure at that point becomes exit code 1.
    return std::fclose(f) == 0 ? 0 : 1;
}
