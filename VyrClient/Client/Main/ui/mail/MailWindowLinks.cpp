/*
 * Forwards the mail windows' requests to the avatar's mail system, the client global and the
 * dialog manager, so that a missing global or manager gives null, false or no action instead of a
 * crash.
 */
#include "VyrClient/Client/Main/ui/mail/MailWindowLinks.h"

#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"

CQelMailSystem* Mail_AvatarMailSystem()
{
    return Avatar_MailSystem();
}

CGamePacketGenerator* Mail_GamePackets()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    return global ? global->GetGamePacketGenerator() : nullptr;
}

bool Mail_IsDialogOpen(int dialog)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    // Without a dialog manager the dialog counts as closed.
    return dialogs && dialogs->IsOpenDialog(dialog);
}

void Mail_CloseDialog(int dialog)
{
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(dialog, 1);
}
