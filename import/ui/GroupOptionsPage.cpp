/*
 * Serves one wizard page for three paths, told apart by pop3Path and textPath from the wizard's
 * state: POP3 subscribe requests, a delimited text file, and otherwise the address book. setTexts
 * rewords the two placement buttons and their comments for the current path. On the text path,
 * initializePage fills the group-column combo from the wizard's preview; the first time the page
 * is entered, it prefills the sender fields and the placement choice from stored settings.
 * placementPressed enables the sender fields and the combo only when groups are created, and
 * validatePage checks them only then. m_filled and m_textFilled keep what the user entered when
 * the page is shown again.
 */
#include "import/ui/GroupOptionsPage.h"

#include "import/ui/ImportWizard.h"
#include "model/DataProvider.h"
#include "model/StoredSettings.h"
#include "model/StringUtilities.h"
#include "model/ui/ModalDialog.h"
#include "model/ui/NamedWidget.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The stored value, or when none is stored the default of the document's field with that alias.
QString prefill(const Setting<QString>& setting, const QString& alias, const DataProvider& document)
{
    // A stored setting wins. Otherwise the first custom field whose alias matches ignoring case
    // supplies its default; null fields are skipped. With neither, the result is an empty string.
    const SettingsFile settings;
    if (setting.isStored(settings))
        return setting.read(settings);
    for (const FieldPtr& field : document.customFields()) {
        if (field && field->alias().compare(alias, Qt::CaseInsensitive) == 0)
            return field->defa();
    }
    return {};
}

} // namespace

GroupOptionsPage::GroupOptionsPage(QWidget* parent) : QWizardPage(parent)
{
    setObjectName(u"groupOptionsWizardPage"_s);
    // The buttons and comments are built without text; setTexts gives them the current path's
    // wording each time the page is initialised.
    m_allInOneRadio = namedWidget(new QRadioButton, u"allInOneRadioButton"_s, tr("Put all in one group"));
    m_createRadio = namedWidget(new QRadioButton, u"createGroupsRadioButton"_s, tr("Create recipient groups"));
    m_allInOneComment = namedWidget(new QLabel, u"allInOneCommentLabel"_s, tr("About putting all in one group"));
    m_createComment = namedWidget(new QLabel, u"createCommentLabel"_s, tr("About creating groups"));
    for (QLabel* comment : {m_allInOneComment, m_createComment})
        comment->setWordWrap(true);
    m_fromAddressEdit = namedWidget(new QLineEdit, u"fromAddressLineEdit"_s, tr("From Address"));
    m_fromNameEdit = namedWidget(new QLineEdit, u"fromNameLineEdit"_s, tr("From Name"));
    m_groupColumnCombo = namedWidget(new QComboBox, u"groupColumnComboBox"_s, tr("Group column"));
    m_groupColumnLabel = new QLabel(tr("&Group column:"));
    m_groupColumnLabel->setBuddy(m_groupColumnCombo);
    auto* form = new QFormLayout;
    form->addRow(tr("From Address:"), m_fromAddressEdit);
    form->addRow(tr("From Name:"), m_fromNameEdit);
    auto* columnForm = new QFormLayout;
    columnForm->addRow(m_groupColumnLabel, m_groupColumnCombo);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addSpacing(8);
    layout->addWidget(m_allInOneRadio);
    layout->addWidget(m_allInOneComment);
    layout->addWidget(m_createRadio);
    layout->addLayout(columnForm);
    layout->addWidget(m_createComment);
    layout->addStretch();
    // All-in-one is only the constructed default; initializePage may switch it from stored
    // settings.
    m_allInOneRadio->setChecked(true);
    // Both radio buttons are auto-exclusive children of this page, so toggled fires on the
    // all-in-one button whichever one the user picks, and a single connection covers both.
    connect(m_allInOneRadio, &QRadioButton::toggled, this, &GroupOptionsPage::placementPressed);
}

bool GroupOptionsPage::pop3Path() const
{
    // The cast assumes the page belongs to an ImportWizard; the null check covers a page not yet
    // added to a wizard.
    const auto* wizard = static_cast<const ImportWizard*>(this->wizard());
    return wizard && wizard->subscribeMode() && wizard->pop3Source();
}

bool GroupOptionsPage::textPath() const
{
    const auto* wizard = static_cast<const ImportWizard*>(this->wizard());
    // The POP3 path takes precedence: a POP3 subscribe is never the text path, whatever source()
    // returns.
    return wizard && !pop3Path() && wizard->source() == ImportWizard::Source::Text;
}

void GroupOptionsPage::setTexts()
{
    if (pop3Path()) {
        m_allInOneRadio->setText(
            tr("Put recipients that do not belong to existent groups in the currently selected group"));
        m_createRadio->setText(tr("Create new recipient groups for recipients that do not belong to existent groups"));
        m_allInOneComment->setText(
            tr("%1 %2\n\n%3")
                .arg(tr("If you use this option, all subscribers specifying groups (in the subscribe requests) that "
                        "do not exist in the database will be put in"),
                     tr("the currently selected recipient group (the one you selected before). This recipient group "
                        "is shown on top of this window at the moment."),
                     tr("Use the second option below if you need to create new recipient groups automatically (the "
                        "ones that do not yet exist in the database).")));
        m_createComment->setText(
            tr("%1 %2 %3\n\n%4 %5")
                .arg(tr("Use this option if you want to automatically create new recipient groups for recipients "
                        "that use non-existent (in the database) group names"),
                     tr("in the subscribe requests. All recipients that do not use group names in their subscribe "
                        "requests will be put in the recipient group you"),
                     tr("selected when you invoked the Import command (the group is shown on top of this window)."),
                     tr("You should specify From Address (email address) and From Name above for the newly created "
                        "recipient groups as you"),
                     tr("normally do when adding recipient groups using the Add toolbar command.")));
        return;
    }
    if (textPath()) {
        m_allInOneRadio->setText(tr("Put all rows in one recipient group (shown on top of the window)"));
        m_createRadio->setText(tr("Put each row in the recipient group its group column names"));
        m_allInOneComment->setText(
            tr("If you use this option, every row of the file goes to the recipient group you selected before "
               "invoking the Import command. This recipient group is shown on top of this window at the moment."));
        m_createComment->setText(
            tr("%1 %2\n\n%3")
                .arg(tr("Use this option when one column of the file names the recipient group of each row: choose "
                        "that column above. Rows whose group column is empty go to the recipient group you selected "
                        "when you invoked the Import command (shown on top of this window)."),
                     tr("Recipient groups that do not exist yet are created (when importing or subscribing)."),
                     tr("You should specify From Address (email address) and From Name above for the newly created "
                        "recipient groups as you normally do when adding recipient groups using the Add toolbar "
                        "command.")));
        return;
    }
    m_allInOneRadio->setText(tr("Put all Address Book entries in one recipient group (shown on top of the window)"));
    m_createRadio->setText(tr("Create recipient groups as they are in Address Book and put recipients in the groups"));
    m_allInOneComment->setText(
        tr("%1 %2\n\n%3")
            .arg(tr("If you use this option, all recipients found in Address Book groups you specified on the "
                    "previous step will be put in one the same"),
                 tr("recipient group you selected before invoking the Import command. This recipient group is "
                    "shown on top of this window at the moment."),
                 tr("Use the second option below if you need to import Address Book groups along with their "
                    "recipients to create the same recipient groups.")));
    m_createComment->setText(
        tr("%1 %2 %3\n\n%4 %5")
            .arg(tr("Use this option if you want to import recipient groups from your Address Book along with "
                    "their members (recipients)."),
                 tr("All recipients that do not belong to any Address Book groups will be put in the recipient "
                    "group you selected when you invoked"),
                 tr("the Import command (shown on top of this window)."),
                 tr("You should specify From Address (email address) and From Name above for the newly created "
                    "recipient groups as you"),
                 tr("normally do when adding recipient groups using the Add command (the Add toolbar button).")));
}

bool GroupOptionsPage::allInOne() const
{
    return m_allInOneRadio->isChecked();
}

QString GroupOptionsPage::fromAddress() const
{
    return m_fromAddressEdit->text().trimmed();
}

QString GroupOptionsPage::fromName() const
{
    const QString name = m_fromNameEdit->text().trimmed();
    return name.isEmpty() ? QString() : name;
}

int GroupOptionsPage::groupColumn() const
{
    // The result is -1 whenever rows are not split by a column: a path other than text, the
    // all-in-one choice, or an empty combo. The "(choose the column)" item also carries -1, and
    // validatePage rejects that value.
    if (!textPath() || allInOne() || m_groupColumnCombo->currentIndex() < 0)
        return -1;
    return m_groupColumnCombo->currentData().toInt();
}

void GroupOptionsPage::fillGroupColumns()
{
    // The columns of the rows the preview shows now, each with its first row's text to recognise it
    // by; a column whose first row says "group" (a heading line) is preselected the first time.
    const int previous = m_groupColumnCombo->currentData().isValid() ? m_groupColumnCombo->currentData().toInt() : -1;
    const ImportRowList& rows = static_cast<ImportWizard*>(wizard())->preview().rows();
    // The widest row sets the column count, so a column that only later rows have still gets an
    // entry. Example: rows of 3 and 5 fields give the placeholder plus 5 column entries; columns 4
    // and 5 read "Column 4" and "Column 5" without a sample.
    qsizetype widest = 0;
    for (const ImportRow& row : rows)
        widest = std::max(widest, row.size());
    const ImportRow first = rows.value(0);
    m_groupColumnCombo->clear();
    m_groupColumnCombo->addItem(tr("(choose the column)"), -1);
    int heading = -1;
    for (int column = 0; column < widest; ++column) {
        // The sample is cut to 40 characters to keep combo entries short.
        const QString sample = first.value(column).left(40);
        m_groupColumnCombo->addItem(sample.isEmpty() ? tr("Column %1").arg(column + 1)
                                                     : tr("Column %1: %2").arg(column + 1).arg(sample),
                                    column);
        // Only the first matching column counts, compared trimmed and ignoring case, so " Group "
        // in column 3 makes 2 the heading column.
        if (heading < 0 && sample.trimmed().compare(u"group"_s, Qt::CaseInsensitive) == 0)
            heading = column;
    }
    // The first fill preselects the heading column; later fills keep the user's choice. When
    // findData finds nothing, for example because the preview now has fewer columns, std::max
    // falls back to index 0, the placeholder.
    const int chosen = m_textFilled ? previous : heading;
    m_groupColumnCombo->setCurrentIndex(std::max(0, m_groupColumnCombo->findData(chosen)));
}

void GroupOptionsPage::initializePage()
{
    setTexts();
    const bool text = textPath();
    // The column label and combo exist only for the text path.
    m_groupColumnLabel->setVisible(text);
    m_groupColumnCombo->setVisible(text);
    if (text) {
        fillGroupColumns();
        if (!m_textFilled) {
            // Rows go by their group column when the file has an evident one and the last import
            // created groups; otherwise all into the wizard's group.
            const bool allInOne = StoredSettings::AllInOneGroupImport.read(SettingsFile()) != 0 ||
                                  m_groupColumnCombo->currentIndex() <= 0;
            (allInOne ? m_allInOneRadio : m_createRadio)->setChecked(true);
            m_textFilled = true;
        }
    }
    if (!m_filled) {
        // What was entered stays when the page is entered again.
        DataProvider& document = static_cast<ImportWizard*>(wizard())->document();
        // The sender fields fall back to the document's FROMADDRESS and FROMNAME field defaults.
        m_fromAddressEdit->setText(prefill(StoredSettings::NewGroupAddress, u"FROMADDRESS"_s, document));
        m_fromNameEdit->setText(prefill(StoredSettings::NewGroupName, u"FROMNAME"_s, document));
        if (!text) {
            // Subscribing and importing keep separate stored placement choices.
            const Setting<int>& stored =
                pop3Path() ? StoredSettings::AllInOneGroupSubscribe : StoredSettings::AllInOneGroupImport;
            bool allInOne = stored.read(SettingsFile()) != 0;
            // Requests for a group the document lacks go to the wizard's group until the user
            // chooses otherwise: on first use there is no sender for new groups to go on with.
            if (pop3Path() && !StringUtilities::isValidAsEmail(m_fromAddressEdit->text().trimmed()))
                allInOne = true;
            (allInOne ? m_allInOneRadio : m_createRadio)->setChecked(true);
        }
        m_filled = true;
    }
    // Called on every entry because setChecked on an already checked button emits no toggled
    // signal, so the enabled state and focus would otherwise not match the restored choice.
    placementPressed();
}

void GroupOptionsPage::placementPressed()
{
    const bool create = m_createRadio->isChecked();
    m_fromAddressEdit->setEnabled(create);
    m_fromNameEdit->setEnabled(create);
    m_groupColumnCombo->setEnabled(create);
    // Focus goes to From Address, the field validatePage requires when groups are created.
    if (create)
        m_fromAddressEdit->setFocus();
}

bool GroupOptionsPage::validatePage()
{
    // Putting all in one group needs no sender or column, so nothing is checked.
    if (allInOne())
        return true;
    // The column is checked before the address, so a text import with neither shows the column
    // error first.
    if (textPath() && groupColumn() < 0) {
        ModalDialog::inform(wizard(), tr("Error in field \"Group column\""),
                            tr("Choose the column that names each row's recipient group!"), true);
        m_groupColumnCombo->setFocus();
        return false;
    }
    const QString address = fromAddress();
    QString problem;
    if (address.isEmpty())
        problem = tr("This mandatory field can not be left empty!");
    else if (!StringUtilities::isValidAsEmail(address))
        problem = tr("Invalid email address entered!");
    if (!problem.isEmpty()) {
        ModalDialog::inform(wizard(), tr("Error in field \"From Address\""), problem, true);
        m_fromAddressEdit->setFocus();
        return false;
    }
    // The trimmed values are written back, so the fields show exactly what will be used and a
    // later visit starts from them.
    m_fromAddressEdit->setText(address);
    m_fromNameEdit->setText(fromName());
    return true;
}

int GroupOptionsPage::nextId() const
{
    // POP3 continues to the POP3 page, a text file to the operation page, and the address book to
    // its preview.
    if (pop3Path())
        return ImportWizard::Pop3Page;
    return textPath() ? ImportWizard::OperationPage : ImportWizard::BookPreview;
}
