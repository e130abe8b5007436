// Writes 2-D particle scripts (".2ps"): groups of particles, each with its emitter,
// affector and path sections and their key = value lines.
#pragma once

#include <string>

namespace vyr_guiscript {

class ParticleScriptWriter
{
public:
    ParticleScriptWriter& Group(const std::string& name);
    ParticleScriptWriter& Particle(const std::string& name);
    ParticleScriptWriter& Emitter(const std::string& type);
    ParticleScriptWriter& Affector(const std::string& name);
    ParticleScriptWriter& Path();
    ParticleScriptWriter& Key(const std::string& key, const std::string& value);
    ParticleScriptWriter& Comment(const std::string& text);
    // Any line as written; a line feed is added.
    ParticleScriptWriter& Line(const std::string& text);

    const std::string& Contents() const { return m_text; }
    bool Write(const std::string& path) const;

private:
    std::string m_text;
};

} // namespace vyr_guiscript
