// The record editor form, driven as the user would: its rows, checks, messages and titles, where
// new records go, and what is written back.
#include "app/AppIcons.h"
#include "model/BuiltInFields.h"
#include "model/DataProvider.h"
#include "model/ui/FieldEditorController.h"
#include "model/ui/ModalDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

// Each slot runs against a fresh store, window and form built by init() and torn down by
// cleanup().
class RecordEditorFormTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { AppIcons::initResources(); }
    void init();
    void cleanup();

    void insertionIndexRules_data();
    void insertionIndexRules();
    void newFieldGoesAfterTheBuiltInFields();
    void recipientAddressIsStoredInLowerCase();
    void duplicateAddressIgnoresCaseWithinTheGroupOnly();
    void editingKeepsOwnKeyEvenWithOtherCase();
    void refusalsNameTheRow_data();
    void refusalsNameTheRow();
    void clearingValuesMakesThemAbsent();
    void valuesOfHiddenFieldsSurviveAnEdit();
    void importedGroupNameSavesUnchanged();
    void builtInFieldOnlyDefaultCanChange();
    void newGroupStartsWithBuiltInDefaults();
    void cancelLeavesEverythingUntouched();
    void minimisingTheWindowClosesTheAlertButNotTheForm();

private:
    void type(qsizetype row, const QString& text);
    bool pressOk();
    void addGroup(const QString& name);

    std::unique_ptr<DataProvider> m_store;
    std::unique_ptr<QWidget> m_window;
    // Owned by m_window as its parent, so resetting m_window in cleanup() also deletes the form.
    FieldEditorController* m_form = nullptr;
    GroupPtr m_group;
};

// Friends gets five recipients, r0 to r4 at indices 0 to 4. "city" is appended after whatever
// loadData({}) put into customFields(), and the tests reach it as customFields().last().
void RecordEditorFormTest::init()
{
    ModalDialog::clearShown();
    m_store = std::make_unique<DataProvider>();
    m_store->loadData({});
    m_window = std::make_unique<QWidget>();
    m_window->resize(800, 600);
    m_window->show();
    m_form = new FieldEditorController(*m_store, m_window.get());
    m_group = Group::create();
    m_group->setName(u"Friends"_s);
    for (int i = 0; i < 5; ++i) {
        auto recipient = Recipient::create();
        recipient->setAddress(u"r%1@example.org"_s.arg(i));
        m_group->recipients().append(recipient);
    }
    m_store->groups().append(m_group);
    auto city = Field::create();
    city->setName(u"city"_s);
    city->setAlias(u"CITY"_s);
    m_store->customFields().append(city);
}

// Destroying the window also destroys the form. The check then fails any test that queued an
// answer for an alert that never appeared.
void RecordEditorFormTest::cleanup()
{
    m_window.reset();
    QCOMPARE(ModalDialog::pendingAnswers(), 0);
}

// Selects all, deletes and types, so the text is replaced the way a user would replace it and not
// appended to.
void RecordEditorFormTest::type(qsizetype row, const QString& text)
{
    QLineEdit* edit = m_form->lineEditForRow(row);
    QVERIFY(edit);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Returns true only when exactly one formClosed arrived with true. A refused OK leaves the form
// open with no signal, so it gives false.
bool RecordEditorFormTest::pressOk()
{
    QSignalSpy closed(m_form, &FieldEditorController::formClosed);
    m_form->findChild<QPushButton*>(u"okButton"_s)->click();
    return closed.count() == 1 && closed.first().first().toBool();
}

void RecordEditorFormTest::addGroup(const QString& name)
{
    auto group = Group::create();
    group->setName(name);
    m_store->groups().append(group);
}

// Insertion indices for five recipients. -1 appends at 5, a selected index i inserts at i + 1 (2
// gives 3, 4 gives 5), and 5, past the end, stays at 5.
void RecordEditorFormTest::insertionIndexRules_data()
{
    QTest::addColumn<qsizetype>("selected");
    QTest::addColumn<qsizetype>("expected");
    QTest::newRow("nothing selected: appended") << qsizetype(-1) << qsizetype(5);
    QTest::newRow("after the selected one") << qsizetype(2) << qsizetype(3);
    QTest::newRow("after the last") << qsizetype(4) << qsizetype(5);
    QTest::newRow("past the end stays") << qsizetype(5) << qsizetype(5);
}

void RecordEditorFormTest::insertionIndexRules()
{
    QFETCH(qsizetype, selected);
    QFETCH(qsizetype, expected);
    // A null recipient means a new one is inserted relative to the selected index.
    m_form->editRecipient(nullptr, m_group, selected);
    QCOMPARE(m_form->targetIndex(), expected);
    type(0, u"new@example.org"_s);
    QVERIFY(pressOk());
    QCOMPARE(m_group->recipients().at(expected)->address(), u"new@example.org"_s);
}

void RecordEditorFormTest::newFieldGoesAfterTheBuiltInFields()
{
    // With a built-in field selected (index 1), the new field still goes to index 5 and not to 2.
    m_form->editField(nullptr, 1); // the second built-in definition is selected
    QCOMPARE(m_form->targetIndex(), 5);
    QCOMPARE(m_form->findChild<QLabel*>(u"titleLabel"_s)->text(), u"Add a new recipient field to the list of fields"_s);
    type(0, u"zip"_s);
    type(1, u"zip"_s);
    // The alias is shown in capitals as it is typed: "zip" reads "ZIP".
    QCOMPARE(m_form->lineEditForRow(1)->text(), u"ZIP"_s);
    QVERIFY(pressOk());
    QCOMPARE(m_store->customFields().at(5)->alias(), u"ZIP"_s);
    QVERIFY(m_store->fileIsModified());
}

void RecordEditorFormTest::recipientAddressIsStoredInLowerCase()
{
    m_form->editRecipient(nullptr, m_group, -1);
    QCOMPARE(m_form->findChild<QLabel*>(u"titleLabel"_s)->text(), u"Add a new recipient to the list"_s);
    QCOMPARE(m_form->findChild<QLabel*>(u"noteLabel"_s)->text(), u"You can add more data fields using Fields"_s);
    type(0, u"Jane.Doe@Example.ORG"_s);
    QVERIFY(pressOk());
    QCOMPARE(m_group->recipients().last()->address(), u"jane.doe@example.org"_s);
}

void RecordEditorFormTest::duplicateAddressIgnoresCaseWithinTheGroupOnly()
{
    m_group->recipients().at(0)->setAddress(u"Mixed@Example.org"_s); // stored with capitals by an import
    m_form->editRecipient(nullptr, m_group, -1);
    type(0, u"mixed@example.org"_s);
    // The answer is queued before the click because the alert is modal and opens during pressOk().
    ModalDialog::answerNext(ModalDialog::Right);
    QVERIFY(!pressOk());
    QVERIFY(m_form->isVisible());
    QCOMPARE(ModalDialog::shown().last().title, u"Error in \"Recipient address\""_s);
    QCOMPARE(ModalDialog::shown().last().message, u"The value you entered already exists in the database!"_s);
    // The refused text is left selected, ready to be typed over.
    QCOMPARE(m_form->lineEditForRow(0)->selectedText(), u"mixed@example.org"_s);
    m_form->cancelPressed();

    addGroup(u"Others"_s);
    const GroupPtr others = m_store->groups().last();
    m_form->editRecipient(nullptr, others, -1);
    type(0, u"mixed@example.org"_s);
    QVERIFY(pressOk());
    QCOMPARE(others->recipients().size(), 1);

    m_form->editGroup(nullptr, -1);
    type(0, u"FRIENDS"_s);
    ModalDialog::answerNext(ModalDialog::Right);
    QVERIFY(!pressOk());
    QCOMPARE(ModalDialog::shown().last().title, u"Error in \"Group name\""_s);
    m_form->cancelPressed();
}

// Pressing OK unchanged, and then changing only the case of its own address, must not count as a
// duplicate of itself. No alert may appear, and the group keeps five recipients.
void RecordEditorFormTest::editingKeepsOwnKeyEvenWithOtherCase()
{
    const RecipientPtr recipient = m_group->recipients().at(2);
    recipient->setAddress(u"Keep@Example.org"_s);
    m_form->editRecipient(recipient, m_group, 2);
    QCOMPARE(m_form->findChild<QLabel*>(u"titleLabel"_s)->text(), u"Edit an existing recipient in the list"_s);
    QVERIFY(pressOk());
    m_form->editRecipient(recipient, m_group, 2);
    type(0, u"keep@example.org"_s);
    QVERIFY(pressOk());
    QCOMPARE(recipient->address(), u"keep@example.org"_s);
    QCOMPARE(m_group->recipients().size(), 5);
    QVERIFY(ModalDialog::shown().isEmpty());
}

// On the group form, row 0 is the name and row 1 the From address. A name of only spaces counts as
// empty, and "a@b" is refused as an invalid address.
void RecordEditorFormTest::refusalsNameTheRow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty From address") << u"Club"_s << u""_s << u"Error in \"From address\""_s
                                        << u"This mandatory field can not be left empty!"_s;
    QTest::newRow("only spaces in the name") << u"   "_s << u"a@example.org"_s << u"Error in \"Group name\""_s
                                             << u"This mandatory field can not be left empty!"_s;
    QTest::newRow("invalid address") << u"Club"_s << u"a@b"_s << u"Error in \"From address\""_s
                                     << u"This field contains an invalid email address!"_s;
}

// Each refusal gives exactly one critical alert with an "Ok" button, and the store keeps its
// single group.
void RecordEditorFormTest::refusalsNameTheRow()
{
    QFETCH(QString, name);
    QFETCH(QString, address);
    QFETCH(QString, title);
    QFETCH(QString, message);
    m_form->editGroup(nullptr, -1);
    type(0, name);
    type(1, address);
    ModalDialog::answerNext(ModalDialog::Right);
    QVERIFY(!pressOk());
    QCOMPARE(ModalDialog::shown().size(), 1);
    QCOMPARE(ModalDialog::shown().first().title, title);
    QCOMPARE(ModalDialog::shown().first().message, message);
    QCOMPARE(ModalDialog::shown().first().right, u"Ok"_s);
    QVERIFY(ModalDialog::shown().first().critical);
    QCOMPARE(m_store->groups().size(), 1);
    m_form->cancelPressed();
}

void RecordEditorFormTest::clearingValuesMakesThemAbsent()
{
    const QString uid = m_store->customFields().last()->uid();
    const RecipientPtr recipient = m_group->recipients().at(1);
    recipient->setName(u"Ann"_s);
    FieldValues values;
    values.insert(uid, u"Oslo"_s);
    recipient->setFields(values);

    m_form->editRecipient(recipient, m_group, 1);
    // Row order is address, name, enabled, city; the type() calls below use these indices.
    QCOMPARE(m_form->rows().size(), 4); // address, name, enabled, city
    QCOMPARE(m_form->rows().at(3).label, u"City"_s);
    QCOMPARE(m_form->lineEditForRow(3)->text(), u"Oslo"_s);
    type(1, u""_s);
    type(3, u"  "_s);
    QVERIFY(pressOk());
    // A cleared name becomes a null string, not an empty one. City left as spaces counts as empty,
    // and with no values left fields() has none at all.
    QVERIFY(recipient->name().isNull());
    QVERIFY(!recipient->fields().has_value());
}

// The disabled zip field gets no row, and "gone-field" has no definition, yet both values must
// survive the edit. Only city's value is shown and rewritten.
void RecordEditorFormTest::valuesOfHiddenFieldsSurviveAnEdit()
{
    const FieldPtr city = m_store->customFields().last();
    auto zip = Field::create();
    zip->setName(u"zip"_s);
    zip->setAlias(u"ZIP"_s);
    zip->setEnabled(false);
    m_store->customFields().append(zip);
    const RecipientPtr recipient = m_group->recipients().at(1);
    FieldValues values;
    values.insert(city->uid(), u"Oslo"_s);
    values.insert(zip->uid(), u"0150"_s);
    values.insert(u"gone-field"_s, u"kept"_s); // a definition that no longer exists
    recipient->setFields(values);

    m_form->editRecipient(recipient, m_group, 1);
    QCOMPARE(m_form->rows().size(), 4); // the disabled zip field has no row
    type(3, u"Bergen"_s);
    QVERIFY(pressOk());
    QVERIFY(recipient->fields().has_value());
    QCOMPARE(recipient->fields()->value(city->uid()), u"Bergen"_s);
    QCOMPARE(recipient->fields()->value(zip->uid()), u"0150"_s);
    QCOMPARE(recipient->fields()->value(u"gone-field"_s), u"kept"_s);

    // Clearing the shown value removes that value only.
    m_form->editRecipient(recipient, m_group, 1);
    type(3, u""_s);
    QVERIFY(pressOk());
    // Only city is removed; zip and gone-field remain, giving 2 entries.
    QCOMPARE(recipient->fields()->size(), 2);
    QVERIFY(!recipient->fields()->contains(city->uid()));
}

// An unchanged imported name with a hyphen is saved as it is, with no alert.
void RecordEditorFormTest::importedGroupNameSavesUnchanged()
{
    m_group->setName(u"Friends-Family"_s); // as an import names it
    m_group->setFromAddress(u"club@example.org"_s);
    m_form->editGroup(m_group, 0);
    QVERIFY(pressOk());
    QCOMPARE(ModalDialog::shown().size(), 0);
    QCOMPARE(m_group->name(), u"Friends-Family"_s);
}

// The built-in field at index 1 (alias FROMNAME) locks its name, its alias and its enabled box.
// Only its default, row 2, can change.
void RecordEditorFormTest::builtInFieldOnlyDefaultCanChange()
{
    const FieldPtr fromName = m_store->customFields().at(1);
    QCOMPARE(fromName->alias(), u"FROMNAME"_s);
    m_form->editField(fromName, 1);
    QVERIFY(!m_form->lineEditForRow(0)->isEnabled());
    QVERIFY(!m_form->lineEditForRow(1)->isEnabled());
    QVERIFY(m_form->lineEditForRow(2)->isEnabled());
    QVERIFY(!m_form->findChild<QCheckBox*>(u"enabledCheckBox"_s)->isEnabled());
    type(2, u"The Club"_s);
    QVERIFY(pressOk());
    QCOMPARE(fromName->defa(), u"The Club"_s);
    QCOMPARE(fromName->name(), u"From name"_s);
}

// A new group takes its initial values from the built-in defaults. Field 2's default fills the
// From address (row 1) and field 1's fills row 2.
void RecordEditorFormTest::newGroupStartsWithBuiltInDefaults()
{
    m_store->customFields().at(1)->setDefa(u"The Club"_s);
    m_store->customFields().at(2)->setDefa(u"club@example.org"_s);
    m_form->editGroup(nullptr, 0);
    QCOMPARE(m_form->findChild<QLabel*>(u"titleLabel"_s)->text(), u"Add a new group of recipients to the list"_s);
    QCOMPARE(m_form->lineEditForRow(1)->text(), u"club@example.org"_s);
    QCOMPARE(m_form->lineEditForRow(2)->text(), u"The Club"_s);
    type(0, u"Club"_s);
    m_form->findChild<QCheckBox*>(u"enabledCheckBox"_s)->setChecked(false);
    QVERIFY(pressOk());
    QCOMPARE(m_store->groups().size(), 2);
    const GroupPtr added = m_store->groups().at(1);
    QCOMPARE(added->fromAddress(), u"club@example.org"_s);
    QVERIFY(!added->enabled());
}

// Both the Cancel button and Escape close the form without writing: the recipient keeps r0's
// address with no name, the store is not marked modified, and no group is added.
void RecordEditorFormTest::cancelLeavesEverythingUntouched()
{
    const RecipientPtr recipient = m_group->recipients().at(0);
    m_form->editRecipient(recipient, m_group, 0);
    type(0, u"changed@example.org"_s);
    type(1, u"Changed"_s);
    m_form->findChild<QPushButton*>(u"cancelButton"_s)->click();
    QVERIFY(!m_form->isVisible());
    QCOMPARE(recipient->address(), u"r0@example.org"_s);
    QVERIFY(recipient->name().isNull());
    QVERIFY(!m_store->fileIsModified());

    m_form->editGroup(nullptr, -1);
    type(0, u"Dropped"_s);
    QTest::keyClick(m_form, Qt::Key_Escape);
    QVERIFY(!m_form->isVisible());
    QCOMPARE(m_store->groups().size(), 1);
}

QTEST_MAIN(RecordEditorFormTest)
#include "RecordEditorFormTest.moc"

void RecordEditorFormTest::minimisingTheWindowClosesTheAlertButNotTheForm()
{
    // A new group form with an empty name, which pressOk() must refuse.
    m_form->editGroup(nullptr, -1);
    QTRY_VERIFY(m_form->isVisible());
    bool alertWasShown = false;
    bool alertOutlivedMinimising = false;
    // The refusal below runs a real alert; minimise the main window while it stands.
    QTimer::singleShot(0, m_form, [&] {
        const auto alerts = m_form->findChildren<QMessageBox*>();
        alertWasShown = !alerts.isEmpty() && alerts.last()->isVisible();
        m_window->showMinimized();
        // A safety net, so that a regression fails here instead of leaving the alert open.
        QTimer::singleShot(2000, m_form, [&] {
            for (QMessageBox* alert : m_form->findChildren<QMessageBox*>()) {
                if (alert->isVisible()) {
                    alertOutlivedMinimising = true;
                    alert->reject();
                }
            }
        });
    });
    // pressOk() returns only once the alert is gone. The flags show whether minimising closed it
    // or the safety net did.
    QVERIFY(!pressOk()); // the empty mandatory name is refused
    QVERIFY(alertWasShown);
    QVERIFY(!alertOutlivedMinimising);
    QVERIFY(m_form->isVisible());
    // The refusal is still recorded once even though minimising closed it.
    QCOMPARE(ModalDialog::shown().size(), 1);
    m_form->cancelPressed();
}
