// The selection screen's desktop panel "CharInfo": the selected character's
// name, level, class, money and place, and its deletion countdown.
#pragma once

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Client/Main/ui/framework/CWindowby3.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

namespace gui {
// Pairs caption labels with value labels and takes its content from lobby messages: HandleEvents
// leads to the private fill methods. The labels can be used only after Create has built them and
// until Destroy takes them down. The getters return the label widgets themselves, not their text.
class CStaticBox;
}
struct sLOBBY_CHARACTER;

class CCharacterInfoGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    explicit CCharacterInfoGui(const char* name);
    ~CCharacterInfoGui() override;

    int Create();
    void Destroy() override;
    void SetPosition(int x, int y) override;
    void HandleEvents(RWS::CMsg& msg) override;
    // Takes a character index, not a record, and reads the current state from the selected lobby
    // on each call.
    void SetReservatedDelInfo(unsigned char index);
    void OnPaint();

    gui::CStaticBox* GetName() const { return m_pName; }
    gui::CStaticBox* GetLevel() const { return m_pLevel; }
    gui::CStaticBox* GetKolda() const { return m_pKolda; }
    gui::CStaticBox* GetPosition() const { return m_pPosition; }
    gui::CStaticBox* GetDelInfo() const { return m_pDelInfo; }

private:
    void ShowCharacter(int index);
    void ClearValues();
    std::wstring PlaceOf(const sLOBBY_CHARACTER& c) const;

    gui::CSlot m_slotPaint;
    // OnPaint draws these two surfaces itself, so SetPosition has to move them along with the
    // root.
    CWindowby3 m_Background;
    CSurfaceGui m_srfBar;
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CStaticBox* m_pNameTitle = nullptr;
    gui::CStaticBox* m_pLevelTitle = nullptr;
    gui::CStaticBox* m_pClassTitle = nullptr;
    gui::CStaticBox* m_pKoldaTitle = nullptr;
    gui::CStaticBox* m_pPositionTitle = nullptr;
    // Shown and hidden together with m_pDelInfo.
    gui::CStaticBox* m_pDelTitle = nullptr;
    gui::CStaticBox* m_pName = nullptr;
    gui::CStaticBox* m_pLevel = nullptr;
    gui::CStaticBox* m_pClass = nullptr;
    gui::CStaticBox* m_pKolda = nullptr;
    gui::CStaticBox* m_pPosition = nullptr;
    gui::CStaticBox* m_pDelInfo = nullptr;
    // True from the message link in Create until Destroy; the destructor uses it to see whether
    // teardown is still due.
    bool m_bLinked = false;
};
