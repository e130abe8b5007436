// The game loading thread: runs the game stage's loading once, off the main
// thread, publishing idle / loading / done, and owns the loading controller's
// mutex for its lifetime. The stage's loading and the developer switch sit in
// the client; they reach this class through the two Link functions.
#pragma once

#include "core/CThread.h"

#include <cstdint>
#include <memory>
#include <mutex>

class CGameStage;

class CGameLoadingThread : public CThread
{
public:
    enum ELoadState : std::int32_t {
        LOAD_STATE_IDLE = 0,
        LOAD_STATE_LOADING = 1,
        LOAD_STATE_DONE = 2,
    };

    using MutiThreadLoadingFunc = void (*)(CGameStage* stage);
    using ThreadLoadingEnabledFunc = bool (*)();

    explicit CGameLoadingThread(CGameStage* stage);
    ~CGameLoadingThread() override;

    std::uint32_t ThreadCallBackFunc(void* arg) override;
    std::int32_t GetLoadState();

    // The stage's loading (CGameStage::MutiThreadLoading).
    static void LinkMutiThreadLoading(MutiThreadLoadingFunc loading);
    // False for a developer whose options do not enable thread loading: the
    // loading then runs inside the constructor.
    static void LinkThreadLoadingEnabled(ThreadLoadingEnabledFunc enabled);

private:
    void SetLoadState(std::int32_t state);

    CGameStage* m_pStage;
    std::recursive_mutex m_StateMutex;
    std::int32_t m_iLoadState = LOAD_STATE_IDLE;
    std::unique_ptr<std::recursive_mutex> m_pLoadingMutex;
};
