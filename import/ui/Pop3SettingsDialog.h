#pragma once

#include "net/Pop3SettingsInput.h"
#include "net/ui/ServerSettingsDialog.h"

class Pop3ConnectionProbe;
class Pop3SettingsStore;
class OAuthSignInBox;
class QCheckBox;
class QLabel;
class QPushButton;

// The POP3 mailbox window: host, port with its hint, encryption (none, SSL/TLS, STARTTLS), user,
// password and whether handled requests are deleted, with the summary other windows show (as
// typed) and the keywords that make a mail a request. OK runs the core's checks in their order
// and stores only what passed. Test Connection logs in with the settings as typed, counts the
// messages and quits, while the window stays usable and can cancel it; when the server's
// certificate is not trusted, the user may trust exactly that one for this host and port.
class Pop3SettingsDialog : public ServerSettingsDialog
{
    Q_OBJECT

public:
    explicit Pop3SettingsDialog(Pop3SettingsStore& store, QWidget* parent = nullptr);
    ~Pop3SettingsDialog() override;

    Pop3SettingsInput input() const;
    OAuthSignInBox* oauthBox() const { return m_oauth; }
    // What the last connection test found, in words for the user.
    QString lastTestResult() const { return m_lastTestResult; }
    // The connection test under way or last run; null before the first.
    Pop3ConnectionProbe* probe() const { return m_probe; }

public Q_SLOTS:
    // Starts the connection test; its end shows in the window (testFinished() follows).
    void testConnection() override;
    void cancelTest();
    // Asks whether to trust the certificate the last test refused; when the user does, it is
    // pinned for this host and port and the test runs again.
    void trustCertificate();

Q_SIGNALS:
    void testFinished(bool ok);

private:
    void load();
    void updateSummary();
    void probePhaseChanged();
    void probeFinished(bool ok);

    std::optional<ServerSettingsProblem> firstProblem(bool forceAcceptPort) const override;
    ServerSettingsStore::SaveResult save() override;
    QString saveFailedTitle() const override;
    QString portWarning(const QString& port, int tlsType) const override;
    void plaintextAuthConfirmed() override { m_allowPlaintextAuth = true; }

    Pop3SettingsStore& m_store;
    OAuthSignInBox* m_oauth;
    QCheckBox* m_delete;
    QLabel* m_summary;
    QLabel* m_keywords;
    QLabel* m_testStatus;
    QPushButton* m_cancelTestButton;
    QPushButton* m_trustButton;
    Pop3ConnectionProbe* m_probe = nullptr;
    // Confirmed for the host typed, until the window is loaded again.
    bool m_allowPlaintextAuth = false;
    QString m_lastTestResult;
};
