// Letters in the real main window: Add, Edit and Delete with the message list in focus go
// through the message editor, and its Format menu stands in the menu bar while it is open.
#include "app/CommandActions.h"
#include "app/FileCommands.h"
#include "app/LetterList.h"
#include "app/ListTableView.h"
#include "app/MainController.h"
#include "app/MainTree.h"
#include "app/MainWindow.h"
#include "app/RecipientListModel.h"
#include "app/ServiceCommands.h"
#include "compose/LetterBodyBuilder.h"
#include "compose/ui/MessageBodyEdit.h"
#include "compose/ui/MessageEditorDialog.h"
#include "compose/ui/SubjectLineEdit.h"
#include "model/ui/ModalDialog.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

using namespace Qt::StringLiterals;

// Each test gets a fresh controller started in init, with auto-open turned off.
class MainWindowMessagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void addEditAndDeleteLetters();
    void commandsAreEnabledAgainWhenAMenuCloses();
    void closedDialogsAreNotKept();
    void editorHelpOpensItsPage();

private:
    QAction* action(const QString& identifier) const;
    void focusLetters();

    QTemporaryDir m_settingsDir;
    std::unique_ptr<MainController> m_controller;
};

void MainWindowMessagesTest::initTestCase()
{
    QCoreApplication::setOrganizationName(u"Letterfall"_s);
    QCoreApplication::setApplicationName(u"Letterfall"_s);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
    installLetterBodies();
}

void MainWindowMessagesTest::init()
{
    QSettings().clear();
    // Auto-open is off, so no remembered file is loaded and every test starts from an untitled,
    // empty document.
    QSettings().setValue(u"autoOpen"_s, false);
    ModalDialog::clearShown();
    m_controller = std::make_unique<MainController>();
    m_controller->window()->show();
    m_controller->start();
    // Start-up may finish in the event loop, so events are processed until it ends.
    QTRY_VERIFY(!m_controller->documents()->isStartingUp());
}

void MainWindowMessagesTest::cleanup()
{
    m_controller.reset();
    // Every answer queued with answerNext must have been consumed by a dialog.
    QCOMPARE(ModalDialog::pendingAnswers(), 0);
}

QAction* MainWindowMessagesTest::action(const QString& identifier) const
{
    // Revalidates first, so the action's text and enabled state follow the current focus.
    m_controller->actions()->validateAll();
    return m_controller->actions()->action(identifier);
}

void MainWindowMessagesTest::focusLetters()
{
    // Selecting the Messages root puts the letter list in front. Only then can its view take
    // focus, and the QCOMPARE guards that it did.
    m_controller->tree()->setSelectedObject({MainTree::MessagesRoot, nullptr});
    m_controller->selectView(m_controller->letterList()->view());
    QCOMPARE(m_controller->focusedView(), m_controller->letterList()->view());
}

void MainWindowMessagesTest::addEditAndDeleteLetters()
{
    focusLetters();
    QVERIFY(action(u"Add Item"_s)->isEnabled());
    // The Add command's title takes the kind of the focused list.
    QCOMPARE(action(u"Add Item"_s)->text(), u"Add Message"_s);
    action(u"Add Item"_s)->trigger();
    MessageEditorDialog* editor = m_controller->messageEditor();
    QTRY_VERIFY(editor->isVisible());
    QVERIFY(ModalDialog::shown().isEmpty()); // no "coming soon"
    // The Format menu stands fourth in the menu bar, enabled, while the editor is open.
    QMenuBar* bar = m_controller->window()->menuBar();
    // With the editor open the bar holds six menus and the Format menu is at index 3. After the
    // editor closes it holds five, and the Format menu's action is gone.
    QCOMPARE(bar->actions().size(), 6);
    QCOMPARE(bar->actions().at(3)->menu(), editor->formatMenu());
    QVERIFY(bar->actions().at(3)->isEnabled());
    QVERIFY(editor->formatMenu()->actions().first()->isEnabled());
    // The subject is typed as key events like a user would, while the body text is set directly.
    QTest::keyClicks(editor->subjectEdit(), u"Welcome"_s);
    editor->bodyEdit()->setPlainText(u"Hello {RECIPIENTNAME}"_s);
    // The OK button is found by its object name.
    editor->findChild<QPushButton*>(u"okButton"_s)->click();
    QTRY_VERIFY(!editor->isVisible());
    QCOMPARE(m_controller->store().letters().size(), 1);
    QCOMPARE(m_controller->store().letters().first()->subject(), u"Welcome"_s);
    QCOMPARE(bar->actions().size(), 5);
    QVERIFY(!bar->actions().contains(editor->formatMenu()->menuAction()));
    // Adding a letter marks the document modified.
    QVERIFY(m_controller->store().fileIsModified());

    focusLetters();
    // Edit and Delete need a selected row. Their enabling is waited for with QTRY.
    m_controller->letterList()->setSelectedIndex(0);
    QTRY_VERIFY(action(u"Edit Item"_s)->isEnabled());
    action(u"Edit Item"_s)->trigger();
    QTRY_VERIFY(editor->isVisible());
    QCOMPARE(editor->subjectEdit()->text(), u"Welcome"_s);
    QCOMPARE(editor->bodyEdit()->toPlainText(), u"Hello {RECIPIENTNAME}"_s);
    editor->subjectEdit()->setText(u"Welcome back"_s);
    editor->findChild<QPushButton*>(u"okButton"_s)->click();
    QTRY_VERIFY(!editor->isVisible());
    QCOMPARE(m_controller->store().letters().first()->subject(), u"Welcome back"_s);

    focusLetters();
    m_controller->letterList()->setSelectedIndex(0);
    QTRY_VERIFY(action(u"Delete Item"_s)->isEnabled());
    action(u"Delete Item"_s)->trigger();
    // Delete removes the only letter.
    QVERIFY(m_controller->store().letters().isEmpty());
}

void MainWindowMessagesTest::commandsAreEnabledAgainWhenAMenuCloses()
{
    // The group is appended straight to the store's list, then initialize() runs so the window
    // shows it.
    auto group = Group::create();
    group->setName(u"Friends"_s);
    m_controller->store().groups().append(group);
    m_controller->initialize();
    m_controller->window()->activateWindow();
    // The window must be active for the popup and the Escape key to reach the menu.
    QVERIFY(QTest::qWaitForWindowActive(m_controller->window()));
    m_controller->tree()->setSelectedObject({MainTree::GroupItem, group});
    m_controller->selectView(m_controller->recipientList()->view());
    QAction* add = m_controller->actions()->action(u"Add Item"_s);
    QTRY_VERIFY(add->isEnabled());

    // Open the Records menu and close it with Escape: Add comes back without a click.
    QMenu* records = m_controller->window()->menuBar()->findChild<QMenu*>(u"recordsMenu"_s);
    // The menu is opened at a point inside the window. After Escape, Add must come back and still
    // be enabled 50 ms later, which catches a delayed disable.
    records->popup(m_controller->window()->mapToGlobal(QPoint(40, 40)));
    QTRY_VERIFY(records->isVisible());
    QTest::keyClick(records, Qt::Key_Escape);
    QTRY_VERIFY(!records->isVisible());
    QTRY_VERIFY(add->isEnabled());
    QTest::qWait(50);
    QVERIFY(add->isEnabled());
}

void MainWindowMessagesTest::closedDialogsAreNotKept()
{
    // As in the program, where no test records them.
    ModalDialog::stopRecording();
    for (int i = 0; i < 3; ++i) {
        ModalDialog::answerNext(ModalDialog::Right);
        ModalDialog::inform(m_controller->window(), u"Title"_s, u"Message"_s);
    }
    QVERIFY(ModalDialog::shown().isEmpty());
    ModalDialog::clearShown();
    QVERIFY(ModalDialog::isRecording());
}

void MainWindowMessagesTest::editorHelpOpensItsPage()
{
    QUrl opened;
    // The opener only stores the URL and reports success, so Help never launches anything. The
    // lambda holds a reference to the local variable, which lives until the test ends.
    m_controller->services()->setUrlOpener([&opened](const QUrl& url) {
        opened = url;
        return true;
    });
    focusLetters();
    action(u"Add Item"_s)->trigger();
    MessageEditorDialog* editor = m_controller->messageEditor();
    QTRY_VERIFY(editor->isVisible());
    editor->findChild<QPushButton*>(u"helpButton"_s)->click();
    // The help URL points at a local page, and its fragment names an element id that the page
    // contains.
    QCOMPARE(opened.fragment(), u"PAGE_MESSAGE_EDITOR"_s);
    QFile page(opened.toLocalFile());
    QVERIFY(page.open(QIODevice::ReadOnly));
    QVERIFY(page.readAll().contains("id=\"PAGE_MESSAGE_EDITOR\""));
    // Closes the editor so no dialog is left open for cleanup.
    editor->cancelPressed();
}

QTEST_MAIN(MainWindowMessagesTest)
#include "MainWindowMessagesTest.moc"
