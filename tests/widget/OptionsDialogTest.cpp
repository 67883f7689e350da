// The options window over a temporary settings file: its pages, the summaries and their
// refresh, the throttling controls and every check of OK (the one-click unsubscribe URL's too).
#include "tests/support/MemorySecretStore.h"

#include "model/SettingsFile.h"
#include "model/ui/ModalDialog.h"
#include "net/SmtpSettingsStore.h"
#include "send/SendingOptions.h"
#include "send/ui/OptionsDialog.h"
#include "send/ui/SendingSpeedPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// Each test function builds a fresh OptionsDialog over stores that read one settings file in a new
// temporary folder. m_settings opens that same file separately, so checks see what OK actually
// wrote to disk rather than what the stores hold in memory.
class OptionsDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void firstStartShowsTheDefaultsOnTheFirstPage();
    void pagesOpenByIdentifier();
    void throttlingSwitchedOnPutsOneIntoEmptyFields();
    void okChecksAndStores_data();
    void okChecksAndStores();
    void connectionsAndRateLimitAreStored();
    void smtpSummaryFollowsChangesWhileOpen();
    void smtpSummaryForms_data();
    void smtpSummaryForms();

private:
    // Looks a widget up by type and object name and ends the whole run with qFatal when it is
    // absent, so the checks that follow never dereference a null pointer after a widget is
    // renamed.
    template <typename T> T* child(QWidget& dialog, const QString& name)
    {
        T* widget = dialog.findChild<T*>(name);
        if (!widget)
            qFatal("no child %s", qPrintable(name));
        return widget;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QSettings> m_settings; // the file as written
    std::unique_ptr<SettingsFile> m_settingsFile;
    // The tests read its secrets map directly to see which tokens or secrets were written, and
    // init never clears it.
    MemorySecretStore m_secrets;
    // Both stores are rebuilt in init over m_settingsFile, so they share one file and start from
    // what it holds.
    std::unique_ptr<SmtpSettingsStore> m_smtp;
    std::unique_ptr<SendingOptionsStore> m_options;
};

// Runs before every test function. The new temporary folder has no settings file, so both stores
// load their defaults. clearShown empties the record of message boxes, so ModalDialog::shown()
// lists only what the current test opened.
void OptionsDialogTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_settings = std::make_unique<QSettings>(m_dir->filePath(u"settings.ini"_s), QSettings::IniFormat);
    m_settingsFile = std::make_unique<SettingsFile>(m_dir->filePath(u"settings.ini"_s));
    m_smtp = std::make_unique<SmtpSettingsStore>(m_settingsFile.get(), &m_secrets);
    m_smtp->loadPreferences();
    m_options = std::make_unique<SendingOptionsStore>(m_settingsFile.get());
    m_options->load();
    ModalDialog::clearShown();
}

// Clears the message-box record again so answers or boxes left by one test are not seen by the
// next.
void OptionsDialogTest::cleanup()
{
    ModalDialog::clearShown();
}

// With an empty settings file the dialog opens on the Sending page, with the speed slider at its
// maximum and throttling off. The count and pause fields still show "1", and the count field is
// disabled while throttling is off.
void OptionsDialogTest::firstStartShowsTheDefaultsOnTheFirstPage()
{
    OptionsDialog dialog(*m_options, *m_smtp);
    QCOMPARE(dialog.currentPage(), u"Sending"_s);
    auto* slider = child<QSlider>(dialog, u"speedSlider"_s);
    QCOMPARE(slider->value(), slider->maximum());
    QVERIFY(!child<QCheckBox>(dialog, u"throttlingCheckBox"_s)->isChecked());
    QCOMPARE(child<QLineEdit>(dialog, u"countLineEdit"_s)->text(), u"1"_s);
    QVERIFY(!child<QLineEdit>(dialog, u"countLineEdit"_s)->isEnabled());
    QCOMPARE(child<QLineEdit>(dialog, u"pauseLineEdit"_s)->text(), u"1"_s);
    QCOMPARE(child<QComboBox>(dialog, u"periodComboBox"_s)->currentIndex(), 0);
    QCOMPARE(child<QPlainTextEdit>(dialog, u"subscribePlainTextEdit"_s)->toPlainText(), u"subscribe; add me; opt-in"_s);
    QCOMPARE(child<QPlainTextEdit>(dialog, u"unsubscribePlainTextEdit"_s)->toPlainText(),
             SendingOptions::defaultUnsubscribe());
    // This exact sentence is what the summary shows while the SMTP store holds no saved server.
    QCOMPARE(dialog.smtpSummary(), u"Not set yet. Press the Change button to set SMTP settings."_s);
}

void OptionsDialogTest::pagesOpenByIdentifier()
{
    OptionsDialog dialog(*m_options, *m_smtp);
    // setPop3 takes a function that gives the summary text and a function that opens the changer.
    // Here the changer does nothing, and pop3Summary must show exactly what the first function
    // returns.
    dialog.setPop3([] { return u"pop.example.org:995"_s; }, [](QWidget*) {});
    dialog.showPage(u"POP3Settings"_s);
    QCOMPARE(dialog.currentPage(), u"POP3Settings"_s);
    QCOMPARE(dialog.pop3Summary(), u"pop.example.org:995"_s);
    dialog.showPage(u"SMTPSettings"_s);
    QCOMPARE(dialog.currentPage(), u"SMTPSettings"_s);
}

// Switching throttling on enables its fields, puts "1" into any that is empty or zero, and moves
// focus to the count field.
void OptionsDialogTest::throttlingSwitchedOnPutsOneIntoEmptyFields()
{
    OptionsDialog dialog(*m_options, *m_smtp);
    auto* count = child<QLineEdit>(dialog, u"countLineEdit"_s);
    auto* pause = child<QLineEdit>(dialog, u"pauseLineEdit"_s);
    count->setText(u"0"_s);
    pause->clear();
    child<QCheckBox>(dialog, u"throttlingCheckBox"_s)->click();
    QVERIFY(count->isEnabled());
    QVERIFY(child<QComboBox>(dialog, u"periodComboBox"_s)->isEnabled());
    QCOMPARE(count->text(), u"1"_s);
    QCOMPARE(pause->text(), u"1"_s);
    QCOMPARE(dialog.focusWidget(), count);
    // The fields take digits only, six and four of them.
    count->clear();
    // Traced: "1" and "2" are kept, "a" is refused, then "3456" fills six digits and the final "7"
    // is refused, which leaves "123456". Pause stops at four digits, so "98765" becomes "9876".
    QTest::keyClicks(count, u"12a34567"_s);
    QCOMPARE(count->text(), u"123456"_s);
    pause->clear();
    QTest::keyClicks(pause, u"98765"_s);
    QCOMPARE(pause->text(), u"9876"_s);
}

// A row with an empty title must be accepted. In that case message holds the throttling values
// read back after OK, as enable, count, delay and units.
void OptionsDialogTest::okChecksAndStores_data()
{
    QTest::addColumn<QString>("subscribe");
    QTest::addColumn<QString>("unsubscribe");
    QTest::addColumn<bool>("throttle");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("pause");
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("url");     // the one-click unsubscribe URL typed in
    QTest::addColumn<QString>("title");   // empty: stored
    QTest::addColumn<QString>("message"); // or, when stored, "enable,count,delay,units"

    // Semicolons and spaces split the keywords, so ";; " holds no keyword at all and OK is
    // refused.
    QTest::newRow("subscribe only separators")
        << u";; "_s << u"unsubscribe"_s << false << u"1"_s << u"1"_s << 0 << QString()
        << u"Error in field \"Subscribe Keywords\""_s << u"You must have at least one subscribe keyword!"_s;
    QTest::newRow("unsubscribe empty") << u"join"_s << u" \n\t"_s << false << u"1"_s << u"1"_s << 0 << QString()
                                       << u"Error in field \"Unsubscribe Keywords\""_s
                                       << u"You must have at least one unsubscribe keyword!"_s;
    QTest::newRow("vertical tab is a separator")
        << u"\u000b;"_s << u"x"_s << false << u"1"_s << u"1"_s << 0 << QString()
        << u"Error in field \"Subscribe Keywords\""_s << u"You must have at least one subscribe keyword!"_s;
    // Accepted with throttling on: enable 1, count 100, delay 5 and the period box's index 1 are
    // stored as typed.
    QTest::newRow("throttling stored") << u"join"_s << u"leave"_s << true << u"100"_s << u"5"_s << 1 << QString()
                                       << QString() << u"1,100,5,1"_s;
    // A pause of 0 stores throttling as off and resets count, delay and units to 1, 1 and 0. The
    // typed 20 and period index 2 are not kept.
    QTest::newRow("pause 0 switches throttling off")
        << u"join"_s << u"leave"_s << true << u"20"_s << u"0"_s << 2 << QString() << QString() << u"0,1,1,0"_s;
    // The URL gets the command line's check and texts; a refused one stores nothing at all.
    QTest::newRow("one-click URL without https")
        << u"join"_s << u"leave"_s << false << u"1"_s << u"1"_s << 0 << u"http://example.org/u?t={UNSUBSCRIBETOKEN}"_s
        << u"Error in field \"One-click unsubscribe URL\""_s
        << u"The one-click unsubscribe URL must start with https://."_s;
    QTest::newRow("one-click URL with a space")
        << u"join"_s << u"leave"_s << false << u"1"_s << u"1"_s << 0 << u"https://example.org/u?n={RECIPIENT NAME}"_s
        << u"Error in field \"One-click unsubscribe URL\""_s
        << u"The one-click unsubscribe URL may hold only printable ASCII without spaces, quotes, commas and angle "
           "brackets (percent-encode them)."_s;
    // The spaces around the URL are trimmed before it is stored. Throttling stays off, so the
    // stored values are the defaults "0,1,1,0".
    QTest::newRow("one-click URL stored trimmed, with a secret")
        << u"join"_s << u"leave"_s << false << u"1"_s << u"1"_s << 0
        << u" https://example.org/u?a={RECIPIENTADDRESS}&t={UNSUBSCRIBETOKEN} "_s << QString() << u"0,1,1,0"_s;
}

void OptionsDialogTest::okChecksAndStores()
{
    QFETCH(QString, subscribe);
    QFETCH(QString, unsubscribe);
    QFETCH(bool, throttle);
    QFETCH(QString, count);
    QFETCH(QString, pause);
    QFETCH(int, units);
    QFETCH(QString, url);
    QFETCH(QString, title);
    QFETCH(QString, message);

    OptionsDialog dialog(*m_options, *m_smtp);
    // Gives the dialog the settings file and the secret store where the one-click URL and its
    // secret are written on OK; without this the URL field has nowhere to store.
    dialog.setUnsubscribeSettings(m_settingsFile.get(), &m_secrets);
    child<QLineEdit>(dialog, u"oneClickUrlLineEdit"_s)->setText(url);
    child<QPlainTextEdit>(dialog, u"subscribePlainTextEdit"_s)->setPlainText(subscribe);
    child<QPlainTextEdit>(dialog, u"unsubscribePlainTextEdit"_s)->setPlainText(unsubscribe);
    if (throttle)
        child<QCheckBox>(dialog, u"throttlingCheckBox"_s)->click();
    child<QLineEdit>(dialog, u"countLineEdit"_s)->setText(count);
    child<QLineEdit>(dialog, u"pauseLineEdit"_s)->setText(pause);
    child<QComboBox>(dialog, u"periodComboBox"_s)->setCurrentIndex(units);
    // 95 differs from the default at the maximum. After a refused OK, the absence of speedValue
    // shows that nothing at all was written.
    child<QSlider>(dialog, u"speedSlider"_s)->setValue(95);
    // Queues a press of the right-hand button for the next message box. Only the refused rows show
    // one; in accepted rows the answer stays queued until init clears it.
    ModalDialog::answerNext(ModalDialog::Right);
    child<QPushButton>(dialog, u"okPushButton"_s)->click();

    // A refusal shows exactly one critical box with an "Ok" button. It switches to the
    // Subscription page, puts focus on the field at fault, and writes neither settings nor
    // secrets.
    if (!title.isEmpty()) {
        QCOMPARE(ModalDialog::shown().size(), 1);
        QCOMPARE(ModalDialog::shown().first().title, title);
        QCOMPARE(ModalDialog::shown().first().message, message);
        QCOMPARE(ModalDialog::shown().first().right, u"Ok"_s);
        QVERIFY(ModalDialog::shown().first().critical);
        QCOMPARE(dialog.currentPage(), u"Subscription"_s);
        // Every row that types a URL has valid keywords, so a URL row can only fail on the URL.
        // Other rows pick the field from whether the title names the unsubscribe keywords.
        const QString field = !url.isEmpty()                     ? u"oneClickUrlLineEdit"_s
                              : title.contains(u"Unsubscribe"_s) ? u"unsubscribePlainTextEdit"_s
                                                                 : u"subscribePlainTextEdit"_s;
        QCOMPARE(dialog.focusWidget()->objectName(), field);
        QVERIFY(!m_settings->contains(u"speedValue"_s));
        QVERIFY(!m_settings->contains(u"listUnsubscribeUrl"_s));
        QVERIFY(m_secrets.secrets.isEmpty());
        return;
    }
    // The accepted path shows no message box, closes with Accepted, and the store's current
    // options match the file.
    QVERIFY(ModalDialog::shown().isEmpty());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const SendingOptions& o = m_options->current();
    QCOMPARE(u"%1,%2,%3,%4"_s.arg(int(o.throttleEnable)).arg(o.throttleCount).arg(o.throttleDelay).arg(o.throttleUnits),
             message);
    QCOMPARE(o.speedValue, 95);
    // The subscribe keywords are kept trimmed; ";; " never reaches this point because those rows
    // are refused.
    QCOMPARE(o.pop3Subscribe, subscribe.trimmed());
    QCOMPARE(m_settings->value(u"speedValue"_s).toInt(), 95);
    // A row without a URL stores an empty value, which equals the trimmed empty input.
    QCOMPARE(m_settings->value(u"listUnsubscribeUrl"_s).toString(), url.trimmed());
    // One-click needs the tokens' secret: made with the first URL, kept out of the settings file.
    QCOMPARE(m_secrets.secrets.value(u"listUnsubscribeSecret"_s).size(), url.isEmpty() ? 0 : 64);
}

// The first dialog sits in its own block, so it is destroyed before a second dialog reads back
// what OK stored.
void OptionsDialogTest::connectionsAndRateLimitAreStored()
{
    {
        OptionsDialog dialog(*m_options, *m_smtp);
        // The defaults are one connection and no rate limit, and the rate count is disabled while
        // the limit is off.
        QCOMPARE(child<QSpinBox>(dialog, u"connectionsSpinBox"_s)->value(), 1);
        QVERIFY(!child<QCheckBox>(dialog, u"rateLimitCheckBox"_s)->isChecked());
        QVERIFY(!child<QSpinBox>(dialog, u"rateCountSpinBox"_s)->isEnabled());
        child<QSpinBox>(dialog, u"connectionsSpinBox"_s)->setValue(8);
        child<QCheckBox>(dialog, u"rateLimitCheckBox"_s)->click();
        QVERIFY(child<QSpinBox>(dialog, u"rateCountSpinBox"_s)->isEnabled());
        child<QSpinBox>(dialog, u"rateCountSpinBox"_s)->setValue(250);
        child<QComboBox>(dialog, u"rateUnitComboBox"_s)->setCurrentIndex(2);
        child<QPushButton>(dialog, u"okPushButton"_s)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QCOMPARE(m_options->current().connections, 8);
    QCOMPARE(m_options->current().rateCount, 250);
    QCOMPARE(m_options->current().rateUnit, 2);
    QCOMPARE(m_settings->value(u"smtpConnections"_s).toInt(), 8);

    // Shown again as stored; switching the limit off stores no limit.
    OptionsDialog dialog(*m_options, *m_smtp);
    QCOMPARE(child<QSpinBox>(dialog, u"rateCountSpinBox"_s)->value(), 250);
    QCOMPARE(child<QComboBox>(dialog, u"rateUnitComboBox"_s)->currentIndex(), 2);
    // Clicking the box again turns the limit off. OK then stores a rate count of 0 and leaves the
    // connection count of 8 as it was.
    child<QCheckBox>(dialog, u"rateLimitCheckBox"_s)->click();
    child<QPushButton>(dialog, u"okPushButton"_s)->click();
    QCOMPARE(m_options->current().rateCount, 0);
    QCOMPARE(m_options->current().connections, 8);
}

void OptionsDialogTest::smtpSummaryFollowsChangesWhileOpen()
{
    OptionsDialog dialog(*m_options, *m_smtp);
    // Replaces what the Change button does: instead of opening the SMTP window, it saves straight
    // into m_smtp. The summary has to notice the store's change on its own.
    dialog.setSmtpChanger([this](QWidget*) {
        SmtpSettingsInput input;
        input.host = u"mail.example.org"_s;
        input.port = u"587"_s;
        input.authType = u"LOGIN"_s;
        input.user = u"ann"_s;
        input.password = u"secret"_s;
        // tlsType 2 appears as TLS in the summary and reconnect as RCON, giving
        // "mail.example.org:587 {LOGIN,TLS,RCON}".
        input.tlsType = 2;
        input.reconnect = true;
        m_smtp->save(input);
    });
    dialog.showPage(u"SMTPSettings"_s);
    child<QPushButton>(dialog, u"smtpChangePushButton"_s)->click();
    // QTRY_COMPARE keeps processing events until the summary updates or the wait runs out, so an
    // update that arrives through the event loop is still caught.
    QTRY_COMPARE(dialog.smtpSummary(), u"mail.example.org:587 {LOGIN,TLS,RCON}"_s);
    QCOMPARE(dialog.currentPage(), u"SMTPSettings"_s);
}

// The summary is host:port followed by braces listing the auth type, the TLS kind and RCON. NONE
// is left out, tls 1 is SSL and 2 is TLS. With nothing to list, the braces are dropped as well.
void OptionsDialogTest::smtpSummaryForms_data()
{
    QTest::addColumn<QString>("auth");
    QTest::addColumn<int>("tls");
    QTest::addColumn<bool>("reconnect");
    QTest::addColumn<QString>("summary");
    QTest::newRow("nothing extra") << u"NONE"_s << 0 << false << u"mail.example.org:25"_s;
    QTest::newRow("SSL only") << u"NONE"_s << 1 << false << u"mail.example.org:25 {SSL}"_s;
    QTest::newRow("everything") << u"CRAM-MD5"_s << 2 << true << u"mail.example.org:25 {CRAM-MD5,TLS,RCON}"_s;
}

void OptionsDialogTest::smtpSummaryForms()
{
    QFETCH(QString, auth);
    QFETCH(int, tls);
    QFETCH(bool, reconnect);
    QFETCH(QString, summary);
    SmtpSettingsInput input;
    input.host = u"mail.example.org"_s;
    input.port = u"25"_s;
    input.authType = auth;
    input.user = u"ann"_s;
    input.password = u"secret"_s;
    input.tlsType = tls;
    input.reconnect = reconnect;
    m_smtp->save(input);
    OptionsDialog dialog(*m_options, *m_smtp);
    QCOMPARE(dialog.smtpSummary(), summary);
}

QTEST_MAIN(OptionsDialogTest)
#include "OptionsDialogTest.moc"
