#include "model/RecordComparison.h"

namespace RecordComparison {

int compareCaseInsensitive(const QString& a, const QString& b)
{
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int compareEnabledKeys(int selfKey, int otherKey)
{
    if (selfKey == otherKey)
        return 0;
    return selfKey < otherKey ? 1 : -1;
}

} // namespace RecordComparison
