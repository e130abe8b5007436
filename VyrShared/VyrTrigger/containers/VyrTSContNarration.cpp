/*
 * Copies a narration page between its members and script properties, base container data first.
 * Reading and writing use the same eleven keys, so each key must match its member in both methods,
 * or a saved page would load back into the wrong field.
 */
#include "VyrShared/VyrTrigger/containers/VyrTSContNarration.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSContNarration::s_RTTI("CVyrTSContNarration", &CQelTSCont::s_RTTI);

void CVyrTSContNarration::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSCont::ApplyScriptDataForScript(properties);
    // Each value goes straight into its member without a range check.
    QelTSRead(properties, "pt", m_nProgState);
    QelTSRead(properties, "ot", m_nOwnerType);
    QelTSRead(properties, "oi", m_nOwnerIdx);
    QelTSRead(properties, "os", m_nOwnerState);
    QelTSRead(properties, "dt", m_nDialogDirType);
    QelTSRead(properties, "dg", m_nDialog);
    QelTSRead(properties, "gt", m_nGUIType);
    QelTSRead(properties, "mlt", m_nMaxLifeTime);
    // These links are not guarded against a second value as the action container's are: oklnk 2
    // followed by a later load with 6 ends as 6.
    QelTSRead(properties, "oklnk", m_byOkLink);
    QelTSRead(properties, "cancellnk", m_byCancelLink);
    QelTSRead(properties, "lilnk", m_byLogInLink);
}

void CVyrTSContNarration::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSCont::TakeScriptDataForScript(properties);
    QelTSWrite(properties, "pt", m_nProgState);
    QelTSWrite(properties, "ot", m_nOwnerType);
    QelTSWrite(properties, "oi", m_nOwnerIdx);
    QelTSWrite(properties, "os", m_nOwnerState);
    QelTSWrite(properties, "dt", m_nDialogDirType);
    QelTSWrite(properties, "dg", m_nDialog);
    QelTSWrite(properties, "gt", m_nGUIType);
    QelTSWrite(properties, "mlt", m_nMaxLifeTime);
    // Links still at 255 are written as well.
    QelTSWrite(properties, "oklnk", m_byOkLink);
    QelTSWrite(properties, "cancellnk", m_byCancelLink);
    QelTSWrite(properties, "lilnk", m_byLogInLink);
}
