// The SMTP settings window driven as a user would, over a temporary settings file and an
// in-memory secret store: every check with its words, the port and encryption warning with its
// three answers, the blinking port hint, and what OK stores.
#include "tests/support/MemorySecretStore.h"

#include "model/SettingsFile.h"
#include "model/ui/ModalDialog.h"
#include "net/SmtpSettingsStore.h"
#include "send/ui/SmtpSettingsDialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// One user's input for the dialog, fed to type() and used as a data column; every value is text,
// so empty, blank, padded or out-of-range entries like "65536" can be typed exactly as a person
// would.
struct Typed
{
    QString host;
    QString port;
    QString auth; // object name of the mechanism's radio button
    QString user;
    QString password;
    QString tls; // object name of the encryption's radio button
};

// Counts the flashes of a field: each time its style sheet goes from none to one. Counted as the
// style changes, so a busy machine that delays the window's timer cannot hide one.
class FlashCounter : public QObject
{
public:
    // The counter is parented to the field it watches and filters that field's own events, so it
    // sees each style change the window makes to it.
    explicit FlashCounter(QWidget* field) : QObject(field), m_field(field) { field->installEventFilter(this); }
    int flashes() const { return m_flashes; }

protected:
    // Counts only rising edges: a change to a non-empty style sheet while the last seen one was
    // empty adds one. For example, set, set again and then cleared counts 1; set, cleared and set
    // counts 2.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_field && event->type() == QEvent::StyleChange) {
            const bool flashing = !m_field->styleSheet().isEmpty();
            if (flashing && !m_flashing)
                ++m_flashes;
            m_flashing = flashing;
        }
        // Returning false passes every event on, so the counting never alters how the field
        // behaves.
        return false;
    }

private:
    QWidget* m_field;
    // The last seen state, so a second StyleChange while the sheet is still non-empty is not
    // counted as a new flash.
    bool m_flashing = false;
    int m_flashes = 0;
};

} // namespace

// QTest::addColumn<Typed> and QFETCH can only carry a type registered with the meta-type system.
Q_DECLARE_METATYPE(Typed)

class SmtpSettingsDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void firstStartShowsTheDefaults();
    void eachCheckShowsItsWordsAndFocusesItsField_data();
    void eachCheckShowsItsWordsAndFocusesItsField();
    void portWarningOffersToSwitchToKeepOrToGoBack_data();
    void portWarningOffersToSwitchToKeepOrToGoBack();
    void okStoresTrimmedValuesAndThePasswordOnlyInTheSecretStore();
    void noAuthenticationDisablesUserAndPassword();
    void portHintBlinksTenTimesAndHides();
    void cancelChangesNothing();
    void anUnencryptedPasswordIsAskedAboutOncePerHost();

private:
    // Clicks the mechanism first, then fills the four fields, then clicks the encryption. setText
    // still sets a disabled line edit, so a row choosing noAuthRadioButton keeps whatever user and
    // password it gives.
    void type(SmtpSettingsDialog& dialog, const Typed& typed);
    // qFatal stops the whole run when an object name is not found, so a renamed control gives a
    // clear message rather than a null dereference later.
    template <typename T> T* child(QWidget& dialog, const QString& name)
    {
        T* widget = dialog.findChild<T*>(name);
        if (!widget)
            qFatal("no child %s", qPrintable(name));
        return widget;
    }

    // Recreated by init() for each test function, so every test starts from its own empty
    // temporary folder and a store that has never saved.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QSettings> m_settings; // the file as written
    std::unique_ptr<SettingsFile> m_settingsFile;
    // A by-value member that the store holds by pointer, so init() empties it instead of replacing
    // it.
    MemorySecretStore m_secrets;
    std::unique_ptr<SmtpSettingsStore> m_store;
};

// Order matters: the folder must exist before both settings objects point into it, and the store
// needs the settings file and the secrets before loadPreferences() reads the still-empty file as
// defaults.
void SmtpSettingsDialogTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_settings = std::make_unique<QSettings>(m_dir->filePath(u"settings.ini"_s), QSettings::IniFormat);
    m_settingsFile = std::make_unique<SettingsFile>(m_dir->filePath(u"settings.ini"_s));
    m_secrets.secrets.clear();
    m_store = std::make_unique<SmtpSettingsStore>(m_settingsFile.get(), &m_secrets);
    m_store->loadPreferences();
    // Forgets earlier recorded requests, so each test's shown() holds only the requests its own
    // clicks made.
    ModalDialog::clearShown();
}

void SmtpSettingsDialogTest::cleanup()
{
    ModalDialog::clearShown();
}

void SmtpSettingsDialogTest::type(SmtpSettingsDialog& dialog, const Typed& typed)
{
    child<QRadioButton>(dialog, typed.auth)->click();
    child<QLineEdit>(dialog, u"hostLineEdit"_s)->setText(typed.host);
    child<QLineEdit>(dialog, u"portLineEdit"_s)->setText(typed.port);
    child<QLineEdit>(dialog, u"userLineEdit"_s)->setText(typed.user);
    child<QLineEdit>(dialog, u"passwordLineEdit"_s)->setText(typed.password);
    child<QRadioButton>(dialog, typed.tls)->click();
}

// With nothing stored, the window must show the defaults: port 25, PLAIN, no encryption, reconnect
// on, and no port hint.
void SmtpSettingsDialogTest::firstStartShowsTheDefaults()
{
    SmtpSettingsDialog dialog(*m_store);
    QCOMPARE(child<QLineEdit>(dialog, u"hostLineEdit"_s)->text(), QString());
    QCOMPARE(child<QLineEdit>(dialog, u"portLineEdit"_s)->text(), u"25"_s);
    QCOMPARE(dialog.authType(), u"PLAIN"_s);
    QCOMPARE(dialog.tlsType(), 0);
    QVERIFY(child<QCheckBox>(dialog, u"reconnectCheckBox"_s)->isChecked());
    QVERIFY(!m_store->isConfigured());
    QCOMPARE(dialog.portHint(), QString());
    // Every control can be found by what a person reads.
    for (QWidget* control : dialog.findChildren<QWidget*>()) {
        // Only the controls a person can act on are checked; labels and containers may go unnamed.
        // The failure message is the object name, so the missing control is named.
        if (qobject_cast<QLineEdit*>(control) || qobject_cast<QPushButton*>(control) ||
            qobject_cast<QRadioButton*>(control) || qobject_cast<QCheckBox*>(control))
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
    }
}

// Each row gives what is typed, then the expected title, message and focused field. An empty title
// means OK must pass with no message at all.
void SmtpSettingsDialogTest::eachCheckShowsItsWordsAndFocusesItsField_data()
{
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("field");

    const QString mandatory = u"This mandatory field can not be left empty!"_s;
    const QString withAuth =
        u"This mandatory field can not be left empty if one of the authentication mechanisms is enabled!"_s;
    const QString plain = u"plainRadioButton"_s;
    const QString none = u"noEncryptionRadioButton"_s;
    // Two spaces count as an empty host, so the host is trimmed before it is checked.
    QTest::newRow("empty host") << Typed{u"  "_s, u"25"_s, plain, u"u"_s, u"p"_s, none} << u"Error in field \"Host\""_s
                                << mandatory << u"hostLineEdit"_s;
    QTest::newRow("invalid host") << Typed{u"mail..example.org"_s, u"25"_s, plain, u"u"_s, u"p"_s, none}
                                  << u"Error in field \"Host\""_s << u"This field contains an invalid host name!"_s
                                  << u"hostLineEdit"_s;
    QTest::newRow("empty port") << Typed{u"mail.example.org"_s, QString(), plain, u"u"_s, u"p"_s, none}
                                << u"Error in field \"Port\""_s << mandatory << u"portLineEdit"_s;
    QTest::newRow("port above 65535") << Typed{u"mail.example.org"_s, u"65536"_s, plain, u"u"_s, u"p"_s, none}
                                      << u"Error in field \"Port\""_s << u"Port number can not be more than 65535"_s
                                      << u"portLineEdit"_s;
    // A single space as the user also counts as empty once a mechanism is chosen.
    QTest::newRow("user missing") << Typed{u"mail.example.org"_s, u"25"_s, u"loginRadioButton"_s, u" "_s, u"p"_s, none}
                                  << u"Error in field \"User\""_s << withAuth << u"userLineEdit"_s;
    QTest::newRow("password missing")
        << Typed{u"mail.example.org"_s, u"25"_s, u"loginRadioButton"_s, u"ann"_s, QString(), none}
        << u"Error in field \"Password\""_s << withAuth << u"passwordLineEdit"_s;
    QTest::newRow("no mechanism needs no user")
        << Typed{u"mail.example.org"_s, u"25"_s, u"noAuthRadioButton"_s, QString(), QString(), none} << QString()
        << QString() << QString();
    // Only an empty port or one above 65535 is refused. Port 0 matches no standard port, so no
    // port warning comes, and with STARTTLS the password question does not come either.
    QTest::newRow("port 0 passes")
        << Typed{u"mail.example.org"_s,   u"0"_s, u"cramMd5RadioButton"_s, u"ann"_s, u"secret"_s,
                 u"startTlsRadioButton"_s}
        << QString() << QString() << QString();
}

void SmtpSettingsDialogTest::eachCheckShowsItsWordsAndFocusesItsField()
{
    QFETCH(Typed, typed);
    QFETCH(QString, title);
    QFETCH(QString, message);
    QFETCH(QString, field);

    SmtpSettingsDialog dialog(*m_store);
    type(dialog, typed);
    // The answer is queued before OK. For refused rows it presses the message's only button, "Ok",
    // which is its right button; for accepted rows nothing is asked.
    ModalDialog::answerNext(ModalDialog::Right);
    child<QPushButton>(dialog, u"okPushButton"_s)->click();

    if (title.isEmpty()) {
        QVERIFY(ModalDialog::shown().isEmpty());
        QVERIFY(dialog.okWasPressed());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(m_store->isConfigured());
        return;
    }
    QCOMPARE(ModalDialog::shown().size(), 1);
    const ModalDialog::Request& shown = ModalDialog::shown().first();
    QCOMPARE(shown.title, title);
    QCOMPARE(shown.message, message);
    QCOMPARE(shown.right, u"Ok"_s);
    QVERIFY(shown.critical);
    QVERIFY(!dialog.okWasPressed());
    // After the message, focus is on the field at fault.
    QCOMPARE(dialog.focusWidget()->objectName(), field);
    auto* edit = child<QLineEdit>(dialog, field);
    // The field's whole text is selected, so typing replaces the wrong entry.
    QCOMPARE(edit->selectedText(), edit->text());
    // Nothing was stored.
    QVERIFY(!m_settings->contains(u"smtpHost"_s));
}

// Right answers the default button that switches the encryption, Left keeps it, and Middle is
// Cancel. storedTls is the encryption saved afterwards; the rows give 0 for none, 1 for SSL and 2
// for TLS.
void SmtpSettingsDialogTest::portWarningOffersToSwitchToKeepOrToGoBack_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("tls");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("defaultButton");
    QTest::addColumn<QString>("otherButton");
    QTest::addColumn<int>("storedTls"); // -1: nothing stored

    const QString ssl465 =
        u"You selected the standard SSL port 465 for your SMTP server but did not enable SSL encryption option!"_s;
    const QString tls587 =
        u"You selected the standard TLS port 587 for your SMTP server but did not enable TLS encryption option!"_s;
    QTest::newRow("465 enable SSL") << u"465"_s << u"noEncryptionRadioButton"_s << int(ModalDialog::Right) << ssl465
                                    << u"Enable SSL"_s << u"Leave NONE"_s << 1;
    QTest::newRow("465 leave NONE") << u"465"_s << u"noEncryptionRadioButton"_s << int(ModalDialog::Left) << ssl465
                                    << u"Enable SSL"_s << u"Leave NONE"_s << 0;
    QTest::newRow("465 cancel") << u"465"_s << u"noEncryptionRadioButton"_s << int(ModalDialog::Middle) << ssl465
                                << u"Enable SSL"_s << u"Leave NONE"_s << -1;
    QTest::newRow("587 with SSL, enable TLS") << u"587"_s << u"sslRadioButton"_s << int(ModalDialog::Right) << tls587
                                              << u"Enable TLS"_s << u"Leave SSL"_s << 2;
    QTest::newRow("587 with SSL, leave SSL") << u"587"_s << u"sslRadioButton"_s << int(ModalDialog::Left) << tls587
                                             << u"Enable TLS"_s << u"Leave SSL"_s << 1;
}

void SmtpSettingsDialogTest::portWarningOffersToSwitchToKeepOrToGoBack()
{
    QFETCH(QString, port);
    QFETCH(QString, tls);
    QFETCH(int, answer);
    QFETCH(QString, message);
    QFETCH(QString, defaultButton);
    QFETCH(QString, otherButton);
    QFETCH(int, storedTls);

    // The password may go unencrypted to this host: only the port warning is asked.
    m_settings->setValue(u"smtpPlaintextAuthHosts"_s, QStringList{u"mail.example.org"_s});
    // Loaded again so the store reads the host list written through m_settings just above.
    m_store->loadPreferences();
    SmtpSettingsDialog dialog(*m_store);
    type(dialog, {u"mail.example.org"_s, port, u"plainRadioButton"_s, u"ann"_s, u"secret"_s, tls});
    ModalDialog::answerNext(answer);
    child<QPushButton>(dialog, u"okPushButton"_s)->click();

    QCOMPARE(ModalDialog::shown().size(), 1);
    const ModalDialog::Request& shown = ModalDialog::shown().first();
    QCOMPARE(shown.title, u"Warning for field \"Encryption\""_s);
    QCOMPARE(shown.message, message);
    QCOMPARE(shown.right, defaultButton);
    QCOMPARE(shown.left, otherButton);
    QCOMPARE(shown.middle, u"Cancel"_s);
    QVERIFY(shown.critical);
    // Cancel closes nothing and stores nothing, and it puts the user back in the port field.
    if (storedTls < 0) {
        QVERIFY(!dialog.okWasPressed());
        QCOMPARE(dialog.focusWidget()->objectName(), u"portLineEdit"_s);
        QVERIFY(!m_settings->contains(u"smtpHost"_s));
        return;
    }
    QVERIFY(dialog.okWasPressed());
    // The port text is saved as a number, e.g. "465" becomes 465.
    QCOMPARE(m_store->current().port, port.toInt());
    QCOMPARE(m_store->current().tlsType, storedTls);
}

void SmtpSettingsDialogTest::okStoresTrimmedValuesAndThePasswordOnlyInTheSecretStore()
{
    int loaded = 0;
    // Counts the store's loaded signal; the lambda holds a reference to the local counter, which
    // outlives the dialog in this function.
    connect(m_store.get(), &SmtpSettingsStore::loaded, this, [&] { ++loaded; });
    SmtpSettingsDialog dialog(*m_store);
    // Host, port and user carry surrounding spaces or a newline, and the password holds a percent
    // sign, a space and quotes, so trimming and password handling can both be checked.
    type(dialog, {u"  smtp.example.org \n"_s, u" 2525 "_s, u"loginRadioButton"_s, u" ann "_s, u"s3cret% \"x\""_s,
                  u"startTlsRadioButton"_s});
    child<QCheckBox>(dialog, u"reconnectCheckBox"_s)->setChecked(false);
    ModalDialog::answerNext(ModalDialog::Right);
    child<QPushButton>(dialog, u"okPushButton"_s)->click();

    QVERIFY(ModalDialog::shown().isEmpty());
    QVERIFY(dialog.okWasPressed());
    // One OK reloads the store exactly once.
    QCOMPARE(loaded, 1);
    const SmtpSettings& s = m_store->current();
    QCOMPARE(s.host, u"smtp.example.org"_s);
    QCOMPARE(s.port, 2525);
    QCOMPARE(s.authType, u"LOGIN"_s);
    // " ann " comes back as "ann", but the password, checked next, is kept as typed.
    QCOMPARE(s.user, u"ann"_s);
    // Any character may be part of a password.
    QCOMPARE(s.password, u"s3cret% \"x\""_s);
    QCOMPARE(s.tlsType, 2);
    QVERIFY(!s.reconnect);
    QCOMPARE(m_settings->value(u"smtpPort"_s).toString(), u"2525"_s);
    // An unticked reconnect box is written under the key pipeLine as "0".
    QCOMPARE(m_settings->value(u"pipeLine"_s).toString(), u"0"_s);
    // Flushed first so the raw file read below sees everything m_settings holds; the password must
    // not appear in it.
    m_settings->sync();
    QFile file(m_dir->filePath(u"settings.ini"_s));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains("s3cret"));
    // The password is stored only here, under PasswordKey.
    QCOMPARE(m_secrets.secrets.value(SmtpSettingsStore::PasswordKey), u"s3cret% \"x\""_s);

    // The window opened again shows what was stored.
    SmtpSettingsDialog again(*m_store);
    QCOMPARE(child<QLineEdit>(again, u"hostLineEdit"_s)->text(), u"smtp.example.org"_s);
    QCOMPARE(again.authType(), u"LOGIN"_s);
    QCOMPARE(again.tlsType(), 2);
    QVERIFY(!child<QCheckBox>(again, u"reconnectCheckBox"_s)->isChecked());
}

void SmtpSettingsDialogTest::noAuthenticationDisablesUserAndPassword()
{
    SmtpSettingsDialog dialog(*m_store);
    // Both fields start enabled because the default mechanism is PLAIN.
    auto* user = child<QLineEdit>(dialog, u"userLineEdit"_s);
    auto* password = child<QLineEdit>(dialog, u"passwordLineEdit"_s);
    QVERIFY(user->isEnabled());
    child<QRadioButton>(dialog, u"noAuthRadioButton"_s)->click();
    QVERIFY(!user->isEnabled());
    QVERIFY(!password->isEnabled());
    QCOMPARE(dialog.authType(), u"NONE"_s);
    // Any mechanism other than NONE enables the fields again.
    child<QRadioButton>(dialog, u"cramMd5RadioButton"_s)->click();
    QVERIFY(user->isEnabled());
    QCOMPARE(dialog.authType(), u"CRAM-MD5"_s);
}

void SmtpSettingsDialogTest::portHintBlinksTenTimesAndHides()
{
    SmtpSettingsDialog dialog(*m_store);
    dialog.show();
    auto* port = child<QLineEdit>(dialog, u"portLineEdit"_s);

    // Installed before the click so the first flash is counted.
    const FlashCounter counter(port);
    child<QRadioButton>(dialog, u"sslRadioButton"_s)->click();
    QCOMPARE(dialog.portHint(), u"Standard SSL port is 465"_s);
    QVERIFY(dialog.isBlinking());
    // Waits while processing events, polling until the blinking stops or 30 seconds pass.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isBlinking(), 30'000);
    QCOMPARE(dialog.portHint(), QString());
    // The blinking is ten separate flashes, and the field is left with no style sheet afterwards.
    QCOMPARE(counter.flashes(), 10);
    QVERIFY(port->styleSheet().isEmpty());

    // The standard port of the chosen encryption shows no hint.
    port->setText(u"465"_s);
    // SSL is clicked again after the port changes, so the hint is worked out anew for 465.
    child<QRadioButton>(dialog, u"sslRadioButton"_s)->click();
    QCOMPARE(dialog.portHint(), QString());
    QVERIFY(!dialog.isBlinking());
    // With the port still 465, each other choice names its own standard port: 587 for TLS and 25
    // for none.
    child<QRadioButton>(dialog, u"startTlsRadioButton"_s)->click();
    QCOMPARE(dialog.portHint(), u"Standard TLS port is 587"_s);
    child<QRadioButton>(dialog, u"noEncryptionRadioButton"_s)->click();
    QCOMPARE(dialog.portHint(), u"Standard SMTP port is 25"_s);
}

void SmtpSettingsDialogTest::cancelChangesNothing()
{
    SmtpSettingsDialog dialog(*m_store);
    type(dialog,
         {u"mail.example.org"_s, u"25"_s, u"plainRadioButton"_s, u"ann"_s, u"secret"_s, u"noEncryptionRadioButton"_s});
    child<QPushButton>(dialog, u"cancelPushButton"_s)->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.okWasPressed());
    QVERIFY(!m_store->isConfigured());
    // Cancel also leaves the secret store without a password.
    QVERIFY(m_secrets.secrets.isEmpty());
}

// The three rounds share one store, so each round starts from what the round before saved. Each
// dialog lives in its own scope.
void SmtpSettingsDialogTest::anUnencryptedPasswordIsAskedAboutOncePerHost()
{
    const Typed plainLogin{u"mail.example.org"_s,       u"25"_s, u"loginRadioButton"_s, u"ann"_s, u"secret"_s,
                           u"noEncryptionRadioButton"_s};
    {
        // "Enable TLS" switches the encryption and stores.
        SmtpSettingsDialog dialog(*m_store);
        type(dialog, plainLogin);
        ModalDialog::answerNext(ModalDialog::Right);
        child<QPushButton>(dialog, u"okPushButton"_s)->click();
        QCOMPARE(ModalDialog::shown().size(), 1);
        const ModalDialog::Request& shown = ModalDialog::shown().first();
        QCOMPARE(shown.title, u"Warning for field \"Authentication\""_s);
        QVERIFY(shown.message.startsWith(u"With LOGIN and no encryption the password goes to mail.example.org"_s));
        QCOMPARE(shown.right, u"Enable TLS"_s);
        QCOMPARE(shown.left, u"Send Unencrypted"_s);
        QCOMPARE(shown.middle, u"Cancel"_s);
        QVERIFY(dialog.okWasPressed());
        QCOMPARE(m_store->current().tlsType, 2);
        // Switching to TLS does not add the host to the hosts allowed to receive the password
        // unencrypted.
        QVERIFY(!m_store->current().allowsPlaintextAuth());
    }
    // Cleared between rounds so each shown().size() counts only that round's question.
    ModalDialog::clearShown();
    {
        // "Send Unencrypted" stores and confirms the host for good.
        SmtpSettingsDialog dialog(*m_store);
        type(dialog, plainLogin);
        ModalDialog::answerNext(ModalDialog::Left);
        child<QPushButton>(dialog, u"okPushButton"_s)->click();
        QCOMPARE(ModalDialog::shown().size(), 1);
        QVERIFY(dialog.okWasPressed());
        QCOMPARE(m_store->current().tlsType, 0);
        // Choosing "Send Unencrypted" saves no encryption and records the host as allowed.
        QVERIFY(m_store->current().allowsPlaintextAuth());
    }
    ModalDialog::clearShown();
    SmtpSettingsDialog again(*m_store);
    // Nothing is typed, so the window shows the saved LOGIN, no encryption and the confirmed host.
    // No answer is queued, and OK must pass without asking.
    child<QPushButton>(again, u"okPushButton"_s)->click();
    QVERIFY(ModalDialog::shown().isEmpty());
    QVERIFY(again.okWasPressed());
}

QTEST_MAIN(SmtpSettingsDialogTest)
#include "SmtpSettingsDialogTest.moc"
