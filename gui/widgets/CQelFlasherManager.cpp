// The movie registry lives from its first use to program exit.
#include "gui/widgets/CQelFlasherManager.h"

#include <mutex>

#include "core/RwsDebugStream.h"

// Keeps the one process-wide loader pointer, null until linked and null again after unlinking, and
// implements handler lookup and movie ids.
FlashResourceLoadFn g_fnFlashResourceLoad = nullptr;

void LinkFlashResourceLoad(FlashResourceLoadFn loader)
{
    g_fnFlashResourceLoad = loader;
}

void UnLinkFlashResourceLoad()
{
    g_fnFlashResourceLoad = nullptr;
}

CQelCallback* FlasherCommandHandler::Find(int id) const
{
    auto it = m_Handlers.find(id);
    // The map keeps ownership: the pointer returned is good only until that id is unlinked.
    return it == m_Handlers.end() ? nullptr : it->second.get();
}

void FlasherCommandHandler::WarnAlreadyRegistered(int id)
{
    RWS::debug_ostream& out = RWS::cdbg();
    // Held across the whole chain of insertions, so another thread that takes the same lock cannot
    // split the message.
    std::lock_guard<std::recursive_mutex> lock(out.GetBuffer().GetMutex());
    out << "LinkFSCallBack"
        << " (" << 40 << ") : "
        << "[WARNING] "
        << "ID: " << id << " already registered." << std::endl
        << std::flush;
}

CQelFlasherManager* CQelFlasherManager::GetInstance()
{
    static CQelFlasherManager instance;
    return &instance;
}

int CQelFlasherManager::NextMovieId()
{
    // The counter starts at 1, so the first id is 2; 100,000,000 is still handed out, and the call
    // after it returns 1.
    m_nLastId = m_nLastId >= 100000000 ? 1 : m_nLastId + 1;
    return m_nLastId;
}
