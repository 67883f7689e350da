#pragma once

#include "net/Pop3SettingsInput.h"
#include "net/ServerSettingsCheck.h"

#include <optional>

// The checks made before POP3 settings are stored (what OK does in the settings dialog), in
// their fixed order and with their fixed words, shared by the dialog and the command line. The
// warnings suggest SSL on (suggestedTlsType TlsSsl) or off (TlsNone).
class Pop3SettingsCheck : public ServerSettingsCheck
{
public:
    // forceAcceptPort: the user chose to keep port 995 without SSL or port 110 with SSL.
    static std::optional<ServerSettingsProblem> firstProblem(const Pop3SettingsInput& input, bool forceAcceptPort);
    // The warning shown beside the port while SSL is switched: "" when the pair is standard.
    static QString portWarning(const QString& port, int tlsType);
};
