#pragma once

#include <QString>
#include <QStringMatcher>
#include <QStringView>

// Whether a text holds a pattern, ignoring letter case, as QStringMatcher with
// Qt::CaseInsensitive answers it, for searching a long list row by row. A pattern of plain ASCII
// (nearly every search) is looked for in texts of plain ASCII by a scan that folds on the fly
// and allocates nothing; any other pair goes to QStringMatcher.
class TextFinder
{
public:
    explicit TextFinder(const QString& pattern);

    const QString& pattern() const { return m_pattern; }
    bool containedIn(QStringView text) const;

private:
    QString m_pattern;
    QStringMatcher m_matcher;
    QByteArray m_folded; // the pattern in lower case, when it is ASCII
    bool m_ascii = false;
};
