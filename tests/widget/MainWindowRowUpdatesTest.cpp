// The tree and the lists of the real main window follow the document store row by row: an edit
// repaints its row and keeps the selection and the scroll position, inserts, removals, moves and
// sorts arrive as such, and nothing resets the views.
#include "app/FileCommands.h"
#include "app/GradientOutlineView.h"
#include "app/GroupList.h"
#include "app/ListTableView.h"
#include "app/MainController.h"
#include "app/MainTree.h"
#include "app/MainWindow.h"
#include "app/RecipientListModel.h"
#include "model/ui/ModalDialog.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// Drives a real MainController and its window under QtTest, with QSettings pointed at a temporary
// directory for the whole run and a new controller built before each test and destroyed after it.
// Each test first fills the store through showGroupOf, then attaches QSignalSpy objects to the
// recipient list, tree and group list models. It changes data through the DataProvider or a header
// click, then compares the spies' counts and recorded indexes with the expected per-row signals.
// QAbstractItemModelTester instances check that each sequence of signals keeps the model
// consistent.
class MainWindowRowUpdatesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void editingOneRecipientOfALargeGroupRepaintsOneRow();
    void insertsRemovalsMovesAndSortsArriveByRows();
    void groupChangesReachTheTreeByRows();

private:
    GroupPtr showGroupOf(int recipients);
    QStringList shownAddresses() const;

    QTemporaryDir m_settingsDir;
    std::unique_ptr<MainController> m_controller;
};

// Runs once; the organization and application names plus the INI format and path make every
// default-constructed QSettings read and write a file under m_settingsDir, which lives as long as
// the test object.
void MainWindowRowUpdatesTest::initTestCase()
{
    QCoreApplication::setOrganizationName(u"Letterfall"_s);
    QCoreApplication::setApplicationName(u"Letterfall"_s);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
}

// Runs before every test: clearing settings and storing autoOpen as false keeps one test's saved
// state from reaching the next.
void MainWindowRowUpdatesTest::init()
{
    QSettings().clear();
    QSettings().setValue(u"autoOpen"_s, false);
    ModalDialog::clearShown();
    m_controller = std::make_unique<MainController>();
    m_controller->window()->show();
    m_controller->start();
    // QTRY_VERIFY processes events and polls until start-up ends, so each test begins with a
    // settled store.
    QTRY_VERIFY(!m_controller->documents()->isStartingUp());
}

void MainWindowRowUpdatesTest::cleanup()
{
    // Destroying the controller here means each test gets a new window and store; clearShown runs
    // again after it is gone.
    m_controller.reset();
    ModalDialog::clearShown();
}

// A group "Big" of count recipients r0@x.org ... (and an empty group "Other"), shown in the
// recipient list.
GroupPtr MainWindowRowUpdatesTest::showGroupOf(int count)
{
    DataProvider& store = m_controller->store();
    auto group = Group::create();
    group->setName(u"Big"_s);
    group->recipients().reserve(count);
    for (int i = 0; i < count; ++i) {
        auto recipient = Recipient::create();
        recipient->setAddress(u"r%1@x.org"_s.arg(i));
        group->recipients().append(recipient);
    }
    auto other = Group::create();
    other->setName(u"Other"_s);
    // Assigning the list replaces whatever groups the store held, and initialize is called
    // afterwards so the controller starts from these two groups.
    store.groups() = {group, other};
    m_controller->initialize();
    m_controller->tree()->setSelectedObject({MainTree::GroupItem, group});
    // QCOMPARE returns from the enclosing function on failure; inside the lambda that bare return
    // fits a void function, which this GroupPtr-returning function is not.
    [&] { QCOMPARE(m_controller->recipientList()->group(), group); }();
    return group;
}

QStringList MainWindowRowUpdatesTest::shownAddresses() const
{
    const RecipientListModel* list = m_controller->recipientList();
    QStringList addresses;
    for (int row = 0; row < list->rowCount(); ++row)
        addresses.append(list->data(list->index(row, 1), Qt::DisplayRole).toString());
    return addresses;
}

void MainWindowRowUpdatesTest::editingOneRecipientOfALargeGroupRepaintsOneRow()
{
    // 100000 recipients make the list long enough that selecting row 50000 must scroll the table,
    // which scrolled > 0 confirms.
    const GroupPtr group = showGroupOf(100000);
    RecipientListModel* list = m_controller->recipientList();
    ListTableView* table = m_controller->window()->recipientTable();
    m_controller->selectView(table);
    list->setSelectedIndex(50000);
    // Lets the table scroll to the selection before the scroll bar value is read as the baseline.
    QApplication::processEvents();
    const int scrolled = table->verticalScrollBar()->value();
    QVERIFY(scrolled > 0);

    QSignalSpy resets(list, &QAbstractItemModel::modelReset);
    QSignalSpy layouts(list, &QAbstractItemModel::layoutChanged);
    QSignalSpy changes(list, &QAbstractItemModel::dataChanged);
    QSignalSpy treeResets(m_controller->tree(), &QAbstractItemModel::modelReset);
    QSignalSpy groupResets(m_controller->groupList(), &QAbstractItemModel::modelReset);

    // Through the store, as the record editor does, and through the check box of the selected row.
    const RecipientPtr edited = group->recipients().at(50010);
    edited->setName(u"Edited"_s);
    // The store edit names the group and row 50010, so its dataChanged is expected first and for
    // that row only.
    m_controller->store().modifyRecipient(edited, group, 50010);
    // Unchecking column 0 of the selected row is the second edit; its dataChanged for row 50000
    // must come after the store's.
    QVERIFY(list->setData(list->index(50000, 0), Qt::Unchecked, Qt::CheckStateRole));
    QApplication::processEvents();

    QCOMPARE(resets.size(), 0);
    QCOMPARE(layouts.size(), 0);
    QCOMPARE(treeResets.size(), 0);
    QCOMPARE(groupResets.size(), 0);
    // Exactly two dataChanged signals, and the loop checks that topLeft and bottomRight of each
    // lie on the single edited row.
    QCOMPARE(changes.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const int row = i == 0 ? 50010 : 50000;
        QCOMPARE(changes.at(i).at(0).toModelIndex().row(), row);
        QCOMPARE(changes.at(i).at(1).toModelIndex().row(), row);
    }
    QCOMPARE(list->data(list->index(50010, 2), Qt::DisplayRole).toString(), u"Edited"_s);
    QVERIFY(!group->recipients().at(50000)->enabled());
    QCOMPARE(list->selectedIndex(), 50000);
    QCOMPARE(table->verticalScrollBar()->value(), scrolled);
    QCOMPARE(m_controller->focusedView(), table);
    // Both kinds of edit must mark the file as modified.
    QVERIFY(m_controller->store().fileIsModified());
}

void MainWindowRowUpdatesTest::insertsRemovalsMovesAndSortsArriveByRows()
{
    const GroupPtr group = showGroupOf(6);
    RecipientListModel* list = m_controller->recipientList();
    QAbstractItemModelTester tester(list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    DataProvider& store = m_controller->store();
    QSignalSpy resets(list, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(list, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(list, &QAbstractItemModel::rowsRemoved);
    QSignalSpy moved(list, &QAbstractItemModel::rowsMoved);
    QSignalSpy sorted(list, &QAbstractItemModel::layoutChanged);

    // The selection follows its record through moves and sorts.
    list->setSelectedIndex(4);
    const RecipientPtr selected = list->selectedObject();

    auto newcomer = Recipient::create();
    newcomer->setAddress(u"new@x.org"_s);
    // Inserting at row 1 gives r0, new, r1, r2, r3, r4, r5 and moves the selection to the
    // newcomer, so r4 is selected again by object right after.
    store.insertRecipients(group, 1, {newcomer});
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(list->selectedIndex(), 1); // an inserted record is shown selected
    list->setSelectedObject(selected);

    // Rows 0 and 2 are r0 and r1, which are not adjacent, so each comes as its own rowsRemoved,
    // leaving new, r2, r3, r4, r5.
    store.removeRecipients(group, {0, 2});
    QCOMPARE(removed.size(), 2);
    QCOMPARE(list->selectedObject(), selected);

    // Row 3 is r4; moving it to row 0 is one rowsMoved and gives the order checked below.
    store.moveRecipients(group, {3}, 0);
    QCOMPARE(moved.size(), 1);
    QCOMPARE(shownAddresses(),
             (QStringList{u"r4@x.org"_s, u"new@x.org"_s, u"r2@x.org"_s, u"r3@x.org"_s, u"r5@x.org"_s}));
    QCOMPARE(list->selectedObject(), selected);

    // Each entry is the old row that the new row takes, so rows become r5, r3, r2, new, r4 in one
    // layoutChanged, with r4 still selected at row 4.
    store.reorderRecipients(group, {4, 3, 2, 1, 0});
    QCOMPARE(sorted.size(), 1);
    QCOMPARE(shownAddresses().first(), u"r5@x.org"_s);
    QCOMPARE(list->selectedObject(), selected);

    // A header click sorts through the store; like a reload, the row number stays selected.
    const int row = list->selectedIndex();
    // Section 1 is the address column; sorting puts new before the r addresses, and row 4 stays
    // selected though it now holds r5 instead of r4.
    Q_EMIT m_controller->window()->recipientTable()->horizontalHeader()->sectionClicked(1);
    QCOMPARE(sorted.size(), 2);
    QCOMPARE(shownAddresses(),
             (QStringList{u"new@x.org"_s, u"r2@x.org"_s, u"r3@x.org"_s, u"r4@x.org"_s, u"r5@x.org"_s}));
    QCOMPARE(list->selectedIndex(), row);

    // An import's result: one reset of this group's list, not of the others.
    QSignalSpy groupResets(m_controller->groupList(), &QAbstractItemModel::modelReset);
    // Replacing the recipients with only the newcomer is a single modelReset of this list, and the
    // selection falls to row 0.
    store.resetRecipients(group, {newcomer});
    QCOMPARE(resets.size(), 1);
    QCOMPARE(groupResets.size(), 0);
    QCOMPARE(shownAddresses(), QStringList{u"new@x.org"_s});
    QCOMPARE(list->selectedIndex(), 0);

    // Another group's changes leave this list alone.
    store.insertRecipients(store.groups().at(1), 0, {Recipient::create()});
    // Still only the one insert from earlier, since the change went to Other.
    QCOMPARE(inserted.size(), 1);
}

void MainWindowRowUpdatesTest::groupChangesReachTheTreeByRows()
{
    showGroupOf(2);
    MainTree* tree = m_controller->tree();
    GroupList* groups = m_controller->groupList();
    QAbstractItemModelTester treeTester(tree, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester listTester(groups, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy treeResets(tree, &QAbstractItemModel::modelReset);
    QSignalSpy listResets(groups, &QAbstractItemModel::modelReset);
    QSignalSpy treeInserted(tree, &QAbstractItemModel::rowsInserted);
    QSignalSpy treeMoved(tree, &QAbstractItemModel::rowsMoved);
    DataProvider& store = m_controller->store();
    // The groups hang under the tree's first top-level row.
    const QModelIndex groupsRoot = tree->index(0, 0);

    auto added = Group::create();
    added->setName(u"Added"_s);
    // Row 1 puts Added between Big and Other, giving three rows.
    store.insertGroup(added, 1);
    QCOMPARE(treeInserted.size(), 1);
    QCOMPARE(tree->rowCount(groupsRoot), 3);
    QCOMPARE(groups->selectedObject(), added); // the group list shows the new group selected

    // Moving row 0 to 3, one past the last row, leaves Added, Other, Big.
    store.moveGroups({0}, 3);
    QCOMPARE(treeMoved.size(), 1);
    QCOMPARE(tree->data(tree->index(2, 0, groupsRoot), Qt::DisplayRole).toString(), u"Big"_s);

    // Sorting on section 1 of the group table orders the names Added, Big, Other.
    Q_EMIT m_controller->window()->groupTable()->horizontalHeader()->sectionClicked(1);
    QCOMPARE(tree->data(tree->index(0, 0, groupsRoot), Qt::DisplayRole).toString(), u"Added"_s);
    QCOMPARE(tree->data(tree->index(1, 0, groupsRoot), Qt::DisplayRole).toString(), u"Big"_s);

    // Removing Added leaves Big and Other; across all of these steps neither the tree nor the
    // group list was reset.
    store.removeGroupAtIndex(0);
    QCOMPARE(tree->rowCount(groupsRoot), 2);
    QCOMPARE(treeResets.size(), 0);
    QCOMPARE(listResets.size(), 0);
}

// QTEST_MAIN creates the QApplication the widgets need; the moc include is required because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(MainWindowRowUpdatesTest)
#include "MainWindowRowUpdatesTest.moc"
