#pragma once

#include <QAnyStringView>
#include <QString>

// Shared pieces of the records' sort rules. Results are -1 (ascending), 0 (same), +1.
namespace RecordComparison {

// Case-insensitive, as QString::compare() compares the texts' UTF-16 forms (also for Latin-1
// views); an absent string counts as the empty string. UTF-8 views are not supported.
int compareCaseInsensitive(QAnyStringView a, QAnyStringView b);
// Higher keys sort first: the enabled records before the disabled ones.
int compareEnabledKeys(int selfKey, int otherKey);

} // namespace RecordComparison
