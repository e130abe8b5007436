// NPC and monster speech: a movie with the text in one of its text fields,
// small or large by how much text there is.
#pragma once
#include <memory>
#include <string>

#include "VyrClient/Client/Main/ui/chat/CBalloonGui.h"

namespace gui {
class CFlash;
}

class CNPCBalloonGui : public CBalloonGui
{
public:
    static constexpr float kRange = 30.0f;

    CNPCBalloonGui(CQelSob* sob, const CPos& manager, const wchar_t* text, float lifeTime, int type,
                   unsigned char style, int timed);
    ~CNPCBalloonGui() override;

    void SetMessage(const wchar_t* text, int timed) override;
    void FadeoutMessage() override;
    void Paint() override;
    const gui::CComponent* GetPainted() const override;

    const std::wstring& GetText() const { return m_wstrText; }
    unsigned char GetStyle() const { return m_byStyle; }
    bool IsLarge() const { return m_bLarge; }
    const std::string& GetMovieFile() const { return m_strMovieFile; }
    const std::string& GetTextField() const { return m_strTextField; }
    gui::CFlash* GetFlash() const { return m_pFlash.get(); }

protected:
    bool LifeRuns() const override { return m_bTimed != 0; }
    void ApplyAlpha(unsigned char alpha) override;
    void Place(const CPos& at) override;
    void Advance(float elapsed) override;

private:
    // Measures the text and fills the movie, making the movie anew only when its size changes.
    void ShowText();

    std::wstring m_wstrText;
    unsigned char m_byStyle;
    int m_bTimed;
    bool m_bLarge = false;
    std::unique_ptr<gui::CFlash> m_pFlash;
    std::string m_strMovieFile;
    std::string m_strTextField;
};
