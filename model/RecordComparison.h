#pragma once

#include <QString>

// Shared pieces of the records' sort rules. Results are -1 (ascending), 0 (same), +1.
namespace RecordComparison {

// Case-insensitive; an absent string counts as the empty string.
int compareCaseInsensitive(const QString& a, const QString& b);
// Higher keys sort first: the enabled records before the disabled ones.
int compareEnabledKeys(int selfKey, int otherKey);

} // namespace RecordComparison
