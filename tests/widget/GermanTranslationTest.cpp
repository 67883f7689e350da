// The application under a German locale: the program's translation and Qt's own are found in
// the build's share/letterfall/translations and the system's Qt translations, and the real main
// window and record editor come up in German.
#include "app/CommandActions.h"
#include "app/FileCommands.h"
#include "app/GradientOutlineView.h"
#include "app/MainController.h"
#include "app/MainTree.h"
#include "app/MainWindow.h"
#include "app/SendingCommands.h"
#include "app/ServiceCommands.h"
#include "model/SettingsFile.h"
#include "model/Translations.h"
#include "model/ui/FieldEditorController.h"
#include "model/ui/ModalDialog.h"
#include "tests/support/MemorySecretStore.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// Test slots run in declaration order, so the English check runs before the German one makes
// German the default locale and installs its translations for the rest of the process.
class GermanTranslationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void englishLoadsNothing();
    void mainWindowAndRecordEditorAreGerman();

private:
    // Temporary folder that initTestCase points the INI settings at, so QSettings() here never
    // touches the user's real settings; it is removed when the test object goes away.
    QTemporaryDir m_settingsDir;
    // Created in mainWindowAndRecordEditorAreGerman and kept until cleanupTestCase, so the window
    // and editor exist for the whole German check.
    std::unique_ptr<MainController> m_controller;
};

void GermanTranslationTest::initTestCase()
{
    // The organization name, the application name and the INI path together decide which file a
    // default QSettings opens. They are set before any QSettings() is built, so every later one
    // lands in the temporary folder.
    QCoreApplication::setOrganizationName(u"Letterfall"_s);
    QCoreApplication::setApplicationName(u"Letterfall"_s);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
    // Stored in the fresh settings file before any controller exists.
    QSettings().setValue(u"autoOpen"_s, false);
}

void GermanTranslationTest::cleanupTestCase()
{
    // Destroys the controller and its window while the QApplication made by QTEST_MAIN still
    // exists.
    m_controller.reset();
}

void GermanTranslationTest::englishLoadsNothing()
{
    // English is what the program is written in: even with German further down the list of
    // languages nothing is loaded.
    QVERIFY(Translations::install(QLocale(QLocale::English, QLocale::UnitedStates)).isEmpty());
    // No translator is installed, so translate() returns the source text unchanged; if a German
    // file had been loaded, "&File" would come back translated.
    QCOMPARE(QCoreApplication::translate("CommandActions", "&File"), u"&File"_s);
}

void GermanTranslationTest::mainWindowAndRecordEditorAreGerman()
{
    // As a session started with LANG=de_DE.UTF-8 sees it.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // install() is called without a locale and is expected to follow the default set just above.
    // It returns the paths of the files it loaded: the program's own file first, then Qt's.
    const QStringList loaded = Translations::install();
    // Exactly two: if either the program's or Qt's German file is not found, the count drops and
    // the failure is reported here rather than as a puzzling English label further down.
    QCOMPARE(loaded.size(), 2);
    QCOMPARE(QFileInfo(loaded.at(0)).fileName(), u"letterfall_de.qm"_s);
    // The whole path suffix is checked, not just the file name, so a same-named file picked up
    // from anywhere but the build's share tree fails; the path is printed on failure.
    QVERIFY2(loaded.at(0).endsWith(u"/share/letterfall/translations/letterfall_de.qm"_s), qPrintable(loaded.at(0)));
    QCOMPARE(QFileInfo(loaded.at(1)).fileName(), u"qtbase_de.qm"_s);

    m_controller = std::make_unique<MainController>();
    // The sending service gets a settings-file store and an in-memory secret store before start().
    m_controller->services()->sending()->useStores(std::make_unique<SettingsFile>(),
                                                   std::make_unique<MemorySecretStore>());
    m_controller->window()->show();
    m_controller->start();
    // start() finishes through the event loop. QTRY_VERIFY keeps events running until the document
    // layer leaves its start-up state, up to QTest's default timeout.
    QTRY_VERIFY(!m_controller->documents()->isStartingUp());

    QStringList menus;
    for (QAction* menu : m_controller->window()->menuBar()->actions())
        menus.append(menu->text());
    // The top-level menu titles in order, ampersands included, so a translation that loses or
    // moves an accelerator also fails.
    QCOMPARE(menus, (QStringList{u"&Datei"_s, u"&Bearbeiten"_s, u"&Einträge"_s, u"&Versand"_s, u"&Hilfe"_s}));
    auto* file = m_controller->window()->findChild<QMenu*>(u"fileMenu"_s);
    QVERIFY(file);
    QStringList fileItems;
    for (QAction* item : file->actions())
        fileItems.append(item->text());
    // contains() rather than a full list, since the File menu holds other entries; on failure all
    // item texts are printed joined by " | ".
    QVERIFY2(fileItems.contains(u"Speichern &unter …"_s), qPrintable(fileItems.join(u" | "_s)));
    // iconText is what a toolbar button shows, and it can differ from text(), so it is checked
    // separately for these two actions.
    QCOMPARE(m_controller->actions()->action(u"Import"_s)->iconText(), u"Importieren"_s);
    QCOMPARE(m_controller->actions()->action(u"Start Sending"_s)->iconText(), u"Starten"_s);
    MainTree* tree = m_controller->tree();
    // The first root row of the tree, column 0; only the start of its display text is fixed here.
    QVERIFY(tree->data(tree->index(0, 0), Qt::DisplayRole).toString().startsWith(u"Gruppen"_s));
    // The record commands name what they act on.
    QCOMPARE(m_controller->actions()->action(u"Add Item"_s)->text(), u"Gruppe hinzufügen"_s);

    // The record editor: the program's labels and Qt's standard buttons.
    m_controller->selectView(tree->view());
    // The tree view is selected first so that Add Item acts on the tree; the label checked above
    // names a group accordingly.
    m_controller->actions()->action(u"Add Item"_s)->trigger();
    FieldEditorController* editor = m_controller->fieldEditor();
    // The editor appears through the event loop, so its visibility is polled.
    QTRY_VERIFY(editor->isVisible());
    auto* title = editor->findChild<QLabel*>(u"titleLabel"_s);
    QVERIFY(title);
    QCOMPARE(title->text(), u"Eine neue Empfängergruppe zur Liste hinzufügen"_s);
    auto* cancel = editor->findChild<QPushButton*>(u"cancelButton"_s);
    QVERIFY(cancel);
    // The ampersand is removed because where a translation puts the mnemonic is up to the
    // translation.
    QCOMPARE(cancel->text().remove(u'&'), u"Abbrechen"_s);
    // Cancelling adds no record, and the editor must be hidden before the test ends with the
    // controller still alive.
    editor->cancelPressed();
    QTRY_VERIFY(!editor->isVisible());
}

QTEST_MAIN(GermanTranslationTest)
#include "GermanTranslationTest.moc"
