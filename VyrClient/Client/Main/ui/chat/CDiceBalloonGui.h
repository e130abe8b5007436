// A dice result over an object: a panel with the number in the dice digits.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CNumberGui.h"
#include "VyrClient/Client/Main/ui/chat/CBalloonGui.h"

namespace gui {
class CPanel;
}

class CDiceBalloonGui : public CBalloonGui
{
public:
    // Handed to the balloon base by the constructor, together with kRange.
    static constexpr float kLifeTime = 6.0f;
    static constexpr float kRange = 30.0f;

    CDiceBalloonGui(CQelSob* sob, const CPos& manager, unsigned int value);
    ~CDiceBalloonGui() override;

    // Replaces the shown number and restarts the fade, so one balloon can serve several results.
    void SetMessage(unsigned int value) override;
    void Paint() override;
    const gui::CComponent* GetPainted() const override;

    unsigned int GetValue() const { return m_uiValue; }

protected:
    void ApplyAlpha(unsigned char alpha) override;
    void Place(const CPos& at) override;

private:
    // Owned: made in the constructor and deleted in the destructor.
    gui::CPanel* m_pPanel = nullptr;
    CNumberGui m_Number;
    // The last value given to SetMessage, kept beside the drawn digits for GetValue.
    unsigned int m_uiValue = 0;
};
