// The sound node of a crowd direction controller: an interface sound at the spot.
#pragma once

#include "VyrClient/Lib/QelSimulation/camera/crowd/QelSLCENode.h"

// Keeps a sound's file name and place apart from the playing sound itself: Load and SetPosition
// fill in the first two, Create turns them into a handle, and Destory gives that handle up.
class CQelSLCENodeSound : public CQelSLCENode
{
public:
    CQelSLCENodeSound() : CQelSLCENode(NODE_SOUND) {}
    ~CQelSLCENodeSound() override;

    void Create() override;
    void Destory() override;
    bool Load(CQelSerializer& in) override;
    void Save(CQelSerializer& out) const override;
    void SetPosition(const RwV3d& pos) override;

    const std::string& GetSoundFile() const { return m_strSoundFile; }
    const RwV3d& GetPosition() const { return m_vPos; }
    unsigned int GetSoundHandle() const { return m_hSound; }

private:
    std::string m_strSoundFile;
    RwV3d m_vPos{0.0f, 0.0f, 0.0f};
    // Added to each position handed to SetPosition.
    RwV3d m_vOffset{0.0f, 0.0f, 0.0f};
    std::int32_t m_iValue = 1;
    std::uint8_t m_byFlag = 0;
    unsigned int m_hSound = 0xFFFFFFFFu;
};
