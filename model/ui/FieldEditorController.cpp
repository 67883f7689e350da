/*
 * Drives one modal form that edits a group, a recipient or a custom field. Each edit method sets
 * m_adding and m_index, describes its rows in m_rows and fills m_binding with closures that read
 * and write the record and finally commit it to the store; showForm then builds one line edit per
 * row. OK runs validate, then writeBack, which pushes the texts through the binding and calls
 * complete; finish clears the state and emits formClosed. Cancel and reject go straight to finish.
 * m_lineEdits runs parallel to m_rows, with nullptr for the enabled row, so a row index finds its
 * editor.
 */
#include "model/ui/FieldEditorController.h"

#include "model/StringUtilities.h"
#include "model/ui/FormatterValidator.h"
#include "model/ui/ModalDialog.h"
#include "model/ui/StackedAlertsCloser.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QColor labelColour(FormRow::Style style)
{
    // Regular maps to an invalid QColor, which showForm takes as "keep the palette's colour".
    switch (style) {
    case FormRow::Style::Mandatory:
        return QColor(0x1d, 0x3f, 0xa8);
    case FormRow::Style::Additional:
        return QColor(0x6a, 0x2c, 0x91);
    case FormRow::Style::Disabled:
        return QColor(0x80, 0x80, 0x80);
    case FormRow::Style::Regular:
        break;
    }
    return {};
}

// "fromAddress*" → "fromAddressLineEdit", "fields.<uid>" → "field_<uid>LineEdit".
QString objectNameForKey(const FormRow& row)
{
    // A non-null uid marks a row holding a custom-field value.
    const QString uid = row.compoundUid();
    if (!uid.isNull())
        return u"field_"_s + uid + u"LineEdit"_s;
    return row.fieldName() + u"LineEdit"_s;
}

template <typename Ptr> bool listHolds(const QList<Ptr>& list, const QString& key, const QString& value)
{
    // True when some item in the list holds value under key, as DataProvider::findData finds it.
    return DataProvider::findData(value, key, list, true) != nullptr;
}

} // namespace

FieldEditorController::FieldEditorController(DataProvider& store, QWidget* parent) : QDialog(parent), m_store(store)
{
    setObjectName(u"fieldEditorDialog"_s);
    // Window-modal: only the parent window is blocked, and open() in showForm returns at once, so
    // results arrive through formClosed.
    setWindowModality(Qt::WindowModal);

    m_iconLabel = new QLabel(this);
    m_iconLabel->setObjectName(u"iconLabel"_s);
    m_iconLabel->setFixedSize(48, 48);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(u"titleLabel"_s);
    QFont titleFont = m_titleLabel->font();
    titleFont.setBold(true);
    titleFont.setPointSize(12);
    m_titleLabel->setFont(titleFont);
    m_noteLabel = new QLabel(this);
    m_noteLabel->setObjectName(u"noteLabel"_s);
    m_noteLabel->setWordWrap(true);

    auto* heading = new QVBoxLayout;
    heading->addWidget(m_titleLabel);
    heading->addWidget(m_noteLabel);
    auto* top = new QHBoxLayout;
    top->addWidget(m_iconLabel, 0, Qt::AlignTop);
    top->addLayout(heading, 1);

    m_formLayout = new QFormLayout;
    m_formLayout->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_formLayout->setVerticalSpacing(6);
    m_formLayout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // The enabled row is shown as this single checkbox below the form, not as a form row.
    m_enabledCheckBox = new QCheckBox(this);
    m_enabledCheckBox->setObjectName(u"enabledCheckBox"_s);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
    ok->setObjectName(u"okButton"_s);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(u"cancelButton"_s);
    // OK and Cancel go to slots rather than to accept and reject, so validation can keep the
    // dialog open.
    connect(ok, &QPushButton::clicked, this, &FieldEditorController::okPressed);
    connect(cancel, &QPushButton::clicked, this, &FieldEditorController::cancelPressed);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(m_formLayout);
    layout->addWidget(m_enabledCheckBox);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetDefaultConstraint);

    m_alertsCloser = new StackedAlertsCloser(this);
}

void FieldEditorController::closeStackedAlerts()
{
    m_alertsCloser->closeAlerts();
}

qsizetype FieldEditorController::insertionIndex(qsizetype selected, qsizetype count)
{
    // Where a new item goes: with nothing selected (-1) it is appended, otherwise it goes just
    // after the selection. Example: count 5 and selected 2 give 3; a selected index of 5 or more
    // is used as it is.
    if (selected < 0)
        return count;
    return selected < count ? selected + 1 : selected;
}

QString FieldEditorController::defaultOfBuiltIn(const QString& alias) const
{
    // Looks the field up by its macro name; a null default becomes "", so the row starts empty
    // rather than null.
    const FieldPtr field = DataProvider::findData(alias, u"alias", m_store.customFields(), true);
    return field && !field->defa().isNull() ? field->defa() : QString(u""_s);
}

void FieldEditorController::editGroup(const GroupPtr& existing, qsizetype index)
{
    m_adding = !existing;
    const GroupPtr group = existing ? existing : Group::create();
    QList<GroupPtr>& list = m_store.groups();
    // When editing, the index is the selected row itself.
    m_index = m_adding ? insertionIndex(index, list.size()) : index;
    m_rows = {
        {tr("Group name"), u"name*"_s, u""_s, FormRow::Style::Mandatory, TextFormatter::groupNameFormatter()},
        {tr("From address"), u"fromAddress"_s, defaultOfBuiltIn(u"FROMADDRESS"_s), FormRow::Style::Mandatory,
         TextFormatter::emailFormatter()},
        {tr("From name"), u"fromName"_s, defaultOfBuiltIn(u"FROMNAME"_s), FormRow::Style::Regular,
         TextFormatter::safeTextFormatter()},
        {tr("Enabled"), u"enabled"_s, {}, FormRow::Style::Regular, nullptr},
    };
    // Resetting first drops the previous form's closures, so a group form never keeps a
    // recipient's setFields or confirm.
    m_binding = {};
    m_binding.value = [group](const QString& key) { return RecordProperties::value(*group, key); };
    m_binding.setValue = [group](const QString& key, const QString& value) {
        RecordProperties::setValue(*group, key, value);
    };
    m_binding.enabled = [group] { return group->enabled(); };
    m_binding.setEnabled = [group](bool on) { group->setEnabled(on); };
    // Reads the store at validation time, so it sees groups added since the form opened.
    m_binding.existsInList = [this](const QString& key, const QString& value) {
        return listHolds(m_store.groups(), key, value);
    };
    // m_adding and m_index are read when writeBack calls complete, before finish clears the
    // binding.
    m_binding.complete = [this, group] {
        if (m_adding)
            m_store.insertGroup(group, m_index);
        else
            m_store.modifyGroup(group, m_index);
    };
    showForm(u"group"_s,
             m_adding ? tr("Add a new group of recipients to the list")
                      : tr("Edit an existing selected group of recipients"),
             tr("Default values are taken from the default values of Fields"));
}

void FieldEditorController::editRecipient(const RecipientPtr& existing, const GroupPtr& group, qsizetype index)
{
    m_adding = !existing;
    const RecipientPtr recipient = existing ? existing : Recipient::create();
    // Recipient positions count within the group's own list, not the store's.
    m_index = m_adding ? insertionIndex(index, group->recipients().size()) : index;
    m_rows = {
        {tr("Recipient address"), u"address*"_s, u""_s, FormRow::Style::Mandatory, TextFormatter::emailFormatter()},
        {tr("Recipient name"), u"name"_s, u""_s, FormRow::Style::Regular, TextFormatter::safeTextFormatter()},
        {tr("Enabled"), u"enabled"_s, {}, FormRow::Style::Regular, nullptr},
    };
    QSet<QString> shown;
    for (const FieldPtr& field : std::as_const(m_store.customFields())) {
        // Only enabled custom fields get a row; shown records the uids the form owns.
        if (field->type() != Field::TypeCustom || !field->enabled())
            continue;
        shown.insert(field->uid());
        m_rows.append({StringUtilities::stringWithCapitalizedFirstLetter(field->name()),
                       u"%1.%2"_s.arg(u"fields"_s, field->uid()), u""_s, FormRow::Style::Additional,
                       TextFormatter::safeTextFormatter()});
    }
    m_binding = {};
    m_binding.value = [recipient](const QString& key) {
        if (key.startsWith(u"fields."_s))
            return recipient->fields() ? recipient->fields()->value(key.mid(7)) : QString();
        return RecordProperties::value(*recipient, key);
    };
    m_binding.setValue = [recipient](const QString& key, const QString& value) {
        RecordProperties::setValue(*recipient, key, value);
    };
    m_binding.enabled = [recipient] { return recipient->enabled(); };
    m_binding.setEnabled = [recipient](bool on) { recipient->setEnabled(on); };
    // The form shows only the enabled custom fields: a value for any other key (a disabled
    // field, one whose definition is gone) is not the form's to change and stays as it is.
    m_binding.setFields = [recipient, shown](std::optional<FieldValues> values) {
        // Example: the recipient holds values for uids A (shown) and B (disabled), and the form
        // sends {A: "x"}; B is added back, so {A: "x", B: old} is stored. With no form values and
        // B present, values is created to hold B alone; with neither, it stays nullopt.
        if (recipient->fields()) {
            for (const auto& [key, value] : recipient->fields()->entries()) {
                if (!shown.contains(key)) {
                    if (!values)
                        values.emplace();
                    values->insert(key, value);
                }
            }
        }
        recipient->setFields(std::move(values));
    };
    m_binding.existsInList = [group](const QString& key, const QString& value) {
        return listHolds(group->recipients(), key, value);
    };
    m_binding.complete = [this, recipient, group] {
        if (m_adding)
            m_store.insertRecipient(recipient, group, m_index);
        else
            m_store.modifyRecipient(recipient, group, m_index);
        // The user decided to have the address back.
        if (!m_liftOnSave.isEmpty())
            m_store.liftSuppressions({m_liftOnSave});
    };
    // confirm runs last in validate, after every row has passed.
    m_binding.confirm = [this, recipient] { return confirmSuppressedAddress(recipient); };
    showForm(u"recipient"_s,
             m_adding ? tr("Add a new recipient to the list") : tr("Edit an existing recipient in the list"),
             tr("You can add more data fields using Fields"));
}

void FieldEditorController::editField(const FieldPtr& existing, qsizetype index)
{
    m_adding = !existing;
    const FieldPtr field = existing ? existing : Field::create();
    const QList<FieldPtr>& list = m_store.customFields();
    if (m_adding) {
        // Example: built-in fields at 0 and 1 and row 0 selected: insertionIndex gives 1, which is
        // built-in, so the new field goes to 2.
        m_index = insertionIndex(index, list.size());
        // A custom field never goes in among the built-in ones.
        while (m_index < list.size() && list.at(m_index)->isBuiltIn())
            ++m_index;
    } else {
        m_index = index;
    }
    // A built-in field's name, macro name and enabled state are Disabled rows: they show read-only
    // and writeBack skips them.
    const bool builtIn = field->isBuiltIn();
    const FormRow::Style keyStyle = builtIn ? FormRow::Style::Disabled : FormRow::Style::Mandatory;
    m_rows = {
        {tr("Field name"), u"name*"_s, u""_s, keyStyle, TextFormatter::alphaNumShortFormatter()},
        {tr("Macro name"), u"alias*"_s, u""_s, keyStyle, TextFormatter::idFormatter()},
        {tr("Default value"), u"defa"_s, u""_s, FormRow::Style::Regular, TextFormatter::safeTextFormatter()},
        {tr("Enabled"), u"enabled"_s, {}, builtIn ? FormRow::Style::Disabled : FormRow::Style::Regular, nullptr},
    };
    m_binding = {};
    m_binding.value = [field](const QString& key) { return RecordProperties::value(*field, key); };
    m_binding.setValue = [field](const QString& key, const QString& value) {
        RecordProperties::setValue(*field, key, value);
    };
    m_binding.enabled = [field] { return field->enabled(); };
    m_binding.setEnabled = [field](bool on) { field->setEnabled(on); };
    m_binding.existsInList = [this](const QString& key, const QString& value) {
        return listHolds(m_store.customFields(), key, value);
    };
    m_binding.complete = [this, field] {
        if (m_adding)
            m_store.insertField(field, m_index);
        else
            m_store.modifyField(field, m_index);
    };
    showForm(u"fields"_s,
             m_adding ? tr("Add a new recipient field to the list of fields")
                      : tr("Edit an existing selected recipient field"),
             QString());
}

void FieldEditorController::showForm(const QString& iconName, const QString& title, const QString& note)
{
    // Clears the previous form; removeRow also deletes the row's widgets.
    while (m_formLayout->rowCount() > 0)
        m_formLayout->removeRow(0);
    m_lineEdits.clear();

    QLineEdit* firstEditable = nullptr;
    for (const FormRow& row : std::as_const(m_rows)) {
        if (row.isEnabledRow()) {
            m_enabledCheckBox->setText(row.label);
            m_enabledCheckBox->setChecked(m_binding.enabled());
            m_enabledCheckBox->setEnabled(row.style != FormRow::Style::Disabled);
            // The enabled row has no line edit; the nullptr keeps m_lineEdits indexed like m_rows.
            m_lineEdits.append(nullptr);
            continue;
        }
        auto* label = new QLabel(u"%1:"_s.arg(row.label), this);
        const QColor colour = labelColour(row.style);
        if (colour.isValid()) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, colour);
            label->setPalette(palette);
        }
        auto* edit = new QLineEdit(this);
        edit->setObjectName(objectNameForKey(row));
        FormatterValidator::attach(edit, row.formatter);
        const QString value = m_binding.value(row.fieldName());
        // An empty stored value shows the row's default, such as a Fields default for a new
        // group's sender.
        edit->setText(value.isEmpty() ? row.defaultValue : value);
        edit->setReadOnly(row.style == FormRow::Style::Disabled);
        edit->setEnabled(row.style != FormRow::Style::Disabled);
        label->setBuddy(edit);
        m_formLayout->addRow(label, edit);
        m_lineEdits.append(edit);
        if (!firstEditable && row.style != FormRow::Style::Disabled)
            firstEditable = edit;
    }

    m_iconLabel->setPixmap(QIcon(u":/icons/%1.svg"_s.arg(iconName)).pixmap(48, 48));
    m_titleLabel->setText(title);
    m_noteLabel->setText(note);
    m_noteLabel->setVisible(!note.isEmpty());
    setWindowTitle(title);
    // The height is fixed to the content; the width stays between 555 and 1000 and is raised to
    // 555 if the layout came out narrower.
    adjustSize();
    setMinimumWidth(555);
    setMaximumWidth(1000);
    setFixedHeight(sizeHint().height());
    if (width() < 555)
        resize(555, height());
    // open() shows the dialog without blocking; focus is set once it is visible.
    open();
    if (firstEditable) {
        firstEditable->setFocus();
        firstEditable->selectAll();
    }
}

QLineEdit* FieldEditorController::lineEditForRow(qsizetype row) const
{
    // An out-of-range row or the enabled row gives nullptr.
    return row >= 0 && row < m_lineEdits.size() ? m_lineEdits.at(row) : nullptr;
}

QString FieldEditorController::normalizedCellString(qsizetype row) const
{
    const QLineEdit* edit = lineEditForRow(row);
    const QString text = edit ? edit->text().trimmed() : QString();
    // Empty and whitespace-only texts both come back as a null QString, which validate and
    // writeBack test with isNull.
    return text.isEmpty() ? QString() : text;
}

bool FieldEditorController::validate()
{
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const FormRow& row = m_rows.at(i);
        if (row.isEnabledRow())
            continue;
        const QString text = normalizedCellString(i);
        QString message;
        // The checks run in order and the first message wins: a missing mandatory value, then the
        // formatter, then uniqueness.
        if (row.style == FormRow::Style::Mandatory && text.isNull()) {
            message = tr("This mandatory field can not be left empty!");
        } else if (row.formatter && !text.isNull() && !row.formatter->isValid(text)) {
            message = tr("This field %1!").arg(row.formatter->description());
        } else if (row.isKeyField() && !text.isNull() && !row.fieldName().contains(u'.')) {
            const QString current = m_binding.value(row.fieldName());
            // Keeping the record's own value in any case is no clash: renaming group "Sales" to
            // "sales" skips the lookup.
            const bool changed = m_adding || QString::compare(text, current, Qt::CaseInsensitive) != 0;
            if (changed && m_binding.existsInList(row.fieldName(), text))
                message = tr("The value you entered already exists in the database!");
        }
        if (message.isEmpty())
            continue;
        QLineEdit* edit = lineEditForRow(i);
        edit->setFocus();
        edit->selectAll();
        // The first failing row stops validation with its editor focused and its text selected.
        ModalDialog::show(this, tr("Error in \"%1\"").arg(row.label), message, tr("Ok"), {}, {}, true);
        return false;
    }
    // A form without a confirm hook passes once its rows do.
    return !m_binding.confirm || m_binding.confirm();
}

bool FieldEditorController::confirmSuppressedAddress(const RecipientPtr& recipient)
{
    // Cleared first, so an earlier confirmation never lifts an address the user has changed since.
    m_liftOnSave.clear();
    qsizetype row = 0;
    while (row < m_rows.size() && m_rows.at(row).fieldName() != u"address")
        ++row;
    // A form without an address row has nothing to confirm.
    if (row == m_rows.size())
        return true;
    const QString address = normalizedCellString(row);
    const bool changed = m_adding || QString::compare(address, recipient->address(), Qt::CaseInsensitive) != 0;
    // An unchanged address is not asked about again, and an empty one is not looked up.
    const SuppressionEntry* entry = changed && !address.isNull() ? m_store.suppressions().find(address) : nullptr;
    if (!entry)
        return true;
    const QString message = m_adding ? tr("This address is on the suppression list (%1). Add it anyway?")
                                     : tr("This address is on the suppression list (%1). Use it anyway?");
    const int answer = ModalDialog::show(
        this, m_adding ? tr("Add a suppressed address?") : tr("Use a suppressed address?"),
        message.arg(entry->describe()), m_adding ? tr("Add Anyway") : tr("Use Anyway"), {}, tr("Cancel"));
    // The ModalDialog::Right answer keeps the address; it is remembered in the list's spelling and
    // lifted in complete after the recipient is saved.
    if (answer == ModalDialog::Right) {
        m_liftOnSave = entry->address;
        return true;
    }
    // Any other answer leaves the dialog open with the address selected.
    QLineEdit* edit = lineEditForRow(row);
    edit->setFocus();
    edit->selectAll();
    return false;
}

void FieldEditorController::writeBack()
{
    // Written even when the checkbox is disabled; it then still holds the value read in showForm.
    m_binding.setEnabled(m_enabledCheckBox->isChecked());
    FieldValues values;
    bool hasCompound = false;
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const FormRow& row = m_rows.at(i);
        // Disabled rows are skipped, so read-only values such as a built-in field's name are never
        // rewritten.
        if (row.isEnabledRow() || row.style == FormRow::Style::Disabled)
            continue;
        QString text = normalizedCellString(i);
        // Case is applied on save, so the stored text follows the formatter's CharCase.
        if (!text.isNull() && row.formatter)
            text = row.formatter->casedString(text);
        const QString uid = row.compoundUid();
        if (!uid.isNull()) {
            // Custom-field values are gathered into one FieldValues and stored together, without
            // the empty ones.
            hasCompound = true;
            if (!text.isNull())
                values.insert(uid, text);
            continue;
        }
        // A null text is passed on as it is for an empty row.
        m_binding.setValue(row.fieldName(), text);
    }
    if (hasCompound || m_binding.setFields) {
        if (m_binding.setFields)
            m_binding.setFields(values.isEmpty() ? std::nullopt : std::optional<FieldValues>(values));
    }
    // complete commits to the store only after every value is on the record.
    m_binding.complete();
}

void FieldEditorController::okPressed()
{
    if (!validate())
        return;
    writeBack();
    finish(true);
}

void FieldEditorController::cancelPressed()
{
    finish(false);
}

void FieldEditorController::reject()
{
    // Escape and the window's close button go through reject, so they are cleaned up like Cancel.
    cancelPressed();
}

void FieldEditorController::finish(bool saved)
{
    // Clearing the binding drops its closures and the record pointers they captured; formClosed is
    // emitted after done, so listeners see the dialog already closed.
    m_binding = {};
    m_liftOnSave.clear();
    m_rows.clear();
    done(saved ? QDialog::Accepted : QDialog::Rejected);
    Q_EMIT formClosed(saved);
}
