// One event node of a crowd direction controller: an effect, a sound or the
// referee placed at the controller's spot, read from the direction file.
#pragma once

#include "engine/types/RwV3d.h"

#include <cstdint>
#include <string>

class CQelSerializer;
namespace RWS {
class CMsg;
}

class CQelSLCENode
{
public:
    enum ENodeType : std::int32_t { NODE_EFFECT = 0, NODE_SOUND = 1, NODE_REFEREE = 2 };

    explicit CQelSLCENode(std::int32_t type) : m_iNodeType(type) {}
    virtual ~CQelSLCENode() = default;
    CQelSLCENode(const CQelSLCENode&) = delete;
    CQelSLCENode& operator=(const CQelSLCENode&) = delete;

    virtual void Create() = 0;
    virtual void Destory() = 0;
    virtual bool Update(float dt);
    // False when the file ends inside the node.
    virtual bool Load(CQelSerializer& in);
    virtual void Save(CQelSerializer& out) const;
    virtual void SetPosition(const RwV3d& pos) = 0;
    virtual void HandleEvents(RWS::CMsg&) {}

    std::int32_t GetNodeType() const { return m_iNodeType; }
    const std::string& GetNodeName() const { return m_strNodeName; }

    // The version of the file being read: the first as read, the second as the referee reads it.
    static float m_Version[2];

    // Reads that fail instead of leaving the value unchanged when the bytes run out.
    static bool Read(CQelSerializer& in, std::int32_t& v);
    static bool Read(CQelSerializer& in, std::uint32_t& v);
    static bool Read(CQelSerializer& in, float& v);
    static bool Read(CQelSerializer& in, std::uint8_t& v);
    static bool Read(CQelSerializer& in, std::string& v);
    static bool Read(CQelSerializer& in, RwV3d& v);

protected:
    std::int32_t m_iNodeType;
    std::string m_strNodeName;
    float m_fElapsed = 0.0f;
};
