#pragma once

#include <QString>

#include <optional>

// The import wizard's check of its location page: a local file or folder that exists, or an
// HTTP(S) URL that can be formed. A refusal carries the alert's title and message.
class ImportLocationCheck
{
public:
    struct Problem
    {
        QString title;
        QString message;
    };

    enum class Kind { LocalFile, LocalDirectory, Http };

    // For Http the path is trimmed of white space and line breaks first (and written back, as the
    // field shows it); local paths are taken exactly as typed.
    static std::optional<Problem> check(Kind kind, QString& path);
};
