// A scripted user for headless runs (launch argument script=<file>): a plain
// text file of steps that push real input events into SDL's own queue, so the
// screens see the same mouse, key and text events a player makes.
//
//   # a comment
//   wait <text>               until a log line holds <text> (after the last one waited for)
//   seen <text>               until a "VYR" log line holds <text>, one logged before included,
//                             for what may come before or after the last one waited for
//   frames <n>                let n frames pass
//   click <x> <y>             left click at a window point
//   click <dialog> <component> left click at the centre of a widget on screen
//   click <dialog> "<text>"   left click at the centre of the dialog's button showing that text
//   click <bag> item <handle> left click on the cell of bag window <bag> (a dialog number)
//                             that holds the item of that handle, wherever it lies; on the NPC
//                             shop (100) the cell of its sale tab's page that lists that item; for
//                             <bag> "bags", whichever bag window shows it
//   finger <x> <y>            a finger held on the window: it lands at the first point,
//                             each later step moves it there
//   finger up               the held finger lifted
//   tap <x> <y>               a tap of another finger: down in one frame, up in the next
//   text <text>               typed text
//   key <key>                 a key pressed and released (SDL key names: Tab, Return, Escape)
//   press <key>, release <key> a key pressed and held, and its release
//   pause <ms>                let that much time pass (under VYR_FRAME_MS, the frames that make it)
//   shot <file.png>           the next frame as a PNG (a bare name goes to VYR_SHOTS)
//   skill <n>                 the avatar's skill of quick slot n (1 its first skill slot),
//                             used on its target as the slot's key does
//   move <place> <n> <place> <n> [count]
//                             an item picked up and put down as a drag does; a place is
//                             equipment, slot (a bag slot) or bag0..bag4 (inside that bag)
//   skip                      the player's request to skip the cinematic that plays
//   back_to_back yes|no            under VYR_FRAME_MS, the frames after it one after another, none
//                             asleep for the rest of its time (yes), or the run's own pacing again
//   wait_items                until no item request awaits the server's reply, so items move again
//   reply <opcode> [n]        until the client has read n (1 unless told) server bodies of that
//                             opcode (decimal or 0x hex) since the last step the user did before
//                             it began (an input or a picture, which the answer follows), so frame
//                             steps between them stay the time something takes to settle
//   quit                      the window closed as a user closes it: the run ends with exit code 0
//                             (VYR_SHOT, when set, gets this last frame)
//
// A run whose VYR_QUIT_AFTER_MS guard comes before the script's end is a
// failure: the boot logs "VYR script unfinished:" and the step (Pending).
// A wait (wait, seen, wait_items, reply) still unmet after kWaitGuardFrames
// frames and kWaitGuardMs of the clock, or after kWaitBoundMs of the clock
// however few frames ran, stops the script there, naming its step.
// Each wait logs how long it took, and the end the run's frames and times.
#pragma once

#include <SDL3/SDL_log.h>
#include <SDL3/SDL_timer.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

class CVyrUserScript
{
public:
    struct SStep {
        std::string verb;
        std::string rest; // what follows the command word, as written
        int line = 0;
        std::string text; // the whole step, as written
        // A reply step's opcode, and the step the user did before it (-1 for none), whose start it counts from.
        std::uint16_t opcode = 0;
        int since = -1;
    };

    // Far beyond what any wait takes on a loaded machine (a few seconds at most): only a hang reaches it.
    // Counted in frames, so a client slowed down whole (a sanitizer's run at a few frames a second) gets
    // as many of them as a full-speed one, and on the clock too, so frames run back to back do not end a
    // wait on a loading thread early; the bound ends a wait even when frames hardly run, before the
    // road's own guards.
    static constexpr std::uint64_t kWaitGuardFrames = 3600;
    static constexpr std::uint64_t kWaitGuardMs = 60000;
    static constexpr std::uint64_t kWaitBoundMs = 600000;
    using Clock = std::uint64_t (*)();

    CVyrUserScript() = default;
    ~CVyrUserScript();
    CVyrUserScript(const CVyrUserScript&) = delete;
    CVyrUserScript& operator=(const CVyrUserScript&) = delete;

    // Reads the steps; false (and the reason in Error) on a file that cannot be
    // read or a line that is not a step.
    bool Load(const std::string& file);
    bool LoadText(const std::string& text, const std::string& scriptName);
    const std::string& Error() const { return m_strError; }
    const std::vector<SStep>& Steps() const { return m_Steps; }

    // Watches the log lines from now on (chained before SDL's log output).
    void ListenToLog();
    // Fixed frames (VYR_FRAME_MS, in seconds): a pause counts frames, not the clock.
    void UseFixedFrame(float seconds) { m_fFixedFrame = seconds; }
    // The clock in milliseconds (SDL's ticks unless told).
    void UseClock(Clock clock) { m_pfnClock = clock; }
    // Runs the steps of one frame, until one has to wait.
    void Advance();
    // No step left to run: the end reached, or a step that could not be done stopped it.
    bool Finished() const { return m_bStopped || m_iStep >= m_Steps.size(); }
    // Every step done.
    bool Complete() const { return !m_bStopped && m_iStep >= m_Steps.size(); }
    std::size_t CurrentStep() const { return m_iStep; }
    // Where an unfinished script stands, "<file>:<line>: <step as written>" and
    // what the step waits for; empty once it is complete.
    std::string Pending() const;
    // The PNG a "shot" step asked for since the last call, or empty.
    std::string TakeCapture();

private:
    static void LogOutput(void* userData, int category, SDL_LogPriority priority, const char* message);
    bool LineSeen(const std::string& text);
    bool LineEverSeen(const std::string& text);
    // False while the step waits for later frames.
    bool Run(const SStep& step);
    bool Skill(const SStep& step);
    bool Move(const SStep& step);
    bool Click(const SStep& step);
    bool Drag(const SStep& step);
    bool Hold(const SStep& step);
    bool Wheel(const SStep& step);
    bool Finger(const SStep& step);
    bool Quit(const SStep& step);
    bool ClickPoint(const std::string& rest, float* x, float* y) const;
    // A thing in the world named by its handle that is there but not drawn yet: its models are still loading.
    bool ObjectNotShownYet(const std::string& rest) const;
    void Fail(const SStep& step, const std::string& reason);
    // A wait begun `ms` and `frames` ago that has lasted past its guard.
    static bool WaitOverdue(std::uint64_t ms, std::uint64_t frames);

    std::vector<SStep> m_Steps;
    std::string m_strName;
    std::string m_strError;
    std::size_t m_iStep = 0;
    int m_iFramesAwaited = -1;
    int m_iStepFrames = 0;
    std::uint64_t m_uiPauseUntil = 0;
    float m_fFixedFrame = 0.0f;
    bool m_bStopped = false;
    std::string m_strStopReason;
    std::string m_strCapture;
    bool m_bReleasePending = false;
    // A control-click's control key, held until the frame after its release.
    bool m_bControlPending = false;
    unsigned m_uiModBefore = 0;
    float m_fReleaseX = 0, m_fReleaseY = 0;
    int m_iDrag = 0;
    int m_iDragX = 0, m_iDragY = 0; // a drag on a component: its point
    bool m_bFingerDown = false, m_bTouchPending = false;
    float m_fFingerX = 0, m_fFingerY = 0, m_fTapX = 0, m_fTapY = 0;
    bool m_bWaitAnnounced = false;
    std::uint64_t m_uiRepliesBefore = 0;
    // The count of its opcode each reply step starts from, taken as the step it counts from began.
    std::vector<std::uint64_t> m_RepliesSince;
    // The clock and the frames: when the run and the step began, and where the time went.
    std::uint64_t m_uiStart = 0, m_uiStepSince = 0;
    std::uint64_t m_uiFrames = 0, m_uiStepFrame = 0;
    std::uint64_t m_uiMsWaiting = 0, m_uiMsInFrames = 0;
    Clock m_pfnClock = &SDL_GetTicks;

    bool m_bListening = false;
    SDL_LogOutputFunction m_pfnPrevious = nullptr;
    void* m_pPreviousData = nullptr;
    std::mutex m_Mutex;
    std::deque<std::string> m_Lines;
    std::deque<std::string> m_History; // the "VYR" lines, not used up by waits
};
