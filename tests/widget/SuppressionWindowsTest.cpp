// The suppression list in the windows: the list window opened from the main window's menu
// (rows, Remove, following the document, names for screen readers), and the import wizard's
// choice to import suppressed addresses with its result alert.
#include "app/DocumentCommands.h"
#include "app/MainController.h"
#include "app/MainTree.h"
#include "app/MainWindow.h"
#include "app/ServiceCommands.h"
#include "import/ui/ImportWizard.h"
#include "import/ui/SuppressionListDialog.h"
#include "model/ui/ModalDialog.h"

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using Reason = SuppressionEntry::Reason;

class SuppressionWindowsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void listWindowShowsRemovesAndFollowsTheDocument();
    void wizardSkipsSuppressedAddressesUnlessTheBoxIsChecked_data();
    void wizardSkipsSuppressedAddressesUnlessTheBoxIsChecked();

private:
    QStringList column(QTableView* view, int column) const;
    QStringList addresses() const;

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
    QTRY_VERIFY(!m_controller->documents()->isStartingUp());
    m_group = Group::create();
    m_group->setName(u"Friends"_s);
    m_controller->store().groups() = {m_group};
    m_controller->initialize();
    m_controller->tree()->setSelectedObject({MainTree::GroupItem, m_group});
}

void SuppressionWindowsTest::cleanup()
{
    m_controller.reset();
    QCOMPARE(ModalDialog::pendingAnswers(), 0);
    ModalDialog::stopRecording();
}

QStringList SuppressionWindowsTest::column(QTableView* view, int column) const
{
    QStringList texts;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        texts.append(view->model()->index(row, column).data().toString());
    return texts;
}

QStringList SuppressionWindowsTest::addresses() const
{
    QStringList result;
    for (const RecipientPtr& r : m_group->recipients())
        result.append(r->address());
    return result;
}

void SuppressionWindowsTest::listWindowShowsRemovesAndFollowsTheDocument()
{
    DataProvider& document = m_controller->store();
    const QDateTime date = QDateTime::fromString(u"2026-03-04T05:06:07Z"_s, Qt::ISODate);
    document.suppress({{u"zed@example.org"_s, date, Reason::Bounced},
                       {u"ann@example.org"_s, date.addDays(1), Reason::Unsubscribed},
                       {u"bob@example.org"_s, date, Reason::Removed}});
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
    QAbstractItemModelTester tester(view->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(column(view, 0), (QStringList{u"ann@example.org"_s, u"bob@example.org"_s, u"zed@example.org"_s}));
    QCOMPARE(column(view, 2), (QStringList{u"unsubscribed by request"_s, u"removed by request"_s, u"bounced"_s}));
    QCOMPARE(column(view, 1).first(), QLocale().toString(date.addDays(1).toLocalTime(), QLocale::ShortFormat));
    // Sorted by date, newest last.
    view->sortByColumn(1, Qt::AscendingOrder);
    QCOMPARE(column(view, 0).last(), u"ann@example.org"_s);
    view->sortByColumn(0, Qt::AscendingOrder);

    // Every control can be found by a screen reader.
    for (QWidget* control : dialog->findChildren<QWidget*>()) {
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
    view->selectionModel()->select(view->model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QVERIFY(remove->isEnabled());
    QVERIFY(!document.fileIsModified());
    remove->click();
    QCOMPARE(column(view, 0), QStringList{u"bob@example.org"_s});
    QVERIFY(document.fileIsModified());
    QVERIFY(!document.suppressions().contains(u"ann@example.org"_s));
    QCOMPARE(count->text(), u"1 suppressed address"_s);
    QVERIFY(!remove->isEnabled());

    // Changes made elsewhere while the window is open show at once, row by row: the selection stays.
    view->selectRow(0);
    int resets = 0;
    connect(view->model(), &QAbstractItemModel::modelReset, this, [&] { ++resets; });
    document.suppress({{u"cy@example.org"_s, date, Reason::Bounced}, {u"BOB@example.org"_s, date, Reason::Bounced}});
    QCOMPARE(column(view, 0), (QStringList{u"BOB@example.org"_s, u"cy@example.org"_s}));
    QCOMPARE(column(view, 2), (QStringList{u"bounced"_s, u"bounced"_s}));
    document.suppress({{u"abe@example.org"_s, date, Reason::Bounced}});
    document.liftSuppressions({u"cy@example.org"_s});
    QCOMPARE(column(view, 0), (QStringList{u"abe@example.org"_s, u"BOB@example.org"_s}));
    QCOMPARE(view->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(view->selectionModel()->selectedRows().first().data().toString(), u"BOB@example.org"_s);
    QCOMPARE(resets, 0);
    QCOMPARE(count->text(), u"2 suppressed addresses"_s);

    dialog->findChild<QPushButton*>(u"closeButton"_s)->click();
    QTRY_VERIFY(dialog.isNull());
}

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

    m_controller->store().suppress({{u"zed@example.net"_s, QDateTime::currentDateTimeUtc(), Reason::Bounced}});
    m_controller->services()->importData();
    wizard = m_controller->window()->findChild<ImportWizard*>();
    QVERIFY(wizard);
    auto* box = wizard->findChild<QCheckBox*>(u"importSuppressedCheckBox"_s);
    QTRY_VERIFY(box->isVisible());
    QVERIFY(!box->isChecked());
    QCOMPARE(box->text(), u"Import addresses on the suppression list too (1 address that unsubscribed, was removed "
                          "by request or bounced)"_s);
    QCOMPARE(box->accessibleName(), u"Import addresses on the suppression list too"_s);
    box->setChecked(check);

    const auto next = [&] {
        QAbstractButton* commit = wizard->button(QWizard::CommitButton);
        (commit->isVisible() ? commit : wizard->button(QWizard::NextButton))->click();
    };
    next();
    QCOMPARE(wizard->currentId(), int(ImportWizard::SourcePage));
    wizard->findChild<QRadioButton*>(u"anyFilesRadioButton"_s)->click();
    next();
    wizard->findChild<QLineEdit*>(u"pathLineEdit"_s)->setText(m_dir.filePath(u"mail.txt"_s));
    next();
    QCOMPARE(wizard->currentId(), int(ImportWizard::OperationPage));
    ModalDialog::answerNext(ModalDialog::Right);
    next();
    QTRY_VERIFY(wizard.isNull());
    QCOMPARE(ModalDialog::shown().size(), 1);
    QCOMPARE(ModalDialog::shown().first().message, message);
    QCOMPARE(addresses(), imported);
    QVERIFY(m_controller->store().suppressions().contains(u"zed@example.net"_s));
}

QTEST_MAIN(SuppressionWindowsTest)
#include "SuppressionWindowsTest.moc"
