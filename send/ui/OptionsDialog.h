#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QPlainTextEdit;
class SettingsFile;
class SecretStore;
class QPushButton;
class QTabWidget;
class SendingOptionsStore;
class SendingSpeedPanel;
class SmtpSettingsStore;

// The options window: the default speed and throttling of the start sheet, the connections and
// rate limit of every run, one-line summaries of the SMTP and POP3 settings with their Change
// buttons, the subscription keyword lists and the one-click unsubscribe URL. OK runs the core's
// checks and stores through the options store (the URL through the unsubscribe settings, which
// keep the tokens' secret in the secret store).
class OptionsDialog : public QDialog
{
    Q_OBJECT

public:
    static const QString SmtpPage; // "SMTPSettings"
    static const QString Pop3Page; // "POP3Settings"

    OptionsDialog(SendingOptionsStore& options, SmtpSettingsStore& smtp, QWidget* parent = nullptr);
    ~OptionsDialog() override;

    // The POP3 summary line and what its Change button does (the POP3 settings live with the
    // import); without them the POP3 page says the settings are not available. The summary is
    // shown anew by refreshPop3() (connect the POP3 store's loaded()).
    void setPop3(std::function<QString()> summary, std::function<void(QWidget*)> change);
    // What the SMTP Change button does; by default it opens the SMTP settings window here.
    void setSmtpChanger(std::function<void(QWidget*)> change) { m_changeSmtp = std::move(change); }
    void setHelpOpener(std::function<void(const QString&)> opener) { m_openHelp = std::move(opener); }
    // Where the one-click unsubscribe URL and its secret are kept; without them the field is
    // disabled.
    void setUnsubscribeSettings(SettingsFile* settings, SecretStore* secrets);

    // Brings the page with this identifier to the front.
    void showPage(const QString& identifier);
    QString currentPage() const;
    QString smtpSummary() const;
    QString pop3Summary() const;
    SendingSpeedPanel* speedPanel() const { return m_speed; }

public Q_SLOTS:
    void okPressed();
    void refreshPop3();

private:
    void load();
    void refreshSmtp();
    void showFieldError(QWidget* field, const QString& name, const QString& message);

    SendingOptionsStore& m_options;
    SmtpSettingsStore& m_smtp;
    QTabWidget* m_tabs;
    SendingSpeedPanel* m_speed;
    QSpinBox* m_connections;
    QCheckBox* m_rateLimit;
    QSpinBox* m_rateCount;
    QComboBox* m_rateUnit;
    QLabel* m_smtpSummary;
    QLabel* m_pop3Summary;
    QPushButton* m_pop3Change = nullptr;
    QPlainTextEdit* m_subscribe;
    QPlainTextEdit* m_unsubscribe;
    QLineEdit* m_oneClickUrl;
    SettingsFile* m_settings = nullptr;
    SecretStore* m_secrets = nullptr;
    std::function<QString()> m_pop3Info;
    std::function<void(QWidget*)> m_changePop3;
    std::function<void(QWidget*)> m_changeSmtp;
    std::function<void(const QString&)> m_openHelp;
};
