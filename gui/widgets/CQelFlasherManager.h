// The process-wide registry of the movie player: the command handler of each
// movie by id, the screen size, the window and the last movie id handed out.
#pragma once

#include <map>
#include <memory>

struct HWND__;

// A member function of a widget taking two untyped pointers.
class CQelCallback
{
public:
    virtual ~CQelCallback() = default;
    virtual int Call(void* first, void* second) = 0;
};

template <typename T>
class CQelCallbackVPWidget2 : public CQelCallback
{
public:
    using Method = int (T::*)(void*, void*);
    CQelCallbackVPWidget2(T* object, Method method) : m_pObject(object), m_pMethod(method) {}
    int Call(void* first, void* second) override { return (m_pObject->*m_pMethod)(first, second); }

private:
    T* m_pObject;
    Method m_pMethod;
};

class FlasherCommandHandler
{
public:
    template <typename T>
    void LinkFSCallBack(int id, T* object, int (T::*method)(void*, void*))
    {
        if (m_Handlers.count(id)) {
            WarnAlreadyRegistered(id);
            return;
        }
        m_Handlers[id] = std::make_unique<CQelCallbackVPWidget2<T>>(object, method);
    }
    void UnLinkFSCallBack(int id) { m_Handlers.erase(id); }
    CQelCallback* Find(int id) const;
    size_t GetCount() const { return m_Handlers.size(); }

private:
    static void WarnAlreadyRegistered(int id);
    std::map<int, std::unique_ptr<CQelCallback>> m_Handlers;
};

using FlashResourceLoadFn = void (*)(const char* file, void** data, int* size);

class CQelFlasherManager
{
public:
    static CQelFlasherManager* GetInstance();
    ~CQelFlasherManager() = default;
    CQelFlasherManager(const CQelFlasherManager&) = delete;
    CQelFlasherManager& operator=(const CQelFlasherManager&) = delete;

    // The next movie id: wraps to 1 after 100,000,000.
    int NextMovieId();

    HWND__* m_hWnd = nullptr;
    FlasherCommandHandler m_CommandHandler;
    int m_nScreenWidth = 0;
    int m_nScreenHeight = 0;
    int m_nLastId = 1;

private:
    CQelFlasherManager() = default;
};

extern FlashResourceLoadFn g_fnFlashResourceLoad;
void LinkFlashResourceLoad(FlashResourceLoadFn loader);
void UnLinkFlashResourceLoad();
