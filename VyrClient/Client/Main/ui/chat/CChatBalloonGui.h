// A chat line over the avatar or another player, in the colours of the
// speaker's race or of the party.
#pragma once
#include "VyrClient/Client/Main/ui/chat/CBalloonGui.h"

class CChatBalloonGui : public CBalloonGui
{
public:
    static constexpr float kLifeTime = 6.0f;
    static constexpr float kRange = 60.0f;

    CChatBalloonGui(CQelSob* sob, const CPos& manager, const wchar_t* text, int type, int party);
    ~CChatBalloonGui() override;

    void SetMessage(const wchar_t* text) override;
    void Paint() override;
    const gui::CComponent* GetPainted() const override;

    gui::CBalloon* GetBalloon() const { return m_pBalloon; }
    gui::CStaticBox* GetName() const { return m_pName; }
    // The frame and name colour: red in the low byte, then green, then blue.
    static unsigned int ColorOf(int party, int race);

protected:
    void ApplyAlpha(unsigned char alpha) override;
    void Place(const CPos& at) override;

private:
    gui::CBalloon* m_pBalloon = nullptr;
    gui::CStaticBox* m_pName = nullptr;
};
