// CQelDNController: the day/night controller. Timed fade requests (nodes) blend
// by weight into one level, 0 no darkening to 255 full night, which the world
// passes to every tinted entity.
#pragma once

#include <cstdint>
#include <list>

class CQelDNController;

// One fade of the world's darkness, played after its delay.
struct sDN_NODE {
    float fDelay = 0.0f;
    float fFadeTime = 0.0f;
    std::uint8_t byStart = 0;
    std::uint8_t byEnd = 0;
    float fElapsed = 0.0f;
    float fWeight = 0.0f;
    std::int32_t bCurrentStart = 0; // the start is the level of the moment the fade begins
    CQelDNController* pOwner = nullptr;
};

class CQelDNController
{
public:
    static CQelDNController* GetInstance();
    static int CreateInstance() { return 1; }
    // Drops every queued node; the level stays.
    static void DeleteInstance();

    void Update(float fElapsed);
    void AddDNNode(float fDelay, float fFadeTime, std::uint8_t byStart, std::uint8_t byEnd, float fWeight);
    void AddDNNodeCurrentStart(float fDelay, float fFadeTime, std::uint8_t byEnd, float fWeight);

    std::uint8_t GetLevel() const { return m_byLevel; }
    // Set in a frame in which a node gave the level, so tinted entities re-colour.
    int IsChanged() const { return m_bChanged; }
    const std::list<sDN_NODE>& GetNodes() const { return m_listNode; }

    std::uint8_t m_byLevel = 0;
    std::int32_t m_bChanged = 0;

private:
    std::list<sDN_NODE> m_listNode;
};
