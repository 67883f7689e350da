#pragma once

#include <QAnyStringView>
#include <QString>
#include <QStringMatcher>
#include <QStringView>

// Whether a text holds a pattern, ignoring letter case, as QStringMatcher with
// Qt::CaseInsensitive answers it, for searching a long list row by row. A pattern of plain ASCII
// (nearly every search) is looked for in texts of plain ASCII by a scan that folds on the fly
// and allocates nothing (also in a Latin-1 text); any other pair goes to QStringMatcher.
class TextFinder
{
public:
    explicit TextFinder(const QString& pattern);

    const QString& pattern() const { return m_pattern; }
    // Latin-1 or UTF-16 texts are searched in place; UTF-8 ones are decoded first.
    bool containedIn(QAnyStringView text) const;

private:
    template <typename Unit> bool asciiPatternIn(const Unit* units, qsizetype size, QAnyStringView text) const;
    bool matcherFinds(QAnyStringView text) const;

    QString m_pattern;
    QStringMatcher m_matcher;
    QByteArray m_folded; // the pattern in lower case, when it is ASCII
    bool m_ascii = false;
};
