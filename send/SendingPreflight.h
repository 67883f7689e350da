#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class DataProvider;

// The check before every run (start sheet, letterfall-cli send --check): what would make the
// run send wrong messages or none, and what the user may want to look at first. Only what the
// run would send is looked at: enabled letters, enabled groups with enabled recipients.
class SendingPreflight
{
    Q_DECLARE_TR_FUNCTIONS(SendingPreflight)

public:
    struct Problem
    {
        // A blocking problem stops the run; a warning may be accepted.
        bool blocking = false;
        QString text;
    };

    static SendingPreflight check(const DataProvider& document);

    const QList<Problem>& problems() const { return m_problems; }
    bool blocks() const;
    QStringList blocking() const;
    QStringList warnings() const;

private:
    void add(bool blocking, const QString& text) { m_problems.append({blocking, text}); }

    QList<Problem> m_problems;
};
