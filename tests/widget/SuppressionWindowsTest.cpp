// The suppression list in the windows: the list window opened from the main window's menu
// (rows, Remove, following the document, names for screen readers), the import wizard's
// choice to import suppressed addresses with its result alert, paste and drop passing over
// suppressed arrivals, and the record editor's question.
#include "app/ClipboardCommands.h"
#include "app/CommandActions.h"
#include "app/FileCommands.h"
#include "app/GradientOutlineView.h"
#include "app/ListDragDrop.h"
#include "app/ListTableView.h"
#include "app/MainController.h"
#include "app/MainTree.h"
#include "app/MainWindow.h"
#include "app/RecipientListModel.h"
#include "app/ServiceCommands.h"
#include "import/ClipboardTypes.h"
#include "import/ui/ImportWizard.h"
#include "import/ui/SuppressionListDialog.h"
#include "model/ui/FieldEditorController.h"
#include "model/ui/ModalDialog.h"

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using Reason = SuppressionEntry::Reason;

// Fixture for the suppression list windows. init gives each test a fresh MainController whose
// document holds one group, "Friends" (m_group), selected in the tree. cleanup destroys the
// controller and checks that no queued dialog answer is left over.
class SuppressionWindowsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Points the user-scope INI settings at a temporary directory and makes INI the default
    // format. Every QSettings() in the tests therefore reads and writes there, not the user's own
    // settings.
    void initTestCase();
    // Settings are cleared and written before the controller is constructed, so the controller
    // sees them from the start. clearShown resets the record of shown dialogs, which keeps the
    // shown().size() comparisons in each test counting from zero.
    void init();
    void cleanup();

    void listWindowShowsRemovesAddsAndFollowsTheDocument();
    void wizardSkipsSuppressedAddressesUnlessTheBoxIsChecked_data();
    void wizardSkipsSuppressedAddressesUnlessTheBoxIsChecked();
    void pastesAndDropsPassOverSuppressedArrivalsButNotTheDocumentsOwnRecords();
    void recordEditorAsksBeforeTakingASuppressedAddress();

private:
    QStringList column(QTableView* view, int column) const;
    QStringList addresses(const GroupPtr& group = nullptr) const;
    void paste(const GroupPtr& group);
    QString statusMessage() const { return m_controller->window()->statusBar()->currentMessage(); }

    QTemporaryDir m_dir;
    QTemporaryDir m_settingsDir;
    std::unique_ptr<MainController> m_controller;
    GroupPtr m_group;
};

void SuppressionWindowsTest::initTestCase()
{
    QCoreApplication::setOrganizationName(u"Letterfall"_s);
    QCoreApplication::setApplicationName(u"Letterfall"_s);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
}

void SuppressionWindowsTest::init()
{
    QSettings().clear();
    QSettings().setValue(u"autoOpen"_s, false);
    ModalDialog::clearShown();
    m_controller = std::make_unique<MainController>();
    m_controller->window()->show();
    m_controller->start();
    // QTRY_VERIFY keeps the event loop running until the controller's documents finish starting
    // up, or the default timeout fails the test.
    QTRY_VERIFY(!m_controller->documents()->isStartingUp());
    m_group = Group::create();
    m_group->setName(u"Friends"_s);
    // The group list is replaced before initialize(), so the tree and recipient list are built
    // around Friends alone.
    m_controller->store().groups() = {m_group};
    m_controller->initialize();
    m_controller->tree()->setSelectedObject({MainTree::GroupItem, m_group});
}

void SuppressionWindowsTest::cleanup()
{
    // Destroying the controller first closes its windows. After that, any answer queued with
    // answerNext and never consumed means a question a test expected was not asked.
    m_controller.reset();
    QCOMPARE(ModalDialog::pendingAnswers(), 0);
    ModalDialog::stopRecording();
}

// Reads the display text of one column for every row in the view's model order, so after a
// sortByColumn call the result follows the new sort.
QStringList SuppressionWindowsTest::column(QTableView* view, int column) const
{
    QStringList texts;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        texts.append(view->model()->index(row, column).data().toString());
    return texts;
}

// With no group given, reads m_group; addresses come back in the group's recipient order.
QStringList SuppressionWindowsTest::addresses(const GroupPtr& group) const
{
    QStringList result;
    for (const RecipientPtr& r : (group ? group : m_group)->recipients())
        result.append(r->address());
    return result;
}

// Edit > Paste into the group's recipient list.
void SuppressionWindowsTest::paste(const GroupPtr& group)
{
    // Selecting the group and the recipient view makes Paste target that group. validateAll
    // refreshes the actions' enabled state so the isEnabled check reflects this selection.
    m_controller->tree()->setSelectedObject({MainTree::GroupItem, group});
    m_controller->selectView(m_controller->recipientList()->view());
    m_controller->actions()->validateAll();
    QAction* paste = m_controller->actions()->action(u"Paste"_s);
    QVERIFY(paste->isEnabled());
    paste->trigger();
}

// Covers the suppression list dialog reached from the File menu, its sorting and accessibility,
// and its Remove and Add buttons. It also checks live updates from the document while the window
// stays open.
void SuppressionWindowsTest::listWindowShowsRemovesAddsAndFollowsTheDocument()
{
    DataProvider& document = m_controller->store();
    const QDateTime date = QDateTime::fromString(u"2026-03-04T05:06:07Z"_s, Qt::ISODate);
    // Three entries with three reasons; ann is dated one day after the other two, which share a
    // date.
    document.suppress({{u"zed@example.org"_s, date, Reason::Bounced},
                       {u"ann@example.org"_s, date.addDays(1), Reason::Unsubscribed},
                       {u"bob@example.org"_s, date, Reason::Removed}});
    // Saving first leaves the document unmodified, so the later fileIsModified check shows that
    // Remove itself marks it changed.
    QVERIFY(document.saveData(m_dir.filePath(u"doc.lfd"_s)).ok());

    auto* action = m_controller->window()->findChild<QAction*>(u"SuppressionListAction"_s);
    QVERIFY(action);
    QVERIFY(m_controller->window()->findChild<QMenu*>(u"fileMenu"_s)->actions().contains(action));
    QVERIFY(action->isEnabled());
    action->trigger();
    QPointer<SuppressionListDialog> dialog = m_controller->window()->findChild<SuppressionListDialog*>();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), u"Suppression List"_s);

    QTableView* view = dialog->view();
    // The tester watches the model's signals and data for the rest of the test and reports any
    // inconsistency as a QtTest failure.
    QAbstractItemModelTester tester(view->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Rows start ordered by address: ann, bob, zed, whatever order they were suppressed in.
    QCOMPARE(column(view, 0), (QStringList{u"ann@example.org"_s, u"bob@example.org"_s, u"zed@example.org"_s}));
    QCOMPARE(column(view, 2), (QStringList{u"unsubscribed by request"_s, u"removed by request"_s, u"bounced"_s}));
    // The date column shows the entry's time converted to local time in the locale's short format;
    // row 0 is ann, hence date plus one day.
    QCOMPARE(column(view, 1).first(), QLocale().toString(date.addDays(1).toLocalTime(), QLocale::ShortFormat));
    // Sorted by date, newest last.
    view->sortByColumn(1, Qt::AscendingOrder);
    QCOMPARE(column(view, 0).last(), u"ann@example.org"_s);
    // Back to address order, so the row numbers used below are ann 0, bob 1, zed 2.
    view->sortByColumn(0, Qt::AscendingOrder);

    // Every control can be found by a screen reader.
    for (QWidget* control : dialog->findChildren<QWidget*>()) {
        // Only buttons, tables and labels of the dialog itself are checked; the class name in the
        // failure message identifies the control that lacks a name.
        const bool own = !view->isAncestorOf(control); // the table's corner button is Qt's
        if (own && (qobject_cast<QAbstractButton*>(control) || qobject_cast<QTableView*>(control) ||
                    qobject_cast<QLabel*>(control)))
            QVERIFY2(!control->accessibleName().isEmpty(), control->metaObject()->className());
    }
    auto* remove = dialog->findChild<QPushButton*>(u"removeButton"_s);
    auto* count = dialog->findChild<QLabel*>(u"countLabel"_s);
    QCOMPARE(count->text(), u"3 suppressed addresses"_s);
    QVERIFY(!remove->isEnabled());

    // Two rows away: the document is modified and the rest stays.
    view->selectRow(0);
    // Adds row 2 (zed) to the selection of row 0 (ann), leaving bob as the only survivor.
    view->selectionModel()->select(view->model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QVERIFY(remove->isEnabled());
    QVERIFY(!document.fileIsModified());
    remove->click();
    QCOMPARE(column(view, 0), QStringList{u"bob@example.org"_s});
    QVERIFY(document.fileIsModified());
    QVERIFY(!document.suppressions().contains(u"ann@example.org"_s));
    // The count label switches to the singular for exactly one entry.
    QCOMPARE(count->text(), u"1 suppressed address"_s);
    QVERIFY(!remove->isEnabled());

    // Changes made elsewhere while the window is open show at once, row by row: the selection stays.
    view->selectRow(0);
    // Counting resets proves the updates arrive as row inserts and removals; a model reset would
    // also drop the selection checked below.
    int resets = 0;
    connect(view->model(), &QAbstractItemModel::modelReset, this, [&] { ++resets; });
    // BOB in capitals replaces the existing bob entry rather than adding a second row, taking the
    // new spelling and the reason bounced.
    document.suppress({{u"cy@example.org"_s, date, Reason::Bounced}, {u"BOB@example.org"_s, date, Reason::Bounced}});
    QCOMPARE(column(view, 0), (QStringList{u"BOB@example.org"_s, u"cy@example.org"_s}));
    QCOMPARE(column(view, 2), (QStringList{u"bounced"_s, u"bounced"_s}));
    document.suppress({{u"abe@example.org"_s, date, Reason::Bounced}});
    document.liftSuppressions({u"cy@example.org"_s});
    // abe sorts before BOB even though 'B' precedes 'a' in character codes, so the address order
    // ignores case.
    QCOMPARE(column(view, 0), (QStringList{u"abe@example.org"_s, u"BOB@example.org"_s}));
    QCOMPARE(view->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(view->selectionModel()->selectedRows().first().data().toString(), u"BOB@example.org"_s);
    QCOMPARE(resets, 0);
    QCOMPARE(count->text(), u"2 suppressed addresses"_s);

    // Addresses typed by the user go on the list; one that is not an address adds nothing.
    auto* typed = dialog->findChild<QLineEdit*>(u"addressLineEdit"_s);
    auto* add = dialog->findChild<QPushButton*>(u"addButton"_s);
    QVERIFY(!add->isEnabled());
    // One valid address and one invalid one: the whole input is refused and dee is not added
    // either.
    QTest::keyClicks(typed, u"dee@example.org, nonsense"_s);
    QVERIFY(add->isEnabled());
    add->click();
    QCOMPARE(dialog->findChild<QLabel*>(u"addStatusLabel"_s)->text(),
             u"“nonsense” is not an e-mail address; nothing was added."_s);
    QVERIFY(!document.suppressions().contains(u"dee@example.org"_s));
    typed->setText(u"Dee@Example.org; eli@example.org"_s);
    QTest::keyClick(typed, Qt::Key_Return);
    QCOMPARE(column(view, 0),
             (QStringList{u"abe@example.org"_s, u"BOB@example.org"_s, u"dee@example.org"_s, u"eli@example.org"_s}));
    // Typed entries carry their own reason, and the field is emptied after a successful add.
    QCOMPARE(column(view, 2).last(), u"added by hand"_s);
    QCOMPARE(count->text(), u"4 suppressed addresses"_s);
    QVERIFY(typed->text().isEmpty());

    dialog->findChild<QPushButton*>(u"closeButton"_s)->click();
    // The QPointer turns null only once the dialog object is deleted, so Close destroys the
    // window, not merely hides it.
    QTRY_VERIFY(dialog.isNull());
}

// Two runs over the same file: with the box unchecked zed is skipped and the result alert gains a
// sentence about it; with it checked both addresses are imported.
void SuppressionWindowsTest::wizardSkipsSuppressedAddressesUnlessTheBoxIsChecked_data()
{
    QTest::addColumn<bool>("check");
    QTest::addColumn<QStringList>("imported");
    QTest::addColumn<QString>("message");
    QTest::newRow("skipped") << false << QStringList{u"eve@example.com"_s}
                             << u"The total number of processed addresses is: 1\n1 address on the suppression list "
                                "was skipped (it unsubscribed, was removed by request or bounced)."_s;
    QTest::newRow("imported anyway") << true << QStringList{u"eve@example.com"_s, u"zed@example.net"_s}
                                     << u"The total number of processed addresses is: 2"_s;
}

void SuppressionWindowsTest::wizardSkipsSuppressedAddressesUnlessTheBoxIsChecked()
{
    QFETCH(bool, check);
    QFETCH(QStringList, imported);
    QFETCH(QString, message);
    {
        QFile file(m_dir.filePath(u"mail.txt"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("eve@example.com wrote to ZED@example.net");
    }
    // Without a list there is nothing to choose.
    m_controller->services()->importData();
    QPointer<ImportWizard> wizard = m_controller->window()->findChild<ImportWizard*>();
    QVERIFY(wizard);
    QVERIFY(wizard->findChild<QCheckBox*>(u"importSuppressedCheckBox"_s)->isHidden());
    wizard->reject();
    QTRY_VERIFY(wizard.isNull());

    // One listed address, which is where the "(1 address ...)" in the box text comes from.
    m_controller->store().suppress({{u"zed@example.net"_s, QDateTime::currentDateTimeUtc(), Reason::Bounced}});
    m_controller->services()->importData();
    wizard = m_controller->window()->findChild<ImportWizard*>();
    QVERIFY(wizard);
    auto* box = wizard->findChild<QCheckBox*>(u"importSuppressedCheckBox"_s);
    QTRY_VERIFY(box->isVisible());
    QVERIFY(!box->isChecked());
    QCOMPARE(box->text(), u"Import addresses on the suppression list too (1 address that unsubscribed, was removed "
                          "by request or bounced)"_s);
    // The accessible name is the box text without the count in brackets.
    QCOMPARE(box->accessibleName(), u"Import addresses on the suppression list too"_s);
    box->setChecked(check);

    // On the last page the wizard shows Commit instead of Next, so this clicks whichever applies.
    const auto next = [&] {
        QAbstractButton* commit = wizard->button(QWizard::CommitButton);
        (commit->isVisible() ? commit : wizard->button(QWizard::NextButton))->click();
    };
    // Leaving the first page, where the box is, leads to the source page.
    next();
    QCOMPARE(wizard->currentId(), int(ImportWizard::SourcePage));
    wizard->findChild<QRadioButton*>(u"anyFilesRadioButton"_s)->click();
    next();
    wizard->findChild<QLineEdit*>(u"pathLineEdit"_s)->setText(m_dir.filePath(u"mail.txt"_s));
    next();
    QCOMPARE(wizard->currentId(), int(ImportWizard::OperationPage));
    // The answer is queued before committing because the result alert is modal; shown() then holds
    // that one alert.
    ModalDialog::answerNext(ModalDialog::Right);
    next();
    QTRY_VERIFY(wizard.isNull());
    QCOMPARE(ModalDialog::shown().size(), 1);
    QCOMPARE(ModalDialog::shown().first().message, message);
    QCOMPARE(addresses(), imported);
    // Importing a listed address anyway leaves it on the list.
    QVERIFY(m_controller->store().suppressions().contains(u"zed@example.net"_s));
}

// Paste and drop skip arrivals whose addresses are suppressed. Records that already belong to the
// open document go through, until a save and reload makes copied data foreign.
void SuppressionWindowsTest::pastesAndDropsPassOverSuppressedArrivalsButNotTheDocumentsOwnRecords()
{
    DataProvider& document = m_controller->store();
    // Friends holds ann, disabled after she unsubscribed; Others and Third are empty.
    auto ann = Recipient::create();
    ann->setAddress(u"ann@example.org"_s);
    ann->setEnabled(false);
    m_group->recipients().append(ann);
    const GroupPtr others = Group::create();
    others->setName(u"Others"_s);
    const GroupPtr third = Group::create();
    third->setName(u"Third"_s);
    document.groups() = {m_group, others, third};
    // Re-initialising after replacing the groups makes the tree show Friends, Others and Third.
    m_controller->initialize();
    const QDateTime date = QDateTime::fromString(u"2026-03-12T12:00:00Z"_s, Qt::ISODate);
    document.suppress(
        {{u"ann@example.org"_s, date, Reason::Unsubscribed}, {u"bob@example.org"_s, date, Reason::Bounced}});

    // Text from another program: bob (twice, once in capitals) is passed over, and the status
    // line says so.
    auto* text = new QMimeData;
    text->setText(u"Write to bob@example.org, Dan <dan@example.org> or BOB@example.org"_s);
    QApplication::clipboard()->setMimeData(text);
    paste(others);
    QCOMPARE(addresses(others), QStringList{u"dan@example.org"_s});
    QCOMPARE(statusMessage(), u"1 address was passed over: it is on the suppression list (File > Suppression List "
                              "shows it)."_s);

    // A drop of vCards from an address book onto Third in the tree: only suppressed addresses,
    // so nothing comes in.
    m_controller->window()->statusBar()->clearMessage();
    // The drop has no source view, as one from another program would. acceptDrop returns false
    // because nothing was added to Third.
    ListDragDrop* dnd = m_controller->actions()->clipboard()->dragDrop();
    QWidget* tree = m_controller->tree()->view();
    QMimeData cards;
    cards.setData(ClipboardTypes::VCard, "BEGIN:VCARD\nVERSION:3.0\nFN:Ann\nEMAIL:ann@example.org\nEND:VCARD\n"
                                         "BEGIN:VCARD\nVERSION:3.0\nFN:Bob\nEMAIL:bob@example.org\nEND:VCARD\n");
    QVERIFY(!dnd->acceptDrop(tree, nullptr, &cards, {2, true}));
    QVERIFY(third->recipients().isEmpty());
    // The status line uses plural wording for two addresses.
    QCOMPARE(statusMessage(), u"2 addresses were passed over: they are on the suppression list (File > Suppression "
                              "List shows them)."_s);

    // ann copied from Friends is the document's own record: she goes into Others as she is.
    m_controller->window()->statusBar()->clearMessage();
    m_controller->tree()->setSelectedObject({MainTree::GroupItem, m_group});
    RecipientListModel* list = m_controller->recipientList();
    m_controller->selectView(list->view());
    list->setSelectedIndex(0);
    m_controller->actions()->validateAll();
    m_controller->actions()->action(u"Copy"_s)->trigger();
    paste(others);
    QCOMPARE(others->recipients().size(), 2);
    QVERIFY(addresses(others).contains(u"ann@example.org"_s));
    QVERIFY(statusMessage().isEmpty());

    // Dragged on from Others onto Third (the paste left her selected), she moves: a move drops
    // nobody.
    QCOMPARE(list->group(), others);
    QMimeData move;
    QVERIFY(dnd->writeDrag(list->view(), &move));
    QVERIFY(dnd->acceptDrop(tree, list->view(), &move, {2, true}));
    QCOMPARE(addresses(third), QStringList{u"ann@example.org"_s});
    QCOMPARE(addresses(others), QStringList{u"dan@example.org"_s});

    // Once the document was opened again, what was copied before is no longer its own.
    m_controller->tree()->setSelectedObject({MainTree::GroupItem, third});
    m_controller->selectView(list->view());
    list->setSelectedIndex(0);
    m_controller->actions()->validateAll();
    m_controller->actions()->action(u"Copy"_s)->trigger();
    const QString path = m_dir.filePath(u"own.lfd"_s);
    QVERIFY(document.saveData(path).ok());
    QVERIFY(document.loadData(path).ok());
    m_controller->initialize();
    // The group is taken by position from the reloaded document; at(1) is Others, which holds only
    // dan, and ann is passed over.
    paste(document.groups().at(1));
    QCOMPARE(addresses(document.groups().at(1)), QStringList{u"dan@example.org"_s});
    QCOMPARE(statusMessage(), u"1 address was passed over: it is on the suppression list (File > Suppression List "
                              "shows it)."_s);
}

// The record editor asks before taking a suppressed address, both for a new recipient ("Add") and
// when an existing one's address changes ("Use"), and it does not ask when the address is
// unchanged.
void SuppressionWindowsTest::recordEditorAsksBeforeTakingASuppressedAddress()
{
    DataProvider& document = m_controller->store();
    const QDateTime date = QDateTime::fromString(u"2026-03-12T12:00:00Z"_s, Qt::ISODate);
    // bob's entry has an empty date, which makes his question omit the date part.
    document.suppress(
        {{u"ann@example.org"_s, date, Reason::Unsubscribed}, {u"bob@example.org"_s, {}, Reason::Bounced}});
    FieldEditorController* form = m_controller->fieldEditor();
    // Selecting all and deleting first leaves only the new address in the field, whatever the form
    // filled in.
    const auto type = [&](const QString& address) {
        QLineEdit* edit = form->lineEditForRow(0);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, address);
    };
    QSignalSpy closed(form, &FieldEditorController::formClosed);
    auto* ok = form->findChild<QPushButton*>(u"okButton"_s);

    // Cancel returns to the form with the address selected; nothing changes.
    form->editRecipient(nullptr, m_group, -1);
    type(u"ANN@example.org"_s);
    // Middle is the Cancel button of the question, as asked.middle confirms below.
    ModalDialog::answerNext(ModalDialog::Middle);
    ok->click();
    QCOMPARE(ModalDialog::shown().size(), 1);
    const ModalDialog::Request asked = ModalDialog::shown().last();
    QCOMPARE(asked.title, u"Add a suppressed address?"_s);
    QCOMPARE(asked.message, u"This address is on the suppression list (unsubscribed by request on 12 March 2026). "
                            "Add it anyway?"_s);
    QCOMPARE(asked.right, u"Add Anyway"_s);
    QCOMPARE(asked.middle, u"Cancel"_s);
    QVERIFY(closed.isEmpty());
    QVERIFY(form->isVisible());
    // The address was typed as ANN but reads back in lowercase, selected, so the user can retype
    // it.
    QCOMPARE(form->lineEditForRow(0)->selectedText(), u"ann@example.org"_s); // typed in lowercase
    QVERIFY(m_group->recipients().isEmpty());
    QVERIFY(document.suppressions().contains(u"ann@example.org"_s));

    // Adding anyway: she is in, and off the list (the user decided).
    ModalDialog::answerNext(ModalDialog::Right);
    ok->click();
    QCOMPARE(closed.size(), 1);
    QVERIFY(closed.first().first().toBool());
    QCOMPARE(addresses(), QStringList{u"ann@example.org"_s});
    QVERIFY(!document.suppressions().contains(u"ann@example.org"_s));

    // Changing her address to a suppressed one asks too (bob's entry has no date); Cancel keeps
    // her as she was.
    const RecipientPtr recipient = m_group->recipients().first();
    // Editing the existing recipient at row 0; this time the question's wording is "Use" instead
    // of "Add".
    form->editRecipient(recipient, m_group, 0);
    type(u"bob@example.org"_s);
    ModalDialog::answerNext(ModalDialog::Middle);
    ok->click();
    QCOMPARE(ModalDialog::shown().last().title, u"Use a suppressed address?"_s);
    QCOMPARE(ModalDialog::shown().last().message,
             u"This address is on the suppression list (bounced). Use it anyway?"_s);
    QCOMPARE(recipient->address(), u"ann@example.org"_s);
    // Closes the open form without saving, leaving ann's address unchanged.
    form->cancelPressed();

    // A listed recipient edited without a new address is not asked about.
    document.suppress({{u"ann@example.org"_s, date, Reason::Removed}});
    const qsizetype questions = ModalDialog::shown().size();
    form->editRecipient(recipient, m_group, 0);
    ok->click();
    QCOMPARE(ModalDialog::shown().size(), questions);
    QVERIFY(document.suppressions().contains(u"ann@example.org"_s));
}

QTEST_MAIN(SuppressionWindowsTest)
#include "SuppressionWindowsTest.moc"
