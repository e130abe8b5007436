// Section lines are written with the blank the reader needs after the keyword.
#include "tools/guiscript/ParticleScriptWriter.h"

#include <filesystem>
#include <fstream>

namespace vyr_guiscript {
// Builds a script as lines in one string: section headings, keys and comments all go through one
// method that adds the line feed. No open section is remembered, so the caller's order alone
// decides which heading a key line stands under. Calls chain, and nothing reaches the disk until
// the text is written.
ParticleScriptWriter& ParticleScriptWriter::Group(const std::string& name)
{
    return Line("[group " + name + "]");
}

ParticleScriptWriter& ParticleScriptWriter::Particle(const std::string& name)
{
    return Line("[particle " + name + "]");
}

ParticleScriptWriter& ParticleScriptWriter::Emitter(const std::string& type)
{
    return Line("[emitter " + type + "]");
}

ParticleScriptWriter& ParticleScriptWriter::Affector(const std::string& name)
{
    return Line("[affector " + name + "]");
}

ParticleScriptWriter& ParticleScriptWriter::Path()
{
    return Line("[path path]");
}

ParticleScriptWriter& ParticleScriptWriter::Key(const std::string& key, const std::string& value)
{
    return Line(key + " = " + value);
}

ParticleScriptWriter& ParticleScriptWriter::Comment(const std::string& text)
{
    return Line("// " + text);
}

ParticleScriptWriter& ParticleScriptWriter::Line(const std::string& text)
{
    m_text += text + "\n";
    return *this;
}

bool ParticleScriptWriter::Write(const std::string& path) const
{
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A bare file name has no folder to create. A failure here is not tested, because the open
    // below then fails and the result is false.
    if (!parent.empty())
        std::filesystem::create_directories(parent, ec);
    std::ofstream out(path, std::ios::binary);
    out << m_text;
    return bool(out);
}
} // namespace vyr_guiscript
