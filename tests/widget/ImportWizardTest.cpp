// The import wizard opened by the main window's Import command, walked page by page as a user
// does: text files and any files, every refusal of the location page, Back and Cancel, the run
// with its result alert, a run cancelled and a window closed mid-way, and the stored choices.
#include "import/ui/ImportWizard.h"
#include "app/DocumentCommands.h"
#include "app/MainController.h"
#include "app/MainTree.h"
#include "app/MainWindow.h"
#include "app/RecipientListModel.h"
#include "app/ServiceCommands.h"
#include "model/ui/ModalDialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

class ImportWizardTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void csvFileImportsThroughThePreview();
    void locationRefusals_data();
    void locationRefusals();
    void backKeepsWhatWasEnteredAndCancelChangesNothing();
    void folderScanCountsAddressesAndRemembersTheSource();
    void nothingNewLeavesTheDocumentUnmodified();
    void cancelAndCloseMidRunApplyNothing_data();
    void cancelAndCloseMidRunApplyNothing();
    void pop3PathSaysHowToConfigure();

private:
    ImportWizard* openWizard();
    void next();
    void write(const QString& name, const QByteArray& bytes);
    template <typename T> T* child(const QString& name) const
    {
        T* widget = m_wizard->findChild<T*>(name);
        if (!widget)
            qFatal("no %s", qPrintable(name));
        return widget;
    }
    // From the mode page to the location page of a source, with path typed in.
    void toLocation(const QString& sourceRadio, const QString& path);
    QStringList addresses() const;

    QTemporaryDir m_dir;
    QTemporaryDir m_settingsDir;
    std::unique_ptr<MainController> m_controller;
    GroupPtr m_group;
    QPointer<ImportWizard> m_wizard;
};

void ImportWizardTest::initTestCase()
{
    QCoreApplication::setOrganizationName(u"Letterfall"_s);
    QCoreApplication::setApplicationName(u"Letterfall"_s);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
}

void ImportWizardTest::init()
{
    QSettings().clear();
    QSettings().setValue(u"autoOpen"_s, false);
    ModalDialog::clearShown();
    m_controller = std::make_unique<MainController>();
    m_controller->window()->show();
    m_controller->start();
    QTRY_VERIFY(!m_controller->documents()->isStartingUp());
    m_group = Group::create();
    m_group->setName(u"Friends"_s);
    auto carol = Recipient::create();
    carol->setAddress(u"carol@example.org"_s);
    m_group->recipients().append(carol);
    m_controller->store().groups() = {m_group};
    m_controller->initialize();
    m_controller->tree()->setSelectedObject({MainTree::GroupItem, m_group});
}

void ImportWizardTest::cleanup()
{
    if (m_wizard)
        m_wizard->reject();
    m_controller.reset();
    QCOMPARE(ModalDialog::pendingAnswers(), 0);
    ModalDialog::stopRecording();
}

ImportWizard* ImportWizardTest::openWizard()
{
    m_controller->services()->importData();
    m_wizard = m_controller->window()->findChild<ImportWizard*>();
    return m_wizard;
}

void ImportWizardTest::next()
{
    QAbstractButton* commit = m_wizard->button(QWizard::CommitButton);
    if (commit->isVisible())
        commit->click();
    else
        m_wizard->button(QWizard::NextButton)->click();
}

void ImportWizardTest::write(const QString& name, const QByteArray& bytes)
{
    QFile file(m_dir.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void ImportWizardTest::toLocation(const QString& sourceRadio, const QString& path)
{
    QCOMPARE(m_wizard->currentId(), int(ImportWizard::ModePage));
    next();
    QCOMPARE(m_wizard->currentId(), int(ImportWizard::SourcePage));
    child<QRadioButton>(sourceRadio)->click();
    next();
    QCOMPARE(m_wizard->currentId(), int(ImportWizard::LocationPage));
    child<QLineEdit>(u"pathLineEdit"_s)->setText(path);
}

QStringList ImportWizardTest::addresses() const
{
    QStringList result;
    for (const RecipientPtr& r : m_group->recipients())
        result.append(r->address());
    return result;
}

void ImportWizardTest::csvFileImportsThroughThePreview()
{
    write(u"people.csv"_s, "\"Smith, Ann\",ann@example.com\r\nBob,\"bob@example.org\"\r\n");
    QVERIFY(openWizard());
    QCOMPARE(m_wizard->page(ImportWizard::ModePage)->title(),
             u"Import addresses from your sources to group \"Friends\""_s);
    toLocation(u"textFilesRadioButton"_s, m_dir.filePath(u"people.csv"_s));
    next();
    QCOMPARE(m_wizard->currentId(), int(ImportWizard::PreviewPage));
    // A ".csv" source starts as standard CSV with commas.
    QCOMPARE(child<QComboBox>(u"qualifierComboBox"_s)->currentText(), u"CSV standard (RFC 4180)"_s);
    QVERIFY(child<QCheckBox>(u"commaCheckBox"_s)->isChecked());
    QVERIFY(!child<QCheckBox>(u"tabCheckBox"_s)->isChecked());
    QAbstractItemModel* preview = child<QTableView>(u"previewTableView"_s)->model();
    QCOMPARE(preview->rowCount(), 2);
    QCOMPARE(preview->index(0, 0).data().toString(), u"Smith, Ann"_s);

    // With the older quote rule the mixed second line runs into one field.
    child<QComboBox>(u"qualifierComboBox"_s)->setCurrentIndex(1);
    QCOMPARE(preview->index(1, 0).data().toString(), u"Bob,\"bob@example.org"_s);
    child<QComboBox>(u"qualifierComboBox"_s)->setCurrentIndex(3);
    QCOMPARE(preview->index(1, 0).data().toString(), u"Bob"_s);

    // The address is in the second column: move it left.
    auto* left = child<QPushButton>(u"moveLeftPushButton"_s);
    auto* right = child<QPushButton>(u"moveRightPushButton"_s);
    QVERIFY(!left->isEnabled()); // the first column is selected
    QVERIFY(right->isEnabled());
    right->click();
    QVERIFY(left->isEnabled());
    QCOMPARE(preview->index(0, 0).data().toString(), u"ann@example.com"_s);
    QCOMPARE(preview->index(0, 1).data().toString(), u"Smith, Ann"_s);
    QCOMPARE(preview->headerData(0, Qt::Horizontal).toString(), u"Email address"_s);

    next();
    QCOMPARE(m_wizard->currentId(), int(ImportWizard::OperationPage));
    QCOMPARE(m_wizard->button(QWizard::CommitButton)->text(), u"Finish"_s);
    ModalDialog::answerNext(ModalDialog::Right);
    next();
    QTRY_VERIFY(m_wizard.isNull());
    QCOMPARE(ModalDialog::shown().size(), 1);
    QCOMPARE(ModalDialog::shown().first().title, u"Importing completed successfully"_s);
    QCOMPARE(ModalDialog::shown().first().message, u"The total number of processed records is: 2"_s);
    QCOMPARE(addresses(), (QStringList{u"carol@example.org"_s, u"ann@example.com"_s, u"bob@example.org"_s}));
    QCOMPARE(m_group->recipients().at(1)->name(), u"Smith, Ann"_s);
    QVERIFY(m_controller->store().fileIsModified());
    QTRY_COMPARE(m_controller->recipientList()->count(), 3);
    QCOMPARE(QSettings().value(u"importSource"_s).toInt(), 1);
}

void ImportWizardTest::locationRefusals_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("kind"); // the radio pressed on the location page
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("empty URL") << u"textFilesRadioButton"_s << u"httpRadioButton"_s << u"  http://  "_s
                               << u"HTTP URL is not entered"_s;
    QTest::newRow("other scheme") << u"textFilesRadioButton"_s << u"httpRadioButton"_s << u"ftp://example.com/a.txt"_s
                                  << u"Invalid HTTP URL is entered"_s;
    QTest::newRow("missing file") << u"textFilesRadioButton"_s << u"localRadioButton"_s << u"@/missing.txt"_s
                                  << u"File does not exist"_s;
    QTest::newRow("trailing space") << u"textFilesRadioButton"_s << u"localRadioButton"_s << u"@/a.txt "_s
                                    << u"File does not exist"_s;
    QTest::newRow("folder as file") << u"anyFilesRadioButton"_s << u"singleFileRadioButton"_s << u"@"_s
                                    << u"File does not exist"_s;
    QTest::newRow("missing folder") << u"anyFilesRadioButton"_s << u"directoryRadioButton"_s << u"@/nothing"_s
                                    << u"Directory does not exist"_s;
}

void ImportWizardTest::locationRefusals()
{
    QFETCH(QString, source);
    QFETCH(QString, kind);
    QFETCH(QString, path);
    QFETCH(QString, title);
    write(u"a.txt"_s, "a@example.com\n");
    path.replace(u'@', m_dir.path());
    QVERIFY(openWizard());
    toLocation(source, QString());
    child<QRadioButton>(kind)->click();
    if (kind == u"httpRadioButton"_s)
        QCOMPARE(child<QLineEdit>(u"pathLineEdit"_s)->text(), u"http://"_s);
    child<QLineEdit>(u"pathLineEdit"_s)->setText(path);
    ModalDialog::answerNext(ModalDialog::Right);
    next();
    QCOMPARE(m_wizard->currentId(), int(ImportWizard::LocationPage));
    QCOMPARE(ModalDialog::shown().size(), 1);
    QCOMPARE(ModalDialog::shown().first().title, title);
    QVERIFY(ModalDialog::shown().first().critical);
}

void ImportWizardTest::backKeepsWhatWasEnteredAndCancelChangesNothing()
{
    write(u"list.txt"_s, "dan@example.com\tDan\n");
    QVERIFY(openWizard());
    QVERIFY(!m_wizard->button(QWizard::BackButton)->isEnabled());
    toLocation(u"textFilesRadioButton"_s, m_dir.filePath(u"list.txt"_s));
    next();
    QCOMPARE(m_wizard->currentId(), int(ImportWizard::PreviewPage));
    QVERIFY(child<QCheckBox>(u"tabCheckBox"_s)->isChecked()); // not a ".csv" name: the tab default
    child<QCheckBox>(u"spaceCheckBox"_s)->click();
    m_wizard->button(QWizard::BackButton)->click();
    QCOMPARE(m_wizard->currentId(), int(ImportWizard::LocationPage));
    QCOMPARE(child<QLineEdit>(u"pathLineEdit"_s)->text(), m_dir.filePath(u"list.txt"_s));
    m_wizard->button(QWizard::BackButton)->click();
    QVERIFY(child<QRadioButton>(u"textFilesRadioButton"_s)->isChecked());
    next();
    next();
    QVERIFY(child<QCheckBox>(u"spaceCheckBox"_s)->isChecked());
    m_wizard->button(QWizard::CancelButton)->click();
    QTRY_VERIFY(m_wizard.isNull());
    QVERIFY(ModalDialog::shown().isEmpty());
    QCOMPARE(addresses(), QStringList{u"carol@example.org"_s});
    QVERIFY(!m_controller->store().fileIsModified());
}

void ImportWizardTest::folderScanCountsAddressesAndRemembersTheSource()
{
    QVERIFY(QDir(m_dir.path()).mkpath(u"mail/deeper"_s));
    write(u"mail/a.html"_s, "<a href=\"mailto:Eve@Example.com\">Eve</a> carol@example.org");
    write(u"mail/deeper/b.bin"_s, QByteArray("\0\x01zed@example.net\x02", 19));
    QVERIFY(openWizard());
    toLocation(u"anyFilesRadioButton"_s, QString());
    child<QRadioButton>(u"directoryRadioButton"_s)->click();
    QCOMPARE(child<QLabel>(u"pathLabel"_s)->text(), u"Directory location:"_s);
    m_wizard->setLocationChooser(
        [&](QWidget*, bool directory) { return directory ? m_dir.filePath(u"mail"_s) : QString(); });
    child<QPushButton>(u"browsePushButton"_s)->click();
    QCOMPARE(child<QLineEdit>(u"pathLineEdit"_s)->text(), m_dir.filePath(u"mail"_s));
    next();
    QCOMPARE(m_wizard->currentId(), int(ImportWizard::OperationPage));
    QCOMPARE(m_wizard->page(ImportWizard::OperationPage)->title(),
             u"Import addresses from any files of any type to group \"Friends\""_s);
    ModalDialog::answerNext(ModalDialog::Right);
    next();
    QTRY_VERIFY(m_wizard.isNull());
    QCOMPARE(ModalDialog::shown().first().title, u"Importing completed successfully"_s);
    QCOMPARE(ModalDialog::shown().first().message, u"The total number of processed addresses is: 2"_s);
    QVERIFY(addresses().contains(u"eve@example.com"_s));
    QVERIFY(addresses().contains(u"zed@example.net"_s));

    // The source chosen is preselected next time.
    QVERIFY(openWizard());
    QVERIFY(child<QRadioButton>(u"anyFilesRadioButton"_s)->isChecked());
}

void ImportWizardTest::nothingNewLeavesTheDocumentUnmodified()
{
    write(u"old.txt"_s, "carol@example.org\n");
    QVERIFY(openWizard());
    toLocation(u"anyFilesRadioButton"_s, m_dir.filePath(u"old.txt"_s));
    next();
    ModalDialog::answerNext(ModalDialog::Right);
    next();
    QTRY_VERIFY(m_wizard.isNull());
    QCOMPARE(ModalDialog::shown().first().title, u"Nothing to import"_s);
    QCOMPARE(ModalDialog::shown().first().message, u"There is no new information in your file!"_s);
    QVERIFY(!m_controller->store().fileIsModified());
}

void ImportWizardTest::cancelAndCloseMidRunApplyNothing_data()
{
    QTest::addColumn<bool>("close");
    QTest::newRow("Cancel") << false;
    QTest::newRow("window closed") << true;
}

// A large file keeps the scan going; the stop is asked for at its first progress report.
void ImportWizardTest::cancelAndCloseMidRunApplyNothing()
{
    QFETCH(bool, close);
    QByteArray big;
    for (int i = 0; i < 300000; ++i)
        big += "someone" + QByteArray::number(i) + "@example.com, ";
    write(u"big.txt"_s, big);
    QVERIFY(openWizard());
    toLocation(u"anyFilesRadioButton"_s, m_dir.filePath(u"big.txt"_s));
    next();
    bool asked = false;
    connect(&m_wizard->run().progress(), &RunProgress::progressChanged, m_wizard, [&] {
        if (asked)
            return;
        asked = true;
        if (close)
            m_wizard->close();
        else
            m_wizard->button(QWizard::CancelButton)->click();
    });
    ModalDialog::answerNext(ModalDialog::Right);
    next();
    QTRY_VERIFY_WITH_TIMEOUT(m_wizard.isNull(), 30000);
    QVERIFY(asked);
    QCOMPARE(ModalDialog::shown().first().title, u"Importing aborted by user"_s);
    QCOMPARE(ModalDialog::shown().first().message, u"The total number of processed addresses is: 0"_s);
    QCOMPARE(addresses(), QStringList{u"carol@example.org"_s});
    QVERIFY(!m_controller->store().fileIsModified());
}

void ImportWizardTest::pop3PathSaysHowToConfigure()
{
    QVERIFY(openWizard());
    child<QRadioButton>(u"subscribeModeRadioButton"_s)->click();
    next();
    QCOMPARE(m_wizard->currentId(), int(ImportWizard::SubscriptionSource));
    QCOMPARE(m_wizard->page(ImportWizard::SubscriptionSource)->title(),
             u"Subscribe/unsubscribe using POP3 and group \"Friends\""_s);
    next();
    QCOMPARE(m_wizard->currentId(), int(ImportWizard::Pop3Page));
    QVERIFY(child<QLabel>(u"pop3InfoLabel"_s)->text().contains(u"letterfall-cli settings pop3"_s));
    QVERIFY(!m_wizard->button(QWizard::NextButton)->isEnabled() || !m_wizard->button(QWizard::NextButton)->isVisible());
    m_wizard->button(QWizard::BackButton)->click();
    child<QRadioButton>(u"fileSubscribeRadioButton"_s)->click();
    next();
    QCOMPARE(m_wizard->currentId(), int(ImportWizard::SourcePage));
}

QTEST_MAIN(ImportWizardTest)
#include "ImportWizardTest.moc"
