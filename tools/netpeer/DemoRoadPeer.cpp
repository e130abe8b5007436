// The demo servers' answers, request by request.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

namespace {

// " <builder> <body in hex>", and the size the server expects when it differs.
std::string SimRequestNote(std::uint16_t opcode, const std::vector<std::uint8_t>& body)
{
    // An opcode without a row adds nothing to the note, so the log line keeps just its opcode and
    // size.
    const SimRequestRow* row = FindSimRequestRow(opcode);
    if (!row)
        return {};
    static const char kHex[] = "0123456789abcdef";
    std::string note = std::string(" ") + row->name + " ";
    for (std::uint8_t byte : body) {
        // The high half of the byte is written first, so 0x3F becomes "3f".
        note += kHex[byte >> 4];
        note += kHex[byte & 0xF];
    }
    // A row size of 0 means that no size is expected. The size compared is the whole body's, its
    // two opcode bytes included.
    if (row->size && row->size != body.size())
        note += " (expected " + std::to_string(row->size) + ")";
    return note;
}

// The pairs stand in the list's order and are constexpr, so the names can be checked while
// compiling.
constexpr std::pair<std::string_view, DemoRoad> kRoadNames[] = {
#define VYR_DEMO_ROAD_NAME(road, name, entry) {name, DemoRoad::road},
    VYR_DEMO_ROAD_LIST(VYR_DEMO_ROAD_NAME)
#undef VYR_DEMO_ROAD_NAME
};

// vyrpeer and scripts/run find a road by its name: no two roads of the list may share one.
constexpr bool RoadNamesApart()
{
    for (std::size_t i = 0; i < std::size(kRoadNames); ++i) {
        if (kRoadNames[i].first.empty())
            return false;
        // Comparing only with the earlier entries covers each pair once and never sets a name
        // against itself.
        for (std::size_t j = 0; j < i; ++j)
            if (kRoadNames[j].first == kRoadNames[i].first)
                return false;
    }
    return true;
}
static_assert(RoadNamesApart(), "DemoRoadList.h: every road a name of its own");

} // namespace

// The match is exact and case-sensitive: "walk" finds DemoRoad::Walk, "Walk" finds nothing.
std::optional<DemoRoad> DemoRoadFromName(std::string_view name)
{
    for (const auto& [named, road] : kRoadNames)
        if (named == name)
            return road;
    return std::nullopt;
}

// The Made step runs before the loop fills m_peers, so a hook must not touch the servers in that
// step. Its parts carry neither bodies nor a quick slot bar, and both pointers are null there.
DemoRoadPeer::DemoRoadPeer(DemoRoad road) : m_road(road), m_jumpActs(JumpActs(road))
{
    EntryParts made;
    EnterRoads(EntryStep::Made, made);
    for (auto& peer : m_peers)
        peer = std::make_unique<ScriptedPeer>();
}

DemoRoadPeer::~DemoRoadPeer()
{
    // The threads use this object's members and must be joined before those go; destroying a
    // std::thread that is still joinable ends the program.
    Stop();
}

const char* DemoRoadPeer::ServerName(Server server)
{
    // The names follow the order of the Server enum, which indexes them; kServers itself is not a
    // valid index.
    static const char* const names[kServers] = {"login", "character", "game", "chat"};
    return names[server];
}

bool DemoRoadPeer::Start()
{
    // All four ports are checked before the first thread starts, so a failed Start leaves nothing
    // running.
    for (const auto& peer : m_peers)
        if (!peer->Ok())
            return false;
    // The flag is cleared before the threads exist, as Serve leaves its loop as soon as it reads
    // true. This also lets Start follow a Stop.
    m_stop = false;
    for (int s = 0; s < kServers; ++s)
        m_threads.emplace_back([this, s] { Serve(static_cast<Server>(s)); });
    return true;
}

// Each thread sees the flag once its current accept, read or answer returns, so Stop can wait a
// moment. It must not be called from the request observer, which runs on a server thread that
// would then join itself. With the list emptied, a second Stop does nothing.
void DemoRoadPeer::Stop()
{
    m_stop = true;
    for (std::thread& t : m_threads)
        t.join();
    m_threads.clear();
}

std::vector<std::string> DemoRoadPeer::Requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

// The vector passed in is a member guarded by m_mutex. Callers hand over only the reference
// without holding the lock, since this method takes it and std::mutex cannot be locked twice by
// one thread.
std::vector<Bytes> DemoRoadPeer::BodiesOf(const std::vector<Bytes>& bodies, std::uint16_t opcode) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Bytes> found;
    // The opcode is the first two bytes, low byte first: 0x34 0x12 is 0x1234. A shorter body has
    // none and is skipped.
    for (const Bytes& body : bodies)
        if (body.size() >= 2 && (body[0] | body[1] << 8) == opcode)
            found.push_back(body);
    return found;
}

std::vector<Bytes> DemoRoadPeer::GameBodies(std::uint16_t opcode) const
{
    return BodiesOf(m_gameBodies, opcode);
}

std::vector<Bytes> DemoRoadPeer::ChatBodies(std::uint16_t opcode) const
{
    return BodiesOf(m_chatBodies, opcode);
}

void DemoRoadPeer::Note(Server server, const std::string& request)
{
    const std::string line = std::string(ServerName(server)) + " " + request;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back(line);
    }
    // The observer is called after the lock is released, so it may call Requests itself. It is
    // read without the lock and so must be set before Start, and calls from different server
    // threads can overlap.
    if (m_observer)
        m_observer(line);
}

// One client at a time per server: the client's road connects to each in turn.
void DemoRoadPeer::Serve(Server server)
{
    while (!m_stop) {
        // Accept can come back with no connection, which gives the loop its chance to see m_stop.
        std::unique_ptr<PeerConnection> connection = m_peers[server]->Accept(100);
        if (connection)
            ServeConnection(server, *connection);
    }
}

// The caller must hold m_mutex, since this reads and changes guarded fields without locking. Call
// it once for each arena: another call on the whole demo steps forward again and overwrites the
// place to return to.
std::array<float, 3> DemoRoadPeer::ArenaAt()
{
    m_beforeArenaAt = m_jumpedAt;
    if (m_road != DemoRoad::Every)
        return m_jumpedAt;
    const float length = std::hypot(m_jumpedFacing[0], m_jumpedFacing[2]);
    // The facing is flattened to the ground and scaled to length 1, with +z standing in when it
    // has no length. From (10, 0, 20) facing (3, 0, 4), the length is 5 and the arena lies at
    // (10.6, 0, 20.8).
    const float fx = length > 0 ? m_jumpedFacing[0] / length : 0, fz = length > 0 ? m_jumpedFacing[2] / length : 1;
    m_jumpedAt = {m_jumpedAt[0] + fx, m_jumpedAt[1], m_jumpedAt[2] + fz};
    return m_jumpedAt;
}

void DemoRoadPeer::Push(Bytes body, Server server)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pushed.push_back({std::move(body), server});
}

// The lock is taken anew for each body, so these keep their own order but another thread's notice
// can land between two of them.
void DemoRoadPeer::PushAll(std::vector<Bytes> bodies, Server server)
{
    for (Bytes& body : bodies)
        Push(std::move(body), server);
}

DemoRoadPeer::Jump DemoRoadPeer::LastJump() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return {m_jumpedAt, m_jumpedFacing};
}

// Moves out the notices for one server and leaves the others queued in their order.
std::vector<Bytes> DemoRoadPeer::TakePushed(Server server)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Bytes> taken;
    std::erase_if(m_pushed, [&](Pushed& pushed) {
        if (pushed.server != server)
            return false;
        taken.push_back(std::move(pushed.body));
        return true;
    });
    return taken;
}

// Runs until the client closes, a send fails, another fault comes or Stop is called. Notices
// already queued go out before the frame just read is answered; one that this answer queues for
// its own server waits for the next turn, after the replies.
void DemoRoadPeer::ServeConnection(Server server, PeerConnection& connection)
{
    while (!m_stop) {
        // The read's timeout only lets this thread look at what another server's request pushed.
        std::optional<PeerFrame> frame = connection.ReadData(50);
        const std::vector<Bytes> pushed = TakePushed(server);
        if (!pushed.empty() && !connection.SendBodies(pushed))
            return;
        if (!frame) {
            const PeerFault fault = connection.LastFault();
            if (fault == PeerFault::Timeout)
                continue;
            // A close is the client's; anything else ends the connection from here, so say why.
            if (fault != PeerFault::Closed)
                Note(server, "conexion terminada: fallo " + std::to_string(static_cast<int>(fault)));
            return;
        }
        const std::vector<Bytes> replies = Answer(server, frame->body);
        if (!replies.empty() && !connection.SendBodies(replies))
            return;
        // The replies are sent first, so the client gets them before the close. The exchange
        // clears the flag so that the next game connection is not closed too, and the server test
        // before it keeps the other servers from using the flag up.
        if (server == Game && m_bCloseGame.exchange(false)) {
            connection.Close();
            return;
        }
    }
}

// The player's jumps move the road on, however slowly the client draws: each landing brings the next act.
std::vector<Bytes> DemoRoadPeer::AnswerJump()
{
    // The count is taken and raised in one step, so no act is given twice. With two acts, the
    // first and second landings bring them and the third brings nothing.
    const std::size_t jump = m_iJumps++;
    if (jump >= m_jumpActs.size())
        return {};
    return (this->*m_jumpActs[jump])();
}

bool DemoRoadPeer::EnterRoads(EntryStep step, EntryParts& parts)
{
    static constexpr EntryHook kEntryHooks[] = {
#define VYR_DEMO_ROAD_ENTRY(road, name, entry) &DemoRoadPeer::entry,
        VYR_DEMO_ROAD_LIST(VYR_DEMO_ROAD_ENTRY)
#undef VYR_DEMO_ROAD_ENTRY
    };
    // Every hook is called even after one has set taken, and nothing here resets it, so each step
    // needs a fresh EntryParts.
    for (const EntryHook hook : kEntryHooks)
        (this->*hook)(step, parts);
    return parts.taken;
}

std::uint32_t DemoRoadPeer::AvatarHandle()
{
    return kDemoAvatar;
}

std::vector<Bytes> DemoRoadPeer::HandleInUseCreates()
{
    ObjectPlacement onAvatar = kDemoMonster;
    onAvatar.handle = kDemoAvatar;
    return {ItemCreate({.handle = kDemoAvatar, .tblidx = kDemoPotion, .place = 6, .pos = 0}, true),
            MonsterCreate(onAvatar, 1, 4.0f),
            ItemCreate({.handle = kDemoPlayer.handle, .tblidx = kDemoPotion, .place = 6, .pos = 1}, true)};
}

// Requests that ParseRoadRequest knows are noted by name and go to AnswerNamed. Others are noted
// by opcode and size, then go to the chat answer or down the table. Only this second kind is
// stored, so GameBodies and ChatBodies never hold a request that was read by name.
std::vector<Bytes> DemoRoadPeer::Answer(Server server, const Bytes& body)
{
    const std::optional<ParsedRequest> request = ParseRoadRequest(body);
    if (!request) {
        const int opcode = body.size() >= 2 ? body[0] | (body[1] << 8) : 0;
        if (server == Game || server == Chat) {
            // This lock ends with its block, before Note takes the same mutex. The body is stored
            // before the note, so an observer woken by the line already finds it.
            std::lock_guard<std::mutex> lock(m_mutex);
            (server == Game ? m_gameBodies : m_chatBodies).push_back(body);
        }
        Note(server, "opcode " + std::to_string(opcode) + " size " + std::to_string(body.size()) +
                         (server == Game ? SimRequestNote(static_cast<std::uint16_t>(opcode), body) : std::string()));
        if (server == Chat)
            return AnswerChat(static_cast<std::uint16_t>(opcode), body);
        // The roads' answers, asked in this order until one takes the request: an earlier one notes what a
        // later one reads (the place of a jump before its end), or takes a request before a later one could.
        static constexpr AnswersOf kGameAnswers[] = {
            &DemoRoadPeer::ObserverAnswers,
            &DemoRoadPeer::ItemMoveAnswers,
            &DemoRoadPeer::TitleAnswers,
            &DemoRoadPeer::QuestStepAnswers,
            &DemoRoadPeer::ArenaBoardAnswers,
            &DemoRoadPeer::RenewalAnswers,
            &DemoRoadPeer::QuestItemAnswers,
            &DemoRoadPeer::TournamentEntryAnswers,
            &DemoRoadPeer::TimeQuestAnswers,
            &DemoRoadPeer::MoneyPickAnswers,
            &DemoRoadPeer::ItemUseAnswers,
            &DemoRoadPeer::CraftingTableAnswers,
            &DemoRoadPeer::DiceAnswers,
            &DemoRoadPeer::AltarAnswers,
            &DemoRoadPeer::CraftAnswers,
            &DemoRoadPeer::KeyBindingAnswers,
            &DemoRoadPeer::WhenPlayed<DemoRoad::Mail, &DemoRoadPeer::AnswerMail>,
            &DemoRoadPeer::GuildAnswers,
            &DemoRoadPeer::CashShopAnswers,
            &DemoRoadPeer::ShopsAnswers,
            &DemoRoadPeer::UpgradeAnswers,
            &DemoRoadPeer::WhenPlayed<DemoRoad::OptionReroll, &DemoRoadPeer::AnswerOptionReroll>,
            &DemoRoadPeer::WhenPlayed<DemoRoad::Auction, &DemoRoadPeer::AnswerAuction>,
            &DemoRoadPeer::WhenPlayed<DemoRoad::Exchange, &DemoRoadPeer::AnswerExchange>,
            &DemoRoadPeer::WhenPlayed<DemoRoad::Shop, &DemoRoadPeer::AnswerShop>,
            &DemoRoadPeer::TradeAnswers,
            &DemoRoadPeer::DojoAnswers,
            &DemoRoadPeer::DungeonsAnswers,
            &DemoRoadPeer::WhenPlayed<DemoRoad::Skills, &DemoRoadPeer::AnswerSkillTree>,
            &DemoRoadPeer::ReadyAnswers,
            &DemoRoadPeer::ShortcutsAnswers,
            &DemoRoadPeer::SkillStrikeAnswers,
            &DemoRoadPeer::TargetSelectAnswers,
            &DemoRoadPeer::SmithLetGoAnswers,
            &DemoRoadPeer::TargetFightAnswers,
            &DemoRoadPeer::FightAnswers,
            &DemoRoadPeer::HeadingAnswers,
            &DemoRoadPeer::JumpAnswers,
            &DemoRoadPeer::SitAnswers,
            &DemoRoadPeer::TravelAnswers,
            &DemoRoadPeer::RideCancelAnswers,
            &DemoRoadPeer::StepAnswers,
            &DemoRoadPeer::FollowerAnswers,
            &DemoRoadPeer::ScenePlayAnswers,
            &DemoRoadPeer::RideAnswers,
            &DemoRoadPeer::SceneEndAnswers,
        };
        // The optional itself decides, not its contents: an empty list means the request was taken
        // with nothing to send, and only nullopt passes it on.
        for (const AnswersOf answers : kGameAnswers)
            if (Answers replies = (this->*answers)(static_cast<std::uint16_t>(opcode), body))
                return std::move(*replies);
        return {};
    }
    Note(server, request->name);
    return AnswerNamed(*request);
}

std::uint8_t DemoRoadPeer::AvatarLevel() const
{
    // Chosen locks m_mutex, so this must not be called with it held. The larger level wins, so a
    // rise never puts the avatar below its entry level.
    return std::max(EntryLevel(Chosen()), m_raisedLevel.load());
}

std::uint8_t DemoRoadPeer::EntryLevel(const DemoCharacter& character) const
{
    // While the fight is still ahead, a level 1 character enters at 1; on a road that comes after
    // it, the kill counts and it enters at 2. With m_leastLevel at 10, both become 10.
    const auto level = static_cast<std::uint8_t>(FightAhead() ? character.level : character.level + 1);
    return std::max(level, m_leastLevel);
}

// The account's characters at the levels they enter the world at: the card says what the world will.
std::vector<Bytes> DemoRoadPeer::Characters(std::uint8_t farm) const
{
    // The three lists are parallel: one index must mean the same character in each, so they are
    // filled together.
    std::vector<std::uint32_t> ids;
    std::vector<std::u16string> names;
    std::vector<std::uint8_t> levels;
    const std::uint32_t chosen = Chosen().id;
    for (const DemoCharacter& character : kDemoCharacters) {
        ids.push_back(character.id);
        names.push_back(character.name);
        levels.push_back(character.id == chosen ? AvatarLevel() : EntryLevel(character));
    }
    return {CharServerChannelInfo(farm, {{1, 100, 20}, {2, 100, 50}, {3, 20, 10}}), CharInfo(ids, 0, names, levels),
            CharResult(CU_CHARACTER_LOAD_RES, kCharOk)};
}

void DemoRoadPeer::RaiseLevel(std::uint8_t level)
{
    std::uint8_t held = m_raisedLevel.load();
    // A failed exchange reloads held, and the test runs again, so the level only goes up here. If
    // this raises 5 to 7 while another thread stores 8, the reload finds 8 and the loop ends with
    // 8 kept.
    while (held < level && !m_raisedLevel.compare_exchange_weak(held, level)) {
    }
}

void DemoRoadPeer::Choose(std::uint32_t charId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Another character has risen by nothing yet.
    if (m_chosen.id != charId)
        m_raisedLevel = 0;
    for (const DemoCharacter& character : kDemoCharacters)
        if (character.id == charId)
            m_chosen = character;
    // Characters the player made are searched too. An id in neither list leaves m_chosen as it
    // was.
    for (const DemoCharacter& character : m_created)
        if (character.id == charId)
            m_chosen = character;
}

DemoCharacter DemoRoadPeer::Chosen() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Id 0 means that nobody has been picked yet. The result is a copy, so it stays valid after
    // the lock is gone.
    return m_chosen.id != 0 ? m_chosen : kDemoCharacters[0];
}

DemoRoadPeer::Answers DemoRoadPeer::KeyBindingAnswers(std::uint16_t opcode, const Bytes&)
{
    // The key bindings are kept as sent: the client sends its next change once this one is taken.
    if (opcode == UG_CHAR_KEY_UPDATE_REQ) {
        // The change is granted without a look at its contents.
        sGU_CHAR_KEY_UPDATE_RES kept;
        kept.wResultCode = kVyrResultOk;
        return Replies{Wire(kept)};
    }
    return std::nullopt;
}

DemoRoadPeer::Answers DemoRoadPeer::ReadyAnswers(std::uint16_t opcode, const Bytes&)
{
    if (opcode == UG_CHAR_READY)
        return WorldAround();
    return std::nullopt;
}

DemoRoadPeer::Answers DemoRoadPeer::JumpAnswers(std::uint16_t opcode, const Bytes& body)
{
    // A jump's start is only recorded and then passed on to the later answers, while its end is
    // taken here even when no act is left.
    if (const auto jump = Exactly<sUG_CHAR_JUMP>(body)) {
        _compressedLocation packed = jump->vCurLoc.value;
        std::array<float, 3> at{};
        QelLocationDecompress(&packed, &at[0], &at[1], &at[2]);
        _compressedDirection facing = jump->vCurDir.value;
        std::array<float, 3> way{};
        QelDirectionDecompress(&facing, &way[0], &way[1], &way[2]);
        // Decoding is done before the lock, and place and facing are stored together so that
        // LastJump never sees half a jump. The lock ends with this block, before AnswerJump runs
        // an act that may need it.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jumpedAt = at;
        m_jumpedFacing = way;
        // A jump also counts as the latest place the avatar stood, so the stepped pair follows it.
        m_steppedAt = at;
        m_steppedFacing = way;
    }
    if (opcode == UG_CHAR_JUMP_END)
        return AnswerJump();
    return std::nullopt;
}

DemoRoadPeer::Answers DemoRoadPeer::SitAnswers(std::uint16_t, const Bytes& body)
{
    // Sitting and standing are the server's to grant: it says the avatar's new state, as a server does.
    // A sitting state carries no place, and standing up from it keeps the one the avatar has.
    if (const auto sit = Exactly<sUG_CHAR_TOGG_SITDOWN>(body)) {
        const bool sits = sit->bSitDown != 0;
        // The exchange returns the former state. A first request to sit finds false and is
        // answered with the sitting state; a repeat finds true, and the empty list takes it
        // without sending the state again.
        if (m_bSitting.exchange(sits) == sits)
            return Replies{};
        return Replies{
            CharUpdateState({.handle = kDemoAvatar, .state = sits ? CHARSTATE_SITTING : CHARSTATE_STANDING})};
    }
    return std::nullopt;
}

DemoRoadPeer::Answers DemoRoadPeer::StepAnswers(std::uint16_t, const Bytes& body)
{
    // Only the stepped pair changes, so the place of the last jump survives walking. The move is
    // never taken here, and the answers further down the table still get it.
    const auto step = Exactly<sUG_CHAR_MOVE>(body);
    if (step) {
        _compressedLocation packed = step->vCurLoc.value;
        _compressedDirection facing = step->vCurDir.value;
        std::lock_guard<std::mutex> lock(m_mutex);
        QelLocationDecompress(&packed, &m_steppedAt[0], &m_steppedAt[1], &m_steppedAt[2]);
        QelDirectionDecompress(&facing, &m_steppedFacing[0], &m_steppedFacing[1], &m_steppedFacing[2]);
    }
    return std::nullopt;
}

} // namespace vyr::netpeer
