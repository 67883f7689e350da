#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

class RunProgress;

// Finds e-mail addresses in files of any format. Three scanners read each file side by side:
// one over every byte (8-bit text), one over the bytes at even 1-based positions that follow a
// zero byte (UTF-16 big-endian) and one over those at odd positions (UTF-16 little-endian); each
// collects runs of address characters in lowercase and keeps those of 5 to 96 characters that
// pass the e-mail check. The same address may be found several times; the merge drops repeats.
class AddressScanner
{
public:
    // progress (optional) gives the cancel flag and receives progress and captions.
    explicit AddressScanner(RunProgress* progress = nullptr);

    // Scans one file and appends what it finds. False when the file could not be opened or is
    // not a regular file (a named pipe or a device, which could block or never end); it is then
    // counted as unreadable and nothing is read.
    bool getEmailsFromFile(const QString& path, bool updateProgress);
    // Scans every regular file below a directory, at any depth, following symbolic links but
    // never entering a directory twice. Other entries (pipes, devices, sockets) are counted as
    // unreadable.
    void getEmailsFromDirectory(const QString& path);
    // Scans bytes held in memory.
    void scanBytes(const QByteArray& bytes);

    const QStringList& array() const { return m_addresses; }
    QStringList takeAddresses() { return std::exchange(m_addresses, {}); }
    void clear() { m_addresses.clear(); }

    // Why path, which is neither a regular file nor a folder, is not scanned.
    static QString notAFileReason(const QString& path);

    // Files that could not be opened or are not regular files, with the reason.
    const QStringList& unreadableFiles() const { return m_unreadable; }
    qint64 filesScanned() const { return m_filesScanned; }
    qint64 bytesScanned() const { return m_bytesScanned; }

    // Whether size lowercase address characters pass the e-mail check (StringUtilities::isValidAsEmail).
    static bool isAddress(const char* text, int size);
    // The address in a run of (lowercase) address characters: the whole run, or the run without
    // the dots before and after it that belong to the text around it ("write to ann@x.org." or
    // "see ...ann@x.org"). Empty when the run holds none.
    static QByteArrayView addressInRun(const char* text, int size);

private:
    class State;
    bool cancelled() const;

    RunProgress* m_progress;
    QStringList m_addresses;
    QStringList m_unreadable;
    qint64 m_filesScanned = 0;
    qint64 m_bytesScanned = 0;
};
