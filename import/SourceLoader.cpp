/*
 * Loads an import source: http and https locations go through remoteUrl to download, and anything
 * else is read as a size-limited local file. download runs a local event loop on the calling
 * thread and aborts the reply when the announced or received size passes the limit, or when the
 * cancel callback, polled every 100 ms, turns true. It then maps the outcome to one translated
 * error text and empties the bytes whenever there is an error.
 */
#include "import/SourceLoader.h"

#include "model/BoundedFile.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

bool SourceLoader::isRemote(const QString& location)
{
    return location.startsWith(u"http://"_s, Qt::CaseInsensitive) ||
           location.startsWith(u"https://"_s, Qt::CaseInsensitive);
}

QUrl SourceLoader::remoteUrl(const QString& location)
{
    // TolerantMode accepts common slips in a typed address; a result without a host or with
    // another scheme gives an empty, invalid URL.
    const QUrl url(location.trimmed(), QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http"_s && scheme != u"https"_s) || url.host().isEmpty())
        return {};
    return url;
}

QString SourceLoader::limitText(qint64 maxBytes)
{
    return BoundedFile::limitText(maxBytes);
}

SourceData SourceLoader::readLocalFile(const QString& path, qint64 maxBytes)
{
    BoundedFile::Result file = BoundedFile::read(path, maxBytes);
    SourceData result;
    if (file.problem == BoundedFile::Problem::TooLarge)
        result.error =
            QCoreApplication::translate(
                "SourceLoader", "“%1” is larger than the limit of %2 for an import source; split it into smaller files")
                .arg(path, limitText(maxBytes));
    else
        result.error = file.error;
    result.bytes = std::move(file.bytes);
    return result;
}

SourceData SourceLoader::download(const QUrl& url, const DownloadLimits& limits, const std::function<bool()>& cancelled)
{
    SourceData result;
    if (!url.isValid()) {
        result.error = QCoreApplication::translate("SourceLoader", "“%1” is not a valid HTTP or HTTPS address")
                           .arg(url.toString());
        return result;
    }
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    // Redirects are followed only when they do not step down from HTTPS to HTTP, at most
    // maxRedirects times; the transfer timeout aborts when no data arrives for that long.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(limits.maxRedirects);
    request.setTransferTimeout(limits.inactivityTimeoutMs);
    QNetworkReply* reply = manager.get(request);

    QEventLoop loop;
    bool tooLarge = false;
    bool aborted = false;
    // Example with a 10 MB limit: a response announcing 12 MB is aborted before its body is read,
    // and so is one without a length once its buffered and received bytes would together pass 10
    // MB.
    const auto checkSize = [&] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        const qint64 announced = length.isValid() ? length.toLongLong() : -1;
        if (announced > limits.maxBytes || reply->bytesAvailable() + result.bytes.size() > limits.maxBytes) {
            tooLarge = true;
            reply->abort();
            return;
        }
        result.bytes.append(reply->readAll());
    };
    // Redirect responses bring headers of their own, whose length is not the file's.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status < 300 || status >= 400) // the size check waits for the final response
            checkSize();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, checkSize);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer poll;
    if (cancelled) {
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (cancelled()) {
                aborted = true;
                reply->abort();
            }
        });
        poll.start(100);
    }
    // Entered only while the reply is still running, since a finished reply sends no further
    // finished signal to end the loop.
    if (!reply->isFinished())
        loop.exec();
    poll.stop();

    result.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString shown = url.toDisplayString();
    // The size and cancel aborts also end in OperationCanceledError, so they are tested before the
    // branch that reads that error as the inactivity timeout.
    if (tooLarge) {
        result.error = QCoreApplication::translate("SourceLoader", "The file at %1 is larger than the limit of %2")
                           .arg(shown, limitText(limits.maxBytes));
    } else if (aborted) {
        result.error = QCoreApplication::translate("SourceLoader", "The download of %1 was cancelled").arg(shown);
    } else if (result.httpStatus >= 400) {
        const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        result.error = QCoreApplication::translate("SourceLoader", "HTTP error %1%2 for %3")
                           .arg(result.httpStatus)
                           .arg(reason.isEmpty() ? QString() : u" ("_s + reason + u')', shown);
    } else if (reply->error() == QNetworkReply::OperationCanceledError) {
        // An inactivity timeout of 30000 ms reads as 30 seconds.
        result.error = QCoreApplication::translate("SourceLoader", "No data from %1 within %2 seconds")
                           .arg(shown)
                           .arg(limits.inactivityTimeoutMs / 1000.0);
    } else if (reply->error() == QNetworkReply::TooManyRedirectsError) {
        result.error =
            QCoreApplication::translate("SourceLoader", "Too many redirects for %1 (at most %2 are followed)")
                .arg(shown)
                .arg(limits.maxRedirects);
    } else if (reply->error() != QNetworkReply::NoError) {
        result.error =
            QCoreApplication::translate("SourceLoader", "Cannot download %1: %2").arg(shown, reply->errorString());
    } else {
        // Bytes still buffered when the reply finishes are read here, and the limit is checked
        // once more on the total.
        result.bytes.append(reply->readAll());
        if (result.bytes.size() > limits.maxBytes)
            result.error = QCoreApplication::translate("SourceLoader", "The file at %1 is larger than the limit of %2")
                               .arg(shown, limitText(limits.maxBytes));
    }
    if (!result.error.isEmpty())
        result.bytes.clear();
    delete reply;
    return result;
}

SourceData SourceLoader::load(const QString& location, const DownloadLimits& limits,
                              const std::function<bool()>& cancelled)
{
    if (!isRemote(location))
        return readLocalFile(location, limits.maxBytes);
    const QUrl url = remoteUrl(location);
    if (!url.isValid()) {
        SourceData result;
        result.error =
            QCoreApplication::translate("SourceLoader", "“%1” is not a valid HTTP or HTTPS address").arg(location);
        return result;
    }
    return download(url, limits, cancelled);
}
