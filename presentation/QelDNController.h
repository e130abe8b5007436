// CQelDNController: the day/night controller. The scene manager makes sure it
// exists, advances it each frame and drops its pending nodes at the end; the
// blending itself belongs to the environment layer.
#pragma once

#include <cstdint>
#include <list>

class CQelDNController
{
public:
    // One transition of the world's brightness, played after its delay.
    struct SDNNode {
        float fDelay;
        float fFadeTime;
        std::uint8_t byStart;
        std::uint8_t byEnd;
        float fWeight;
        float fElapsed;
        std::int32_t bCurrentStart; // the start is the level of the moment the fade begins
    };

    static CQelDNController* GetInstance() { return m_pInstance; }
    static void CreateInstance();
    static void DeleteInstance();

    virtual ~CQelDNController() = default;
    virtual void Update(float fElapsed);

    float GetElapsedTime() const { return m_fElapsedTime; }
    void AddDNNode(float fDelay, float fFadeTime, std::uint8_t byStart, std::uint8_t byEnd, float fWeight);
    void AddDNNodeCurrentStart(float fDelay, float fFadeTime, std::uint8_t byEnd, float fWeight);
    const std::list<SDNNode>& GetNodes() const { return m_listNode; }

private:
    static CQelDNController* m_pInstance;
    float m_fElapsedTime = 0.0f;
    std::list<SDNNode> m_listNode;
};
