// The speech balloons over the characters and objects of the world: for now the
// kinds it lets through, which the narration narrows to the server's speech.
#pragma once
#include <cstdint>

class CBalloonManager
{
public:
    static constexpr std::uint32_t BALLOON_TYPE_ALL = 0xFFFF;

    static bool CreateInstance();
    static void DeleteInstance();
    static CBalloonManager* GetInstance() { return m_pInstance; }

    std::uint32_t m_uiDrawMask = BALLOON_TYPE_ALL;

private:
    CBalloonManager() = default;
    static CBalloonManager* m_pInstance;
};
