// A quest text over an NPC or an object, shown as plain text of its markup.
#pragma once
#include "VyrClient/Client/Main/ui/chat/CBalloonGui.h"

namespace gui {
class CPanel;
}

class CQuestBalloonGui : public CBalloonGui
{
public:
    static constexpr float kLifeTime = 10.0f;
    static constexpr float kRange = 30.0f;

    CQuestBalloonGui(CQelSob* sob, const CPos& manager, const std::wstring& text, unsigned int textId, int timed);
    ~CQuestBalloonGui() override;

    void SetMessage(const std::wstring& text, int timed, unsigned int textId) override;
    void FadeoutMessage() override;
    void Paint() override;
    const gui::CComponent* GetPainted() const override;

    unsigned int GetTextId() const { return m_uiTextId; }
    gui::CBalloon* GetBalloon() const { return m_pBalloon; }

protected:
    bool LifeRuns() const override { return m_bTimed != 0; }
    void ApplyAlpha(unsigned char alpha) override;
    void Place(const CPos& at) override;

private:
    gui::CBalloon* m_pBalloon = nullptr;
    gui::CStaticBox* m_pName = nullptr;
    gui::CPanel* m_pImage = nullptr;
    unsigned int m_uiTextId;
    int m_bTimed;
};
