/*
 * Checks that SourceLoader loads an import source into memory, either over HTTP from a local test
 * server or from a local path, and that it reports each failure as an error text with empty bytes.
 * TestWebServer answers each connection from a fixed table of paths and then closes it. testLimits
 * shrinks the size, silence and redirect limits so that every failure path is reached within a
 * test. The last test runs a whole ImportRun over a download and checks that the temporary copy is
 * gone afterwards. To do that it points TMPDIR at a private folder, so other tests cannot change
 * the file count.
 */
#include "import/SourceLoader.h"
#include "import/ImportRun.h"
#include "model/DataProvider.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A small web server on 127.0.0.1 that answers by path: /ok, /redirect (to /ok), /loop (to
// itself), /missing (404), /slow (never answers), /big (announces more than the limit),
// /stream (sends more than the limit without announcing a length), /empty.
class TestWebServer
{
public:
    // Listens on a port the system picks on the loopback address. Each accepted socket is answered
    // once its request has arrived, and it deletes itself when the client disconnects, so the
    // server keeps no list of sockets.
    TestWebServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        // The loop drains every pending connection, because one newConnection signal can stand for
        // several connections.
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                // Using the socket as the context object ties the lambda to the socket's lifetime:
                // after deleteLater has run, no readyRead can reach a freed socket.
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    QString url(const char* path) const
    {
        return u"http://127.0.0.1:%1%2"_s.arg(m_server.serverPort()).arg(QString::fromLatin1(path));
    }

private:
    // Collects bytes across readyRead calls until the blank line that ends the HTTP headers. It
    // then takes the second space-separated token of the request line as the path, so "GET /ok
    // HTTP/1.1" gives "/ok". One buffer serves every socket, so a request must be complete before
    // the next one starts.
    void answer(QTcpSocket* socket)
    {
        m_request += socket->readAll();
        if (!m_request.contains("\r\n\r\n"))
            return;
        // value(1) gives an empty array when the request line has fewer than two tokens, and that
        // falls through to the 404 branch.
        const QByteArray path = m_request.split(' ').value(1);
        // Cleared before replying, so the follow-up request after a redirect, which arrives on a
        // new connection, is parsed from a fresh buffer.
        m_request.clear();
        if (path == "/ok")
            reply(socket, "200 OK", "", "ann@x.com,Ann\n");
        else if (path == "/empty")
            reply(socket, "200 OK", "", "");
        else if (path == "/redirect")
            reply(socket, "302 Found", "Location: /ok\r\n", "");
        else if (path == "/loop")
            reply(socket, "302 Found", "Location: /loop\r\n", "");
        else if (path == "/big")
            reply(socket, "200 OK", "", QByteArray(5000, 'x'));
        else if (path == "/stream") {
            // No Content-Length is sent, so the client can only learn the size by counting bytes
            // as they arrive; the 5000 bytes pass the 1000-byte test limit.
            socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
            socket->write(QByteArray(5000, 'x'));
            // Closing the connection is the only end-of-body marker this response has.
            socket->disconnectFromHost();
        } else if (path == "/slow") {
            // say nothing
        } else
            reply(socket, "404 Not Found", "", "no");
    }

    // Content-Length always equals the body size; for example, /big announces 5000 before sending
    // any byte, so a size check can refuse it from the headers alone. Connection: close plus the
    // disconnect end every exchange.
    static void reply(QTcpSocket* socket, const QByteArray& status, const QByteArray& headers, const QByteArray& body)
    {
        socket->write("HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size()) +
                      "\r\nConnection: close\r\n" + headers + "\r\n" + body);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    // Request bytes received so far; emptied as soon as a full header block has been answered.
    QByteArray m_request;
};

// The 1000-byte limit lies between the 14-byte /ok body and the 5000 bytes of /big and /stream.
// 500 ms of silence makes /slow fail quickly, and 3 redirects allow the single hop of /redirect
// while /loop runs past them.
DownloadLimits testLimits()
{
    DownloadLimits limits;
    limits.maxBytes = 1000;
    limits.inactivityTimeoutMs = 500;
    limits.maxRedirects = 3;
    return limits;
}

} // namespace

// Each case loads one server path and compares the bytes. For failures it also checks that the
// error contains a given fragment, and it expects the bytes to be empty.
TEST(SourceLoader, DownloadsAndReportsHttpFailures)
{
    TestWebServer server;
    struct Case
    {
        const char* path;
        QByteArray bytes;
        QString errorPart;
    };
    const Case cases[] = {
        {"/ok", "ann@x.com,Ann\n", {}},
        {"/redirect", "ann@x.com,Ann\n", {}},
        {"/loop", {}, u"Too many redirects"_s},
        {"/missing", {}, u"HTTP error 404 (Not Found)"_s},
        {"/slow", {}, u"No data from"_s},
        {"/big", {}, u"larger than the limit"_s},
        {"/stream", {}, u"larger than the limit"_s},
    };
    for (const Case& c : cases) {
        // load returns a finished result, while the server only answers through Qt signals on this
        // same thread, so the loader has to run the event loop while it waits.
        const SourceData data = SourceLoader::load(server.url(c.path), testLimits());
        EXPECT_EQ(data.bytes, c.bytes) << c.path;
        // An empty errorPart marks a success case; for those, ok() is checked and the error is
        // only printed as context.
        if (c.errorPart.isEmpty())
            EXPECT_TRUE(data.ok()) << c.path << ": " << data.error.toStdString();
        else
            EXPECT_TRUE(data.error.contains(c.errorPart)) << c.path << ": " << data.error.toStdString();
    }
}

TEST(SourceLoader, AcceptsHttpAndHttpsOnly)
{
    // An upper-case scheme still counts as remote.
    EXPECT_TRUE(SourceLoader::isRemote(u"HTTP://example.com/a.txt"_s));
    EXPECT_TRUE(SourceLoader::remoteUrl(u"https://example.com/a b.txt"_s).isValid());
    // The space in the path is percent-encoded when the URL is encoded.
    EXPECT_EQ(SourceLoader::remoteUrl(u"https://example.com/a b.txt"_s).toEncoded(), "https://example.com/a%20b.txt");
    // Schemes other than http and https, and a URL with nothing after the scheme, come back as an
    // invalid QUrl.
    EXPECT_FALSE(SourceLoader::remoteUrl(u"ftp://example.com/a.txt"_s).isValid());
    EXPECT_FALSE(SourceLoader::remoteUrl(u"http://"_s).isValid());
    // No limits are passed here, so the default limits apply; a missing local file fails and
    // yields no bytes.
    const SourceData missing = SourceLoader::load(u"/no/such/file.csv"_s);
    EXPECT_FALSE(missing.ok());
    EXPECT_TRUE(missing.bytes.isEmpty());
}

// Local sources have the downloads' size limit, and a device is refused instead of filling the
// memory.
TEST(SourceLoader, LocalFilesHaveTheSizeLimit)
{
    // Files of exactly 1000 and 1001 bytes show that the limit is inclusive: a file equal to
    // maxBytes loads, and one byte more is refused.
    QTemporaryDir dir;
    const QString atLimit = dir.filePath(u"at-limit.csv"_s);
    const QString overLimit = dir.filePath(u"over-limit.csv"_s);
    ASSERT_TRUE(TestFiles::writeAll(atLimit, QByteArray(1000, 'x')));
    ASSERT_TRUE(TestFiles::writeAll(overLimit, QByteArray(1001, 'x')));
    const DownloadLimits limits = testLimits();

    const SourceData fits = SourceLoader::load(atLimit, limits);
    EXPECT_TRUE(fits.ok()) << fits.error.toStdString();
    EXPECT_EQ(fits.bytes.size(), 1000);
    const SourceData data = SourceLoader::load(overLimit, limits);
    EXPECT_TRUE(data.bytes.isEmpty());
    EXPECT_TRUE(data.error.contains(u"larger than the limit of 1000 bytes"_s)) << data.error.toStdString();
    // A device is no source at all: it is not read.
    const SourceData device = SourceLoader::load(u"/dev/zero"_s, limits);
    EXPECT_TRUE(device.bytes.isEmpty());
    // The message is compared exactly, typographic quotes included.
    EXPECT_EQ(device.error, u"“/dev/zero” is not a regular file"_s);
    // Ties the default maxBytes to the text limitText prints for it.
    EXPECT_EQ(SourceLoader::limitText(DownloadLimits{}.maxBytes), u"256 MB"_s);
}

// Scanning a URL goes through a temporary file in QDir::temp(), which must be deleted after the
// import. Comparing the folder's file list before and after the run checks that removal.
TEST(ImportRun, ScansARemoteFileThroughATemporaryCopyThatIsRemoved)
{
    TestWebServer server;
    DataProvider document;
    GroupPtr group = Group::create();
    group->setName(u"Main"_s);
    document.groups().append(group);
    // A temporary folder of its own: other tests running at the same time write to the system's.
    QTemporaryDir temporaryFolder;
    ASSERT_TRUE(temporaryFolder.isValid());
    // qgetenv returns a null array when TMPDIR is unset. The guard uses this to tell "unset" from
    // "set", and restores the environment either way, even when an ASSERT returns early.
    const QByteArray systemTemporaryFolder = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporaryFolder.path()));
    const auto restore = qScopeGuard([&] {
        if (systemTemporaryFolder.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", systemTemporaryFolder);
    });
    // Confirms that QDir::tempPath() follows TMPDIR here; otherwise the file-list comparison would
    // watch the wrong folder.
    ASSERT_EQ(QDir::tempPath(), temporaryFolder.path());
    const QStringList before = QDir::temp().entryList(QDir::Files);

    ImportRun run(document);
    ImportRequest request;
    request.source = ImportRequest::Source::AnyFiles;
    request.group = group;
    // A URL location makes the AnyFiles run fetch it before scanning; the limits keep the download
    // small.
    request.locations = {server.url("/ok")};
    request.limits = testLimits();
    const ImportResult result = run.run(request);
    EXPECT_EQ(result.outcome, ImportResult::Outcome::Success);
    EXPECT_EQ(result.message(), u"The total number of processed addresses is: 1"_s);
    ASSERT_EQ(group->recipients().size(), 1);
    EXPECT_EQ(group->recipients().first()->address(), u"ann@x.com"_s);
    // The temporary folder is back to its earlier file list, so the downloaded copy was deleted.
    EXPECT_EQ(QDir::temp().entryList(QDir::Files), before);

    // A failed download finds nothing and says why.
    request.locations = {server.url("/missing")};
    // The same run is reused. A 404 yields NothingToImport with the generic message, while the
    // HTTP reason is carried separately in error.
    const ImportResult failed = run.run(request);
    EXPECT_EQ(failed.outcome, ImportResult::Outcome::NothingToImport);
    EXPECT_EQ(failed.message(), u"There is no new information in your file!"_s);
    EXPECT_TRUE(failed.error.contains(u"404"_s));
}
