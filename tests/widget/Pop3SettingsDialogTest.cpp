// The POP3 settings window driven as a user would, over a temporary settings file and an
// in-memory secret store: every check with its words, the port and encryption warning, the port
// hint, and what OK stores.
#include "tests/support/MemorySecretStore.h"

#include "import/SubscriptionKeywords.h"
#include "import/ui/Pop3SettingsDialog.h"
#include "model/SettingsFile.h"
#include "model/ui/ModalDialog.h"
#include "net/Pop3ConnectionProbe.h"
#include "net/Pop3SettingsStore.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// One set of values typed into the dialog by type(): the four line edits get their text as it
// stands, and the radio button with the object name in tls is clicked.
struct Typed
{
    QString host;
    QString port;
    QString user;
    QString password;
    QString tls; // the radio button's object name
};

} // namespace

// Registers Typed with the meta-type system so QTest::addColumn<Typed> and QFETCH can carry it
// through the data table.
Q_DECLARE_METATYPE(Typed)

class Pop3SettingsDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each test gets a new temporary directory, settings file and store, and an emptied secret
    // store, so nothing written by one test is seen by the next.
    void init();
    void cleanup();
    void firstStartShowsTheDefaults();
    void eachCheckShowsItsWordsAndFocusesItsField_data();
    void eachCheckShowsItsWordsAndFocusesItsField();
    void portWarningSwitchesKeepsOrGoesBack();
    void encryptionShowsThePortHint();
    void okStoresStartTlsAndTheSummaryFollows();
    void summaryFollowsWhatIsTypedAndNamesTheKeywords();
    void testConnectionRunsBesideTheWindowAndCancels();
    void aPasswordInClearTextIsConfirmedPerHost();

private:
    // Ends the whole run with qFatal when no child has that object name, so a renamed widget shows
    // up as a clear message instead of a null dereference later.
    template <typename T> T* child(QWidget& dialog, const QString& name)
    {
        T* widget = dialog.findChild<T*>(name);
        if (!widget)
            qFatal("no child %s", qPrintable(name));
        return widget;
    }
    // The text is set directly, not typed key by key. The radio button is clicked last, after the
    // port is already in place.
    void type(Pop3SettingsDialog& dialog, const Typed& typed)
    {
        child<QLineEdit>(dialog, u"hostLineEdit"_s)->setText(typed.host);
        child<QLineEdit>(dialog, u"portLineEdit"_s)->setText(typed.port);
        child<QLineEdit>(dialog, u"userLineEdit"_s)->setText(typed.user);
        child<QLineEdit>(dialog, u"passwordLineEdit"_s)->setText(typed.password);
        child<QRadioButton>(dialog, typed.tls)->click();
    }

    // Replacing this pointer in init destroys the previous temporary directory, and QTemporaryDir
    // removes it with its contents by default.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Reads the same ini file that SettingsFile writes, but separately, so checks such as
    // contains("pop3Host") see what actually reached the file.
    std::unique_ptr<QSettings> m_settings; // the file as written
    std::unique_ptr<SettingsFile> m_settingsFile;
    // Kept as a plain member rather than recreated, so init clears its map by hand before each
    // test.
    MemorySecretStore m_secrets;
    std::unique_ptr<Pop3SettingsStore> m_store;
};

void Pop3SettingsDialogTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The QSettings reader and the SettingsFile are given the same path inside the new directory.
    m_settings = std::make_unique<QSettings>(m_dir->filePath(u"settings.ini"_s), QSettings::IniFormat);
    m_settingsFile = std::make_unique<SettingsFile>(m_dir->filePath(u"settings.ini"_s));
    m_secrets.secrets.clear();
    m_store = std::make_unique<Pop3SettingsStore>(m_settingsFile.get(), &m_secrets);
    // Loading from a file that does not exist yet gives the first-start defaults that
    // firstStartShowsTheDefaults expects.
    m_store->load();
    // ModalDialog records every request it shows; clearing here and in cleanup makes each test's
    // count of shown() start at zero.
    ModalDialog::clearShown();
}

void Pop3SettingsDialogTest::cleanup()
{
    ModalDialog::clearShown();
}

// A store loaded from an empty file opens the window with no host, port 110, no encryption,
// removal off, the "not set yet" summary and no port hint.
void Pop3SettingsDialogTest::firstStartShowsTheDefaults()
{
    Pop3SettingsDialog dialog(*m_store);
    QCOMPARE(child<QLineEdit>(dialog, u"hostLineEdit"_s)->text(), QString());
    QCOMPARE(child<QLineEdit>(dialog, u"portLineEdit"_s)->text(), u"110"_s);
    QCOMPARE(dialog.tlsType(), int(ServerSettings::TlsNone));
    QVERIFY(!child<QCheckBox>(dialog, u"deleteCheckBox"_s)->isChecked());
    QCOMPARE(child<QLabel>(dialog, u"summaryLabel"_s)->text(),
             u"Not set yet. Press the Change button to set POP3 settings."_s);
    QCOMPARE(dialog.portHint(), QString());
    // Every line edit, push button, radio button and check box must carry an accessible name; the
    // object name of any control without one is printed on failure.
    for (QWidget* control : dialog.findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(control) || qobject_cast<QPushButton*>(control) ||
            qobject_cast<QRadioButton*>(control) || qobject_cast<QCheckBox*>(control))
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
    }
}

// Each row gives the typed input, then the title and message of the one modal that OK should
// raise, and the object name of the field that should then have focus. An empty title means OK
// should pass with no modal at all.
void Pop3SettingsDialogTest::eachCheckShowsItsWordsAndFocusesItsField_data()
{
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("field");

    const QString mandatory = u"This mandatory field can not be left empty!"_s;
    const QString none = u"noEncryptionRadioButton"_s;
    // A host of only spaces counts as empty. The user " " in the empty-user row is handled the
    // same way.
    QTest::newRow("empty host") << Typed{u"  "_s, u"110"_s, u"u"_s, u"p"_s, none} << u"Error in field \"Host\""_s
                                << mandatory << u"hostLineEdit"_s;
    // The two dots in a row make this host name invalid, although the field is not empty.
    QTest::newRow("invalid host") << Typed{u"pop..example.org"_s, u"110"_s, u"u"_s, u"p"_s, none}
                                  << u"Error in field \"Host\""_s << u"This field contains an invalid host name!"_s
                                  << u"hostLineEdit"_s;
    QTest::newRow("empty port") << Typed{u"pop.example.org"_s, QString(), u"u"_s, u"p"_s, none}
                                << u"Error in field \"Port\""_s << mandatory << u"portLineEdit"_s;
    // 65536 is the first value above the largest port, 65535.
    QTest::newRow("port above 65535") << Typed{u"pop.example.org"_s, u"65536"_s, u"u"_s, u"p"_s, none}
                                      << u"Error in field \"Port\""_s << u"Port number can not be more than 65535"_s
                                      << u"portLineEdit"_s;
    QTest::newRow("empty user") << Typed{u"pop.example.org"_s, u"110"_s, u" "_s, u"p"_s, none}
                                << u"Error in field \"User\""_s << mandatory << u"userLineEdit"_s;
    QTest::newRow("empty password") << Typed{u"pop.example.org"_s, u"110"_s, u"ann"_s, QString(), none}
                                    << u"Error in field \"Password\""_s << mandatory << u"passwordLineEdit"_s;
    // The encryption in the passing rows matches the port's standard use, so neither the port
    // warning nor the clear-text password warning comes up.
    QTest::newRow("STARTTLS on 110 passes")
        << Typed{u"pop.example.org"_s, u"110"_s, u"ann"_s, u"secret"_s, u"startTlsRadioButton"_s} << QString()
        << QString() << QString();
    QTest::newRow("SSL on 995 passes") << Typed{u"pop.example.org"_s, u"995"_s, u"ann"_s, u"secret"_s,
                                                u"sslRadioButton"_s}
                                       << QString() << QString() << QString();
}

void Pop3SettingsDialogTest::eachCheckShowsItsWordsAndFocusesItsField()
{
    QFETCH(Typed, typed);
    QFETCH(QString, title);
    QFETCH(QString, message);
    QFETCH(QString, field);

    Pop3SettingsDialog dialog(*m_store);
    type(dialog, typed);
    // The answer is queued before the click so any modal raised by OK is answered at once instead
    // of blocking; on the error rows the only button, "Ok", is the right one.
    ModalDialog::answerNext(ModalDialog::Right);
    child<QPushButton>(dialog, u"okPushButton"_s)->click();
    if (title.isEmpty()) {
        QVERIFY(ModalDialog::shown().isEmpty());
        QVERIFY(dialog.okWasPressed());
        QVERIFY(m_store->isConfigured());
        return;
    }
    // Each failing row must raise exactly one modal: the checks stop at the first bad field.
    QCOMPARE(ModalDialog::shown().size(), 1);
    const ModalDialog::Request& shown = ModalDialog::shown().first();
    QCOMPARE(shown.title, title);
    QCOMPARE(shown.message, message);
    QCOMPARE(shown.right, u"Ok"_s);
    QVERIFY(!dialog.okWasPressed());
    // After the error, focus moves to the field named in the row.
    QCOMPARE(dialog.focusWidget()->objectName(), field);
    // A failed check leaves the settings file without any POP3 host.
    QVERIFY(!m_settings->contains(u"pop3Host"_s));
}

void Pop3SettingsDialogTest::portWarningSwitchesKeepsOrGoesBack()
{
    const QString message = u"You selected the standard SSL port 995 usually used for an encrypted connection but "
                            u"did not enable SSL encryption!"_s;
    // The default button switches SSL on, and the settings are stored with it.
    {
        // Port 995 with no encryption raises the warning, and the right button's answer switches
        // SSL on before the settings are stored.
        Pop3SettingsDialog dialog(*m_store);
        type(dialog, {u"pop.example.org"_s, u"995"_s, u"ann"_s, u"secret"_s, u"noEncryptionRadioButton"_s});
        ModalDialog::answerNext(ModalDialog::Right);
        child<QPushButton>(dialog, u"okPushButton"_s)->click();
        QCOMPARE(ModalDialog::shown().first().title, u"Warning for field \"Encryption\""_s);
        QCOMPARE(ModalDialog::shown().first().message, message);
        QVERIFY(dialog.okWasPressed());
        QCOMPARE(m_store->current().tlsType, int(ServerSettings::TlsSsl));
    }
    // Cleared so that shown().first() in the next block is that block's own request.
    ModalDialog::clearShown();
    // Going back stores nothing new.
    {
        Pop3SettingsDialog dialog(*m_store);
        // Port 110 with SSL is the mismatch the other way round, so the port warning comes up
        // again.
        type(dialog, {u"pop.example.org"_s, u"110"_s, u"ann"_s, u"secret"_s, u"sslRadioButton"_s});
        // The middle answer goes back to the window instead of storing.
        ModalDialog::answerNext(ModalDialog::Middle);
        child<QPushButton>(dialog, u"okPushButton"_s)->click();
        QVERIFY(!dialog.okWasPressed());
        // The port is still the 995 stored by the first block; nothing was stored from 110.
        QCOMPARE(m_store->current().port, 995);
    }
}

void Pop3SettingsDialogTest::encryptionShowsThePortHint()
{
    // The default port 110 does not match SSL, so clicking SSL shows the hint for port 995 and
    // starts the blink.
    Pop3SettingsDialog dialog(*m_store);
    child<QRadioButton>(dialog, u"sslRadioButton"_s)->click();
    QCOMPARE(dialog.portHint(), u"Standard SSL port is 995"_s);
    QVERIFY(dialog.isBlinking());
    // With 995 typed, STARTTLS is the mismatch now, and the hint names port 110 instead.
    child<QLineEdit>(dialog, u"portLineEdit"_s)->setText(u"995"_s);
    child<QRadioButton>(dialog, u"startTlsRadioButton"_s)->click();
    QCOMPARE(dialog.portHint(), u"Standard POP3 port is 110"_s);
    child<QLineEdit>(dialog, u"portLineEdit"_s)->setText(u"110"_s);
    // Port 110 without encryption matches, so the hint is cleared at once while the blink timer
    // stops only when it next fires.
    child<QRadioButton>(dialog, u"noEncryptionRadioButton"_s)->click();
    // The blink ends at its next tick.
    QTRY_VERIFY(!dialog.isBlinking());
    QCOMPARE(dialog.portHint(), QString());
}

void Pop3SettingsDialogTest::okStoresStartTlsAndTheSummaryFollows()
{
    {
        Pop3SettingsDialog dialog(*m_store);
        type(dialog, {u" pop.example.org "_s, u"110"_s, u"ann"_s, u"secret"_s, u"startTlsRadioButton"_s});
        child<QCheckBox>(dialog, u"deleteCheckBox"_s)->setChecked(true);
        // No answer is queued here: STARTTLS on port 110 raises no question.
        child<QPushButton>(dialog, u"okPushButton"_s)->click();
        QVERIFY(dialog.okWasPressed());
    }
    // The spaces around the host are trimmed before storing. The summary reads host:port followed
    // by the braced, comma-separated keywords, with REMOVE coming from the delete check box.
    QCOMPARE(m_store->pop3Info(), u"pop.example.org:110 {STARTTLS,REMOVE}"_s);
    // The password goes to the secret store under pop3Password and never into the ini file.
    QCOMPARE(m_secrets.secrets.value(u"pop3Password"_s), u"secret"_s);
    QVERIFY(!m_settings->contains(u"pop3Password"_s));
    // A new dialog on the same store reads back STARTTLS and the summary from what was stored.
    Pop3SettingsDialog again(*m_store);
    QCOMPARE(again.tlsType(), int(ServerSettings::TlsStartTls));
    QCOMPARE(child<QLabel>(again, u"summaryLabel"_s)->text(), u"pop.example.org:110 {STARTTLS,REMOVE}"_s);
}

void Pop3SettingsDialogTest::summaryFollowsWhatIsTypedAndNamesTheKeywords()
{
    // The summary changes with each edit, before OK is pressed.
    Pop3SettingsDialog dialog(*m_store);
    auto* summary = child<QLabel>(dialog, u"summaryLabel"_s);
    type(dialog, {u"pop.example.org"_s, u"995"_s, u"ann"_s, u"secret"_s, u"sslRadioButton"_s});
    QCOMPARE(summary->text(), u"pop.example.org:995 {SSL}"_s);
    child<QCheckBox>(dialog, u"deleteCheckBox"_s)->setChecked(true);
    QCOMPARE(summary->text(), u"pop.example.org:995 {SSL,REMOVE}"_s);
    // Switching to no encryption and back to port 110 leaves only REMOVE in the braces.
    child<QRadioButton>(dialog, u"noEncryptionRadioButton"_s)->click();
    child<QLineEdit>(dialog, u"portLineEdit"_s)->setText(u"110"_s);
    QCOMPARE(summary->text(), u"pop.example.org:110 {REMOVE}"_s);
    // The keywords label has to name both default keywords, whatever else it says.
    const QString keywords = child<QLabel>(dialog, u"keywordsLabel"_s)->text();
    QVERIFY2(keywords.contains(SubscriptionKeywords::defaultSubscribe()), qPrintable(keywords));
    QVERIFY2(keywords.contains(SubscriptionKeywords::defaultUnsubscribe()), qPrintable(keywords));
}

// A server that accepts the connection and never greets: the test waits beside the window, which
// stays usable, until Cancel Test ends it.
void Pop3SettingsDialogTest::testConnectionRunsBesideTheWindowAndCancels()
{
    QTcpServer silent;
    // The server listens but never accepts, so the client's connection waits in its queue and no
    // greeting is ever sent.
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    Pop3SettingsDialog dialog(*m_store);
    type(dialog,
         {u"127.0.0.1"_s, QString::number(silent.serverPort()), u"ann"_s, u"secret"_s, u"noEncryptionRadioButton"_s});
    QSignalSpy finished(&dialog, &Pop3SettingsDialog::testFinished);
    auto* test = child<QPushButton>(dialog, u"testConnectionPushButton"_s);
    auto* cancel = child<QPushButton>(dialog, u"cancelTestPushButton"_s);
    ModalDialog::answerNext(ModalDialog::Left); // the password may go unencrypted to this test server
    // With no encryption the test asks about the password first; the queued left answer lets it go
    // on.
    test->click();
    QCOMPARE(ModalDialog::shown().size(), 1);
    QCOMPARE(ModalDialog::shown().first().title, u"Warning for field \"Authentication\""_s);
    // Cleared so the final check proves that cancelling raises no modal of its own.
    ModalDialog::clearShown();
    // The click has already returned while the probe is still running, so the test runs beside the
    // window instead of blocking it.
    QVERIFY(dialog.probe() && dialog.probe()->isRunning());
    QVERIFY(!test->isEnabled());
    QVERIFY(cancel->isVisibleTo(&dialog));
    // QTRY_VERIFY runs the event loop until the connection reaches the server's queue.
    QTRY_VERIFY(silent.hasPendingConnections());
    QCOMPARE(child<QLabel>(dialog, u"testStatusLabel"_s)->text(),
             u"Connecting to 127.0.0.1:%1 ..."_s.arg(silent.serverPort()));
    cancel->click();
    // Cancel emits testFinished once, with false, before click() returns.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toBool(), false);
    QCOMPARE(dialog.probe()->phase(), Pop3ConnectionProbe::Phase::Cancelled);
    QCOMPARE(child<QLabel>(dialog, u"testStatusLabel"_s)->text(), u"The test was cancelled."_s);
    QVERIFY(test->isEnabled());
    QVERIFY(!cancel->isVisibleTo(&dialog));
    // The trust button stays hidden because no certificate was ever seen.
    QVERIFY(!child<QPushButton>(dialog, u"trustCertificatePushButton"_s)->isVisibleTo(&dialog));
    QVERIFY(ModalDialog::shown().isEmpty());
}

// Without encryption the password goes as it is: OK asks first, "Send Unencrypted" keeps the
// settings and the confirmation for that host, "Enable SSL" switches instead; a host confirmed
// before is not asked about again.
void Pop3SettingsDialogTest::aPasswordInClearTextIsConfirmedPerHost()
{
    const Typed plain{u"pop.example.org"_s, u"110"_s, u"ann"_s, u"secret"_s, u"noEncryptionRadioButton"_s};
    {
        Pop3SettingsDialog dialog(*m_store);
        type(dialog, plain);
        // The middle answer neither sends nor switches, so the window stays open and the file
        // keeps no host.
        ModalDialog::answerNext(ModalDialog::Middle);
        child<QPushButton>(dialog, u"okPushButton"_s)->click();
        QCOMPARE(ModalDialog::shown().size(), 1);
        QCOMPARE(ModalDialog::shown().first().title, u"Warning for field \"Authentication\""_s);
        QCOMPARE(ModalDialog::shown().first().left, u"Send Unencrypted"_s);
        QVERIFY(!dialog.okWasPressed());
        QVERIFY(!m_settings->contains(u"pop3Host"_s));
        // The left answer, "Send Unencrypted", on a second OK stores the settings along with the
        // confirmation for this host.
        ModalDialog::answerNext(ModalDialog::Left);
        child<QPushButton>(dialog, u"okPushButton"_s)->click();
        QVERIFY(dialog.okWasPressed());
    }
    QVERIFY(m_store->current().allowsPlaintextAuth());
    ModalDialog::clearShown();
    {
        Pop3SettingsDialog dialog(*m_store);
        // This dialog starts from the stored settings of the same host, already confirmed, so OK
        // stores with no question.
        child<QPushButton>(dialog, u"okPushButton"_s)->click();
        QVERIFY(ModalDialog::shown().isEmpty());
        QVERIFY(dialog.okWasPressed());
    }
    {
        Pop3SettingsDialog dialog(*m_store);
        type(dialog, {u"other.example.org"_s, u"110"_s, u"ann"_s, u"secret"_s, u"noEncryptionRadioButton"_s});
        // The two answers are used in order: the right one switches SSL on at the password
        // warning, then the left one keeps SSL at the port warning it raises on port 110.
        ModalDialog::answerNext(ModalDialog::Right);
        ModalDialog::answerNext(ModalDialog::Left); // then port 110 with SSL: keep it
        child<QPushButton>(dialog, u"okPushButton"_s)->click();
        QVERIFY(dialog.okWasPressed());
        QCOMPARE(m_store->current().tlsType, int(ServerSettings::TlsSsl));
        // The confirmation given for pop.example.org does not carry over: the new host is stored
        // with SSL and without it.
        QVERIFY(!m_store->current().allowsPlaintextAuth());
    }
}

// The dialog is a widget, so the test needs the QApplication that QTEST_MAIN creates when
// QtWidgets is linked.
QTEST_MAIN(Pop3SettingsDialogTest)
#include "Pop3SettingsDialogTest.moc"
