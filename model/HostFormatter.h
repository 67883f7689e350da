#pragma once

#include "model/TextFormatter.h"

// The formatter of a server host name field: at most 96 characters, shown in lower case, and the
// host rule of isValidHost (isValidHostPartial while typing).
class HostFormatter : public TextFormatter
{
public:
    HostFormatter();

    bool isValidPartially(const QString& text) const override;
    bool isValid(const QString& text) const override;
    QString description() const override;
};
