// The event node base of the crowd direction and its checked reads.
#include "VyrClient/Lib/QelSimulation/camera/crowd/QelSLCENode.h"

#include "shared/io/QelSerializer.h"

// Handles the name, type and clock that the event nodes share, checking the bytes left so that
// cut-off data is reported as a failed read. The number overloads go through one template, the
// string has its own test, and a vector is three float reads. The version is static and so shared
// by all nodes.
float CQelSLCENode::m_Version[2] = {1.3f, 1.3f};

namespace {

template <class T>
bool ReadValue(CQelSerializer& in, T& v)
{
    if (in.GetDataSize() < static_cast<int>(sizeof(T)))
        return false;
    in >> v;
    return true;
}

} // namespace

bool CQelSLCENode::Read(CQelSerializer& in, std::int32_t& v)
{
    return ReadValue(in, v);
}

bool CQelSLCENode::Read(CQelSerializer& in, std::uint32_t& v)
{
    return ReadValue(in, v);
}

bool CQelSLCENode::Read(CQelSerializer& in, float& v)
{
    return ReadValue(in, v);
}

bool CQelSLCENode::Read(CQelSerializer& in, std::uint8_t& v)
{
    return ReadValue(in, v);
}

bool CQelSLCENode::Read(CQelSerializer& in, std::string& v)
{
    const int before = in.GetDataSize();
    if (before <= 0)
        return false;
    // Clearing keeps old text out of the length test. "abc" with its 0 byte consumes 4 and matches
    // 3 + 1; five bytes without a 0 consume 5 against an expected 1 and fail.
    v.clear();
    in >> v;
    // A string without its 0 byte consumes the rest and assigns nothing.
    return before - in.GetDataSize() == static_cast<int>(v.size()) + 1;
}

bool CQelSLCENode::Read(CQelSerializer& in, RwV3d& v)
{
    // Reading stops at the first failure, so the components before it already hold new values.
    return Read(in, v.x) && Read(in, v.y) && Read(in, v.z);
}

bool CQelSLCENode::Update(float dt)
{
    m_fElapsed += dt;
    return true;
}

// Save writes the type before the name, but Load starts at the name, so the caller must have
// consumed the type already.
bool CQelSLCENode::Load(CQelSerializer& in)
{
    return Read(in, m_strNodeName);
}

void CQelSLCENode::Save(CQelSerializer& out) const
{
    out << static_cast<int>(m_iNodeType) << m_strNodeName.c_str();
}
