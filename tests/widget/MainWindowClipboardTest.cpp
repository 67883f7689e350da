// Cut, Copy and Paste of groups and recipients in the real main window, through the Edit menu's
// actions and the system clipboard (in-process on the offscreen platform).
#include "app/ClipboardCommands.h"
#include "app/CommandActions.h"
#include "app/FileCommands.h"
#include "app/GradientOutlineView.h"
#include "app/GroupList.h"
#include "app/ListDragDrop.h"
#include "app/ListTableView.h"
#include "app/MainController.h"
#include "app/MainWindow.h"
#include "app/RecipientListModel.h"
#include "import/ClipboardTypes.h"
#include "import/VCardReader.h"
#include "model/StringUtilities.h"
#include "model/ui/ModalDialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// Test fixture: each test slot gets a new MainController with its window shown, then drives it
// through the Edit actions, the drag-and-drop helper and the application clipboard.
class MainWindowClipboardTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void editCommandsFollowTheFocusedView();
    void copiedRecipientsGoOutInEveryFormatAndPasteOnce();
    void pastedTextAddsEachNewAddressOnce_data();
    void pastedTextAddsEachNewAddressOnce();
    void cuttingRecipientsKeepsTheNextSelected_data();
    void cuttingRecipientsKeepsTheNextSelected();
    void cutGroupsPasteOnce();
    void cuttingTheLastGroupInTheTreeSelectsTheRowAbove();
    void addressesPastedOnAGroupRowGoIntoThatGroup();
    void recipientsDroppedOnAGroupMoveThere();
    void dragsInsideAListReorder();
    void dropsFromOtherProgramsAreCopiedIn();
    void corpusVCardsPastedIntoAGroupGiveTheirAddresses();

private:
    void startWithGroups(const QStringList& names);
    QAction* action(const QString& identifier) const;
    void focus(QWidget* view);
    void showGroup(int index);
    void selectRows(RecordList* list, const QList<int>& rows);
    QStringList addressesOf(int group) const;
    void setClipboardText(const QString& text);

    // Holds the INI settings for the whole run; it is created with the fixture, so its path is
    // already valid when initTestCase runs.
    QTemporaryDir m_settingsDir;
    // Rebuilt in init and reset in cleanup, so no window, document or selection carries over from
    // one slot to the next.
    std::unique_ptr<MainController> m_controller;
};

void MainWindowClipboardTest::initTestCase()
{
    // The organization and application names choose the settings file inside the redirected path,
    // so they are set before any QSettings object is built.
    QCoreApplication::setOrganizationName(u"Letterfall"_s);
    QCoreApplication::setApplicationName(u"Letterfall"_s);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    // Only the user scope in INI format is redirected, which matches the default format set on the
    // line above.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
}

void MainWindowClipboardTest::init()
{
    // Cleared before every slot so that a value written by one test never changes how the next one
    // starts.
    QSettings().clear();
    // Written before the controller is created, so the value is already stored when start() runs.
    QSettings().setValue(u"autoOpen"_s, false);
    // Reset alongside the settings so dialog bookkeeping from an earlier slot does not affect the
    // count that cleanup checks.
    ModalDialog::clearShown();
    // Emptied so that the enabled state of Paste in each test depends only on what that test puts
    // on the clipboard.
    QApplication::clipboard()->clear();
    m_controller = std::make_unique<MainController>();
    m_controller->window()->show();
    m_controller->start();
    // Startup may finish later in the event loop; QTRY_VERIFY keeps processing events until the
    // document set stops reporting that it is starting up, or the default timeout fails the test.
    QTRY_VERIFY(!m_controller->documents()->isStartingUp());
}

void MainWindowClipboardTest::cleanup()
{
    // The controller and its window go first; a nonzero count of pending dialog answers afterwards
    // fails the test.
    m_controller.reset();
    QCOMPARE(ModalDialog::pendingAnswers(), 0);
}

// The first group holds Ann Lee, bob (no name) and carol; the others are empty.
void MainWindowClipboardTest::startWithGroups(const QStringList& names)
{
    DataProvider& store = m_controller->store();
    QList<GroupPtr> groups;
    for (const QString& name : names) {
        auto group = Group::create();
        group->setName(name);
        groups.append(group);
    }
    // bob is given an empty name so that the copy test can check what the formats produce for a
    // recipient with no name.
    const QList<std::pair<QString, QString>> people = {
        {u"ann.lee@example.org"_s, u"Ann Lee"_s}, {u"bob@example.org"_s, {}}, {u"carol@example.org"_s, u"Carol"_s}};
    for (const auto& [address, name] : people) {
        auto recipient = Recipient::create();
        recipient->setAddress(address);
        recipient->setName(name);
        // All three go into the first group, so names must not be empty: groups.first() needs at
        // least one element.
        groups.first()->recipients().append(recipient);
    }
    // The store's list is replaced directly and initialize() then builds the views from it, which
    // is why loading this data must not count as an edit.
    store.groups() = groups;
    m_controller->initialize();
    QVERIFY(!store.fileIsModified());
}

QAction* MainWindowClipboardTest::action(const QString& identifier) const
{
    // Every action's enabled state is refreshed first, so isEnabled() reflects the current focus,
    // selection and clipboard.
    m_controller->actions()->validateAll();
    return m_controller->actions()->action(identifier);
}

void MainWindowClipboardTest::focus(QWidget* view)
{
    // The comparison on the next line makes each test fail early if the controller did not accept
    // the view as focused.
    m_controller->selectView(view);
    QCOMPARE(m_controller->focusedView(), view);
}

void MainWindowClipboardTest::showGroup(int index)
{
    // Selecting the group's tree item is what loads that group into the recipient list, as the
    // comparison confirms.
    m_controller->tree()->setSelectedObject({MainTree::GroupItem, m_controller->store().groups().at(index)});
    QCOMPARE(m_controller->recipientList()->group(), m_controller->store().groups().at(index));
}

void MainWindowClipboardTest::selectRows(RecordList* list, const QList<int>& rows)
{
    QItemSelectionModel* selection = list->view()->selectionModel();
    // Clearing first makes the given rows the whole selection. rows must not be empty because of
    // rows.first() below.
    selection->clearSelection();
    for (int row : rows)
        selection->select(list->index(row, 1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // NoUpdate moves the current index to the first given row without adding to or removing from
    // the selection.
    selection->setCurrentIndex(list->index(rows.first(), 1), QItemSelectionModel::NoUpdate);
}

QStringList MainWindowClipboardTest::addressesOf(int group) const
{
    // Addresses come back in stored order and duplicates are kept, so tests can check both
    // position and repetition.
    QStringList result;
    for (const RecipientPtr& r : m_controller->store().groups().at(group)->recipients())
        result.append(r->address());
    return result;
}

void MainWindowClipboardTest::setClipboardText(const QString& text)
{
    // The clipboard takes ownership of the QMimeData, so it is not deleted here; setText fills
    // only the plain-text format.
    auto* data = new QMimeData;
    data->setText(text);
    QApplication::clipboard()->setMimeData(data);
}

void MainWindowClipboardTest::editCommandsFollowTheFocusedView()
{
    startWithGroups({u"Friends"_s, u"Colleagues"_s});
    MainTree* tree = m_controller->tree();
    focus(tree->view());
    // The Groups root: nothing to copy, and only groups could be pasted there.
    QVERIFY(!action(u"Copy"_s)->isEnabled());
    QVERIFY(!action(u"Cut"_s)->isEnabled());
    // This address is text the recipient list accepts, yet Paste stays disabled while the Groups
    // root is selected.
    setClipboardText(u"x@example.org"_s);
    QVERIFY(!action(u"Paste"_s)->isEnabled());

    // showGroup moves the tree's selection to a group item; focusing the tree again makes the
    // commands follow the tree, not the list.
    showGroup(0);
    focus(tree->view());
    QVERIFY(action(u"Copy"_s)->isEnabled());
    QVERIFY(action(u"Paste"_s)->isEnabled()); // addresses go into the selected group

    // With the Messages root selected, neither copying nor pasting applies, even though the
    // clipboard still holds an address.
    tree->setSelectedObject({MainTree::MessagesRoot, nullptr});
    focus(tree->view());
    QVERIFY(!action(u"Copy"_s)->isEnabled());
    QVERIFY(!action(u"Paste"_s)->isEnabled());

    showGroup(0);
    focus(m_controller->recipientList()->view());
    QVERIFY(action(u"Copy"_s)->isEnabled());
    QVERIFY(action(u"Paste"_s)->isEnabled());
    // Only the clipboard changes here; Paste becomes disabled while the selection and focus stay
    // the same.
    QApplication::clipboard()->clear();
    QVERIFY(!action(u"Paste"_s)->isEnabled());
}

void MainWindowClipboardTest::copiedRecipientsGoOutInEveryFormatAndPasteOnce()
{
    startWithGroups({u"Friends"_s, u"Colleagues"_s});
    showGroup(0);
    RecipientListModel* list = m_controller->recipientList();
    focus(list->view());
    // Rows 0 and 1 are Ann Lee and bob, the nameless recipient.
    selectRows(list, {0, 1});
    action(u"Copy"_s)->trigger();

    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data);
    // In plain text each address is on its own line, and the last line also ends in a newline.
    QCOMPARE(data->text(), u"ann.lee@example.org\nbob@example.org\n"_s);
    const QString cards = QString::fromUtf8(data->data(ClipboardTypes::VCard));
    QVERIFY(cards.contains(u"N:Lee;Ann;;;\nFN:Ann Lee\n"_s));
    // With no name set, "bob" appears as the given name and as FN, so the card gets a name even
    // when the recipient has none.
    QVERIFY(cards.contains(u"N:;bob;;;\nFN:bob\n"_s));
    // The address list joins "name <address>" entries with a comma and a space, and uses the same
    // "bob" for the nameless one.
    QCOMPARE(QString::fromUtf8(data->data(ClipboardTypes::AddressList)),
             u"Ann Lee <ann.lee@example.org>, bob <bob@example.org>"_s);
    // Copying must leave the document unmodified; only the paste below sets the flag.
    QVERIFY(!m_controller->store().fileIsModified());

    // Into the other group: both arrive, the first pasted is selected and the list focused.
    showGroup(1);
    focus(list->view());
    action(u"Paste"_s)->trigger();
    QCOMPARE(addressesOf(1), (QStringList{u"ann.lee@example.org"_s, u"bob@example.org"_s}));
    QCOMPARE(m_controller->store().groups().at(1)->recipients().first()->name(), u"Ann Lee"_s);
    QCOMPARE(list->selectedIndex(), 0);
    QCOMPARE(m_controller->focusedView(), list->view());
    QVERIFY(m_controller->store().fileIsModified());

    // A second paste finds both already there and leaves the selection.
    list->setSelectedIndex(1);
    action(u"Paste"_s)->trigger();
    QCOMPARE(addressesOf(1).size(), 2);
    QCOMPARE(list->selectedIndex(), 1);
}

void MainWindowClipboardTest::pastedTextAddsEachNewAddressOnce_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("after");
    // Row 1 is selected before the paste, so dan is inserted there: ann stays at 0 and bob and
    // carol move down one, and the second dan is dropped.
    QTest::newRow("the same address twice")
        << u"dan@example.org\ndan@example.org\n"_s
        << QStringList{u"ann.lee@example.org"_s, u"dan@example.org"_s, u"bob@example.org"_s, u"carol@example.org"_s};
    // The address is taken out of the surrounding words; bob is already in the group, so nothing
    // is added.
    QTest::newRow("an address the group holds")
        << u"Write to bob@example.org"_s
        << QStringList{u"ann.lee@example.org"_s, u"bob@example.org"_s, u"carol@example.org"_s};
    QTest::newRow("no address at all") << u"nothing to see here"_s
                                       << QStringList{u"ann.lee@example.org"_s, u"bob@example.org"_s,
                                                      u"carol@example.org"_s};
}

void MainWindowClipboardTest::pastedTextAddsEachNewAddressOnce()
{
    QFETCH(QString, text);
    QFETCH(QStringList, after);
    startWithGroups({u"Friends"_s});
    showGroup(0);
    RecipientListModel* list = m_controller->recipientList();
    focus(list->view());
    list->setSelectedIndex(1);
    setClipboardText(text);
    action(u"Paste"_s)->trigger();
    QCOMPARE(addressesOf(0), after);
    // Only rows where the group ends with more than its three starting recipients expect the
    // document to be marked modified.
    const bool changed = after.size() > 3;
    QCOMPARE(m_controller->store().fileIsModified(), changed);
    QCOMPARE(list->selectedIndex(), 1); // the first pasted, or unchanged
}

void MainWindowClipboardTest::cuttingRecipientsKeepsTheNextSelected_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("selectedAfter");
    // Cutting carol, the last row, selects bob in the row above; cutting bob in row 1 leaves
    // carol, who moves up into that row, selected.
    QTest::newRow("the last") << 2 << u"bob@example.org"_s;
    QTest::newRow("a middle one") << 1 << u"carol@example.org"_s;
}

void MainWindowClipboardTest::cuttingRecipientsKeepsTheNextSelected()
{
    QFETCH(int, row);
    QFETCH(QString, selectedAfter);
    startWithGroups({u"Friends"_s, u"Colleagues"_s});
    showGroup(0);
    RecipientListModel* list = m_controller->recipientList();
    focus(list->view());
    list->setSelectedIndex(row);
    // The address is read before the cut because the rows shift afterwards.
    const QString cutAddress = addressesOf(0).at(row);
    action(u"Cut"_s)->trigger();
    QCOMPARE(addressesOf(0).size(), 2);
    QVERIFY(!addressesOf(0).contains(cutAddress));
    QCOMPARE(list->selectedObject()->address(), selectedAfter);
    QVERIFY(m_controller->store().fileIsModified());
    // Cut puts the same plain text on the clipboard that Copy would: the address followed by a
    // newline.
    QCOMPARE(QApplication::clipboard()->text(), cutAddress + u'\n');

    // It can go into another group.
    showGroup(1);
    focus(list->view());
    action(u"Paste"_s)->trigger();
    QCOMPARE(addressesOf(1), QStringList{cutAddress});
}

void MainWindowClipboardTest::cutGroupsPasteOnce()
{
    startWithGroups({u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s});
    GroupList* list = m_controller->groupList();
    // With the Groups root selected, the group list is the view that takes focus here.
    m_controller->tree()->setSelectedObject({MainTree::GroupsRoot, nullptr});
    focus(list->view());
    // A pointer to A is kept so that the paste can be checked to bring back the same object, not a
    // copy.
    const GroupPtr first = m_controller->store().groups().first();
    // Rows 0, 2 and 4 are A, C and E.
    selectRows(list, {0, 2, 4});
    action(u"Cut"_s)->trigger();
    QStringList names;
    for (const GroupPtr& g : m_controller->store().groups())
        names.append(g->name());
    QCOMPARE(names, (QStringList{u"B"_s, u"D"_s}));
    // Group names go onto the clipboard as text, one per line, in row order.
    QCOMPARE(QApplication::clipboard()->text(), u"A\nC\nE\n"_s);
    QVERIFY(m_controller->store().fileIsModified());

    // Pasted at the selected row: the very groups come back, with their recipients.
    list->setSelectedIndex(1);
    action(u"Paste"_s)->trigger();
    names.clear();
    for (const GroupPtr& g : m_controller->store().groups())
        names.append(g->name());
    QCOMPARE(names, (QStringList{u"B"_s, u"A"_s, u"C"_s, u"E"_s, u"D"_s}));
    QCOMPARE(m_controller->store().groups().at(1), first);
    QCOMPARE(first->recipients().size(), 3);
    QCOMPARE(list->selectedIndex(), 1);

    // The clipboard still offers groups, but the copy was used up.
    QVERIFY(action(u"Paste"_s)->isEnabled());
    action(u"Paste"_s)->trigger();
    // The count staying at five shows that the second paste added nothing.
    QCOMPARE(m_controller->store().groups().size(), 5);

    // A group copied while it is still in the document is not pasted twice.
    list->setSelectedIndex(0);
    action(u"Copy"_s)->trigger();
    action(u"Paste"_s)->trigger();
    QCOMPARE(m_controller->store().groups().size(), 5);
}

void MainWindowClipboardTest::cuttingTheLastGroupInTheTreeSelectsTheRowAbove()
{
    startWithGroups({u"A"_s, u"B"_s, u"C"_s});
    MainTree* tree = m_controller->tree();
    // showGroup(2) selects C's item in the tree.
    showGroup(2);
    focus(tree->view());
    // The tree row is read rather than assumed, because the tree also holds root items around the
    // groups.
    const int row = tree->selectedIndex();
    action(u"Cut"_s)->trigger();
    QCOMPARE(m_controller->store().groups().size(), 2);
    // With the last group gone, the row above, B, is selected and the tree keeps the focus.
    QCOMPARE(tree->selectedIndex(), row - 1);
    QCOMPARE(tree->selectedObject().group->name(), u"B"_s);
    QCOMPARE(m_controller->focusedView(), tree->view());

    // Cutting another group keeps the row number: the next group moves up into it.
    showGroup(0);
    focus(tree->view());
    const int firstRow = tree->selectedIndex();
    action(u"Cut"_s)->trigger();
    QCOMPARE(tree->selectedIndex(), firstRow);
    QCOMPARE(tree->selectedObject().group->name(), u"B"_s);

    // Pasted on the Groups root, the cut group is appended and selected.
    tree->setSelectedObject({MainTree::GroupsRoot, nullptr});
    focus(tree->view());
    QVERIFY(action(u"Paste"_s)->isEnabled());
    action(u"Paste"_s)->trigger();
    QCOMPARE(m_controller->store().groups().size(), 2);
    QCOMPARE(tree->selectedObject().group->name(), u"A"_s);
}

void MainWindowClipboardTest::addressesPastedOnAGroupRowGoIntoThatGroup()
{
    startWithGroups({u"Friends"_s, u"Colleagues"_s});
    GroupList* list = m_controller->groupList();
    // With the Groups root selected, the group list is shown, and its row 1 is Colleagues, the
    // paste target.
    m_controller->tree()->setSelectedObject({MainTree::GroupsRoot, nullptr});
    focus(list->view());
    list->setSelectedIndex(1);
    auto* data = new QMimeData;
    // The cards have N but no FN, so the name checked below is put together from the given and
    // family parts as "Mary Ann Lee".
    data->setData(u"text/vcard"_s, "BEGIN:VCARD\nVERSION:3.0\nN:Lee;Mary Ann;;;\nEMAIL:mary@example.org\nEND:VCARD\n"
                                   "BEGIN:VCARD\nVERSION:3.0\nN:Doe;Jo;;;\nEMAIL:jo@example.org\nEND:VCARD\n");
    QApplication::clipboard()->setMimeData(data);
    action(u"Paste"_s)->trigger();
    QCOMPARE(addressesOf(1), (QStringList{u"mary@example.org"_s, u"jo@example.org"_s}));
    QCOMPARE(m_controller->store().groups().at(1)->recipients().first()->name(), u"Mary Ann Lee"_s);
    // The group is shown with its first pasted recipient selected.
    QCOMPARE(m_controller->recipientList()->group(), m_controller->store().groups().at(1));
    QCOMPARE(m_controller->recipientList()->selectedIndex(), 0);
    QCOMPARE(m_controller->focusedView(), m_controller->recipientList()->view());
}

void MainWindowClipboardTest::recipientsDroppedOnAGroupMoveThere()
{
    startWithGroups({u"Friends"_s, u"Colleagues"_s});
    ListDragDrop* dnd = m_controller->actions()->clipboard()->dragDrop();
    QWidget* tree = m_controller->tree()->view();
    QWidget* recipients = m_controller->recipientList()->view();
    // carol is added to Colleagues directly in the store, without the views, so that dragging her
    // from Friends clashes.
    auto carol = Recipient::create();
    carol->setAddress(u"carol@example.org"_s);
    m_controller->store().groups().at(1)->recipients().append(carol);
    showGroup(0);
    selectRows(m_controller->recipientList(), {1, 2}); // bob and carol

    // Onto their own group: nothing is added, so nothing leaves.
    QMimeData own;
    // writeDrag fills the given QMimeData from the recipients view's current selection, bob and
    // carol.
    QVERIFY(dnd->writeDrag(recipients, &own));
    QCOMPARE(dnd->validateDrop(tree, recipients, &own, {0, true}), Qt::MoveAction);
    // validateDrop offers a move, but acceptDrop reports false when every dragged address is
    // already in the target.
    QVERIFY(!dnd->acceptDrop(tree, recipients, &own, {0, true}));
    QCOMPARE(addressesOf(0).size(), 3);

    // Between groups, on Messages or on the Groups root: refused.
    QCOMPARE(dnd->validateDrop(tree, recipients, &own, {1, false}), Qt::IgnoreAction);
    QCOMPARE(dnd->validateDrop(tree, recipients, &own, {-3, true}), Qt::IgnoreAction);
    QCOMPARE(dnd->validateDrop(tree, recipients, &own, {-2, true}), Qt::IgnoreAction);

    // Onto the other group where carol is already: nothing moves, and the user is told why.
    QSignalSpy refused(dnd, &ListDragDrop::moveRefused);
    QMimeData clash;
    QVERIFY(dnd->writeDrag(recipients, &clash));
    // One clash refuses the whole drag: bob stays in Friends too, as the checks below show.
    QVERIFY(!dnd->acceptDrop(tree, recipients, &clash, {1, true}));
    QCOMPARE(refused.size(), 1);
    QVERIFY(refused.first().first().toString().contains(u"carol@example.org"_s));
    QCOMPARE(addressesOf(0).size(), 3);
    QCOMPARE(addressesOf(1), QStringList{u"carol@example.org"_s});

    // Bob alone moves over.
    selectRows(m_controller->recipientList(), {1});
    QMimeData move;
    QVERIFY(dnd->writeDrag(recipients, &move));
    QVERIFY(dnd->acceptDrop(tree, recipients, &move, {1, true}));
    QCOMPARE(addressesOf(0), (QStringList{u"ann.lee@example.org"_s, u"carol@example.org"_s}));
    QCOMPARE(addressesOf(1), (QStringList{u"carol@example.org"_s, u"bob@example.org"_s}));
    // After a move is accepted, the recipient list shows the target group.
    QCOMPARE(m_controller->recipientList()->group(), m_controller->store().groups().at(1));
    QVERIFY(m_controller->store().fileIsModified());

    // Two recipients with one address (older documents hold such pairs) dragged together: the
    // paste would keep one and the move remove both, so nothing moves and the user is told why.
    auto twin = Recipient::create();
    // This address differs from Ann Lee's only in letter case, and the test expects the two to
    // count as one address.
    twin->setAddress(u"ANN.LEE@example.org"_s);
    twin->setName(u"Ann (old entry)"_s);
    m_controller->store().groups().at(0)->recipients().append(twin);
    // Showing another group and then Friends again reloads the list, so it includes the twin that
    // was appended directly to the store.
    showGroup(1);
    showGroup(0);
    // Friends now holds ann, carol and the twin, so rows 0 and 2 are the pair with one address.
    selectRows(m_controller->recipientList(), {0, 2});
    QMimeData twins;
    QVERIFY(dnd->writeDrag(recipients, &twins));
    QVERIFY(!dnd->acceptDrop(tree, recipients, &twins, {1, true}));
    QCOMPARE(refused.size(), 2);
    QVERIFY(refused.last().first().toString().contains(u"more than once"_s));
    QCOMPARE(addressesOf(0), (QStringList{u"ann.lee@example.org"_s, u"carol@example.org"_s, u"ANN.LEE@example.org"_s}));
    QCOMPARE(addressesOf(1), (QStringList{u"carol@example.org"_s, u"bob@example.org"_s}));
}

void MainWindowClipboardTest::dragsInsideAListReorder()
{
    startWithGroups({u"A"_s, u"B"_s, u"C"_s});
    ListDragDrop* dnd = m_controller->actions()->clipboard()->dragDrop();
    GroupList* groups = m_controller->groupList();
    m_controller->tree()->setSelectedObject({MainTree::GroupsRoot, nullptr});
    // Row 0 is A.
    selectRows(groups, {0});
    QMimeData groupDrag;
    QVERIFY(dnd->writeDrag(groups->view(), &groupDrag));
    // In its own list, a group dragged onto another group's row is refused.
    QCOMPARE(dnd->validateDrop(groups->view(), groups->view(), &groupDrag, {1, true}), Qt::IgnoreAction);
    // The location after the last of the three rows moves A to the end, giving B, C, A.
    QVERIFY(dnd->acceptDrop(groups->view(), groups->view(), &groupDrag, {3, false}));
    QStringList names;
    for (const GroupPtr& g : m_controller->store().groups())
        names.append(g->name());
    QCOMPARE(names, (QStringList{u"B"_s, u"C"_s, u"A"_s}));
    QCOMPARE(m_controller->store().groups().at(2)->recipients().size(), 3); // the same object

    showGroup(2);
    RecipientListModel* list = m_controller->recipientList();
    // A now holds ann, bob and carol, so row 2 is carol.
    selectRows(list, {2});
    QMimeData recipientDrag;
    QVERIFY(dnd->writeDrag(list->view(), &recipientDrag));
    // The same recipient data is ignored when the drop reports the tree view as its source.
    QCOMPARE(dnd->validateDrop(list->view(), m_controller->tree()->view(), &recipientDrag, {0, false}),
             Qt::IgnoreAction);
    // Dropped before row 0, carol moves to the top and is selected there.
    QVERIFY(dnd->acceptDrop(list->view(), list->view(), &recipientDrag, {0, false}));
    QCOMPARE(addressesOf(2), (QStringList{u"carol@example.org"_s, u"ann.lee@example.org"_s, u"bob@example.org"_s}));
    QCOMPARE(list->selectedIndex(), 0);

    // Namesakes and duplicate addresses (as older documents may hold) keep none out of a move.
    m_controller->store().groups().at(1)->setName(u"A"_s); // B, A, A
    auto twin = Recipient::create();
    twin->setAddress(u"carol@example.org"_s);
    m_controller->store().groups().at(2)->recipients().append(twin); // carol, ann, bob, carol
    m_controller->tree()->setSelectedObject({MainTree::GroupsRoot, nullptr});
    const GroupPtr moved = m_controller->store().groups().at(2);
    // Row 2 is the second group named A, which holds the four recipients, two of them carol.
    selectRows(groups, {2});
    QMimeData namesake;
    QVERIFY(dnd->writeDrag(groups->view(), &namesake));
    // Despite the namesake, the move keeps all three groups and puts the dragged group first.
    QVERIFY(dnd->acceptDrop(groups->view(), groups->view(), &namesake, {0, false}));
    QCOMPARE(m_controller->store().groups().size(), 3);
    QCOMPARE(m_controller->store().groups().first(), moved);
    showGroup(0);
    // Row 3 is the second carol, the twin.
    selectRows(list, {3});
    QMimeData duplicate;
    QVERIFY(dnd->writeDrag(list->view(), &duplicate));
    // Dropping the twin before row 1 puts it right after the first carol; neither copy is lost to
    // the duplicate address.
    QVERIFY(dnd->acceptDrop(list->view(), list->view(), &duplicate, {1, false}));
    QCOMPARE(addressesOf(0), (QStringList{u"carol@example.org"_s, u"carol@example.org"_s, u"ann.lee@example.org"_s,
                                          u"bob@example.org"_s}));
    QCOMPARE(m_controller->store().groups().first()->recipients().at(1), twin);
}

void MainWindowClipboardTest::dropsFromOtherProgramsAreCopiedIn()
{
    startWithGroups({u"Friends"_s, u"Colleagues"_s});
    showGroup(0);
    RecipientListModel* list = m_controller->recipientList();
    QAbstractItemView* view = list->view();
    // The visual rectangle is only meaningful once the view is shown and laid out.
    QTRY_VERIFY(view->isVisible());
    const QRect first = view->visualRect(list->index(0, 1));
    QMimeData data;
    data.setText(u"Mail dan@example.org and bob@example.org"_s);

    // A real drop event in front of the first row, with no drag of ours under way.
    const QPointF at(first.center().x(), first.top() + 1);
    // Only the drag-enter event is sent first, with no drag started by the program under way.
    QDragEnterEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    QVERIFY(move.isAccepted());
    // Data from outside the program is taken as a copy, not a move.
    QCOMPARE(move.dropAction(), Qt::CopyAction);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &drop);
    QVERIFY(drop.isAccepted());
    // dan is inserted before the first row; bob is already in the group, so the second address
    // adds nothing.
    QCOMPARE(addressesOf(0), (QStringList{u"dan@example.org"_s, u"ann.lee@example.org"_s, u"bob@example.org"_s,
                                          u"carol@example.org"_s}));

    // Onto a row of the list is refused (recipients go between rows).
    const QPointF middle = first.center();
    QDragEnterEvent onto(middle.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &onto);
    QVERIFY(!onto.isAccepted());

    // Onto a group row of the group list: added to that group.
    ListDragDrop* dnd = m_controller->actions()->clipboard()->dragDrop();
    QWidget* groups = m_controller->groupList()->view();
    // A null source marks the data as coming from another program; Colleagues is empty, so both
    // dan and bob are added.
    QCOMPARE(dnd->validateDrop(groups, nullptr, &data, {1, true}), Qt::CopyAction);
    QVERIFY(dnd->acceptDrop(groups, nullptr, &data, {1, true}));
    QCOMPARE(addressesOf(1), (QStringList{u"dan@example.org"_s, u"bob@example.org"_s}));
}

void MainWindowClipboardTest::corpusVCardsPastedIntoAGroupGiveTheirAddresses()
{
    // The corpus is optional; without the variable or its vcards folder the test is skipped.
    const QString corpus = qEnvironmentVariable("LETTERFALL_CORPUS");
    if (corpus.isEmpty() || !QDir(corpus + u"/vcards"_s).exists())
        QSKIP("the shared corpus is not beside the checkout");
    const QDir dir(corpus + u"/vcards"_s);
    // Sorting by name keeps the pairing of file i with group i the same on every run.
    const QStringList files = dir.entryList({u"*.vcf"_s}, QDir::Files, QDir::Name);
    QVERIFY(!files.isEmpty());
    QStringList names;
    for (int i = 0; i < files.size(); ++i)
        names.append(u"Group %1"_s.arg(i));
    startWithGroups(names);
    RecipientListModel* list = m_controller->recipientList();
    for (int i = 0; i < files.size(); ++i) {
        const QString path = dir.filePath(files.at(i));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QSet<QString> expected;
        // The expected addresses come from the program's own reader: group cards and invalid
        // addresses are left out, and whitespace is trimmed.
        for (const VCardContact& contact : VCardReader::read(bytes)) {
            const QString address = contact.primaryEmail().trimmed();
            if (!contact.isGroup() && StringUtilities::isValidAsEmail(address))
                expected.insert(address);
        }
        // Group 0 already holds three recipients; the corpus addresses differ from them.
        showGroup(i);
        focus(list->view());
        // The addresses already in the group are captured so that only the pasted ones are
        // compared.
        const QStringList before = addressesOf(i);
        auto* data = new QMimeData;
        data->setData(u"text/vcard"_s, bytes);
        QApplication::clipboard()->setMimeData(data);
        action(u"Paste"_s)->trigger();
        QStringList added = addressesOf(i);
        // removeOne takes away one entry per address that was already there, so a pasted address
        // equal to an old one would still remain.
        for (const QString& old : before)
            added.removeOne(old);
        // Compared as sets, so the order of the pasted addresses does not matter.
        QCOMPARE(QSet<QString>(added.cbegin(), added.cend()), expected);
    }
}

// QTEST_MAIN supplies main() and runs each slot in turn, calling init before and cleanup after
// every test function.
QTEST_MAIN(MainWindowClipboardTest)
#include "MainWindowClipboardTest.moc"
