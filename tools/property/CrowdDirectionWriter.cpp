// The crowd direction file, little-endian, strings ended by a 0 byte.
#include "tools/property/CrowdDirectionWriter.h"

#include <cstring>
#include <fstream>

namespace vyr_property {

namespace {

class Out
{
public:
    // The argument's type sets how many bytes go out, so literals need their exact type: 0.0f
    // gives 4 bytes, 0.0 would give 8. The bytes are copied in the host's order.
    template <class T>
    Out& operator<<(T v)
    {
        const auto* p = reinterpret_cast<const std::uint8_t*>(&v);
        bytes.insert(bytes.end(), p, p + sizeof v);
        return *this;
    }
    // Chosen for std::string; a string literal would match the template instead and write its
    // pointer.
    Out& operator<<(const std::string& s)
    {
        bytes.insert(bytes.end(), s.begin(), s.end());
        bytes.push_back(0);
        return *this;
    }
    Out& Vec(const float (&v)[3]) { return *this << v[0] << v[1] << v[2]; }
    Out& Ids(const std::vector<std::uint32_t>& ids)
    {
        *this << static_cast<std::uint32_t>(ids.size());
        for (std::uint32_t id : ids)
            *this << id;
        return *this;
    }
    std::vector<std::uint8_t> bytes;
};

// The version decides which fields exist. Version 1.0 writes a zero and the spot, 16 bytes;
// version 1.1 adds a zero count and the movement, 40 bytes.
void Referee(Out& o, float v, const CrowdNode& n)
{
    if (v >= 1.3f) {
        o << n.narrationOrder;
        o.Ids(n.narrations);
    }
    o << (v > 1.2f ? n.animationOrder : std::int32_t{0});
    // Versions from 1.1 up to 1.21 still have the count, which is zero whatever animations the
    // node holds.
    if (v >= 1.21f)
        o.Ids(n.animations);
    else if (v >= 1.1f)
        o << std::int32_t{0};
    o.Vec(n.spot);
    if (v > 1.2f)
        o << n.heading;
    if (v >= 1.1f) {
        o << n.moveType << n.moveSpeed;
        o.Vec(n.destination);
    }
    // An exact comparison: the caller must pass the float 1.21f itself for the pairs to be
    // written.
    if (v == 1.21f) {
        o << static_cast<std::int32_t>(n.pairs.size() / 2);
        // An odd last float is left out, in step with the halved count: 5 floats give a count of 2
        // and 4 floats.
        for (std::size_t i = 0; i + 1 < n.pairs.size(); i += 2)
            o << n.pairs[i] << n.pairs[i + 1];
    }
}

} // namespace

std::vector<std::uint8_t> CCrowdDirectionWriter::Bytes(float version, const std::vector<CrowdController>& controllers)
{
    Out o;
    o << version << static_cast<std::int32_t>(controllers.size());
    for (const CrowdController& c : controllers) {
        o << c.name << c.loop << c.duration << static_cast<std::uint32_t>(c.nodes.size());
        o.Vec(c.spot);
        for (const CrowdNode& n : c.nodes) {
            o << n.type;
            // The node was already counted in the controller's head, so its type has to be written
            // even though nothing follows it.
            if (n.type < 0 || n.type > 2)
                continue;
            o << n.name;
            if (n.type == 0)
                o << n.resource;
            else if (n.type == 1)
                o << n.resource << std::int32_t{1} << 0.0f << 0.0f << 0.0f << std::uint8_t{0};
            else
                Referee(o, version, n);
        }
    }
    return o.bytes;
}

bool CCrowdDirectionWriter::WriteFile(const std::string& path, float version,
                                      const std::vector<CrowdController>& controllers)
{
    // The whole content is built in memory before the file is opened; a file that can't be opened
    // makes the result false.
    const std::vector<std::uint8_t> bytes = Bytes(version, controllers);
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

} // namespace vyr_property
