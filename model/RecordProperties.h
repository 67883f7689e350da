#pragma once

#include "model/Field.h"
#include "model/Group.h"
#include "model/Letter.h"
#include "model/Recipient.h"

#include <QString>
#include <QStringView>

// String properties of the records by name ("name", "address", "uid", ...), for the code that
// looks records up or edits them by key. An unknown key reads as absent and cannot be set.
namespace RecordProperties {

QString value(const Group& group, QStringView key);
QString value(const Recipient& recipient, QStringView key);
QString value(const Letter& letter, QStringView key);
QString value(const Field& field, QStringView key);

bool setValue(Group& group, QStringView key, const QString& value);
bool setValue(Recipient& recipient, QStringView key, const QString& value);
bool setValue(Field& field, QStringView key, const QString& value);

} // namespace RecordProperties
