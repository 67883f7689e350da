// The tree, the four lists and the record commands of the real main window: enabling and titles,
// Find, sorting, colours and the keys of the custom controls.
#include "app/CommandActions.h"
#include "app/FieldList.h"
#include "app/FileCommands.h"
#include "app/FindController.h"
#include "app/GradientOutlineView.h"
#include "app/GroupList.h"
#include "app/LetterList.h"
#include "app/ListTableView.h"
#include "app/MainController.h"
#include "app/MainWindow.h"
#include "app/RecipientListModel.h"
#include "app/RecordCommands.h"
#include "app/SendingCommands.h"
#include "app/ServiceCommands.h"
#include "model/SettingsFile.h"
#include "model/ui/FieldEditorController.h"
#include "model/ui/ModalDialog.h"
#include "send/ui/SmtpSettingsDialog.h"
#include "send/ui/StartSendingDialog.h"
#include "tests/support/MemorySecretStore.h"

#include <QAction>
#include <QColor>
#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <memory>

using namespace Qt::StringLiterals;

// Each test gets a fresh, started controller whose sending settings and secrets come from a
// SettingsFile and a MemorySecretStore. startWithDocument fills the store when a test needs
// records.
class MainWindowNavigationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void treeDoesNotExpandWithoutGroupsAndKeepsASelection();
    void treeSelectionShowsListAndStatus();
    void commandTitlesFollowTheFocusedView_data();
    void commandTitlesFollowTheFocusedView();
    void fieldLimitAndBuiltInFieldsRestrictCommands();
    void spaceTogglesUserFieldsOnly();
    void recipientColoursFollowStatus();
    void headerClickSortsAndMarksModified();
    void findWithSpacesOnlyKeepsTheSheet();
    void findNextStopsAfterTheLastMatch();
    void returnAndBackspaceNavigate();
    void deleteRemovesSelectedRecordAndKeepsASelection();
    void aMenuClosedWithEscapeKeepsTheListsCommands();
    void importAndExportChecks();
    void allCommandsDisabledWhileADialogIsOpen();
    void treeSelectionColoursFollowTheFocus();
    void helpOpensThePageAtItsAnchor();

private:
    void startWithDocument();
    QAction* action(const QString& identifier) const;
    void focus(QWidget* view);

    QTemporaryDir m_settingsDir;
    std::unique_ptr<MainController> m_controller;
};

void MainWindowNavigationTest::initTestCase()
{
    QCoreApplication::setOrganizationName(u"Letterfall"_s);
    QCoreApplication::setApplicationName(u"Letterfall"_s);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
}

void MainWindowNavigationTest::init()
{
    QSettings().clear();
    QSettings().setValue(u"autoOpen"_s, false);
    ModalDialog::clearShown();
    m_controller = std::make_unique<MainController>();
    // Sending settings and secrets in these tests come from a settings file and from memory.
    m_controller->services()->sending()->useStores(std::make_unique<SettingsFile>(),
                                                   std::make_unique<MemorySecretStore>());
    m_controller->window()->show();
    m_controller->start();
    QTRY_VERIFY(!m_controller->documents()->isStartingUp());
}

void MainWindowNavigationTest::cleanup()
{
    // Any answer left queued means an expected dialog never appeared.
    m_controller.reset();
    QCOMPARE(ModalDialog::pendingAnswers(), 0);
}

// Two groups (the first with three recipients in each status), two letters, one user field.
void MainWindowNavigationTest::startWithDocument()
{
    // Rows follow insertion order. Row 0 is carol (not sent, no name), row 1 is alice (sent, "Name
    // 1") and row 2 is bob (failed, "Name 2"). The groups are assigned straight to the store, so
    // initialize() is called last.
    DataProvider& store = m_controller->store();
    auto friends = Group::create();
    friends->setName(u"Friends"_s);
    const char statuses[] = {Recipient::StatusNotSent, Recipient::StatusSent, Recipient::StatusFailed};
    const QStringList addresses{u"carol@example.org"_s, u"alice@example.org"_s, u"bob@example.org"_s};
    for (int i = 0; i < 3; ++i) {
        auto recipient = Recipient::create();
        recipient->setAddress(addresses.at(i));
        recipient->setStatus(statuses[i]);
        // The first recipient keeps no name, so its name cell shows "(empty)".
        if (i != 0)
            recipient->setName(u"Name %1"_s.arg(i));
        friends->recipients().append(recipient);
    }
    auto colleagues = Group::create();
    colleagues->setName(u"Colleagues"_s);
    store.groups() = {friends, colleagues};
    for (const QString& subject : {u"Spring news"_s, u"Autumn news"_s}) {
        auto letter = Letter::create();
        letter->setSubject(subject);
        store.letters().append(letter);
    }
    auto field = Field::create();
    field->setName(u"city"_s);
    field->setAlias(u"CITY"_s);
    store.customFields().append(field);
    m_controller->initialize();
}

QAction* MainWindowNavigationTest::action(const QString& identifier) const
{
    m_controller->actions()->validateAll();
    return m_controller->actions()->action(identifier);
}

void MainWindowNavigationTest::focus(QWidget* view)
{
    // The QCOMPARE guards that selectView really moved the focus.
    m_controller->selectView(view);
    QCOMPARE(m_controller->focusedView(), view);
}

void MainWindowNavigationTest::treeDoesNotExpandWithoutGroupsAndKeepsASelection()
{
    MainTree* tree = m_controller->tree();
    // With no groups, the Groups root has no children and still holds the selection.
    QCOMPARE(tree->rowCount(tree->index(0, 0)), 0);
    QVERIFY(!tree->hasChildren(tree->index(0, 0)));
    QCOMPARE(tree->selectedType(), int(MainTree::GroupsRoot));

    auto group = Group::create();
    group->setName(u"First"_s);
    m_controller->store().insertGroup(group, 0);
    // Inserting the first group gives the root a child and expands it.
    QVERIFY(tree->hasChildren(tree->index(0, 0)));
    QVERIFY(tree->view()->isExpanded(tree->index(0, 0)));

    // The selected group vanishes: the tree falls back to the Groups root.
    tree->setSelectedObject({MainTree::GroupItem, group});
    // Removing the selected group moves the selection back to the Groups root. Clearing the view's
    // selection also leaves GroupsRoot, so the tree always reports one.
    QCOMPARE(tree->selectedObject().group, group);
    m_controller->store().removeGroupAtIndex(0);
    QCOMPARE(tree->selectedType(), int(MainTree::GroupsRoot));
    tree->view()->selectionModel()->clearSelection();
    QCOMPARE(tree->selectedType(), int(MainTree::GroupsRoot));
}

void MainWindowNavigationTest::treeSelectionShowsListAndStatus()
{
    startWithDocument();
    MainWindow* window = m_controller->window();
    MainTree* tree = m_controller->tree();
    QCOMPARE(window->tabs()->currentWidget(), window->groupTable());
    // The status line shows the selected node and its count.
    QCOMPARE(window->statusTextLabel()->text(), u"Groups [2]"_s);

    tree->setSelectedObject({MainTree::GroupItem, m_controller->store().groups().first()});
    QCOMPARE(window->tabs()->currentWidget(), window->recipientTable());
    QCOMPARE(window->statusTextLabel()->text(), u"Friends [3]"_s);
    QCOMPARE(m_controller->recipientList()->count(), 3);
    QCOMPARE(m_controller->groupList()->selectedIndex(), 0);

    tree->setSelectedObject({MainTree::MessagesRoot, nullptr});
    QCOMPARE(window->tabs()->currentWidget(), window->letterTable());
    QCOMPARE(window->statusTextLabel()->text(), u"Messages [2]"_s);
    tree->setSelectedObject({MainTree::FieldsRoot, nullptr});
    QCOMPARE(window->tabs()->currentWidget(), window->fieldTable());
    // The field count is 6: the built-in fields come first and the user field "city" is at row 5,
    // as later tests show.
    QCOMPARE(window->statusTextLabel()->text(), u"Fields [6]"_s);

    // Root rows are taller and bold.
    QCOMPARE(tree->data(tree->index(2, 0), Qt::SizeHintRole).toSize().height(), 34);
    QVERIFY(tree->data(tree->index(2, 0), Qt::FontRole).value<QFont>().bold());
    const QModelIndex groupRow = tree->index(0, 0, tree->index(0, 0));
    QCOMPARE(tree->data(groupRow, Qt::SizeHintRole).toSize().height(), 26);
    QVERIFY(!tree->data(groupRow, Qt::FontRole).value<QFont>().bold());
}

void MainWindowNavigationTest::commandTitlesFollowTheFocusedView_data()
{
    QTest::addColumn<int>("treeType");
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("kind");
    // Each row gives the tree node to select, which widget takes focus, and the noun expected in
    // the titles.
    QTest::newRow("tree on Groups") << int(MainTree::GroupsRoot) << u"tree"_s << u"Group"_s;
    QTest::newRow("group list") << int(MainTree::GroupsRoot) << u"list"_s << u"Group"_s;
    QTest::newRow("tree on a group") << int(MainTree::GroupItem) << u"tree"_s << u"Recipient"_s;
    QTest::newRow("recipient list") << int(MainTree::GroupItem) << u"list"_s << u"Recipient"_s;
    QTest::newRow("letter list") << int(MainTree::MessagesRoot) << u"list"_s << u"Message"_s;
    QTest::newRow("field list") << int(MainTree::FieldsRoot) << u"list"_s << u"Field"_s;
    QTest::newRow("nothing focused") << int(MainTree::GroupsRoot) << u"window"_s << u"Item"_s;
}

void MainWindowNavigationTest::commandTitlesFollowTheFocusedView()
{
    QFETCH(int, treeType);
    QFETCH(QString, view);
    QFETCH(QString, kind);
    startWithDocument();
    MainTree* tree = m_controller->tree();
    // Only GroupItem carries a group; the other nodes pass a null GroupPtr.
    tree->setSelectedObject(
        {treeType, treeType == MainTree::GroupItem ? m_controller->store().groups().first() : GroupPtr()});
    // "tree" focuses the tree view, "list" the list currently shown in the tabs, and "window" the
    // window itself, where no list is focused.
    if (view == u"tree")
        focus(tree->view());
    else if (view == u"list")
        focus(m_controller->window()->tabs()->currentWidget());
    else
        focus(m_controller->window());

    // Titles and tooltips take the noun, while the icon text stays "Add".
    QCOMPARE(action(u"Add Item"_s)->text(), u"Add %1"_s.arg(kind));
    QCOMPARE(action(u"Delete Item"_s)->toolTip(), u"Delete %1"_s.arg(kind));
    QCOMPARE(action(u"Edit Item"_s)->text(), u"Edit %1"_s.arg(kind));
    QCOMPARE(action(u"Add Item"_s)->iconText(), u"Add"_s);
    // Add and Find are disabled only when no list or tree is focused. Delete also needs a focused
    // list.
    QCOMPARE(action(u"Add Item"_s)->isEnabled(), kind != u"Item");
    // The field list's first row is a built-in field, which cannot be deleted.
    QCOMPARE(action(u"Delete Item"_s)->isEnabled(), view == u"list" && kind != u"Field");
    QCOMPARE(action(u"Find"_s)->isEnabled(), kind != u"Item");
}

void MainWindowNavigationTest::fieldLimitAndBuiltInFieldsRestrictCommands()
{
    startWithDocument();
    m_controller->tree()->setSelectedObject({MainTree::FieldsRoot, nullptr});
    FieldList* fields = m_controller->fieldList();
    focus(fields->view());
    // Row 0 is built-in: it can be edited but not deleted. Row 5, "city", can be deleted.
    fields->setSelectedIndex(0);
    QVERIFY(action(u"Add Item"_s)->isEnabled());
    QVERIFY(action(u"Edit Item"_s)->isEnabled());
    QVERIFY(!action(u"Delete Item"_s)->isEnabled()); // a built-in field
    fields->setSelectedIndex(5);
    QVERIFY(action(u"Delete Item"_s)->isEnabled());

    DataProvider& store = m_controller->store();
    // The field list, built-ins included, is filled to 29 entries and Add is still enabled. One
    // more makes 30, and Add turns off.
    while (store.customFields().size() < 29) {
        auto field = Field::create();
        field->setName(u"f%1"_s.arg(store.customFields().size()));
        store.insertField(field, store.customFields().size());
    }
    focus(fields->view());
    QVERIFY(action(u"Add Item"_s)->isEnabled());
    auto last = Field::create();
    store.insertField(last, store.customFields().size());
    focus(fields->view());
    QVERIFY(!action(u"Add Item"_s)->isEnabled());
    QCOMPARE(store.customFields().size(), 30);
}

void MainWindowNavigationTest::spaceTogglesUserFieldsOnly()
{
    startWithDocument();
    m_controller->tree()->setSelectedObject({MainTree::FieldsRoot, nullptr});
    FieldList* fields = m_controller->fieldList();
    focus(fields->view());
    DataProvider& store = m_controller->store();
    QVERIFY(!store.fileIsModified());

    fields->setSelectedIndex(0);
    // Space on a built-in row changes nothing, not even the modified flag, and that row is not
    // enabled as an item.
    QTest::keyClick(fields->view(), Qt::Key_Space);
    QVERIFY(store.customFields().at(0)->enabled());
    QVERIFY(!store.fileIsModified());
    QVERIFY(!(fields->flags(fields->index(0, 0)) & Qt::ItemIsEnabled));

    fields->setSelectedIndex(5);
    // Space on "city" turns it off and marks the document modified.
    QTest::keyClick(fields->view(), Qt::Key_Space);
    QVERIFY(!store.customFields().at(5)->enabled());
    QVERIFY(store.fileIsModified());

    // A field without a default shows "(empty)" faded; its other cells keep full colour.
    QCOMPARE(fields->data(fields->index(5, 3), Qt::DisplayRole).toString(), u"(empty)"_s);
    // The alpha is compared within 0.01, because the stored colour does not hold 0.3 exactly.
    QVERIFY(qAbs(fields->data(fields->index(5, 3), Qt::ForegroundRole).value<QColor>().alphaF() - 0.3) < 0.01);
    QCOMPARE(fields->data(fields->index(5, 2), Qt::DisplayRole).toString(), u"{CITY}"_s);
    QCOMPARE(fields->data(fields->index(5, 1), Qt::ForegroundRole).value<QColor>().alphaF(), 1.0f);
}

void MainWindowNavigationTest::recipientColoursFollowStatus()
{
    startWithDocument();
    m_controller->tree()->setSelectedObject({MainTree::GroupItem, m_controller->store().groups().first()});
    RecipientListModel* list = m_controller->recipientList();
    auto colour = [list](int row, int column) {
        return list->data(list->index(row, column), Qt::ForegroundRole).value<QColor>();
    };
    // Colours by status, using the rows in insertion order: row 0 not sent is black, row 1 sent is
    // green, row 2 failed is red.
    QCOMPARE(colour(0, 1), QColor::fromRgbF(0, 0, 0));
    QCOMPARE(colour(1, 1), QColor::fromRgbF(0, 0.5f, 0));
    QCOMPARE(colour(2, 1), QColor::fromRgbF(0.8f, 0, 0));
    // carol has no name, so her name cell shows "(empty)" faded.
    QCOMPARE(list->data(list->index(0, 2), Qt::DisplayRole).toString(), u"(empty)"_s);
    QVERIFY(qAbs(colour(0, 2).alphaF() - 0.3) < 0.01);

    // Disabled: grey, whatever the status.
    focus(list->view());
    // Space on row 2 turns that recipient off. Its colour becomes grey whatever its status, and
    // the document is marked modified.
    list->setSelectedIndex(2);
    QTest::keyClick(list->view(), Qt::Key_Space);
    QVERIFY(!m_controller->store().groups().first()->recipients().at(2)->enabled());
    QCOMPARE(colour(2, 1), QColor::fromRgbF(0.5f, 0.5f, 0.5f));
    QVERIFY(m_controller->store().fileIsModified());
}

void MainWindowNavigationTest::headerClickSortsAndMarksModified()
{
    startWithDocument();
    GroupList* groups = m_controller->groupList();
    QHeaderView* header = groups->view()->horizontalHeader();
    QVERIFY(!m_controller->store().fileIsModified());
    QVERIFY(!m_controller->window()->isWindowModified());
    // The click lands 5 px into header section 1 and sorts the groups by that column, so
    // "Colleagues" moves ahead of "Friends". Sorting changes the store, so it marks the document
    // modified.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(1) + 5, 5));
    QCOMPARE(m_controller->store().groups().first()->name(), u"Colleagues"_s);
    QVERIFY(m_controller->store().fileIsModified());
    // The title bar marks the unsaved change ("[*]" is where).
    QTRY_VERIFY(m_controller->window()->isWindowModified());
    // The window's modified flag may update later, hence QTRY_VERIFY on the line before.
    QVERIFY(m_controller->window()->windowTitle().endsWith(u"[*]"_s));
    MainTree* tree = m_controller->tree();
    QCOMPARE(tree->data(tree->index(0, 0, tree->index(0, 0)), Qt::DisplayRole).toString(), u"Colleagues"_s);
    // Clicking again sorts again, it does not reverse.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(1) + 5, 5));
    // A second click on the same header keeps the ascending order.
    QCOMPARE(m_controller->store().groups().first()->name(), u"Colleagues"_s);

    // After the sort, index 1 is "Friends" with its three recipients. Sorting its column 1 orders
    // the addresses alice, bob, carol.
    tree->setSelectedObject({MainTree::GroupItem, m_controller->store().groups().at(1)});
    RecipientListModel* recipients = m_controller->recipientList();
    QHeaderView* recipientHeader = recipients->view()->horizontalHeader();
    QTest::mouseClick(recipientHeader->viewport(), Qt::LeftButton, {},
                      QPoint(recipientHeader->sectionViewportPosition(1) + 5, 5));
    QCOMPARE(recipients->data(recipients->index(0, 1), Qt::DisplayRole).toString(), u"alice@example.org"_s);
    QCOMPARE(recipients->data(recipients->index(2, 1), Qt::DisplayRole).toString(), u"carol@example.org"_s);
}

void MainWindowNavigationTest::findWithSpacesOnlyKeepsTheSheet()
{
    startWithDocument();
    m_controller->tree()->setSelectedObject({MainTree::GroupItem, m_controller->store().groups().first()});
    focus(m_controller->recipientList()->view());
    QVERIFY(action(u"Find"_s)->isEnabled());
    QVERIFY(!action(u"Find Next"_s)->isEnabled());
    action(u"Find"_s)->trigger();
    // The search sheet's title names the focused list, and the sheet has a fixed size.
    QDialog* sheet = m_controller->finder()->searchDialog();
    QTRY_VERIFY(sheet->isVisible());
    QCOMPARE(sheet->findChild<QLabel*>(u"searchTitleLabel"_s)->text(), u"Search text in the list of recipients"_s);
    QCOMPARE(sheet->size(), QSize(550, 200));
    auto* field = sheet->findChild<QLineEdit*>(u"searchLineEdit"_s);
    // A search of spaces only leaves the sheet open and empties the field.
    field->setText(u"   "_s);
    sheet->findChild<QPushButton*>(u"okButton"_s)->click();
    QVERIFY(sheet->isVisible());
    QCOMPARE(field->text(), QString());

    // Surrounding spaces are trimmed. "NAME" matches "Name 1" on row 1, so the match ignores case,
    // and focus returns to the list.
    field->setText(u"  NAME  "_s);
    sheet->findChild<QPushButton*>(u"okButton"_s)->click();
    QTRY_VERIFY(!sheet->isVisible());
    QCOMPARE(m_controller->recipientList()->searchString(), u"NAME"_s);
    QCOMPARE(m_controller->recipientList()->selectedIndex(), 1); // the first row holding "name"
    QCOMPARE(m_controller->focusedView(), m_controller->recipientList()->view());
}

void MainWindowNavigationTest::findNextStopsAfterTheLastMatch()
{
    startWithDocument();
    m_controller->tree()->setSelectedObject({MainTree::GroupItem, m_controller->store().groups().first()});
    RecipientListModel* list = m_controller->recipientList();
    focus(list->view());
    // All three addresses contain "example". From row 0, Find Next goes to 1, then 2, then reports
    // no further match and stays on row 2.
    list->setSearchString(u"example"_s);
    list->setSelectedIndex(0);
    QVERIFY(action(u"Find Next"_s)->isEnabled());
    action(u"Find Next"_s)->trigger();
    QCOMPARE(list->selectedIndex(), 1);
    action(u"Find Next"_s)->trigger();
    QCOMPARE(list->selectedIndex(), 2);
    QVERIFY(ModalDialog::shown().isEmpty());

    ModalDialog::answerNext(ModalDialog::Right);
    action(u"Find Next"_s)->trigger();
    QCOMPARE(ModalDialog::shown().size(), 1);
    QCOMPARE(ModalDialog::shown().first().title, u"Search text not found"_s);
    QCOMPARE(ModalDialog::shown().first().message, u"Text you are searching is not found in the list"_s);
    QCOMPARE(list->selectedIndex(), 2); // no wrap-around
}

void MainWindowNavigationTest::returnAndBackspaceNavigate()
{
    startWithDocument();
    MainTree* tree = m_controller->tree();
    focus(tree->view());
    // Return in the tree, on the Groups root, moves focus into the group list.
    QTest::keyClick(tree->view(), Qt::Key_Return);
    QCOMPARE(m_controller->focusedView(), m_controller->groupList()->view());

    m_controller->groupList()->setSelectedIndex(1);
    // Return on row 1 opens that group in the tree and focuses its recipients.
    QTest::keyClick(m_controller->groupList()->view(), Qt::Key_Return);
    QCOMPARE(tree->selectedObject().group, m_controller->store().groups().at(1));
    QCOMPARE(m_controller->focusedView(), m_controller->recipientList()->view());

    // Backspace in a list removes nothing; it goes back.
    QTest::keyClick(m_controller->recipientList()->view(), Qt::Key_Backspace);
    // Backspace goes one step back each time: from the recipients to the group list at the Groups
    // root, then to the tree. The group count shows nothing was removed.
    QCOMPARE(tree->selectedType(), int(MainTree::GroupsRoot));
    QCOMPARE(m_controller->focusedView(), m_controller->groupList()->view());
    QCOMPARE(m_controller->store().groups().size(), 2);
    QTest::keyClick(m_controller->groupList()->view(), Qt::Key_Backspace);
    QCOMPARE(m_controller->focusedView(), tree->view());

    // Return on a recipient opens the record editor.
    tree->setSelectedObject({MainTree::GroupItem, m_controller->store().groups().first()});
    // Row 1 is alice. Return opens the record editor for editing, with her address in its first
    // row.
    focus(m_controller->recipientList()->view());
    m_controller->recipientList()->setSelectedIndex(1);
    QTest::keyClick(m_controller->recipientList()->view(), Qt::Key_Return);
    FieldEditorController* editor = m_controller->fieldEditor();
    QTRY_VERIFY(editor->isVisible());
    QVERIFY(!editor->isAdding());
    QCOMPARE(editor->lineEditForRow(0)->text(), u"alice@example.org"_s);
    editor->cancelPressed();
    QVERIFY(!editor->isVisible());
}

void MainWindowNavigationTest::aMenuClosedWithEscapeKeepsTheListsCommands()
{
    startWithDocument();
    m_controller->tree()->setSelectedObject({MainTree::MessagesRoot, nullptr});
    LetterList* letters = m_controller->letterList();
    focus(letters->view());
    // Row 1 of two letters is selected, so Delete is available.
    letters->setSelectedIndex(1);
    QVERIFY(action(u"Delete Item"_s)->isEnabled());

    // A menu opened with the pointer and closed with Escape leaves the focus on the menu bar.
    QMenuBar* bar = m_controller->window()->menuBar();
    // Clicking the first menu and closing it with Escape must not take the list's commands away.
    QAction* first = bar->actions().first();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(first).center());
    QTRY_VERIFY(first->menu()->isVisible());
    QTest::keyClick(first->menu(), Qt::Key_Escape);
    QTRY_VERIFY(!first->menu()->isVisible());

    // The commands still act on the list the user worked in.
    for (const QString& command : {u"Add Item"_s, u"Delete Item"_s, u"Edit Item"_s, u"Find"_s})
        QVERIFY2(action(command)->isEnabled(), qPrintable(command));
    // Titles still name messages, and Delete still acts on the letters, leaving one of two.
    QCOMPARE(action(u"Edit Item"_s)->text(), u"Edit Message"_s);
    action(u"Delete Item"_s)->trigger();
    QCOMPARE(m_controller->store().letters().size(), 1);

    // A text field keeps its own focus: Delete there is for its text.
    QLineEdit field(m_controller->window());
    // With a line edit focused, Delete Item is disabled, so the Delete key edits the text instead.
    field.show();
    field.setFocus();
    QTRY_COMPARE(m_controller->window()->focusWidget(), &field);
    QVERIFY(!action(u"Delete Item"_s)->isEnabled());
}

void MainWindowNavigationTest::deleteRemovesSelectedRecordAndKeepsASelection()
{
    startWithDocument();
    m_controller->tree()->setSelectedObject({MainTree::MessagesRoot, nullptr});
    LetterList* letters = m_controller->letterList();
    focus(letters->view());
    // Removing the last of two rows selects row 0, the row above. The delete asks for no
    // confirmation.
    letters->setSelectedIndex(1);
    action(u"Delete Item"_s)->trigger();
    QCOMPARE(m_controller->store().letters().size(), 1);
    QCOMPARE(letters->selectedIndex(), 0);   // the row above the removed last one
    QVERIFY(ModalDialog::shown().isEmpty()); // no confirmation

    m_controller->tree()->setSelectedObject({MainTree::GroupsRoot, nullptr});
    GroupList* groups = m_controller->groupList();
    focus(groups->view());
    // Deleting "Friends" at row 0 leaves "Colleagues". Focus stays on the group list, and the
    // status count drops to 1.
    groups->setSelectedIndex(0);
    action(u"Delete Item"_s)->trigger();
    QCOMPARE(m_controller->store().groups().size(), 1);
    QCOMPARE(m_controller->store().groups().first()->name(), u"Colleagues"_s);
    QCOMPARE(m_controller->focusedView(), groups->view());
    QCOMPARE(m_controller->window()->statusTextLabel()->text(), u"Groups [1]"_s);
}

void MainWindowNavigationTest::importAndExportChecks()
{
    // The store has no groups before startWithDocument, so Import refuses. The answer is queued
    // before the trigger because the refusal is shown inside it.
    ModalDialog::answerNext(ModalDialog::Right);
    focus(m_controller->tree()->view());
    action(u"Import"_s)->trigger();
    QCOMPARE(ModalDialog::shown().last().title, u"Create at least one recipient group"_s);

    startWithDocument();
    // With only the window focused and no group chosen, Export asks for a group.
    focus(m_controller->window());
    ModalDialog::answerNext(ModalDialog::Right);
    action(u"Export"_s)->trigger();
    QCOMPARE(ModalDialog::shown().last().title, u"Select a group of recipients to export"_s);

    // From the group list, a group without recipients is opened first, then refused.
    m_controller->tree()->setSelectedObject({MainTree::GroupsRoot, nullptr});
    // Row 1 is "Colleagues", which has no recipients. Export first opens it, moving focus to its
    // recipient list, then refuses.
    focus(m_controller->groupList()->view());
    m_controller->groupList()->setSelectedIndex(1);
    ModalDialog::answerNext(ModalDialog::Right);
    action(u"Export"_s)->trigger();
    QCOMPARE(ModalDialog::shown().last().title, u"Nothing to export"_s);
    QCOMPARE(m_controller->focusedView(), m_controller->recipientList()->view());

    // Without an SMTP account, Start explains what is needed and opens the SMTP settings window.
    ModalDialog::answerNext(ModalDialog::Right);
    // Right answers the critical explanation. The SMTP settings dialog then runs its own event
    // loop, where the single-shot waits for it to show, sets the flag and rejects it so the
    // trigger returns. A set flag afterwards proves the dialog opened.
    bool settingsOpened = false;
    QTimer::singleShot(0, this, [this, &settingsOpened] {
        auto* dialog = m_controller->window()->findChild<SmtpSettingsDialog*>();
        QTRY_VERIFY(dialog && dialog->isVisible());
        settingsOpened = true;
        dialog->reject();
    });
    action(u"Start Sending"_s)->trigger();
    QVERIFY(settingsOpened);
    const ModalDialog::Request& smtp = ModalDialog::shown().last();
    QCOMPARE(smtp.title, u"SMTP account setup have to be configured"_s);
    QVERIFY(smtp.critical);
    QVERIFY(smtp.message.startsWith(u"In the SMTP account setup window you will need to:\n\n - enter"_s));

    // With an SMTP account in the settings, Start goes past the account check.
    QSettings().setValue(u"smtpHost"_s, u"mail.example.org"_s);
    // With a host stored, Start opens the StartSendingDialog without any ModalDialog. The
    // unchanged count proves the account check passed.
    const qsizetype before = ModalDialog::shown().size();
    bool sheetOpened = false;
    QTimer::singleShot(0, this, [this, &sheetOpened] {
        auto* sheet = m_controller->window()->findChild<StartSendingDialog*>();
        QTRY_VERIFY(sheet && sheet->isVisible());
        sheetOpened = true;
        sheet->reject();
    });
    action(u"Start Sending"_s)->trigger();
    QVERIFY(sheetOpened);
    QCOMPARE(ModalDialog::shown().size(), before);
    QSettings().remove(u"smtpHost"_s);
}

void MainWindowNavigationTest::allCommandsDisabledWhileADialogIsOpen()
{
    startWithDocument();
    focus(m_controller->tree()->view());
    QVERIFY(action(u"Add Item"_s)->isEnabled());
    QVERIFY(action(u"Open"_s)->isEnabled());
    // Add from the tree on the Groups root opens the record editor as a modal dialog.
    action(u"Add Item"_s)->trigger();
    QTRY_VERIFY(m_controller->fieldEditor()->isVisible());
    QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
    // While a modal dialog is active, every listed command is disabled. After cancelling, QTRY
    // waits for the controller to re-enable Open on its own.
    for (const QString& identifier : {u"Add Item"_s, u"Open"_s, u"Import"_s, u"Find"_s, u"Help"_s})
        QVERIFY2(!action(identifier)->isEnabled(), qPrintable(identifier));
    m_controller->fieldEditor()->cancelPressed();
    QTRY_VERIFY(m_controller->actions()->action(u"Open"_s)->isEnabled());
}

void MainWindowNavigationTest::treeSelectionColoursFollowTheFocus()
{
    startWithDocument();
    MainTree* tree = m_controller->tree();
    tree->setSelectedObject({MainTree::GroupItem, m_controller->store().groups().at(1)});
    const QModelIndex row = tree->indexOfItem(tree->selectedObject());
    // The selected group is disabled after it was selected, so the colour checks cover a disabled
    // selected row.
    m_controller->store().groups().at(1)->setEnabled(false);

    // With the tree focused, the active selection shows white text.
    focus(tree->view());
    QVERIFY(tree->view()->isSelectionActive());
    QCOMPARE(tree->data(row, Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));

    // Focus in a list: the selection turns grey, and a disabled selected group keeps the dark text.
    focus(m_controller->recipientList()->view());
    // With focus in a list, the tree's selection is inactive and the disabled selected group keeps
    // the dark text. Once row 0 is selected instead, the disabled group's row shows its unselected
    // colour.
    QVERIFY(!tree->view()->isSelectionActive());
    QCOMPARE(tree->data(row, Qt::ForegroundRole).value<QColor>(), QColor::fromRgbF(0, 0.07f, 0.6f));
    tree->setSelectedIndex(0);
    QCOMPARE(tree->data(row, Qt::ForegroundRole).value<QColor>(), QColor::fromRgbF(0.569f, 0.686f, 0.804f));
}

void MainWindowNavigationTest::helpOpensThePageAtItsAnchor()
{
    // QStandardPaths test mode points the standard locations at test-only folders.
    QStandardPaths::setTestModeEnabled(true);
    QList<QUrl> opened;
    // The opener records each URL and reports success, so nothing is launched.
    m_controller->services()->setUrlOpener([&opened](const QUrl& url) {
        opened.append(url);
        return true;
    });
    action(u"Help"_s)->trigger();
    QCOMPARE(opened.size(), 1);
    QFile page(opened.first().toLocalFile());
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QByteArray html = page.readAll();
    // One help page holds the anchors of several topics.
    for (const char* anchor : {"PAGE_SMTP_SETTINGS", "PAGE_POP3_SETTINGS", "PAGE_OPTIONS", "PAGE_IMPORT"})
        QVERIFY2(html.contains(QByteArray("id=\"") + anchor + '"'), anchor);
    // helpPageUrl puts the anchor into the URL fragment.
    QCOMPARE(ServiceCommands::helpPageUrl(u"PAGE_SMTP_SETTINGS"_s).fragment(), u"PAGE_SMTP_SETTINGS"_s);
}

QTEST_MAIN(MainWindowNavigationTest)
#include "MainWindowNavigationTest.moc"
