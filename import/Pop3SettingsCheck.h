#pragma once

#include "import/Pop3SettingsInput.h"
#include "import/Pop3SettingsProblem.h"

#include <optional>

// The checks made before POP3 settings are stored (what OK does in the settings dialog), in
// their fixed order and with their fixed words, shared by the dialog and the command line.
class Pop3SettingsCheck
{
public:
    // forceAcceptPort: the user chose to keep port 995 without SSL or port 110 with SSL.
    static std::optional<Pop3SettingsProblem> firstProblem(const Pop3SettingsInput& input, bool forceAcceptPort);
    // The warning shown beside the port while SSL is switched: "" when the pair is standard.
    static QString portWarning(const QString& port, bool ssl);
};
