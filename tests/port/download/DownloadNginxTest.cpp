// Whole download runs against nginx on loopback: a fresh folder, a 304, a
// changed manifest, damaged data, malformed manifests, TLS and redirects,
// and a downloader killed with SIGKILL at random points.
#include "DownloadTestSupport.h"
#include "port/download/RedIos.h"
#include "port/basics/VyrReplaceFile.h"
#include "shared/crypto/Sha256.h"
#include "tools/download/NginxLocal.h"
#include "tests/support/SkipUnlessInstalled.h"
#include "tests/support/VyrTestPaths.h"
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace download_test;

namespace {

class DownloadNginx : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VYR_SKIP_UNLESS_INSTALLED(vyr_tests::NginxLocal::Available(), "sin nginx");
        folder = vyr_tests::FolderTemporary("vyr_datos_");
        data = folder + "/datos";
    }
    void TearDown() override
    {
        if (!folder.empty())
            fs::remove_all(folder);
    }

    bool StartNginx(const vyr_tests::NginxLocal::Options& op = {})
    {
        if (!nginx.Launch(op))
            return false;
        published = nginx.Root() + "/movil";
        fs::create_directories(published);
        return true;
    }

    vyr::Manifiesto Publish(const std::vector<vyr_tests::FileData>& files, const std::string& version)
    {
        vyr::Manifiesto m = vyr_tests::WriteSet(published, files, version);
        // nginx's ETag is mtime and size: give each publication its own mtime.
        static int secondCount = 0;
        fs::last_write_time(published + "/manifiesto.json",
                            fs::file_time_type::clock::now() + std::chrono::seconds(++secondCount * 10));
        return m;
    }

    void PublishText(const std::string& text)
    {
        std::ofstream(published + "/manifiesto.json", std::ios::binary | std::ios::trunc) << text;
    }

    vyr::OpcionesDescarga Options() const
    {
        vyr::OpcionesDescarga op;
        op.carpeta = data;
        op.urlBase = nginx.Url("/movil");
        op.hilos = 6;
        op.intentos = 8;
        return op;
    }

    // Access-log lines written since the last call.
    std::vector<std::string> NewAccesses()
    {
        std::vector<std::string> allOf = LinesOf(nginx.LogAccesses());
        std::vector<std::string> fresh(allOf.begin() + std::min(seenSoFar, allOf.size()), allOf.end());
        seenSoFar = allOf.size();
        return fresh;
    }

    // nginx writes its log line once the response has gone; give it a moment.
    std::vector<std::string> AccessesNewAfterWait(size_t least)
    {
        std::vector<std::string> r;
        for (int i = 0; i < 100; ++i) {
            auto n = NewAccesses();
            r.insert(r.end(), n.begin(), n.end());
            if (r.size() >= least)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return r;
    }

    vyr_tests::NginxLocal nginx;
    std::string folder, data, published;
    size_t seenSoFar = 0;
    vyr::RedIos red;
};

vyr_tests::OptionsSet SmallSet()
{
    vyr_tests::OptionsSet c;
    c.small = 240;
    c.large = 3;
    c.sizeLarge = 1 << 20;
    return c;
}

int64_t Sum(const vyr::Manifiesto& m)
{
    int64_t s = 0;
    for (const auto& a : m.archivos)
        s += a.tamano;
    return s;
}

} // namespace

TEST_F(DownloadNginx, ANewFolderThen304ThenOnlyWhatChanged)
{
    ASSERT_TRUE(StartNginx());
    auto files = vyr_tests::PlanSet(SmallSet());
    const vyr::Manifiesto m1 = Publish(files, "v1");

    DownloadRun first = RunDownload(red, Options());
    ASSERT_TRUE(first.result.ok) << first.result.error << first.All();
    EXPECT_FALSE(first.result.sinRed);
    EXPECT_EQ(first.result.version, "v1");
    EXPECT_EQ(first.result.faltan, Sum(m1));
    EXPECT_EQ(first.result.bajados, Sum(m1));
    EXPECT_EQ(first.confirmed, Sum(m1));
    EXPECT_EQ(CheckWithSha256sum(data, m1), "");
    EXPECT_EQ(LeerArchivo(data + "/datos_version.txt"), "v1");
    EXPECT_EQ(LeerArchivo(data + "/datos_manifiesto.json"), LeerArchivo(published + "/manifiesto.json"));
    EXPECT_FALSE(LeerArchivo(data + "/datos_etag.txt").empty());
    EXPECT_TRUE(first.Log("DESCARGA_OK version=v1 bytes=" + std::to_string(Sum(m1))));
    EXPECT_TRUE(fs::exists(data + "/ConfigOptions.local.xml"));
    EXPECT_EQ(vyr::LeerEstado(data + "/datos_estado.txt").size(), m1.archivos.size());
    EXPECT_EQ(vyr::LeerEstado(data + "/datos_ceros_ok.txt").count("terreno/zero_tail.bin"), 1u);
    AccessesNewAfterWait(m1.archivos.size() + 1);

    DownloadRun secondRun = RunDownload(red, Options());
    ASSERT_TRUE(secondRun.result.ok) << secondRun.All();
    EXPECT_TRUE(secondRun.Log("datos al día v1 (304)")) << secondRun.All();
    EXPECT_EQ(secondRun.confirmed, -1);
    const auto accesses304 = AccessesNewAfterWait(1);
    ASSERT_EQ(accesses304.size(), 1u);
    EXPECT_EQ(accesses304[0].rfind("304 GET \"/movil/manifiesto.json\"", 0), 0u) << accesses304[0];

    // Two files change: only they are fetched.
    files[5].seed += 1000;
    files.back().seed += 1000;
    const vyr::Manifiesto m2 = Publish(files, "v2");
    DownloadRun third = RunDownload(red, Options());
    ASSERT_TRUE(third.result.ok) << third.All();
    EXPECT_EQ(third.result.faltan, files[5].size + files.back().size);
    EXPECT_TRUE(third.Log("version v1 -> v2, faltan " + std::to_string(third.result.faltan) + " bytes"));
    const auto accesses = AccessesNewAfterWait(3);
    ASSERT_EQ(accesses.size(), 3u);
    EXPECT_NE(accesses[0].find("200 GET \"/movil/manifiesto.json\""), std::string::npos);
    EXPECT_EQ(CheckWithSha256sum(data, m2), "");
    EXPECT_EQ(LeerArchivo(data + "/datos_version.txt"), "v2");
    // The state files hold one line per entry after the run.
    EXPECT_EQ(LinesOf(data + "/datos_estado.txt").size(), m2.archivos.size());

    // A deleted file makes the 304 check fail: everything is checked again
    // and exactly that file comes back.
    fs::remove(data + "/" + files[9].path);
    DownloadRun fourth = RunDownload(red, Options());
    ASSERT_TRUE(fourth.result.ok) << fourth.All();
    EXPECT_TRUE(fourth.Log("304 pero hay archivos dañados: se revisa todo"));
    EXPECT_EQ(fourth.result.faltan, files[9].size);
    EXPECT_EQ(CheckWithSha256sum(data, m2), "");
}

// The manifest and the version are what the next run trusts: a download
// whose finishing write of either fails is a failed download, the old files
// stay, and the next run finishes the job.
TEST_F(DownloadNginx, AFailedFinalWriteIsAFailedDownload)
{
    ASSERT_TRUE(StartNginx());
    vyr_tests::OptionsSet fileSet;
    fileSet.small = 12;
    fileSet.large = 0;
    auto files = vyr_tests::PlanSet(fileSet);
    Publish(files, "v1");
    ASSERT_TRUE(RunDownload(red, Options()).result.ok);

    struct Row {
        const char* file;
        vyr_fs::ReplaceStep step;
    };
    int version = 1;
    for (const Row& c : {Row{vyr::kManifestFile, vyr_fs::ReplaceStep::Write},
                          Row{vyr::kManifestFile, vyr_fs::ReplaceStep::Rename},
                          Row{vyr::kVersionFile, vyr_fs::ReplaceStep::Synchronise},
                          Row{vyr::kVersionFile, vyr_fs::ReplaceStep::Rename}}) {
        SCOPED_TRACE(c.file);
        const std::string before = "v" + std::to_string(version);
        const std::string nowMs = "v" + std::to_string(++version);
        const std::string manifestBefore = LeerArchivo(data + "/datos_manifiesto.json");
        files[0].seed += 1000;
        Publish(files, nowMs);

        vyr_fs::FailReplace(c.step, c.file);
        const DownloadRun failed = RunDownload(red, Options());
        vyr_fs::FailReplace(vyr_fs::ReplaceStep::None);
        EXPECT_FALSE(failed.result.ok);
        EXPECT_NE(failed.result.error.find(c.file), std::string::npos) << failed.result.error;
        EXPECT_TRUE(failed.Log(std::string("no se pudo escribir ") + data + "/" + c.file)) << failed.All();
        EXPECT_EQ(LeerArchivo(data + "/datos_version.txt"), before);
        if (std::string(c.file) == vyr::kManifestFile) {
            EXPECT_EQ(LeerArchivo(data + "/datos_manifiesto.json"), manifestBefore);
        }
        EXPECT_FALSE(fs::exists(data + "/" + c.file + ".tmp"));

        const DownloadRun next = RunDownload(red, Options());
        ASSERT_TRUE(next.result.ok) << next.result.error << next.All();
        EXPECT_EQ(LeerArchivo(data + "/datos_version.txt"), nowMs);
        EXPECT_EQ(LeerArchivo(data + "/datos_manifiesto.json"), LeerArchivo(published + "/manifiesto.json"));
    }
}

// Files a new manifest no longer lists leave the data folder with the
// download that brings it, and only then: a failed one keeps them, and files
// no manifest listed (the player's own) stay.
TEST_F(DownloadNginx, WhatTheManifestNoLongerListsGoesAfterAGoodDownload)
{
    ASSERT_TRUE(StartNginx());
    std::vector<vyr_tests::FileData> files = {{"quedan/a.dat", 1000, 1, false},
                                                       {"se/va/b.dat", 2000, 2, false},
                                                       {"c.dat", 500, 3, false},
                                                       {"d.dat", 300, 4, false}};
    Publish(files, "v1");
    ASSERT_TRUE(RunDownload(red, Options()).result.ok);
    std::ofstream(data + "/mine.txt") << "del jugador";
    std::ofstream(data + "/c.dat.part") << "resto";
    const auto keys = [this] {
        std::set<std::string> k;
        for (const auto& [path, content] : Photo(data))
            k.insert(path);
        return k;
    };
    const std::set<std::string> state = {"datos_version.txt", "datos_etag.txt", "datos_estado.txt",
                                          "datos_manifiesto.json", "datos_ceros_ok.txt", vyr::kConfigFile, "mine.txt"};
    const auto con = [&](std::initializer_list<std::string> mas) {
        std::set<std::string> k = state;
        k.insert(mas.begin(), mas.end());
        return k;
    };

    const struct {
        const char* testCase;
        std::vector<vyr_tests::FileData> list;
        const char* missing; // published in the manifest but missing on the server
        bool ok;
        std::set<std::string> remaining;
        int64_t faltan;
        const char* line;
    } caseRows[] = {
        {"c.dat fuera, pero la descarga falla", {files[0], files[1], files[3], {"e.dat", 700, 5, false}},
         "e.dat", false,
         con({"quedan/", "quedan/a.dat", "se/", "se/va/", "se/va/b.dat", "c.dat", "c.dat.part", "d.dat"}), 700,
         nullptr},
        {"c.dat y se/va/b.dat fuera", {files[0], files[3], {"e.dat", 700, 5, false}}, nullptr, true,
         con({"quedan/", "quedan/a.dat", "d.dat", "e.dat"}), 700, "2 archivos que el manifiesto ya no lista, quitados"},
        {"d.dat fuera, nada que bajar", {files[0], {"e.dat", 700, 5, false}}, nullptr, true,
         con({"quedan/", "quedan/a.dat", "e.dat"}), 0, "1 archivos que el manifiesto ya no lista, quitados"},
        // Where a dropped file stood a folder comes, and a file where a dropped folder was.
        {"en su sitio", {{"quedan", 100, 6, false}, {"e.dat/dentro.dat", 200, 7, false}}, nullptr, true,
         con({"quedan", "e.dat/", "e.dat/dentro.dat"}), 300, "2 archivos que el manifiesto ya no lista, quitados"},
    };
    int version = 1;
    for (const auto& c : caseRows) {
        SCOPED_TRACE(c.testCase);
        // The server holds this publication's files alone, as a fresh upload would.
        fs::remove_all(published);
        fs::create_directories(published);
        const vyr::Manifiesto m = Publish(c.list, "v" + std::to_string(++version));
        if (c.missing)
            fs::remove(published + "/" + c.missing);
        const DownloadRun r = RunDownload(red, Options());
        EXPECT_EQ(r.result.ok, c.ok) << r.result.error << r.All();
        EXPECT_EQ(r.result.faltan, c.faltan);
        EXPECT_EQ(keys(), c.remaining) << r.All();
        if (c.line)
            EXPECT_TRUE(r.Log(c.line)) << r.All();
        else
            EXPECT_FALSE(r.Log("ya no lista")) << r.All();
        if (c.ok) {
            EXPECT_EQ(CheckWithSha256sum(data, m), "");
            for (const auto& [filePath, line] : vyr::ReadStateLines(data + "/datos_estado.txt"))
                EXPECT_TRUE(std::any_of(m.archivos.begin(), m.archivos.end(),
                                        [&](const vyr::ArchivoManifiesto& a) { return a.ruta == filePath; }))
                    << filePath;
        }
    }
    EXPECT_EQ(LeerArchivo(data + "/mine.txt"), "del jugador");
}

TEST_F(DownloadNginx, A304WithNoValidSavedManifestAsksForItAgain)
{
    ASSERT_TRUE(StartNginx());
    const vyr::Manifiesto m = Publish(vyr_tests::PlanSet({20, 1, 100000, 4096, 5}), "v1");
    ASSERT_TRUE(RunDownload(red, Options()).result.ok);
    const std::string saved = LeerArchivo(data + "/datos_manifiesto.json");
    // A manifest for another version, an invalid one, and none at all.
    for (const std::string& damaged :
         {std::string("{\"version\":\"v0\",\"total\":0,\"archivos\":[]}"), std::string("{roto"), std::string()}) {
        if (damaged.empty())
            fs::remove(data + "/datos_manifiesto.json");
        else
            std::ofstream(data + "/datos_manifiesto.json", std::ios::trunc) << damaged;
        fs::remove(data + "/" + m.archivos[3].ruta);
        AccessesNewAfterWait(0);
        DownloadRun c = RunDownload(red, Options());
        ASSERT_TRUE(c.result.ok) << c.All();
        EXPECT_TRUE(c.Log("304 sin manifiesto guardado de esta versión: se pide completo")) << c.All();
        EXPECT_FALSE(c.Log("datos al día"));
        EXPECT_EQ(c.result.faltan, m.archivos[3].tamano);
        EXPECT_EQ(LeerArchivo(data + "/datos_manifiesto.json"), saved);
        const auto accesses = AccessesNewAfterWait(3);
        ASSERT_GE(accesses.size(), 2u);
        EXPECT_NE(accesses[0].find("304 GET"), std::string::npos);
        EXPECT_NE(accesses[1].find("200 GET \"/movil/manifiesto.json\" range=\"-\" inm=\"-\""), std::string::npos)
            << accesses[1];
        EXPECT_EQ(CheckWithSha256sum(data, m), "");
    }
}

TEST_F(DownloadNginx, MalformedManifestsChangeNothing)
{
    ASSERT_TRUE(StartNginx());
    const std::string sha(64, 'a');
    const auto manifestEntry = [&](const std::string& r, const std::string& t = "1",
                             const std::string& h = std::string(64, 'a')) {
        return "{\"r\":\"" + r + "\",\"t\":" + t + ",\"h\":\"" + h + "\"}";
    };
    const auto manifest = [](const std::string& files) {
        return "{\"version\":\"malo\",\"total\":1,\"archivos\":[" + files + "]}";
    };
    const struct {
        std::string text;
        std::string error;
    } caseRows[] = {
        {"<html>no es json</html>", "JSON: valor inesperado en 0"},
        {"{\"version\":\"x\",", "JSON: se esperaba cadena en 15"},
        {manifest(manifestEntry("../fuera")), "manifiesto: ruta no permitida: ../fuera"},
        {manifest(manifestEntry("/etc/passwd")), "manifiesto: ruta no permitida: /etc/passwd"},
        {manifest(manifestEntry("a\\\\b")), "manifiesto: ruta no permitida: a\\b"},
        {manifest(manifestEntry("datos_version.txt")), "manifiesto: ruta no permitida: datos_version.txt"},
        {manifest(manifestEntry("ConfigOptions.local.xml")), "manifiesto: ruta no permitida: ConfigOptions.local.xml"},
        {manifest(manifestEntry("a.bin") + "," + manifestEntry("a.bin.part")), "manifiesto: ruta no permitida: a.bin.part"},
        {manifest(manifestEntry("dup") + "," + manifestEntry("dup")), "manifiesto: ruta repetida: dup"},
        {manifest(manifestEntry("Dup") + "," + manifestEntry("dUP")), "manifiesto: ruta repetida: dUP"},
        {manifest(manifestEntry("d", "1", std::string(64, 'G'))), "manifiesto: sha invalido en d"},
        {manifest(manifestEntry("d", "1.9")), "manifiesto: archivo mal formado"},
        {manifest(manifestEntry("d", "123456789012345678901234567890")), "manifiesto: archivo mal formado"},
        {manifest(manifestEntry("d", "9223372036854775807") + "," + manifestEntry("e", "9")), "manifiesto: tamaño excesivo en e"},
        // Past what the file systems take: refused with the manifest, never cut or tried file by file.
        {manifest(manifestEntry(std::string(102400, 'p'))),
         "manifiesto: ruta de 102400 bytes (más de 1024): " + std::string(80, 'p') + "..."},
        {manifest(manifestEntry(std::string(300, 's') + "/a.dat")),
         "manifiesto: nombre de 300 bytes (más de 255) en " + std::string(300, 's') + "/a.dat"},
        {manifest(manifestEntry(std::string(251, 'f'))),
         "manifiesto: nombre de 251 bytes (más de 250) en " + std::string(251, 'f')},
        // datos_version.txt drops trailing blanks, so this version would never read back as itself.
        {"{\"version\":\"v1 \",\"total\":1,\"archivos\":[]}", "manifiesto: version no permitida"},
    };
    // With no earlier data, and then with a complete earlier run.
    for (int withData = 0; withData < 2; ++withData) {
        if (withData) {
            Publish(vyr_tests::PlanSet({10, 0, 0, 2048, 9}), "bueno");
            ASSERT_TRUE(RunDownload(red, Options()).result.ok);
            fs::remove(data + "/datos_etag.txt");
        }
        for (const auto& c : caseRows) {
            PublishText(c.text);
            const auto before = Photo(data);
            DownloadRun r = RunDownload(red, Options());
            EXPECT_TRUE(r.Log("manifiesto inválido: " + c.error)) << c.text << "\n" << r.All();
            if (withData) {
                EXPECT_TRUE(r.result.ok && r.result.sinRed) << c.text;
                EXPECT_EQ(r.result.version, "bueno");
            } else {
                EXPECT_FALSE(r.result.ok);
                EXPECT_EQ(r.result.error, "El servidor de datos entregó un manifiesto inválido.\n" + c.error);
            }
            EXPECT_EQ(r.confirmed, -1);
            EXPECT_TRUE(Photo(data) == before) << c.text;
            EXPECT_FALSE(fs::exists(folder + "/fuera"));
        }
    }
}

namespace {

std::string FileOfDescriptor(pid_t pid, int fd)
{
    std::error_code ec;
    return fs::read_symlink("/proc/" + std::to_string(pid) + "/fd/" + std::to_string(fd), ec).string();
}

} // namespace

// A worker holding the test program's output open would keep the test
// running, for whoever reads that output, after the program ended: neither
// the master nor its workers write where the program does.
TEST_F(DownloadNginx, NginxWritesNothingWhereTheTestProgramWrites)
{
    ASSERT_TRUE(StartNginx());
    const pid_t master = std::stoi(LeerArchivo(nginx.Folder() + "/nginx.pid"));
    // The pid file is written before the master forks its workers: wait for one to be there, a guard only
    // catching a master that never makes any.
    std::vector<pid_t> processes;
    for (int tries = 0; tries < 3000 && processes.size() < 2u; ++tries) {
        if (tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        processes = {master};
        std::ifstream children("/proc/" + std::to_string(master) + "/task/" + std::to_string(master) + "/children");
        for (pid_t worker; children >> worker;)
            processes.push_back(worker);
    }
    EXPECT_GE(processes.size(), 2u) << "its worker";
    for (const pid_t p : processes)
        for (const int fd : {1, 2}) {
            const std::string own = FileOfDescriptor(::getpid(), fd);
            EXPECT_NE(FileOfDescriptor(p, fd), own) << "process " << p << ", descriptor " << fd;
        }
}

TEST_F(DownloadNginx, PathsAtTheLimitAreDownloaded)
{
    ASSERT_TRUE(StartNginx());
    // 1024 bytes in all, three 255-byte folders and a 250-byte name, whose partial file takes 255.
    const std::string inLimit = std::string(255, 'c') + "/" + std::string(255, 'd') + "/" + std::string(255, 'e') +
                                   "/corto/" + std::string(250, 'n');
    ASSERT_EQ(inLimit.size(), 1024u);
    const vyr::Manifiesto m = Publish({{inLimit, 5000, 3, false}, {"plano.dat", 10, 4, false}}, "v1");
    DownloadRun c = RunDownload(red, Options());
    ASSERT_TRUE(c.result.ok) << c.result.error << c.All();
    EXPECT_EQ(CheckWithSha256sum(data, m), "");
}

TEST_F(DownloadNginx, PathsWithSpacesAndLettersEncodeInUrl)
{
    ASSERT_TRUE(StartNginx());
    const vyr::Manifiesto m = Publish({{"con espacio/ñ #?%.dat", 1234, 1, false}, {"plano.dat", 10, 2, false}}, "v1");
    DownloadRun c = RunDownload(red, Options());
    ASSERT_TRUE(c.result.ok) << c.All();
    EXPECT_EQ(CheckWithSha256sum(data, m), "");
    const auto accesses = AccessesNewAfterWait(3);
    bool seen = false;
    for (const auto& a : accesses)
        seen = seen || a.find("200 GET \"/movil/con espacio/\\xC3\\xB1 #?%.dat\"") != std::string::npos;
    EXPECT_TRUE(seen) << ::testing::PrintToString(accesses);
}

TEST_F(DownloadNginx, TlsVerifiedAndNoRedirectToHttp)
{
    vyr_tests::NginxLocal lightOne;
    ASSERT_TRUE(lightOne.Launch());
    fs::create_directories(lightOne.Root() + "/movil");
    vyr_tests::NginxLocal::Options op;
    op.tls = true;
    op.extraServer = "    location = /plano/manifiesto.json { return 302 " + lightOne.Url("/movil/manifiesto.json") +
                       "; }\n"
                       "    location = /otra/manifiesto.json { return 302 /movil/manifiesto.json; }\n";
    ASSERT_TRUE(StartNginx(op));
    const vyr::Manifiesto m = Publish(vyr_tests::PlanSet({5, 0, 0, 2048, 3}), "tls");
    fs::copy_file(published + "/manifiesto.json", lightOne.Root() + "/movil/manifiesto.json");

    // The test's own certificate is unknown to the system: refused.
    DownloadRun withoutTrust = RunDownload(red, Options());
    EXPECT_FALSE(withoutTrust.result.ok);
    EXPECT_EQ(withoutTrust.result.error.rfind("No se pudo conectar con el servidor de datos.\n", 0), 0u);
    EXPECT_TRUE(withoutTrust.Log("sin manifiesto: "));

    red.Red().certificates = nginx.Certificate();
    vyr::OpcionesDescarga https = Options();
    https.carpeta = folder + "/tls";
    DownloadRun trusted = RunDownload(red, https);
    ASSERT_TRUE(trusted.result.ok) << trusted.All();
    EXPECT_EQ(CheckWithSha256sum(https.carpeta, m), "");

    vyr::OpcionesDescarga aHttp = Options();
    aHttp.carpeta = folder + "/a_http";
    aHttp.urlBase = nginx.Url("/plano/");
    DownloadRun download = RunDownload(red, aHttp);
    EXPECT_FALSE(download.result.ok) << download.All();
    EXPECT_TRUE(download.Log("sin manifiesto: ")) << download.All();

    vyr::OpcionesDescarga aHttps = Options();
    aHttps.carpeta = folder + "/a_https";
    aHttps.urlBase = nginx.Url("/otra/");
    DownloadRun secure = RunDownload(red, aHttps);
    // The manifest follows the https redirect; its files live below /otra/,
    // which does not exist: the first file's 404 ends the run.
    EXPECT_TRUE(secure.Log("version  -> tls")) << secure.All();
}

// The downloader process killed at random points always converges, resumes
// with ranges and never records a file whose digest is wrong.
TEST_F(DownloadNginx, KilledTwentyTimesWithSigkillItAlwaysEndsWell)
{
    vyr_tests::NginxLocal::Options op;
    // Slow enough that all twenty kills land while files are in flight
    // (nginx lets each new request send one second's worth at once).
    op.limitSpeed = "128k";
    ASSERT_TRUE(StartNginx(op));
    vyr_tests::OptionsSet c = SmallSet();
    c.small = 60;
    c.large = 6;
    c.sizeLarge = 13 << 18;
    const vyr::Manifiesto m = Publish(vyr_tests::PlanSet(c), "k1");
    std::map<std::string, std::string> shaDe;
    for (const auto& a : m.archivos)
        shaDe[a.ruta] = a.sha;
    ::setenv("VYR_DATA_URL", nginx.Url("/movil/").c_str(), 1);
    std::mt19937 chance(20261216);
    const std::string output = folder + "/child.log";
    int finished = 0;
    for (int i = 0; i < 20; ++i) {
        vyr_tests::Process child;
        const size_t before = LinesOf(nginx.LogAccesses()).size();
        ASSERT_TRUE(child.Launch({vyr_tests::Program("vyrdownload"), "--engine", data}, "", output));
        // The random point is counted from the manifest's answer, so a slow
        // start (a loaded machine, a sanitizer build) does not eat it.
        for (int wait = 0; wait < 500 && LinesOf(nginx.LogAccesses()).size() == before; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(40 + chance() % 260));
        child.Signal(SIGKILL);
        if (child.Wait() == 0)
            ++finished;
        // Whatever the state lines vouch for is on disk with that digest.
        for (const auto& [path, sha] : vyr::LeerEstado(data + "/datos_estado.txt")) {
            auto it = shaDe.find(path);
            if (it == shaDe.end() || it->second != sha)
                continue;
            const std::string contents = LeerArchivo(data + "/" + path);
            vyr::Sha256 h;
            h.Sumar(contents.data(), contents.size());
            if (fs::exists(data + "/" + path)) {
                EXPECT_EQ(h.Hex(), sha) << path << " tras la muerte " << i;
            }
        }
    }
    // The last run goes to an nginx without the rate limit, on the same files.
    vyr_tests::NginxLocal quick;
    vyr_tests::NginxLocal::Options withoutLimit;
    withoutLimit.root = nginx.Root();
    ASSERT_TRUE(quick.Launch(withoutLimit));
    ::setenv("VYR_DATA_URL", quick.Url("/movil/").c_str(), 1);
    vyr_tests::Process lastRun;
    ASSERT_TRUE(lastRun.Launch({vyr_tests::Program("vyrdownload"), "--engine", data}, "", output));
    EXPECT_EQ(HowItEnded(lastRun.Wait(kChildMs)), "exit 0") << LeerArchivo(output);
    ::unsetenv("VYR_DATA_URL");
    EXPECT_EQ(CheckWithSha256sum(data, m), "");
    EXPECT_EQ(LeerArchivo(data + "/datos_version.txt"), "k1");
    EXPECT_EQ(finished, 0) << "the kills must land during the download\n" << LeerArchivo(output);
    int partial = 0;
    for (const std::string& log : {nginx.LogAccesses(), quick.LogAccesses()})
        for (const auto& l : LinesOf(log))
            partial += l.rfind("206 GET", 0) == 0 ? 1 : 0;
    EXPECT_GT(partial, 0);
    for (const auto& e : fs::recursive_directory_iterator(data))
        EXPECT_NE(e.path().extension(), ".part") << e.path();
}

namespace {

// The file clock may tick coarser than the test's own steps: a change is
// given a modification time of its own, as a later edit would have, or the
// one it had, to the nanosecond, as a tool that keeps times would leave it.
void Cambiar(const std::string& path, bool flipAByte, bool returnTime)
{
    const auto before = fs::last_write_time(path);
    if (flipAByte) {
        const auto half = std::streamoff(fs::file_size(path) / 2);
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        f.seekg(half);
        const int c = f.get();
        f.seekp(half);
        f.put(char(c ^ 0x5a));
    }
    fs::last_write_time(path, returnTime ? before : before + std::chrono::seconds(2));
}

// The state file as an older client wrote it: "<digest> <path>", no times.
void RemoveTimes(const std::string& path)
{
    std::string text;
    for (const auto& [filePath, line] : vyr::ReadStateLines(path))
        text += line.sha + " " + filePath + "\n";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

} // namespace

// A file changed on disk after a complete download is read again because its
// time is not its line's, and fetched again when its bytes no longer match;
// a start after an untouched one reads no file at all.
TEST_F(DownloadNginx, AFileChangedOnDiskIsReadAgainAndDownloadedIfItNoLongerMatches)
{
    ASSERT_TRUE(StartNginx());
    auto files = vyr_tests::PlanSet({20, 1, 100000, 4096, 7});
    vyr::Manifiesto actual = Publish(files, "v1");
    const DownloadRun first = RunDownload(red, Options());
    ASSERT_TRUE(first.result.ok) << first.All();
    EXPECT_EQ(first.result.readSoFar, 0);
    for (const auto& [filePath, line] : vyr::ReadStateLines(data + "/datos_estado.txt"))
        EXPECT_TRUE(line.modifiedTime.has_value()) << filePath;

    const struct {
        const char* testCase;
        size_t file;
        bool flip;      // a byte changed in place, the size kept
        bool withoutTimes;   // the state file of an older client
        bool newVersion; // the server publishes meanwhile (a 200, not a 304)
        bool returnTime = false; // the modification time put back to the nanosecond
    } caseRows[] = {
        {"la misma copia con otra hora", 4, false, false, false},
        {"un byte cambiado, 304", 6, true, false, false},
        {"un byte cambiado, manifiesto nuevo", 8, true, false, true},
        {"estado sin horas", 10, false, true, false},
        {"estado sin horas y un byte cambiado", 12, true, true, false},
        {"un byte cambiado y la hora devuelta, 304", 14, true, false, false, true},
        {"un byte cambiado y la hora devuelta, manifiesto nuevo", 16, true, false, true, true},
    };
    int version = 1;
    for (const auto& c : caseRows) {
        SCOPED_TRACE(c.testCase);
        const vyr_tests::FileData& a = files[c.file];
        ASSERT_GT(a.size, 0);
        int64_t changed = 0;
        if (c.newVersion) {
            files[1].seed += 1000;
            changed = files[1].size;
            actual = Publish(files, "v" + std::to_string(++version));
        }
        const size_t lines = vyr::ReadStateLines(data + "/datos_estado.txt").size();
        if (c.withoutTimes)
            RemoveTimes(data + "/datos_estado.txt");
        Cambiar(data + "/" + a.path, c.flip, c.returnTime);
        AccessesNewAfterWait(0);

        const DownloadRun r = RunDownload(red, Options());
        ASSERT_TRUE(r.result.ok) << r.result.error << r.All();
        const int64_t faltan = (c.flip ? a.size : 0) + changed;
        EXPECT_EQ(r.result.faltan, c.newVersion || c.flip ? faltan : 0) << r.All();
        EXPECT_EQ(r.result.readSoFar, c.withoutTimes ? int64_t(lines) : 1) << r.All();
        EXPECT_EQ(CheckWithSha256sum(data, actual), "");
        bool lowered = false;
        for (const auto& l : AccessesNewAfterWait(c.flip ? 3 : 1))
            lowered = lowered || l.find("GET \"/movil/" + a.path + "\"") != std::string::npos;
        EXPECT_EQ(lowered, c.flip);
        std::string contents = LeerArchivo(data + "/" + a.path);
        vyr::Sha256 h;
        h.Sumar(contents.data(), contents.size());
        EXPECT_EQ(h.Hex(), vyr::LeerEstado(data + "/datos_estado.txt").at(a.path));

        // Every line now carries the time of the file it vouches for, so the
        // next start reads nothing and trusts the 304.
        for (const auto& [filePath, line] : vyr::ReadStateLines(data + "/datos_estado.txt"))
            EXPECT_TRUE(line.Matches(vyr::FileStampOf(data + "/" + filePath))) << filePath;
        const DownloadRun next = RunDownload(red, Options());
        ASSERT_TRUE(next.result.ok) << next.All();
        EXPECT_TRUE(next.Log("datos al día")) << next.All();
        EXPECT_EQ(next.result.readSoFar, 0);
        EXPECT_EQ(next.confirmed, -1);
        AccessesNewAfterWait(1);
    }
}
