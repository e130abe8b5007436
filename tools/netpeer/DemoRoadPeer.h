// The four game servers of the demo on loopback, each on its own ephemeral
// port and thread: login, character, game and chat servers answer the road of
// one demo account (any account and password are let in) from boot to the
// world's entry, so a headless client can be played through its screens.
// The chat server reads, and its game master talks to the player once.
#pragma once
#include "tools/netpeer/ItemPackets.h"
#include "tools/netpeer/ScriptedPeer.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vyr::netpeer {

class DemoRoadPeer
{
public:
    enum Server { Login, Character, Game, Chat, kServers };

    DemoRoadPeer();
    ~DemoRoadPeer();
    DemoRoadPeer(const DemoRoadPeer&) = delete;
    DemoRoadPeer& operator=(const DemoRoadPeer&) = delete;

    // Listens on the four ports and serves until Stop; false when a port could not be opened.
    bool Start();
    void Stop();
    const char* Host() const { return m_peers[Login]->Host(); }
    unsigned short Port(Server server) const { return m_peers[server]->Port(); }

    // "<server> <request name>" per request read, in order (keep-alives aside).
    std::vector<std::string> Requests() const;
    // The bodies of the requests of that opcode the game server read, in order.
    std::vector<Bytes> GameBodies(std::uint16_t opcode) const;
    // Likewise the chat server's.
    std::vector<Bytes> ChatBodies(std::uint16_t opcode) const;
    // Whether the world is entered at night (sent after the world's information); set before Start.
    void SetNight(bool night) { m_bNight = night; }
    // Called with each of those lines as it is read (from the servers' threads).
    void SetRequestObserver(std::function<void(const std::string&)> observer) { m_observer = std::move(observer); }

    static const char* ServerName(Server server);

private:
    void Serve(Server server);
    void ServeConnection(Server server, PeerConnection& connection);
    std::vector<Bytes> Answer(Server server, const Bytes& body);
    void Note(Server server, const std::string& request);
    // A server's notices that come on their own, some time after the request that started them.
    void Schedule(double seconds, Bytes body, Server server = Game);
    std::vector<Bytes> DueNotices(Server server);
    std::vector<Bytes> BodiesOf(const std::vector<Bytes>& bodies, std::uint16_t opcode) const;
    // The game master's side of the chat about the player's petition.
    std::vector<Bytes> AnswerChat(std::uint16_t opcode, const Bytes& body);
    // The avatar's items move as the requests ask, and the replies come half a second later.
    void AnswerItemMove(const Bytes& body);
    void AnswerItemStackMove(const Bytes& body);
    void AnswerItemUse(const Bytes& body);
    ItemRecord* ItemAt(std::uint8_t place, std::uint8_t pos);
    std::vector<ItemRecord> ItemsAtEntry();

    struct Pending {
        std::chrono::steady_clock::time_point due;
        Bytes body;
        Server server = Game;
    };

    std::array<std::unique_ptr<ScriptedPeer>, kServers> m_peers;
    std::vector<std::thread> m_threads;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_bFightStarted{false}; // the demo monster is fought once
    std::atomic<bool> m_bBeaAnswered{false};  // the other player answers the first chat line
    // The first lets the fallen leave, the second brings the vehicle, the third a game master, the fourth sends it off.
    std::atomic<int> m_iJumpsAfterFight{0};
    std::atomic<int> m_iGMLinesAnswered{0};   // the client's answers to the game master's lines
    std::atomic<bool> m_bLifeDropped{false};  // the avatar's life falls once
    std::atomic<bool> m_bDoorOpened{false};   // the door opens once
    std::atomic<bool> m_bPlayerWalked{false}; // the other player walks off once
    std::atomic<int> m_iScenesAcked{0};       // the direction plays the client acknowledged
    std::atomic<bool> m_bRiding{false};       // the mount show has ended
    std::atomic<bool> m_bRideDriving{false};  // a drive forward is under way
    std::atomic<int> m_iRideDrives{0};        // drives the player stopped while riding
    std::atomic<bool> m_bSceneArmed{false};   // the ride is over: the next step plays the scene
    mutable std::mutex m_mutex;
    bool m_bNight = false;
    std::vector<std::string> m_requests;
    std::vector<Bytes> m_gameBodies;
    std::vector<Bytes> m_chatBodies;
    std::vector<Pending> m_pending;
    std::function<void(const std::string&)> m_observer;
    std::uint32_t m_nextCharId = 104; // after the demo's three characters
    std::vector<ItemRecord> m_items;  // the avatar's, as the game server keeps them
    std::uint32_t m_nextItemHandle = 0x7100;
};

} // namespace vyr::netpeer
