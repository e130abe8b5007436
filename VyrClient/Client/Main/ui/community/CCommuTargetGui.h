// The community target window (dialog 65): the name of the friend, guild
// member or party member picked from a list, and which list it came from. It
// only listens; it also keeps the client-wide community target, the world
// handle of the picked member (-1 when none), which the lists compare with.
#pragma once
#include <cstdint>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "core/RwsEventHandler.h"

namespace gui {
class CStaticBox;
} // namespace gui

class CCommuTargetGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_COMMU_TARGET;

    explicit CCommuTargetGui(const char* name = "CommuTargetGui");
    ~CCommuTargetGui() override;

    int Create();
    void Destroy() override;
    void HandleEvents(RWS::CMsg& msg) override;
    int SwitchDialog(bool open);

    gui::CStaticBox* NameBox() const { return m_pName; }
    gui::CStaticBox* KindBox() const { return m_pType; }
    const SQelEventCommuTargetSelect& Selection() const { return m_Selection; }

private:
    void OnEventTargetSelect(const SQelEventCommuTargetSelect& select);
    void Clear();

    gui::CStaticBox* m_pName = nullptr;
    gui::CStaticBox* m_pType = nullptr;
    SQelEventCommuTargetSelect m_Selection{};
    bool m_bLinked = false;
};
