#pragma once

#include <QString>

#include <optional>

class QSettings;

// QSettings keeps what setValue() was given in memory and writes it to its file later, saying
// nothing when that fails: a full disk, a file or folder the user may not write, or a path that
// is not a folder would lose the change silently. Every store of settings (the SMTP account,
// the POP3 mailbox, the options) commits its writes through here and reports a failure.
namespace SettingsWrite {

// Writes the settings' changes to their file now. Nothing when that worked; otherwise why not,
// as a clause for the user ("the settings could not be written to …: …").
std::optional<QString> commit(QSettings& settings);

} // namespace SettingsWrite
