/*
 * Loads and saves a window action: the show switch, the window type and a table index.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActOpenWindow.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSActOpenWindow::s_RTTI("CVyrTSActOpenWindow", &CQelTSAction::s_RTTI);

void CVyrTSActOpenWindow::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSAction::ApplyScriptDataForScript(properties);
    QelTSRead(properties, "show", show);
    QelTSRead(properties, "wtype", wtype);
    QelTSRead(properties, "tblidx", tblidx);
}

void CVyrTSActOpenWindow::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    QelTSWrite(properties, "show", show);
    QelTSWrite(properties, "wtype", wtype);
    // The index is written for every wtype, though only type 0 passes it on, so other types
    // usually store 0xFFFFFFFF here.
    QelTSWrite(properties, "tblidx", tblidx);
}
