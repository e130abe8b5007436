// The text of a quest mark over an NPC or an object; it stays until faded out.
#pragma once
#include "VyrClient/Client/Main/ui/chat/CBalloonGui.h"

namespace gui {
class CPanel;
}

class CMarkBalloonGui : public CBalloonGui
{
public:
    static constexpr float kRange = 30.0f;

    CMarkBalloonGui(CQelSob* sob, const CPos& manager, const std::wstring& text);
    ~CMarkBalloonGui() override;

    void SetMessage(const std::wstring& text) override;
    void Paint() override;
    const gui::CComponent* GetPainted() const override;

    gui::CBalloon* GetBalloon() const { return m_pBalloon; }

protected:
    void ApplyAlpha(unsigned char alpha) override;
    void Place(const CPos& at) override;

private:
    gui::CBalloon* m_pBalloon = nullptr;
    gui::CStaticBox* m_pName = nullptr;
    gui::CPanel* m_pImage = nullptr;
};
