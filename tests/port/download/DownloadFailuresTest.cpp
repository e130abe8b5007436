// The engine against the fault-injecting server: cut connections, overload
// answers, wrong and surplus bytes, ignored ranges, final statuses, partial
// files left by earlier runs, and manifest answers that are no manifest.
#include "DownloadTestSupport.h"
#include "port/download/RedIos.h"
#include "tools/download/Process.h"
#include "tools/download/FaultServer.h"
#include "tests/support/VyrTestPaths.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace download_test;
using Falla = vyr_tests::ServerFailures::Falla;

namespace {
// The defaults give a failure that happens once at byte 0. The tests pass `times` as -1 for a
// failure that must never run out, and `position` as a byte offset. `code` matters for Falla::Code
// rules.
vyr_tests::ServerFailures::Rule Rule(const std::string& path, Falla fails, int times = 1, int64_t position = 0,
                                         int code = 503)
{
    return vyr_tests::ServerFailures::New(path, fails, times, position, code);
}
} // namespace

namespace {

// Each test gets its own temporary folder, server and published set "f1", so rules, requests and
// partial files never pass from one test to another. A test adds failure rules, runs the engine
// one or more times, then compares its result, log and pauses with the requests the server saw.
class DownloadFailures : public ::testing::Test
{
protected:
    // Creates the served folder but not `data`: a test that needs earlier files there must create
    // the folder itself before the run.
    void SetUp() override
    {
        folder = vyr_tests::FolderTemporary("vyr_fallos_");
        root = folder + "/www";
        data = folder + "/datos";
        fs::create_directories(root);
        // A failed assertion here skips the test body, while TearDown still runs.
        ASSERT_TRUE(server.Launch(root));
        // The sizes add up to 300000 + 5000 + 0 + 70000 = 375000 bytes, a total the tests rely on.
        // The empty file puts a zero-length entry into every run of this set.
        files = {{"uno.bin", 300000, 1, false},
                    {"sub/dos.bin", 5000, 2, false},
                    {"empty.bin", 0, 3, false},
                    {"sub/three.bin", 70000, 4, false}};
        // `m` must describe what the server publishes, since CheckWithSha256sum compares the
        // downloaded folder with it. A test that publishes a new set and checks it this way has to
        // assign `m` again.
        m = vyr_tests::WriteSet(root, files, "f1");
    }
    void TearDown() override
    {
        // The server stops before the folder it serves is deleted.
        server.StopServing();
        fs::remove_all(folder);
    }

    // With one thread the files go one after another, so pauses and requests come in a fixed
    // order. `attempts` counts the first try too: 3 means at most two retries of a file.
    vyr::OpcionesDescarga Options(int threads = 2, int attempts = 8) const
    {
        vyr::OpcionesDescarga op;
        op.carpeta = data;
        op.urlBase = server.Url("/");
        op.hilos = threads;
        op.intentos = attempts;
        return op;
    }

    // Copies the matching requests in the order of the server's list, so index 0 is the first try
    // since the last server.Clear().
    std::vector<vyr_tests::ServerFailures::Request> RequestsOf(const std::string& path)
    {
        std::vector<vyr_tests::ServerFailures::Request> r;
        for (const auto& p : server.RequestList())
            if (p.path == path)
                r.push_back(p);
        return r;
    }

    const vyr::ArchivoManifiesto& Entry(const std::string& path) const
    {
        for (const auto& a : m.archivos)
            if (a.ruta == path)
                return a;
        throw std::runtime_error(path);
    }

    std::string folder, root, data;
    std::vector<vyr_tests::FileData> files;
    vyr::Manifiesto m;
    vyr_tests::ServerFailures server;
    // One network object serves all runs of a test, so a setting changed on it holds for the later
    // runs as well.
    vyr::RedIos red;
};

} // namespace

TEST_F(DownloadFailures, ACutHalfwayResumesWithARange)
{
    // The position counts bytes of each reply, not of the file. The first reply brings bytes 0 to
    // 100000, the second 100000 to 200000, and the third, with the rule used up, the last 100000.
    server.AddRule(Rule("uno.bin", Falla::Cut, 2, 100000));
    DownloadRun c = RunDownload(red, Options());
    ASSERT_TRUE(c.result.ok) << c.All();
    EXPECT_EQ(CheckWithSha256sum(data, m), "");
    const auto p = RequestsOf("uno.bin");
    // Stops the test here on a wrong count, because the next lines index the list.
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].rank, "");
    EXPECT_EQ(p[1].rank, "bytes=100000-");
    EXPECT_EQ(p[2].rank, "bytes=200000-");
    // The pause grows although each try made progress: new bytes do not reset the retry count.
    EXPECT_EQ(c.waits, (std::vector<int32_t>{1000, 2000}));
    EXPECT_TRUE(c.Log("corte en uno.bin a 100000/300000, reintento 1: ")) << c.All();
    // Equal totals show that no byte was fetched twice; starting again from zero would make
    // `bajados` larger than `faltan`.
    EXPECT_EQ(c.result.bajados, c.result.faltan);
}

TEST_F(DownloadFailures, OverloadRetriesWithPauses)
{
    server.AddRule(Rule("sub/three.bin", Falla::Code, 2, 0, 503));
    // Rules for the same path are used up in the order they were added: two 503 answers, then one
    // 429, then the real file. That is why the third retry names HTTP 429.
    server.AddRule(Rule("sub/three.bin", Falla::Code, 1, 0, 429));
    DownloadRun c = RunDownload(red, Options());
    ASSERT_TRUE(c.result.ok) << c.All();
    // Both codes share one retry count, so the change from 503 to 429 does not start the pauses
    // again at 1000.
    EXPECT_EQ(c.waits, (std::vector<int32_t>{1000, 2000, 3000}));
    EXPECT_TRUE(c.Log("reintento 3: HTTP 429 en sub/three.bin")) << c.All();
    EXPECT_EQ(CheckWithSha256sum(data, m), "");

    // Overload that never ends: the run fails after the attempts, the reason kept.
    fs::remove_all(data);
    // Clear drops the request list along with the rules. Without it the request of the first run
    // would make the count below 4 instead of 3.
    server.Clear();
    server.AddRule(Rule("sub/dos.bin", Falla::Code, -1, 0, 503));
    DownloadRun always = RunDownload(red, Options(1, 3));
    EXPECT_FALSE(always.result.ok);
    EXPECT_EQ(always.result.error,
              "La descarga se cortó; al reintentar sigue donde quedó.\nHTTP 503 en sub/dos.bin");
    EXPECT_EQ(RequestsOf("sub/dos.bin").size(), 3u);
}

// The pause a 429 or 503 asks for is kept, in seconds or as a date, up to a
// minute; the attempts still bound the run.
TEST_F(DownloadFailures, AnAskedPauseIsRespected)
{
    // Waits are in milliseconds: "7" gives 7 * 1000, and "100000" is held to 60000. A date already
    // past gives a wait of 0, which is still reported as a wait. Text that is neither a number nor
    // a date falls back to the ordinary first pause of 1000.
    const struct {
        const char* value;
        int32_t wait;
    } caseRows[] = {{"7", 7000}, {"100000", 60000}, {"Wed, 21 Oct 2015 07:28:00 GMT", 0}, {"pronto", 1000}};
    for (const auto& testCase : caseRows) {
        // Every row starts without data; otherwise the file of the row before would be complete
        // and the 429 never met.
        fs::remove_all(data);
        server.Clear();
        auto rule = Rule("sub/three.bin", Falla::Code, 1, 0, 429);
        rule.retryAfter = testCase.value;
        server.AddRule(rule);
        DownloadRun c = RunDownload(red, Options());
        ASSERT_TRUE(c.result.ok) << testCase.value << ": " << c.All();
        EXPECT_EQ(c.waits, (std::vector<int32_t>{testCase.wait})) << testCase.value;
    }
}

TEST_F(DownloadFailures, WrongBytesAreNeverAccepted)
{
    // The reply has the right length and differs only in content, so the size cannot reveal it;
    // the hash has to.
    server.AddRule(Rule("uno.bin", Falla::BadBytes, 1, 123456));
    DownloadRun c = RunDownload(red, Options());
    ASSERT_TRUE(c.result.ok) << c.All();
    EXPECT_TRUE(c.Log("verificación fallida uno.bin intento 1 (300000/300000)"));
    EXPECT_TRUE(c.waits.empty()) << "no pause after a failed verification";
    EXPECT_EQ(CheckWithSha256sum(data, m), "");

    fs::remove_all(data);
    server.Clear();
    server.AddRule(Rule("sub/three.bin", Falla::BadBytes, -1, 10));
    DownloadRun bad = RunDownload(red, Options(2, 3));
    EXPECT_FALSE(bad.result.ok);
    EXPECT_EQ(bad.result.error,
              "La descarga se cortó; al reintentar sigue donde quedó.\narchivo dañado tras 3 intentos: sub/three.bin");
    // Three bad copies give a single pause: the second try follows the first at once, the third
    // waits 1000, and after the third the run ends.
    EXPECT_EQ(bad.waits, (std::vector<int32_t>{1000})) << "a copy that is wrong again waits before the next";
    EXPECT_FALSE(fs::exists(data + "/sub/three.bin"));
    // The partial file goes too. It has full length but wrong content, so a later run could not
    // continue from it.
    EXPECT_FALSE(fs::exists(data + "/sub/three.bin.part"));
    EXPECT_EQ(vyr::LeerEstado(data + "/datos_estado.txt").count("sub/three.bin"), 0u);
    // The version file stands for a complete set, so a run that fails on one file must not leave
    // it.
    EXPECT_FALSE(fs::exists(data + "/datos_version.txt"));
}

TEST_F(DownloadFailures, ABodyTooLongIsCutAndRetried)
{
    // The server sends more than the 5000 bytes of the entry. The surplus must not end up in the
    // file, and the copy counts as a failed verification rather than a cut.
    server.AddRule(Rule("sub/dos.bin", Falla::Leftover, 1));
    DownloadRun c = RunDownload(red, Options());
    ASSERT_TRUE(c.result.ok) << c.All();
    EXPECT_TRUE(c.Log("verificación fallida sub/dos.bin intento 1"));
    EXPECT_EQ(CheckWithSha256sum(data, m), "");
}

TEST_F(DownloadFailures, FinalStateWithoutRetry)
{
    server.AddRule(Rule("sub/dos.bin", Falla::Code, -1, 0, 404));
    DownloadRun c = RunDownload(red, Options(2));
    EXPECT_FALSE(c.result.ok);
    EXPECT_EQ(c.result.error, "La descarga se cortó; al reintentar sigue donde quedó.\nHTTP 404 en sub/dos.bin");
    // A 404 is final, so one request is made even though Options allows eight tries.
    EXPECT_EQ(RequestsOf("sub/dos.bin").size(), 1u);
    // The manifest was read before the file failed, so the result names the version although
    // nothing on disk claims it.
    EXPECT_EQ(c.result.version, "f1");
    EXPECT_FALSE(fs::exists(data + "/datos_version.txt"));
}

TEST_F(DownloadFailures, AnIgnoredRangeRewritesFromZero)
{
    fs::create_directories(data);
    const std::string complete = LeerArchivo(root + "/uno.bin");
    // These 1000 bytes are a correct start of the file, so the engine has reason to ask for the
    // rest only.
    std::ofstream(data + "/uno.bin.part", std::ios::binary) << complete.substr(0, 1000);
    server.AddRule(Rule("uno.bin", Falla::IgnoreRange, 1));
    DownloadRun c = RunDownload(red, Options());
    ASSERT_TRUE(c.result.ok) << c.All();
    // The engine asks from byte 1000, but the answer is the whole file from byte 0. Appending it
    // would repeat the first 1000 bytes, which the checksum below would catch.
    EXPECT_EQ(RequestsOf("uno.bin").at(0).rank, "bytes=1000-");
    EXPECT_EQ(CheckWithSha256sum(data, m), "");
}

TEST_F(DownloadFailures, PartialFilesOfAnotherRun)
{
    fs::create_directories(data + "/sub");
    const std::string one = LeerArchivo(root + "/uno.bin");
    const std::string three = LeerArchivo(root + "/sub/three.bin");
    // Complete and right: moved into place without a request.
    std::ofstream(data + "/uno.bin.part", std::ios::binary) << one;
    // Ends in 4096 zero bytes, as a preallocating writer leaves it: from 0.
    std::ofstream(data + "/sub/three.bin.part", std::ios::binary) << three.substr(0, 100) << std::string(5000, '\0');
    // Longer than the entry: from 0.
    std::ofstream(data + "/sub/dos.bin.part", std::ios::binary) << std::string(6000, 'x');
    // One run meets all three kinds of leftover, each judged by its own size and content before
    // any request for that file.
    DownloadRun c = RunDownload(red, Options());
    ASSERT_TRUE(c.result.ok) << c.All();
    EXPECT_TRUE(RequestsOf("uno.bin").empty());
    // An empty range means the request asked for the whole file. Continuing after the zero bytes
    // would have sent "bytes=5100-".
    EXPECT_EQ(RequestsOf("sub/three.bin").at(0).rank, "");
    EXPECT_EQ(RequestsOf("sub/dos.bin").at(0).rank, "");
    EXPECT_EQ(CheckWithSha256sum(data, m), "");
    // uno.bin counts as missing, yet none of its 300000 bytes comes over the network, so the two
    // totals differ by exactly its size.
    EXPECT_EQ(c.result.bajados, c.result.faltan - int64_t(one.size()));
}

TEST_F(DownloadFailures, ACutEveryTimeGivesEightTriesWithGrowingPauses)
{
    server.AddRule(Rule("uno.bin", Falla::Cut, -1, 10000));
    DownloadRun c = RunDownload(red, Options(1, 8));
    EXPECT_FALSE(c.result.ok);
    // Eight tries have seven pauses between them. Each is 1000 longer than the last until 5000,
    // where they stay.
    EXPECT_EQ(c.waits, (std::vector<int32_t>{1000, 2000, 3000, 4000, 5000, 5000, 5000}));
    const auto p = RequestsOf("uno.bin");
    ASSERT_EQ(p.size(), 8u);
    // Each try adds 10000 bytes, so request number i, counted from 0, starts at 10000 * i. The
    // first has no range and is left out of the loop.
    for (size_t i = 1; i < p.size(); ++i)
        EXPECT_EQ(p[i].rank, "bytes=" + std::to_string(10000 * i) + "-");
    // Only the fixed first line is compared; the reason after it is merely required to be there.
    EXPECT_EQ(c.result.error.rfind("La descarga se cortó; al reintentar sigue donde quedó.\n", 0), 0u);
    EXPECT_GT(c.result.error.size(), std::string("La descarga se cortó; al reintentar sigue donde quedó.\n").size());
    EXPECT_EQ(fs::file_size(data + "/uno.bin.part"), 80000u) << "the partial file stays for the next run";
}

TEST_F(DownloadFailures, AFailureStopsTheOtherWorkerWithTheFirstMessage)
{
    // uno.bin would need six replies of 50000 bytes, so its worker is still busy when the other
    // file gets its final 410.
    server.AddRule(Rule("uno.bin", Falla::Cut, -1, 50000));
    server.AddRule(Rule("sub/dos.bin", Falla::Code, -1, 0, 410));
    vyr::OpcionesDescarga op = Options(2, 8);
    // The worker of uno.bin waits between its attempts until the other
    // worker's failure is recorded: whatever the scheduler does, its next
    // attempt sees the failure and stops through cancelar.
    std::mutex mutex;
    std::condition_variable noticeText;
    std::vector<std::string> lines;
    // The workers call this from their own threads, hence the lock. The notify wakes a worker that
    // waits in `esperar` for the failure line.
    op.registro = [&](const std::string& l) {
        std::lock_guard<std::mutex> g(mutex);
        lines.push_back(l);
        noticeText.notify_all();
    };
    // Replaces the timed pause. The condition is tested before sleeping, so a failure logged
    // earlier lets the worker go on at once, and the 60 seconds keep the test from hanging if the
    // line never comes.
    op.esperar = [&](int32_t) {
        std::unique_lock<std::mutex> g(mutex);
        noticeText.wait_for(g, std::chrono::seconds(60), [&] {
            return std::find(lines.begin(), lines.end(), "fallo en sub/dos.bin: HTTP 410 en sub/dos.bin") !=
                   lines.end();
        });
    };
    // Calls the engine directly instead of through RunDownload, because this test needs its own
    // `registro` and `esperar`.
    const vyr::ResultadoDescarga r = vyr::DescargarDatos(red, op);
    EXPECT_FALSE(r.ok);
    // The message is that of the worker that failed, not of the one that was stopped because of
    // it.
    EXPECT_EQ(r.error, "La descarga se cortó; al reintentar sigue donde quedó.\nHTTP 410 en sub/dos.bin");
    EXPECT_EQ(RequestsOf("uno.bin").size(), 1u) << "the other worker stops through cancelar";
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("fallo en ", 0) == 0; }),
        1)
        << "only the first failure is logged";
}

TEST_F(DownloadFailures, ManifestRepliesThatAreNotManifests)
{
    // There is no data yet, so a missing manifest is an error. The same answer further down, with
    // complete data in the folder, is not.
    server.AddRule(Rule("manifiesto.json", Falla::Code, 1, 0, 500));
    DownloadRun withoutData = RunDownload(red, Options());
    EXPECT_FALSE(withoutData.result.ok);
    EXPECT_EQ(withoutData.result.error, "No se pudo conectar con el servidor de datos.\nHTTP 500");
    EXPECT_TRUE(withoutData.Log("sin manifiesto: HTTP 500"));

    // A 304 although no ETag was sent is no manifest either.
    server.AddRule(Rule("manifiesto.json", Falla::Code, 1, 0, 304));
    EXPECT_EQ(RunDownload(red, Options()).result.error, "No se pudo conectar con el servidor de datos.\nHTTP 304");

    // Both single-use rules are spent by now, so this run gets the real manifest and fills the
    // folder.
    ASSERT_TRUE(RunDownload(red, Options()).result.ok);
    server.AddRule(Rule("manifiesto.json", Falla::Code, 1, 0, 500));
    DownloadRun withData = RunDownload(red, Options());
    // With a complete set on disk the failed manifest is no obstacle: the run succeeds, and
    // `sinRed` tells that it went without the server.
    EXPECT_TRUE(withData.result.ok && withData.result.sinRed);
    EXPECT_EQ(withData.result.version, "f1");

    // Nobody listening.
    vyr::OpcionesDescarga nobody = Options();
    // A new folder is needed, since `data` is complete by now and the run would succeed without a
    // server.
    nobody.carpeta = folder + "/otra";
    nobody.urlBase = "http://127.0.0.1:1/";
    DownloadRun sinRed = RunDownload(red, nobody);
    EXPECT_FALSE(sinRed.result.ok);
    EXPECT_EQ(sinRed.result.error.rfind("No se pudo conectar con el servidor de datos.\n", 0), 0u);
    EXPECT_GT(sinRed.result.error.size(), std::string("No se pudo conectar con el servidor de datos.\n").size());
}

TEST_F(DownloadFailures, ARefusedConfirmationWritesNothing)
{
    DownloadRun c = RunDownload(red, Options(), false);
    EXPECT_FALSE(c.result.ok);
    EXPECT_TRUE(c.result.cancelado);
    EXPECT_EQ(c.result.error, "Descarga cancelada. Conéctate a una red WiFi y toca Reintentar.");
    // The whole set is asked for: 300000 + 5000 + 0 + 70000.
    EXPECT_EQ(c.confirmed, 375000);
    // The size asked about comes from the manifest, so that was already read, yet refusing leaves
    // no trace of it in the folder.
    EXPECT_TRUE(Photo(data).empty());
}

TEST_F(DownloadFailures, AReplyWithoutEtagDeletesTheEtagFile)
{
    ASSERT_TRUE(RunDownload(red, Options()).result.ok);
    EXPECT_FALSE(LeerArchivo(data + "/datos_etag.txt").empty());
    // A new publication answered without an ETag header.
    files[1].seed = 99;
    // (a longer version text gives the manifest a new size, so a new ETag)
    m = vyr_tests::WriteSet(root, files, "f2-nuevo");
    server.AddRule(Rule("manifiesto.json", Falla::NoEtag, 1));
    DownloadRun c = RunDownload(red, Options());
    ASSERT_TRUE(c.result.ok) << c.All();
    // Only sub/dos.bin got a new seed, so its 5000 bytes are all that is missing; the other files
    // are kept.
    EXPECT_EQ(c.result.faltan, 5000);
    // The stored ETag belongs to f1. Kept beside the f2 data, it would describe a manifest the
    // folder no longer matches.
    EXPECT_FALSE(fs::exists(data + "/datos_etag.txt"));
    EXPECT_EQ(LeerArchivo(data + "/datos_version.txt"), "f2-nuevo");
    // So the next request is unconditional.
    server.Clear();
    DownloadRun third = RunDownload(red, Options());
    ASSERT_TRUE(third.result.ok);
    EXPECT_EQ(RequestsOf("manifiesto.json").at(0).etag, "");
    // A full answer and not a 304, since the request carried no ETag to compare.
    EXPECT_EQ(RequestsOf("manifiesto.json").at(0).code, 200);
}

namespace {
// A small file system of its own for the data folder, when this user may mount one.
bool Mount(const std::string& folder, const std::string& options)
{
    fs::create_directories(folder);
    // The user check comes first, so without root no mount command is run. False means that the
    // caller should skip its test.
    return ::geteuid() == 0 &&
           vyr_tests::Ejecutar("mount -t tmpfs -o " + options + " vyrprueba '" + folder + "' 2>/dev/null") == 0;
}
void Dismount(const std::string& folder)
{
    vyr_tests::Ejecutar("umount '" + folder + "' 2>/dev/null");
}
} // namespace

TEST_F(DownloadFailures, AFullDiskIsToldOnceAndNotRetried)
{
    // Writes to /dev/full fail for lack of space, as on a full disk.
    fs::create_directories(data);
    // The engine writes uno.bin through its partial file, so a link under that name sends the
    // writes to /dev/full. This needs no root, unlike the mounted folders below.
    fs::create_symlink("/dev/full", data + "/uno.bin.part");
    DownloadRun c = RunDownload(red, Options(1, 8));
    EXPECT_FALSE(c.result.ok);
    EXPECT_TRUE(c.result.errorLocal);
    EXPECT_EQ(c.result.error,
              "No se pudieron guardar los datos del juego.\nsin espacio en disco al escribir uno.bin");
    EXPECT_EQ(RequestsOf("uno.bin").size(), 1u) << "a full disk is not a network fault";
    // No pause and no second request: waiting cannot help against a local fault, so the remaining
    // seven tries are not used.
    EXPECT_TRUE(c.waits.empty());
    EXPECT_FALSE(c.Log("corte en uno.bin")) << c.All();
    EXPECT_TRUE(c.Log("fallo en uno.bin: sin espacio en disco al escribir uno.bin")) << c.All();
}

TEST_F(DownloadFailures, FolderFullOrReadOnly)
{
    // 128k is less than the 300000 bytes of uno.bin, so that disk fills up midway. The read-only
    // one has room enough and refuses the write itself.
    const struct {
        std::string options;
        std::string error;
    } caseRows[] = {
        {"size=128k", "No se pudieron guardar los datos del juego.\nsin espacio en disco al escribir uno.bin"},
        {"ro,size=1m", "No se pudieron guardar los datos del juego.\ndisco de solo lectura al escribir uno.bin"},
    };
    for (const auto& testCase : caseRows) {
        if (!Mount(data, testCase.options))
            GTEST_SKIP() << "no tmpfs can be mounted here";
        server.Clear();
        DownloadRun c = RunDownload(red, Options(1, 8));
        // Unmounted before the checks, so that the next row can mount on the same folder and
        // TearDown can delete it.
        Dismount(data);
        EXPECT_FALSE(c.result.ok) << testCase.options;
        EXPECT_TRUE(c.result.errorLocal) << testCase.options;
        EXPECT_EQ(c.result.error, testCase.error) << c.All();
        // At most one, because a folder that cannot be written may be noticed before the file is
        // even requested.
        EXPECT_LE(RequestsOf("uno.bin").size(), 1u) << testCase.options;
    }
}

// Complete data in a folder that can no longer be written plays as it is;
// without an ETag the server answers the manifest in full, so the engine
// checks every file and then cannot save the state it would rewrite.
TEST_F(DownloadFailures, CompleteDataInAReadOnlyFolderIsPlayed)
{
    if (!Mount(data, "size=4m"))
        GTEST_SKIP() << "no tmpfs can be mounted here";
    // Unmounts however the test ends, also when an ASSERT returns early. Its destructor runs when
    // the body is left, thus before TearDown deletes the folder.
    struct Fin {
        std::string folder;
        ~Fin() { Dismount(folder); }
    } fin{data};
    ASSERT_TRUE(RunDownload(red, Options()).result.ok);
    // Has to happen while the folder is still writable, that is, before the remount.
    fs::remove(data + "/datos_etag.txt");
    ASSERT_EQ(vyr_tests::Ejecutar("mount -o remount,ro '" + data + "' 2>/dev/null"), 0);
    server.Clear();
    DownloadRun c = RunDownload(red, Options());
    EXPECT_TRUE(c.result.ok) << c.All();
    EXPECT_TRUE(c.Log("se juega con ellos")) << c.All();
    // The files were checked on disk and found right, so none is fetched again.
    EXPECT_TRUE(RequestsOf("uno.bin").empty());

    // Data that is not complete still fails, as the disk's fault and not the network's.
    vyr_tests::WriteSet(root, {{"uno.bin", 300001, 9, false}}, "f2");
    // The new uno.bin is one byte longer than the stored one, so it has to be downloaded, and the
    // folder cannot take it.
    c = RunDownload(red, Options());
    EXPECT_FALSE(c.result.ok);
    EXPECT_TRUE(c.result.errorLocal) << c.All();
}

TEST_F(DownloadFailures, AStalledTransferFailsAfterTheLimitAndTheTextsNameTheFile)
{
    server.AddRule(Rule("uno.bin", Falla::Halt, -1, 0));
    // Shortens the wait for a silent server to one second per try, so the two tries end quickly.
    red.Red().secondsWithoutData = 1;
    DownloadRun c = RunDownload(red, Options(1, 2));
    EXPECT_FALSE(c.result.ok);
    // Start and end are compared separately, as the text in the brackets between them is left
    // open.
    EXPECT_EQ(c.result.error.rfind(
                  "La descarga se cortó; al reintentar sigue donde quedó.\nel servidor dejó de responder (", 0),
              0u)
        << c.result.error;
    EXPECT_TRUE(c.result.error.ends_with(") en uno.bin")) << c.result.error;
    EXPECT_EQ(RequestsOf("uno.bin").size(), 2u);

    vyr::OpcionesDescarga nobody = Options();
    nobody.urlBase = "http://127.0.0.1:1/";
    const std::string withoutServer = RunDownload(red, nobody).result.error;
    // The player's words and the server's address, not the network library's English.
    EXPECT_EQ(withoutServer, "No se pudo conectar con el servidor de datos.\nno se pudo conectar con el servidor "
                           "(http://127.0.0.1:1) en manifiesto.json");
}

TEST_F(DownloadFailures, FolderWithoutWritePermission)
{
    // Root writes anywhere: the engine runs without the capability to pass
    // over permissions, on a folder of another user's that it may only read.
    if (::geteuid() != 0 || vyr_tests::Ejecutar("command -v setpriv >/dev/null") != 0)
        GTEST_SKIP() << "needs root and setpriv to drop the right to write anywhere";
    fs::create_directories(data);
    // The child runs as root but no longer owns the folder. Without the dropped capabilities the
    // permission bits for others apply to it, and those set below allow reading and entering, not
    // writing.
    ASSERT_EQ(::chown(data.c_str(), 65534, 65534), 0);
    fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    ::setenv("VYR_DATA_URL", server.Url("/").c_str(), 1);
    // A separate process is used because the capability limit takes effect when a program is
    // started; the test itself keeps its rights.
    vyr_tests::Process child;
    ASSERT_TRUE(child.Launch({"/usr/bin/setpriv", "--bounding-set=-dac_override,-dac_read_search",
                              vyr_tests::Program("vyrdownload"), "--engine", data},
                             "/dev/null", folder + "/output.txt"));
    ::unsetenv("VYR_DATA_URL");
    const std::string ended = HowItEnded(child.Wait(kChildMs));
    const std::string output = LeerArchivo(folder + "/output.txt");
    EXPECT_EQ(ended, "exit 1") << output;
    // The text stops before the file name, so the test does not depend on which file is written
    // first.
    EXPECT_NE(output.find("error=No se pudieron guardar los datos del juego.\nsin permiso de escritura al escribir "),
              std::string::npos)
        << output;
    EXPECT_EQ(output.find("corte en"), std::string::npos) << "not retried as a network fault: " << output;
    fs::permissions(data, fs::perms::owner_all);
}
