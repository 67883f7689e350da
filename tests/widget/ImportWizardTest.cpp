// The import wizard opened by the main window's Import command, walked page by page as a user
// does: text files and any files, every refusal of the location page, Back and Cancel, the run
// with its result alert, a run cancelled and a window closed mid-way, and the stored choices.
#include "import/ui/ImportWizard.h"
#include "app/FileCommands.h"
#include "app/MainController.h"
#include "app/MainTree.h"
#include "app/MainWindow.h"
#include "app/RecipientListModel.h"
#include "app/SendingCommands.h"
#include "app/ServiceCommands.h"
#include "import/ui/ImportPreviewPage.h"
#include "import/ui/Pop3SettingsDialog.h"
#include "model/SettingsFile.h"
#include "model/ui/ModalDialog.h"
#include "net/FileSecretStore.h"
#include "net/Pop3SettingsStore.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTableView>
#include <QTableWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

// Each slot starts from init(): a fresh controller and a selected group named Friends holding one
// recipient. The slots drive the wizard only through its buttons and named child widgets.
class ImportWizardTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void csvFileImportsThroughThePreview();
    void textRowsGoToTheGroupTheirColumnNames();
    void rowCountsAddUpAndRefusalsAreNamed();
    void locationRefusals_data();
    void locationRefusals();
    void backKeepsWhatWasEnteredAndCancelChangesNothing();
    void folderScanCountsAddressesAndRemembersTheSource();
    void nothingNewLeavesTheDocumentUnmodified();
    void cancelAndCloseMidRunApplyNothing_data();
    void cancelAndCloseMidRunApplyNothing();
    void pop3PathChangesSettingsAndFailureOffersHelp();
    void addressBookGroupsAndSenderChecks();
    void addressBookFillsCustomFieldsOnlyAsChosen();
    void unreadableAddressBookIsRefused();
    void remoteTextFileOverHttp();
    void closingTheWizardStopsAPreviewDownload();

private:
    ImportWizard* openWizard();
    void next();
    void write(const QString& name, const QByteArray& bytes);
    // qFatal ends the whole run at once when an object name is missing, instead of handing a null
    // pointer to the caller.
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

    // Source files written by write() for the wizard to read; separate from m_settingsDir so
    // clearing settings never touches them.
    QTemporaryDir m_dir;
    QTemporaryDir m_settingsDir;
    std::unique_ptr<MainController> m_controller;
    // The group the wizard imports into; address counts in the result alerts include the one
    // recipient init() gives it.
    GroupPtr m_group;
    // A QPointer becomes null when the wizard deletes itself after a run or Cancel, which is how
    // slots use m_wizard.isNull() to see that it has closed.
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
    // initialize() rebuilds the tree from the replaced group list before the group can be
    // selected. The selection is what makes the wizard's titles name "Friends".
    m_controller->initialize();
    m_controller->tree()->setSelectedObject({MainTree::GroupItem, m_group});
}

void ImportWizardTest::cleanup()
{
    // A wizard left open by a failing slot is rejected before the controller that owns its parent
    // window is destroyed.
    if (m_wizard)
        m_wizard->reject();
    m_controller.reset();
    // Every answer queued with answerNext must have been used by a dialog before the next slot
    // starts.
    QCOMPARE(ModalDialog::pendingAnswers(), 0);
    ModalDialog::stopRecording();
}

ImportWizard* ImportWizardTest::openWizard()
{
    // importData() is the Import command's work; the wizard is found as a child of the main
    // window, and is null if none appeared, which callers check with QVERIFY.
    m_controller->services()->importData();
    m_wizard = m_controller->window()->findChild<ImportWizard*>();
    return m_wizard;
}

void ImportWizardTest::next()
{
    // QWizard shows a Commit button in place of Next on a commit page, so clicking whichever is
    // visible lets one call walk every page, including the one that starts the run.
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
    // The QFile closes when it goes out of scope, so the bytes are on disk before the wizard reads
    // them.
    file.write(bytes);
}

void ImportWizardTest::toLocation(const QString& sourceRadio, const QString& path)
{
    // Precondition: the wizard is still on its first page, as openWizard() leaves it.
    QCOMPARE(m_wizard->currentId(), int(ImportWizard::ModePage));
    next();
    QCOMPARE(m_wizard->currentId(), int(ImportWizard::SourcePage));
    child<QRadioButton>(sourceRadio)->click();
    next();
    QCOMPARE(m_wizard->currentId(), int(ImportWizard::LocationPage));
    // The path is only entered here; it is checked when the caller's next() leaves the location
    // page.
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
    // Two CRLF lines. The first quotes a name that itself holds a comma; the second quotes only
    // the address, which the older quote rules read differently.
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
    // Two rows: the first line is data, not a heading, so nothing is taken off.
    QCOMPARE(preview->rowCount(), 2);
    QCOMPARE(preview->index(0, 0).data().toString(), u"Smith, Ann"_s);

    // With the older quote rule the mixed second line runs into one field.
    child<QComboBox>(u"qualifierComboBox"_s)->setCurrentIndex(1);
    QCOMPARE(preview->index(1, 0).data().toString(), u"Bob,\"bob@example.org"_s);
    // Index 3 splits the line again, giving Bob in the first column.
    child<QComboBox>(u"qualifierComboBox"_s)->setCurrentIndex(3);
    QCOMPARE(preview->index(1, 0).data().toString(), u"Bob"_s);

    // The address is in the second column: move it left.
    auto* left = child<QPushButton>(u"moveLeftPushButton"_s);
    auto* right = child<QPushButton>(u"moveRightPushButton"_s);
    QVERIFY(!left->isEnabled()); // the first column is selected
    QVERIFY(right->isEnabled());
    // Moving the selected first column right swaps the two columns, so the address lands in column
    // 0, which is headed as the e-mail column, and left becomes possible.
    right->click();
    QVERIFY(left->isEnabled());
    QCOMPARE(preview->index(0, 0).data().toString(), u"ann@example.com"_s);
    QCOMPARE(preview->index(0, 1).data().toString(), u"Smith, Ann"_s);
    QCOMPARE(preview->headerData(0, Qt::Horizontal).toString(), u"Email address"_s);
    // Both columns are as wide as what they now hold: no address is cut off.
    auto* table = child<QTableView>(u"previewTableView"_s);
    // sizeHintForColumn is protected in QTableView but public in QAbstractItemView, so it is
    // called through the base pointer.
    const QAbstractItemView* view = table; // the size hint is public there
    for (int column : {0, 1})
        QVERIFY2(table->columnWidth(column) >= view->sizeHintForColumn(column), qPrintable(QString::number(column)));

    next();
    // No column is headed "group": all rows go to the wizard's group.
    QCOMPARE(m_wizard->currentId(), int(ImportWizard::GroupPlacement));
    // The group-column choice stays disabled while all rows go to one group.
    QVERIFY(child<QRadioButton>(u"allInOneRadioButton"_s)->isChecked());
    QVERIFY(!child<QComboBox>(u"groupColumnComboBox"_s)->isEnabled());
    next();
    QCOMPARE(m_wizard->currentId(), int(ImportWizard::OperationPage));
    // The operation page is the commit page, whose button reads Finish.
    QCOMPARE(m_wizard->button(QWizard::CommitButton)->text(), u"Finish"_s);
    // Queues the answer for the next modal dialog before the click that starts the run, so the
    // run's dialog does not block the test.
    ModalDialog::answerNext(ModalDialog::Right);
    next();
    // The wizard deletes itself once the run is over and its alert answered.
    QTRY_VERIFY(m_wizard.isNull());
    QCOMPARE(ModalDialog::shown().size(), 1);
    QCOMPARE(ModalDialog::shown().first().title, u"Importing completed successfully"_s);
    // The counts add up to the rows read: 2 = 2 added + 0 updated + 0 unchanged + 0 refused + 0
    // skipped.
    QCOMPARE(ModalDialog::shown().first().message,
             u"Rows read: 2\nAdded: 2\nUpdated: 0\nUnchanged: 0\nRefused: 0\nSkipped: 0 (header row: 0, on the "
             "suppression list: 0)"_s);
    // New recipients are appended after the existing one, in file order.
    QCOMPARE(addresses(), (QStringList{u"carol@example.org"_s, u"ann@example.com"_s, u"bob@example.org"_s}));
    QCOMPARE(m_group->recipients().at(1)->name(), u"Smith, Ann"_s);
    QVERIFY(m_controller->store().fileIsModified());
    // The recipient list shown in the window catches up through the event loop, hence the polling.
    QTRY_COMPARE(m_controller->recipientList()->count(), 3);
    // The chosen source is saved under importSource and preselected on the next opening.
    QCOMPARE(QSettings().value(u"importSource"_s).toInt(), 1);
}

// A heading line names the group column, which is then preselected; each row goes to the group
// it names (one created with the page's sender), a row with the column empty to the wizard's.
void ImportWizardTest::textRowsGoToTheGroupTheirColumnNames()
{
    auto choir = Group::create();
    choir->setName(u"Choir"_s);
    // Choir goes in at index 1 after Friends, so a group the import creates comes third, at index
    // 2.
    m_controller->store().insertGroup(choir, 1);
    // Friends is selected again after the insert so the wizard's own group is still Friends.
    m_controller->tree()->setSelectedObject({MainTree::GroupItem, m_group});
    // A heading line and three rows: one names an existing group, one a new group whose name holds
    // "&", and one leaves the group cell empty.
    write(u"members.csv"_s, "email,name,group\nann@example.com,Ann,Choir\nbob@example.com,Bob,Brass & Reeds\n"
                            "cy@example.com,Cy,\n");
    QVERIFY(openWizard());
    toLocation(u"textFilesRadioButton"_s, m_dir.filePath(u"members.csv"_s));
    // Location to preview, then preview to placement.
    next();
    next();
    QCOMPARE(m_wizard->currentId(), int(ImportWizard::GroupPlacement));
    auto* columns = child<QComboBox>(u"groupColumnComboBox"_s);
    QVERIFY(child<QRadioButton>(u"createGroupsRadioButton"_s)->isChecked());
    // Because a heading is named "group", creating groups is chosen and column 3 is preselected.
    QCOMPARE(columns->currentText(), u"Column 3: group"_s);

    // Without a column the page refuses to go on.
    columns->setCurrentIndex(0);
    child<QLineEdit>(u"fromAddressLineEdit"_s)->setText(u"band@example.com"_s);
    ModalDialog::answerNext(ModalDialog::Right);
    next();
    QCOMPARE(m_wizard->currentId(), int(ImportWizard::GroupPlacement));
    QCOMPARE(ModalDialog::shown().last().title, u"Error in field \"Group column\""_s);
    // Index 3 is the "group" column again, and the page goes on.
    columns->setCurrentIndex(3);
    next();
    QCOMPARE(m_wizard->currentId(), int(ImportWizard::OperationPage));
    ModalDialog::answerNext(ModalDialog::Right);
    next();
    QTRY_VERIFY(m_wizard.isNull());
    // The heading line is counted as the header row.
    QCOMPARE(ModalDialog::shown().last().message,
             u"Rows read: 4\nAdded: 3\nUpdated: 0\nUnchanged: 0\nRefused: 0\nSkipped: 1 (header row: 1, on the "
             "suppression list: 0)"_s);
    const QList<GroupPtr>& groups = m_controller->store().groups();
    // Three groups: Friends, Choir (reused, not created twice) and the new one.
    QCOMPARE(groups.size(), 3);
    // Only the row with an empty group cell joined the wizard's group.
    QCOMPARE(addresses(), (QStringList{u"carol@example.org"_s, u"cy@example.com"_s}));
    QCOMPARE(choir->recipients().size(), 1);
    // The "&" in the new group's name is stored as "_".
    QCOMPARE(groups.at(2)->name(), u"Brass _ Reeds"_s);
    // The new group takes its sender from the field typed on the placement page.
    QCOMPARE(groups.at(2)->fromAddress(), u"band@example.com"_s);
    QCOMPARE(groups.at(2)->recipients().first()->address(), u"bob@example.com"_s);
    // Stored as 0 after the create-groups choice, under the key used for file sources.
    QCOMPARE(QSettings().value(u"putAllABInOneGroupImport"_s).toInt(), 0);
}

// Every row is counted once: the header row and a row without an address are said, and a result
// with refused rows is a warning, not a plain success, also when nothing came in.
void ImportWizardTest::rowCountsAddUpAndRefusalsAreNamed()
{
    // A tab-separated heading, then a1 to a7, then a1 again and a line with no valid address: ten
    // lines in all.
    QByteArray text = "email\tname\n";
    for (int i = 1; i <= 7; ++i)
        text += "a" + QByteArray::number(i) + "@example.com\tA" + QByteArray::number(i) + "\n";
    text += "a1@example.com\tA1\nnot-an-address\tBroken\n";
    write(u"ten.txt"_s, text);
    // Names first and addresses second, with no heading, so the address column is in the wrong
    // place.
    write(u"shifted.txt"_s, "Ann\tann@example.com\nBob\tbob@example.com\n");
    const auto importFile = [&](const QString& name) {
        QVERIFY(openWizard());
        toLocation(u"textFilesRadioButton"_s, m_dir.filePath(name));
        next();
        QCOMPARE(m_wizard->currentId(), int(ImportWizard::PreviewPage));
        next();
        next();
        QCOMPARE(m_wizard->currentId(), int(ImportWizard::OperationPage));
        ModalDialog::answerNext(ModalDialog::Right);
        next();
        QTRY_VERIFY(m_wizard.isNull());
    };
    // Ten rows = added + unchanged + 1 refused + 1 skipped. First run: 7 added, and the repeated
    // a1 unchanged, 7 + 1 + 1 + 1 = 10. Second run: 0 added, all 8 unchanged.
    const QString counts = u"Rows read: 10\nAdded: %1\nUpdated: 0\nUnchanged: %2\nRefused: 1\n"
                           "Skipped: 1 (header row: 1, on the suppression list: 0)\n\nRefused rows:\n"
                           "Row 10: “not-an-address” is not a valid e-mail address"_s;

    importFile(u"ten.txt"_s);
    QCOMPARE(ModalDialog::shown().last().title, u"Importing completed, but rows were refused"_s);
    QCOMPARE(ModalDialog::shown().last().message, counts.arg(7).arg(1));
    // A result with refused rows is flagged critical.
    QVERIFY(ModalDialog::shown().last().critical);
    // 8 = the existing recipient plus seven new.
    QCOMPARE(m_group->recipients().size(), 8);

    // Again: nothing changes, and the rows say so.
    importFile(u"ten.txt"_s);
    QCOMPARE(ModalDialog::shown().last().title, u"Nothing was imported: rows were refused"_s);
    QCOMPARE(ModalDialog::shown().last().message, counts.arg(0).arg(8));

    // The columns not lined up: every row is refused, and the alert says what to do.
    importFile(u"shifted.txt"_s);
    QCOMPARE(ModalDialog::shown().last().title, u"Nothing was imported: rows were refused"_s);
    const QString message = ModalDialog::shown().last().message;
    QVERIFY2(message.startsWith(u"Rows read: 2\nAdded: 0\nUpdated: 0\nUnchanged: 0\nRefused: 2\n"_s),
             qPrintable(message));
    QVERIFY(
        message.contains(u"Row 1: “Ann” is not a valid e-mail address\nRow 2: “Bob” is not a valid e-mail address"_s));
    QVERIFY(message.contains(u"line the columns up with “Move data” in the preview"_s));
    // A run that refuses every row adds nothing.
    QCOMPARE(m_group->recipients().size(), 8);
}

void ImportWizardTest::locationRefusals_data()
{
    // source is the radio on the source page, kind the one on the location page; "@" in path
    // stands for the temporary folder and is replaced before use.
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
    // a.txt is written by the test, so only the trailing space makes this path fail; it is not
    // trimmed away.
    QTest::newRow("trailing space") << u"textFilesRadioButton"_s << u"localRadioButton"_s << u"@/a.txt "_s
                                    << u"File does not exist"_s;
    // "@" alone is the temporary folder itself, refused when a single file is asked for.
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
    // The path is left empty here, since choosing the location kind below can reset the field.
    toLocation(source, QString());
    child<QRadioButton>(kind)->click();
    if (kind == u"httpRadioButton"_s)
        QCOMPARE(child<QLineEdit>(u"pathLineEdit"_s)->text(), u"http://"_s);
    child<QLineEdit>(u"pathLineEdit"_s)->setText(path);
    ModalDialog::answerNext(ModalDialog::Right);
    next();
    // A refusal keeps the wizard on the location page and shows one critical dialog.
    QCOMPARE(m_wizard->currentId(), int(ImportWizard::LocationPage));
    QCOMPARE(ModalDialog::shown().size(), 1);
    QCOMPARE(ModalDialog::shown().first().title, title);
    QVERIFY(ModalDialog::shown().first().critical);
}

void ImportWizardTest::backKeepsWhatWasEnteredAndCancelChangesNothing()
{
    write(u"list.txt"_s, "dan@example.com\tDan\n");
    QVERIFY(openWizard());
    // Back is disabled on the first page.
    QVERIFY(!m_wizard->button(QWizard::BackButton)->isEnabled());
    toLocation(u"textFilesRadioButton"_s, m_dir.filePath(u"list.txt"_s));
    next();
    QCOMPARE(m_wizard->currentId(), int(ImportWizard::PreviewPage));
    QVERIFY(child<QCheckBox>(u"tabCheckBox"_s)->isChecked()); // not a ".csv" name: the tab default
    // Ticks the space separator, to see that it outlives going back and forth.
    child<QCheckBox>(u"spaceCheckBox"_s)->click();
    m_wizard->button(QWizard::BackButton)->click();
    QCOMPARE(m_wizard->currentId(), int(ImportWizard::LocationPage));
    QCOMPARE(child<QLineEdit>(u"pathLineEdit"_s)->text(), m_dir.filePath(u"list.txt"_s));
    // A second Back reaches the source page, where the radio chosen before is still checked.
    m_wizard->button(QWizard::BackButton)->click();
    QVERIFY(child<QRadioButton>(u"textFilesRadioButton"_s)->isChecked());
    next();
    next();
    // After two Nexts the preview still holds the separator choice.
    QVERIFY(child<QCheckBox>(u"spaceCheckBox"_s)->isChecked());
    // Cancel: no dialog, the group unchanged, the document not marked modified.
    m_wizard->button(QWizard::CancelButton)->click();
    QTRY_VERIFY(m_wizard.isNull());
    QVERIFY(ModalDialog::shown().isEmpty());
    QCOMPARE(addresses(), QStringList{u"carol@example.org"_s});
    QVERIFY(!m_controller->store().fileIsModified());
}

void ImportWizardTest::folderScanCountsAddressesAndRemembersTheSource()
{
    // A nested folder, to show that subfolders are scanned.
    QVERIFY(QDir(m_dir.path()).mkpath(u"mail/deeper"_s));
    // A mailto link in mixed case, plus an address the group already has.
    write(u"mail/a.html"_s, "<a href=\"mailto:Eve@Example.com\">Eve</a> carol@example.org");
    // The length is given explicitly because the data starts with a NUL byte, which a plain
    // C-string constructor would stop at.
    write(u"mail/deeper/b.bin"_s, QByteArray("\0\x01zed@example.net\x02", 19));
    QVERIFY(openWizard());
    toLocation(u"anyFilesRadioButton"_s, QString());
    child<QRadioButton>(u"directoryRadioButton"_s)->click();
    QCOMPARE(child<QLabel>(u"pathLabel"_s)->text(), u"Directory location:"_s);
    // Replaces the folder dialog: a request for a folder returns the mail folder, anything else an
    // empty path, so Browse works without a native dialog.
    m_wizard->setLocationChooser(
        [&](QWidget*, bool directory) { return directory ? m_dir.filePath(u"mail"_s) : QString(); });
    child<QPushButton>(u"browsePushButton"_s)->click();
    QCOMPARE(child<QLineEdit>(u"pathLineEdit"_s)->text(), m_dir.filePath(u"mail"_s));
    // "Any files" goes from location straight to the operation page, with no preview.
    next();
    QCOMPARE(m_wizard->currentId(), int(ImportWizard::OperationPage));
    QCOMPARE(m_wizard->page(ImportWizard::OperationPage)->title(),
             u"Import addresses from any files of any type to group \"Friends\""_s);
    ModalDialog::answerNext(ModalDialog::Right);
    next();
    QTRY_VERIFY(m_wizard.isNull());
    QCOMPARE(ModalDialog::shown().first().title, u"Importing completed successfully"_s);
    // Two addresses, although the HTML holds a third that the group already has.
    QCOMPARE(ModalDialog::shown().first().message, u"The total number of processed addresses is: 2"_s);
    // The address from the mailto link is stored in lowercase.
    QVERIFY(addresses().contains(u"eve@example.com"_s));
    QVERIFY(addresses().contains(u"zed@example.net"_s));

    // The source chosen is preselected next time.
    QVERIFY(openWizard());
    // The chosen source is preselected on the next opening.
    QVERIFY(child<QRadioButton>(u"anyFilesRadioButton"_s)->isChecked());
}

void ImportWizardTest::nothingNewLeavesTheDocumentUnmodified()
{
    // The file's only address is already in the group.
    write(u"old.txt"_s, "carol@example.org\n");
    QVERIFY(openWizard());
    toLocation(u"anyFilesRadioButton"_s, m_dir.filePath(u"old.txt"_s));
    next();
    ModalDialog::answerNext(ModalDialog::Right);
    next();
    QTRY_VERIFY(m_wizard.isNull());
    QCOMPARE(ModalDialog::shown().first().title, u"Nothing to import"_s);
    QCOMPARE(ModalDialog::shown().first().message, u"There is no new information in your file!"_s);
    // With nothing new, the document is not marked modified.
    QVERIFY(!m_controller->store().fileIsModified());
}

void ImportWizardTest::cancelAndCloseMidRunApplyNothing_data()
{
    // true closes the wizard's window, false clicks Cancel.
    QTest::addColumn<bool>("close");
    QTest::newRow("Cancel") << false;
    QTest::newRow("window closed") << true;
}

// A large file keeps the scan going; the stop is asked for at its first progress report.
void ImportWizardTest::cancelAndCloseMidRunApplyNothing()
{
    QFETCH(bool, close);
    QByteArray big;
    // 300000 addresses, several megabytes, so the scan is still running when it first reports
    // progress.
    for (int i = 0; i < 300000; ++i)
        big += "someone" + QByteArray::number(i) + "@example.com, ";
    write(u"big.txt"_s, big);
    QVERIFY(openWizard());
    toLocation(u"anyFilesRadioButton"_s, m_dir.filePath(u"big.txt"_s));
    next();
    bool asked = false;
    bool shrunk = false;
    // Connected with the wizard as context, so the lambda is dropped when the wizard is deleted;
    // asked makes it act on the first report only.
    connect(&m_wizard->run().progress(), &RunProgress::progressChanged, m_wizard, [&] {
        if (asked)
            return;
        asked = true;
        // The window shrank to the progress and cannot be resized meanwhile.
        shrunk = m_wizard->height() < 520 && m_wizard->minimumHeight() == m_wizard->maximumHeight();
        if (close)
            m_wizard->close();
        else
            m_wizard->button(QWizard::CancelButton)->click();
    });
    // Answers the run's dialog ahead of time.
    ModalDialog::answerNext(ModalDialog::Right);
    next();
    // Up to 30 seconds, since the file is large.
    QTRY_VERIFY_WITH_TIMEOUT(m_wizard.isNull(), 30000);
    QVERIFY(asked);
    QVERIFY(shrunk);
    QCOMPARE(ModalDialog::shown().first().title, u"Importing aborted by user"_s);
    // An aborted run applies nothing: 0 processed, the group and the document unchanged.
    QCOMPARE(ModalDialog::shown().first().message, u"The total number of processed addresses is: 0"_s);
    QCOMPARE(addresses(), QStringList{u"carol@example.org"_s});
    QVERIFY(!m_controller->store().fileIsModified());
}

// Subscribe mode, POP3: the placement page in its POP3 words, then the POP3 page, whose Finish
// refuses a mailbox that is not set up; Change opens the POP3 settings window, and the run then
// goes against a port where nothing listens, which ends in the connection-failure alert (its
// "POP3 Help" opens the POP3 help page) and changes nothing.
void ImportWizardTest::pop3PathChangesSettingsAndFailureOffersHelp()
{
    // One secrets file in the temporary folder, used by both the sending service and the wizard,
    // so the POP3 password typed below is stored there.
    const QString secrets = m_dir.filePath(u"secrets"_s);
    m_controller->services()->sending()->useStores(std::make_unique<SettingsFile>(),
                                                   std::make_unique<FileSecretStore>(secrets));
    QVERIFY(openWizard());
    m_wizard->setSecretStore(std::make_unique<FileSecretStore>(secrets));
    QStringList helpOpened;
    // Records the anchors the wizard asks to open, instead of opening any help.
    m_wizard->setHelpOpener([&](const QString& anchor) { helpOpened.append(anchor); });
    child<QRadioButton>(u"subscribeModeRadioButton"_s)->click();
    next();
    QCOMPARE(m_wizard->currentId(), int(ImportWizard::SubscriptionSource));
    QCOMPARE(m_wizard->page(ImportWizard::SubscriptionSource)->title(),
             u"Subscribe/unsubscribe using POP3 and group \"Friends\""_s);
    next();
    QCOMPARE(m_wizard->currentId(), int(ImportWizard::GroupPlacement));
    QCOMPARE(child<QRadioButton>(u"allInOneRadioButton"_s)->text(),
             u"Put recipients that do not belong to existent groups in the currently selected group"_s);
    // Nothing stored yet and no sender for new groups: the choice that can go on.
    QVERIFY(child<QRadioButton>(u"allInOneRadioButton"_s)->isChecked());
    next();
    QCOMPARE(m_wizard->currentId(), int(ImportWizard::Pop3Page));
    QCOMPARE(child<QLabel>(u"pop3SummaryLabel"_s)->text(),
             u"Not set yet. Press the Change button to set POP3 settings."_s);
    // Finish is refused while no POP3 settings exist, and the wizard stays on the POP3 page.
    ModalDialog::answerNext(ModalDialog::Right);
    next();
    QCOMPARE(m_wizard->currentId(), int(ImportWizard::Pop3Page));
    QCOMPARE(ModalDialog::shown().last().title, u"Error in field \"POP3 Settings\""_s);
    QCOMPARE(
        ModalDialog::shown().last().message,
        u"You must set POP3 settings before you can continue!\n\nPress the Change button to modify POP3 settings."_s);

    // The server listens only to obtain a free local port and is closed at once, so nothing
    // listens there when the run connects.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    bool filled = false;
    // The Change click below does not return until the settings dialog is closed, so the dialog is
    // filled from a zero timer that runs inside its event loop.
    QTimer::singleShot(0, m_wizard, [&] {
        auto* dialog = m_wizard->findChild<Pop3SettingsDialog*>();
        QVERIFY(dialog);
        dialog->findChild<QLineEdit*>(u"hostLineEdit"_s)->setText(u"127.0.0.1"_s);
        dialog->findChild<QLineEdit*>(u"portLineEdit"_s)->setText(QString::number(port));
        dialog->findChild<QLineEdit*>(u"userLineEdit"_s)->setText(u"someone"_s);
        dialog->findChild<QLineEdit*>(u"passwordLineEdit"_s)->setText(u"secret"_s);
        ModalDialog::answerNext(ModalDialog::Left); // the password may go unencrypted to this host
        dialog->findChild<QPushButton*>(u"okPushButton"_s)->click();
        filled = true;
    });
    child<QPushButton>(u"changePushButton"_s)->click();
    // filled proves the timer ran while the dialog was open, before the click returned.
    QVERIFY(filled);
    QCOMPARE(child<QLabel>(u"pop3SummaryLabel"_s)->text(), u"127.0.0.1:%1"_s.arg(port));
    child<QRadioButton>(u"unsubscribeRemoveRadioButton"_s)->click();
    // Left answers the connection-failure alert with its left button, "POP3 Help", which calls the
    // help opener recorded above.
    ModalDialog::answerNext(ModalDialog::Left);
    next();
    QTRY_VERIFY_WITH_TIMEOUT(m_wizard.isNull(), 30000);
    QCOMPARE(ModalDialog::shown().last().title, u"POP3 server connection failed"_s);
    QCOMPARE(ModalDialog::shown().last().left, u"POP3 Help"_s);
    QVERIFY(ModalDialog::shown().last().critical);
    QCOMPARE(helpOpened, QStringList{u"PAGE_POP3_SETTINGS"_s});
    // The unsubscribe choice is stored as 1 under unsubscribeRemove.
    QCOMPARE(QSettings().value(u"unsubscribeRemove"_s).toInt(), 1);
    QVERIFY(!m_controller->store().fileIsModified());
    // The placement is stored under the mailbox's own key, not the file sources', and preselected
    // on the next visit.
    QCOMPARE(QSettings().value(u"putAllABInOneGroupSubscribe"_s).toInt(), 1);
    QVERIFY(!QSettings().contains(u"putAllABInOneGroupImport"_s));
    QVERIFY(openWizard());
    QVERIFY(child<QRadioButton>(u"subscribeModeRadioButton"_s)->isChecked());
    next();
    next();
    QCOMPARE(m_wizard->currentId(), int(ImportWizard::GroupPlacement));
    QVERIFY(child<QRadioButton>(u"allInOneRadioButton"_s)->isChecked());
}

// The preview shows each custom field with the column it is filled from: none until the user
// picks one, so an address book's first names never land in (and overwrite) a "City".
void ImportWizardTest::addressBookFillsCustomFieldsOnlyAsChosen()
{
    // A custom field City with uid CITY1; the existing recipient already holds Berlin in it.
    auto city = Field::create();
    city->setName(u"City"_s);
    city->setUid(u"CITY1"_s);
    m_controller->store().customFields().append(city);
    FieldValues berlin;
    berlin.insert(u"CITY1"_s, u"Berlin"_s);
    m_group->recipients().first()->setFields(berlin); // carol
    write(u"people.vcf"_s, "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Carol Ito\r\nN:Ito;Carol;;;\r\n"
                           "EMAIL:carol@example.org\r\nNOTE:Hamburg\r\nEND:VCARD\r\n"
                           "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Doris Day\r\nN:Day;Doris;;;\r\n"
                           "EMAIL:doris@example.org\r\nNOTE:Bremen\r\nEND:VCARD\r\n");
    // Returns "(missing)" for an address not in the group, and an empty string for a recipient
    // without field values.
    const auto cityOf = [this](const QString& address) {
        for (const RecipientPtr& r : m_group->recipients()) {
            if (r->address() == address)
                return r->fields() ? r->fields()->value(u"CITY1"_s) : QString();
        }
        return u"(missing)"_s;
    };
    const auto toPreview = [this] {
        QVERIFY(openWizard());
        next();
        child<QRadioButton>(u"addressBookRadioButton"_s)->click();
        next();
        child<QLineEdit>(u"addressBookPathLineEdit"_s)->setText(m_dir.filePath(u"people.vcf"_s));
        // At most three Nexts to reach the book preview, so a wizard stuck on another page fails
        // the compare instead of looping.
        for (int step = 0; step < 3 && m_wizard->currentId() != int(ImportWizard::BookPreview); ++step)
            next();
        QCOMPARE(m_wizard->currentId(), int(ImportWizard::BookPreview));
    };
    const auto finish = [this] {
        next();
        QCOMPARE(m_wizard->currentId(), int(ImportWizard::OperationPage));
        ModalDialog::answerNext(ModalDialog::Right);
        next();
        QTRY_VERIFY(m_wizard.isNull());
    };

    toPreview();
    // The mapping for the first custom field; its accessible name is the field's name.
    auto* mapping = child<QComboBox>(u"fieldColumn0ComboBox"_s);
    QCOMPARE(mapping->accessibleName(), u"City"_s);
    QCOMPARE(mapping->currentText(), u"(not imported)"_s);
    QVERIFY(mapping->findText(u"First name"_s) >= 0);
    finish();
    // Unmapped, the existing value stays and the new recipient gets none.
    QCOMPARE(cityOf(u"carol@example.org"_s), u"Berlin"_s);
    QCOMPARE(cityOf(u"doris@example.org"_s), QString());

    toPreview();
    mapping = child<QComboBox>(u"fieldColumn0ComboBox"_s);
    // Mapping NOTE overwrites Berlin with Hamburg and fills in Bremen for the new recipient.
    mapping->setCurrentIndex(mapping->findText(u"Note"_s));
    finish();
    QCOMPARE(cityOf(u"carol@example.org"_s), u"Hamburg"_s);
    QCOMPARE(cityOf(u"doris@example.org"_s), u"Bremen"_s);
}

// Ann is in Choir, Bob in Band, Cy in no group.
void ImportWizardTest::addressBookGroupsAndSenderChecks()
{
    write(u"book.vcf"_s, "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann Lee\r\nN:Lee;Ann;;;\r\nEMAIL:ann@example.com\r\n"
                         "CATEGORIES:Choir\r\nEND:VCARD\r\n"
                         "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Bob Ray\r\nN:Ray;Bob;;;\r\nEMAIL:bob@example.com\r\n"
                         "CATEGORIES:Band\r\nEND:VCARD\r\n"
                         "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Cy\r\nN:;Cy;;;\r\nEMAIL:cy@example.com\r\nEND:VCARD\r\n");
    QVERIFY(openWizard());
    next();
    child<QRadioButton>(u"addressBookRadioButton"_s)->click();
    next();
    QCOMPARE(m_wizard->currentId(), int(ImportWizard::AddressBookLocation));
    child<QLineEdit>(u"addressBookPathLineEdit"_s)->setText(m_dir.filePath(u"book.vcf"_s));
    next();
    QCOMPARE(m_wizard->currentId(), int(ImportWizard::BookGroups));
    auto* table = child<QTableWidget>(u"groupsTableWidget"_s);
    // Three rows in the groups table; row 1 is Choir.
    QCOMPARE(table->rowCount(), 3);
    // Every row is unchecked, so there is nothing to import and the page must refuse to go on.
    child<QCheckBox>(u"selectedOnlyCheckBox"_s)->click();
    for (int row = 0; row < 3; ++row)
        table->item(row, 0)->setCheckState(Qt::Unchecked);
    ModalDialog::answerNext(ModalDialog::Right);
    next();
    QCOMPARE(m_wizard->currentId(), int(ImportWizard::BookGroups));
    QCOMPARE(ModalDialog::shown().last().title, u"Error in field \"Groups to Import\""_s);
    QCOMPARE(ModalDialog::shown().last().message, u"You must enable at least one group to import!"_s);
    QCOMPARE(table->item(1, 0)->text(), u"Choir"_s);
    table->item(1, 0)->setCheckState(Qt::Checked);
    next();
    QCOMPARE(m_wizard->currentId(), int(ImportWizard::GroupPlacement));
    child<QRadioButton>(u"createGroupsRadioButton"_s)->click();
    auto* from = child<QLineEdit>(u"fromAddressLineEdit"_s);
    QVERIFY(from->isEnabled());
    // A blank sender and an invalid one are each refused, with their own message.
    const QList<std::pair<QString, QString>> refusals = {{u"  "_s, u"This mandatory field can not be left empty!"_s},
                                                         {u"not-an-address"_s, u"Invalid email address entered!"_s}};
    for (const auto& [typed, message] : refusals) {
        from->setText(typed);
        ModalDialog::answerNext(ModalDialog::Right);
        next();
        QCOMPARE(m_wizard->currentId(), int(ImportWizard::GroupPlacement));
        QCOMPARE(ModalDialog::shown().last().title, u"Error in field \"From Address\""_s);
        QCOMPARE(ModalDialog::shown().last().message, message);
    }
    from->setText(u" choir@example.com "_s);
    child<QLineEdit>(u"fromNameLineEdit"_s)->setText(u"Harbour Choir"_s);
    next();
    QCOMPARE(m_wizard->currentId(), int(ImportWizard::BookPreview));
    auto* preview = child<QTableWidget>(u"addressBookPreviewTableWidget"_s);
    // Only the one card in the checked Choir group reaches the preview.
    QCOMPARE(preview->rowCount(), 1);
    QCOMPARE(preview->item(0, 0)->text(), u"ann@example.com"_s);
    next();
    QCOMPARE(m_wizard->currentId(), int(ImportWizard::OperationPage));
    ModalDialog::answerNext(ModalDialog::Right);
    next();
    QTRY_VERIFY(m_wizard.isNull());
    QCOMPARE(ModalDialog::shown().last().title, u"Importing completed successfully"_s);
    const QList<GroupPtr>& groups = m_controller->store().groups();
    // Friends plus the newly created Choir.
    QCOMPARE(groups.size(), 2);
    QCOMPARE(groups.at(1)->name(), u"Choir"_s);
    QCOMPARE(groups.at(1)->fromAddress(), u"choir@example.com"_s);
    QCOMPARE(groups.at(1)->recipients().size(), 1);
    // The sender is remembered under newGroupAddress.
    QCOMPARE(QSettings().value(u"newGroupAddress"_s).toString(), u"choir@example.com"_s);

    // The marks and the sender are there the next time.
    QVERIFY(openWizard());
    next();
    QVERIFY(child<QRadioButton>(u"addressBookRadioButton"_s)->isChecked());
    next();
    QCOMPARE(child<QLineEdit>(u"addressBookPathLineEdit"_s)->text(), m_dir.filePath(u"book.vcf"_s));
    next();
    table = child<QTableWidget>(u"groupsTableWidget"_s);
    // The check marks are kept for the next opening.
    QCOMPARE(table->item(1, 0)->checkState(), Qt::Checked);
    QCOMPARE(table->item(2, 0)->checkState(), Qt::Unchecked);
    next();
    QCOMPARE(child<QLineEdit>(u"fromAddressLineEdit"_s)->text(), u"choir@example.com"_s);
}

void ImportWizardTest::unreadableAddressBookIsRefused()
{
    QVERIFY(openWizard());
    next();
    child<QRadioButton>(u"addressBookRadioButton"_s)->click();
    next();
    // A file that does not exist is refused on the location page, and the message names it.
    child<QLineEdit>(u"addressBookPathLineEdit"_s)->setText(m_dir.filePath(u"nothing-here.vcf"_s));
    ModalDialog::answerNext(ModalDialog::Right);
    next();
    QCOMPARE(m_wizard->currentId(), int(ImportWizard::AddressBookLocation));
    QCOMPARE(ModalDialog::shown().last().title, u"Address book cannot be read"_s);
    QVERIFY(ModalDialog::shown().last().message.contains(u"nothing-here.vcf"_s));
}

// A text file served by a small local HTTP server: previewed and imported like a local one.
void ImportWizardTest::remoteTextFileOverHttp()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    // A minimal HTTP server: it waits until the blank line ending the request headers arrives,
    // replies with a fixed tab-separated body, its Content-Length and Connection: close, and then
    // disconnects.
    connect(&server, &QTcpServer::newConnection, &server, [&server] {
        QTcpSocket* socket = server.nextPendingConnection();
        connect(socket, &QTcpSocket::readyRead, socket, [socket] {
            if (!socket->readAll().contains("\r\n\r\n"))
                return;
            const QByteArray body("gus@example.com\tGus\nhal@example.com\tHal\n");
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: " +
                          QByteArray::number(body.size()) + "\r\n\r\n" + body);
            socket->disconnectFromHost();
        });
    });
    QVERIFY(openWizard());
    toLocation(u"textFilesRadioButton"_s, QString());
    child<QRadioButton>(u"httpRadioButton"_s)->click();
    // Choosing HTTP relabels the path field.
    QCOMPARE(child<QLabel>(u"pathLabel"_s)->text(), u"Remote HTTP file location:"_s);
    child<QLineEdit>(u"pathLineEdit"_s)->setText(u"http://127.0.0.1:%1/list.txt"_s.arg(server.serverPort()));
    next();
    QCOMPARE(m_wizard->currentId(), int(ImportWizard::PreviewPage));
    QAbstractItemModel* preview = child<QTableView>(u"previewTableView"_s)->model();
    // Downloaded off the window's thread: the rows come in once it is over.
    QTRY_COMPARE(preview->rowCount(), 2);
    QCOMPARE(preview->index(1, 1).data().toString(), u"Hal"_s);
    next();
    next();
    ModalDialog::answerNext(ModalDialog::Right);
    next();
    QTRY_VERIFY(m_wizard.isNull());
    // A downloaded file gives the same counts as a local one with the same rows.
    QCOMPARE(ModalDialog::shown().last().message,
             u"Rows read: 2\nAdded: 2\nUpdated: 0\nUnchanged: 0\nRefused: 0\nSkipped: 0 (header row: 0, on the "
             "suppression list: 0)"_s);
    QVERIFY(addresses().contains(u"hal@example.com"_s));
}

// A server that takes the request and never answers: the preview waits without blocking the
// window, Next stays disabled, and closing the wizard mid-download stops it at once.
void ImportWizardTest::closingTheWizardStopsAPreviewDownload()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    QPointer<QTcpSocket> peer;
    // The server accepts the connection but never writes, so the download can only end by being
    // stopped; the socket is kept in a QPointer so it can be checked afterwards.
    connect(&server, &QTcpServer::newConnection, &server, [&] { peer = server.nextPendingConnection(); });
    QVERIFY(openWizard());
    toLocation(u"textFilesRadioButton"_s, QString());
    child<QRadioButton>(u"httpRadioButton"_s)->click();
    child<QLineEdit>(u"pathLineEdit"_s)->setText(u"http://127.0.0.1:%1/slow.txt"_s.arg(server.serverPort()));
    next();
    QCOMPARE(m_wizard->currentId(), int(ImportWizard::PreviewPage));
    // Waits until the wizard's request has connected.
    QTRY_VERIFY(peer);
    auto* page = qobject_cast<ImportPreviewPage*>(m_wizard->currentPage());
    QVERIFY(page);
    // While the download runs, Next is disabled and the problem label says what is being
    // downloaded.
    QVERIFY(page->fetch().isReading());
    QVERIFY(!m_wizard->button(QWizard::NextButton)->isEnabled());
    QVERIFY(child<QLabel>(u"problemLabel"_s)->text().startsWith(u"Downloading http://127.0.0.1:"_s));
    QElapsedTimer clock;
    clock.start();
    m_wizard->reject();
    QTRY_VERIFY(m_wizard.isNull());
    // The download was stopped, not waited out (the server would hold it for 30 seconds).
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    // The peer is gone or no longer connected, so the wizard's side closed the connection.
    QTRY_VERIFY(!peer || peer->state() != QAbstractSocket::ConnectedState);
}

QTEST_MAIN(ImportWizardTest)
#include "ImportWizardTest.moc"
