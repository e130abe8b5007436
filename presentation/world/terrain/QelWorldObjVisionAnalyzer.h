// The world-object vision switches: one process-wide flag word read by the
// terrain, object, effect and water renderers.
#pragma once

enum eQEL_WORLD_OBJ_VISION_ANLYZER : unsigned int {
    eQEL_WORLD_OBJ_VISION_WATER = 0x2,
    eQEL_WORLD_OBJ_VISION_EFFECT = 0x40,
    eQEL_WORLD_OBJ_VISION_INDOOR_PVS_FIXED = 0x200,
    eQEL_WORLD_OBJ_VISION_SHADOW = 0x400,
};

class CQelWorldObjVisionAnalyzer
{
public:
    static constexpr unsigned int kInitialChecks = 0x20B1BD6Bu;

    static CQelWorldObjVisionAnalyzer* GetInstance();
    bool GetCheck(unsigned int uiBit) const { return (m_uiChecks & uiBit) != 0; }
    void SetCheck(unsigned int uiBit, bool bOn)
    {
        if (bOn)
            m_uiChecks |= uiBit;
        else
            m_uiChecks &= ~uiBit;
    }

private:
    unsigned int m_uiChecks = kInitialChecks;
};
