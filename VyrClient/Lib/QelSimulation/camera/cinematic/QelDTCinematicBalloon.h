// A speech balloon of the cinematic dialog: begin and progress balloons stay
// up and let their group go on, end and single ones hold for their show time,
// hide and linger a second.
#pragma once
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicNode.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelDTCinematicBalloon : public CQelDTCinematicNode
{
    QEL_DECLARE_FREELIST_BLOCK(CQelDTCinematicBalloon, 10)
public:
    enum EKind : std::uint8_t { KIND_BEGIN, KIND_PROGRESS, KIND_END, KIND_SINGLE };

    void SetData(unsigned speaker, unsigned text, unsigned char type, unsigned char image, float showTime, float delay);
    void SetDataSingle(unsigned speaker, unsigned text, unsigned char type, unsigned char image, float showTime,
                       float delay);
    void SetDataBegin(unsigned speaker, unsigned text, unsigned char type, unsigned char image, float delay);
    void SetDataProgress(unsigned speaker, unsigned text, unsigned char type, unsigned char image, float delay);
    void SetDataEnd(unsigned speaker, unsigned text, unsigned char type, unsigned char image, float showTime,
                    float delay);
    void Enter() override;
    void Update(float time) override;

private:
    void Set(EKind kind, unsigned speaker, unsigned text, unsigned char type, unsigned char image, float showTime,
             float delay);
    // Shows the balloon; a begin or progress one is then done.
    void Show();

    std::uint8_t m_byState = 0; // 0 waiting, 1 shown, 2 hidden and lingering
    float m_fDelay = 0.0f;
    float m_fElapsed = 0.0f;
    float m_fShowTime = 0.0f;
    std::uint32_t m_hSpeaker = 0xFFFFFFFF;
    std::uint32_t m_uiText = 0xFFFFFFFF;
    std::uint8_t m_byType = 0;
    std::uint8_t m_byImage = 0;
    std::uint8_t m_byKind = KIND_SINGLE;
};
