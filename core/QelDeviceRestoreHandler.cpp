// Device release/restore callback registry; nothing here calls the callbacks.
#include "core/QelDeviceRestoreHandler.h"

// Removes callbacks by address from two owning lists, through one shared search.
CQelDeviceRestoreHandler* CQelDeviceRestoreHandler::GetInstance()
{
    static CQelDeviceRestoreHandler instance;
    return &instance;
}

void CQelDeviceRestoreHandler::UnLink(CallbackList& list, void* callback)
{
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == callback) {
            // Destroys the callback object along with its entry and invalidates the iterator, so
            // the loop must end here.
            list.erase(it);
            return;
        }
    }
}

void CQelDeviceRestoreHandler::UnLinkDeviceRelease(void* callback)
{
    UnLink(m_releases, callback);
}

void CQelDeviceRestoreHandler::UnLinkDeviceRestore(void* callback)
{
    UnLink(m_restores, callback);
}
