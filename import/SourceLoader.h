#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>

// The bytes of an import source, or why there are none.
struct SourceData
{
    QByteArray bytes;
    QString error; // empty on success
    int httpStatus = 0;

    bool ok() const { return error.isEmpty(); }
};

// Limits of reading a source. The size limit holds for local files too: a device or a pipe
// (/dev/zero, a named pipe fed without end) would otherwise fill the memory.
struct DownloadLimits
{
    qint64 maxBytes = qint64(256) * 1024 * 1024;
    int inactivityTimeoutMs = 30000; // no data for this long ends the download
    int maxRedirects = 5;
};

// Reads an import source in full: a local file, or a file over HTTP or HTTPS (certificates
// verified, a bounded number of redirects, never from HTTPS down to HTTP, a time-out while no
// data arrives, and a size limit). Blocking; runs its own event loop, so it may be called from a
// worker thread.
class SourceLoader
{
public:
    // True for text that starts with "http://" or "https://" (any letter case).
    static bool isRemote(const QString& location);
    // The URL for the text, percent-escaped as UTF-8; invalid when none can be formed.
    static QUrl remoteUrl(const QString& location);

    // Fails, holding no bytes, when the file holds more than maxBytes.
    static SourceData readLocalFile(const QString& path, qint64 maxBytes = DownloadLimits{}.maxBytes);
    // The size limit as users read it ("256 MB", or bytes when it is not a whole number of MB).
    static QString limitText(qint64 maxBytes);
    // cancelled (optional) is polled while waiting.
    static SourceData download(const QUrl& url, const DownloadLimits& limits = {},
                               const std::function<bool()>& cancelled = {});
    static SourceData load(const QString& location, const DownloadLimits& limits = {},
                           const std::function<bool()>& cancelled = {});
};
