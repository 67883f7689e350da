#pragma once

#include <QByteArray>
#include <QString>

// The one door through which the program reads the files it is given: only a regular file is
// opened (a named pipe without a writer would block the open, a device such as /dev/zero never
// ends), without waiting, and it is read in blocks up to a limit that the refusal states. Where
// reading a stream is the point (standard input), readStream() keeps the limit.
class BoundedFile
{
public:
    enum class Problem { None, CannotRead, NotRegular, TooLarge };

    // The bytes read, or why there are none.
    struct Result
    {
        QByteArray bytes;
        Problem problem = Problem::None;
        QString error; // empty on success: a sentence naming the file and the reason or limit

        bool ok() const { return problem == Problem::None; }
    };

    // Opens path for reading when it is a regular file: a descriptor (the caller closes it), or
    // -1 with error set ("“…” is not a regular file", or the system's reason) and the problem.
    static int openRegular(const QString& path, QString* error, Problem* problem = nullptr);
    // The whole file, when it holds at most maxBytes.
    static Result read(const QString& path, qint64 maxBytes);
    // At most its first bytes.
    static Result readHead(const QString& path, qint64 bytes);
    // A stream already open (standard input: fd 0) up to maxBytes; name is how messages call it.
    static Result readStream(int fd, const QString& name, qint64 maxBytes);
    // The limit as users read it ("256 MB", or bytes when it is not a whole number of MB).
    static QString limitText(qint64 maxBytes);

private:
    // Reads fd to its end, or until more than maxBytes came (too large), or with stopAtMax until
    // maxBytes came (the head of a file).
    static Result readFrom(int fd, const QString& name, qint64 maxBytes, qint64 sizeHint, bool stopAtMax);
};
