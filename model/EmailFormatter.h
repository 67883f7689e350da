#pragma once

#include "model/TextFormatter.h"

// The formatter of an e-mail address field: at most 96 characters, shown in lower case, and the
// address rule of isValidAsEmail (isValidAsEmailPartial while typing).
class EmailFormatter : public TextFormatter
{
public:
    EmailFormatter();

    bool isValidPartially(const QString& text) const override;
    bool isValid(const QString& text) const override;
    QString description() const override;
};
