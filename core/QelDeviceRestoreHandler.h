// Process-wide lists of callbacks for the release and the restoration of the
// graphics device. Entries own their callback objects.
#pragma once

#include <memory>
#include <vector>

#include "core/QelCallback.h"

class CQelDeviceRestoreHandler
{
public:
    static CQelDeviceRestoreHandler* GetInstance();

    void LinkDeviceRelease(CQelCallbackParam0* callback)
    {
        if (callback)
            m_releases.emplace_back(callback);
    }
    void LinkDeviceRestore(CQelCallbackParam0* callback)
    {
        if (callback)
            m_restores.emplace_back(callback);
    }

    // Removes and deletes the first entry holding this callback object.
    void UnLinkDeviceRelease(void* callback);
    void UnLinkDeviceRestore(void* callback);

    std::size_t GetReleaseCount() const { return m_releases.size(); }
    std::size_t GetRestoreCount() const { return m_restores.size(); }

private:
    CQelDeviceRestoreHandler() = default;

    typedef std::vector<std::unique_ptr<CQelCallbackParam0>> CallbackList;
    static void UnLink(CallbackList& list, void* callback);

    CallbackList m_releases;
    CallbackList m_restores;
};
