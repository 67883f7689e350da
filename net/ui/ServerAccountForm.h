#pragma once

#include "net/ServerSettingsProblem.h"

#include <QList>
#include <QObject>
#include <QString>

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTimer;
class QWidget;
struct ServerSettings;
struct ServerSettingsInput;

// What the SMTP and POP3 account windows share: host and port (with the hint beside the port
// that blinks ten times when the encryption does not fit it), the encryption choice (none,
// SSL/TLS, STARTTLS), user and password fields, and putting a refused value in front of the
// user. The windows place the pieces, decide the hint's words and run their own checks.
class ServerAccountForm : public QObject
{
    Q_OBJECT

public:
    // The port hint blinks in steps of this many milliseconds, ten times.
    static constexpr int BlinkIntervalMs = 200;

    // Creates the controls as children of owner; hostPlaceholder shows in the empty host field.
    ServerAccountForm(QWidget* owner, const QString& hostPlaceholder);

    QLineEdit* host() const { return m_host; }
    QLineEdit* port() const { return m_port; }
    QLineEdit* user() const { return m_user; }
    QLineEdit* password() const { return m_password; }
    QLabel* userLabel() const { return m_userLabel; }
    QLabel* passwordLabel() const { return m_passwordLabel; }
    QGroupBox* encryptionBox() const { return m_encryption; }
    const QList<QRadioButton*>& tlsButtons() const { return m_tlsButtons; }
    // Host in row 0 and port with its hint in row 1 of a three-column grid; rows from 2 on are
    // the window's.
    QGridLayout* serverGrid() const { return m_grid; }

    // Fills host, port, user and password with the stored account.
    void showAccount(const ServerSettings& stored);
    // Host, port, user and password as typed.
    void readAccount(ServerSettingsInput& typed) const;

    // 0 none, 1 SSL/TLS, 2 STARTTLS (ServerSettings' numbers).
    int tlsType() const;
    // Checks the button without announcing a click; other values are ignored.
    bool checkTlsType(int type);

    // Shows hint beside the port, blinking (again from the start); an empty hint ends a blink
    // at its next step.
    void showPortHint(const QString& hint);
    // The hint showing, empty when none does.
    QString portHint() const;
    bool isBlinking() const;
    int blinkCount() const { return m_blinkCount; }
    // Forgets a blink (the window closes or is filled anew).
    void resetBlink();

    // The field a problem is about.
    QLineEdit* fieldOf(ServerSettingsProblem::Field field) const;
    // Selects and focuses the field of the problem.
    void focusProblemField(const ServerSettingsProblem& problem) const;
    // Puts the field of a refused value in front of the user and tells why, window-modal.
    void showProblem(const ServerSettingsProblem& problem) const;

    static void setLabelColour(QLabel* label, const QColor& colour);

Q_SIGNALS:
    // The user clicked an encryption button.
    void encryptionClicked(QRadioButton* button);

private:
    void portTimer();

    QWidget* m_owner;
    QLineEdit* m_host;
    QLineEdit* m_port;
    QLabel* m_portLabel;
    QLabel* m_portHint;
    QLabel* m_userLabel;
    QLabel* m_passwordLabel;
    QLineEdit* m_user;
    QLineEdit* m_password;
    QGroupBox* m_encryption;
    QList<QRadioButton*> m_tlsButtons; // none, SSL, STARTTLS
    QGridLayout* m_grid;
    QTimer* m_blinkTimer;
    int m_blinkCount = 0;
    OAuthSettings m_oauth;
};
