/*
 * Shows the rules in a list and turns each user change into one step of the body's undo history.
 * Add, Edit, activating a row, and Delete or Backspace all end in change. change records a
 * RuleChange holding the lists before and after, then shows the new list. Undo and Redo call
 * showPatterns with one of those lists, which adds no further step. Only one rule dialog is open
 * at a time, and its answer is applied when it is accepted.
 */
#include "compose/ui/PersonalAttachmentList.h"

#include "compose/ui/PersonalAttachmentDialog.h"
#include "model/ui/NamedWidget.h"

#include <QAbstractUndoItem>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// One change of the rule list in the body's undo history.
class RuleChange : public QAbstractUndoItem
{
public:
    // The item holds whole copies of the lists before and after, so undoing needs nothing else
    // from the widget.
    RuleChange(PersonalAttachmentList* list, QStringList before, QStringList after)
        : m_list(list), m_before(std::move(before)), m_after(std::move(after))
    {
    }
    void undo() override
    {
        // The document owns this item and can outlive the widget; the QPointer makes the step do
        // nothing once the widget is gone.
        if (m_list)
            m_list->showPatterns(m_before);
    }
    void redo() override
    {
        if (m_list)
            m_list->showPatterns(m_after);
    }

private:
    QPointer<PersonalAttachmentList> m_list;
    QStringList m_before;
    QStringList m_after;
};

} // namespace

PersonalAttachmentList::PersonalAttachmentList(QWidget* parent) : QWidget(parent)
{
    auto* label = new QLabel(tr("Personal attachments:"), this);
    QFont small = label->font();
    small.setPointSize(9);
    label->setFont(small);
    m_list = namedWidget(new QListWidget(this), u"personalAttachmentsListWidget"_s, tr("Personal attachments"));
    m_list->setFont(small);
    m_list->setToolTip(tr("Paths of files that differ for every recipient, such as an invoice or a ticket"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    const int rows = 3;
    // The list is three rows high whatever the count. With a font 14 pixels high and a 1-pixel
    // frame, that is 3 × 18 + 2 + 4 = 60 pixels.
    m_list->setFixedHeight(rows * (m_list->fontMetrics().height() + 4) + 2 * m_list->frameWidth() + 4);
    label->setBuddy(m_list);
    label->setToolTip(m_list->toolTip());
    // The body above sets the column's width, not this line.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The filter lets keys reach eventFilter before the list handles them.
    m_list->installEventFilter(this);

    m_add = makeButton(u"addPersonalAttachmentButton"_s, tr("Add…"), tr("Add a personal attachment"));
    m_edit = makeButton(u"editPersonalAttachmentButton"_s, tr("Edit…"), tr("Edit the personal attachment"));
    m_remove = makeButton(u"removePersonalAttachmentButton"_s, tr("Remove"), tr("Remove the personal attachment"));
    connect(m_add, &QToolButton::clicked, this, &PersonalAttachmentList::addRule);
    connect(m_edit, &QToolButton::clicked, this, &PersonalAttachmentList::editRule);
    connect(m_remove, &QToolButton::clicked, this, &PersonalAttachmentList::removeRule);
    // Activating a row opens it for editing, as Edit does.
    connect(m_list, &QListWidget::itemActivated, this, &PersonalAttachmentList::editRule);
    connect(m_list, &QListWidget::currentRowChanged, this, &PersonalAttachmentList::updateButtons);

    auto* header = new QHBoxLayout;
    header->setSpacing(4);
    header->addWidget(label, 1);
    header->addWidget(m_add);
    header->addWidget(m_edit);
    header->addWidget(m_remove);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(header);
    layout->addWidget(m_list);
    // With no rows yet, Edit and Remove start disabled; nothing here disables Add.
    updateButtons();
}

QToolButton* PersonalAttachmentList::makeButton(const QString& objectName, const QString& text,
                                                const QString& accessibleName)
{
    auto* button = namedWidget(new QToolButton(this), objectName, accessibleName);
    button->setText(text);
    button->setToolTip(accessibleName);
    QFont small = button->font();
    small.setPointSize(9);
    button->setFont(small);
    return button;
}

void PersonalAttachmentList::setContext(const QList<FieldPtr>& fields, const QString& documentFolder)
{
    m_fields = fields;
    m_documentFolder = documentFolder;
}

void PersonalAttachmentList::setUndoDocument(QTextDocument* document)
{
    m_undoDocument = document;
}

void PersonalAttachmentList::showPatterns(const QStringList& patterns)
{
    // The row is kept by position, not by text.
    const int row = m_list->currentRow();
    m_patterns = patterns;
    // Rows change in place, so that the selection and the scroll position stay.
    while (m_list->count() > patterns.size())
        delete m_list->takeItem(m_list->count() - 1);
    for (qsizetype i = 0; i < patterns.size(); ++i) {
        QListWidgetItem* item = i < m_list->count() ? m_list->item(int(i)) : new QListWidgetItem(m_list);
        item->setText(patterns.at(i));
        item->setToolTip(patterns.at(i));
    }
    // The row is clamped to the new last row: row 4 with three rules selects row 2, and an empty
    // list gives -1, meaning no selection.
    m_list->setCurrentRow(std::min(row, int(patterns.size()) - 1));
    updateButtons();
    // The signal fires on every call, even when the rules are the same.
    Q_EMIT patternsChanged();
}

PersonalAttachmentDialog* PersonalAttachmentList::dialog() const
{
    return m_dialog;
}

void PersonalAttachmentList::addRule()
{
    openDialog(-1);
}

void PersonalAttachmentList::editRule()
{
    if (m_list->currentRow() >= 0)
        openDialog(m_list->currentRow());
}

void PersonalAttachmentList::removeRule()
{
    const int row = m_list->currentRow();
    if (row < 0)
        return;
    QStringList changed = m_patterns;
    changed.removeAt(row);
    // Removing row 2 of three selects the new last row, 1; removing the only rule leaves no
    // selection.
    change(changed, std::min(row, int(changed.size()) - 1));
}

bool PersonalAttachmentList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The key is handled only when there is a current row; otherwise it goes on to the list.
        if ((key == Qt::Key_Delete || key == Qt::Key_Backspace) && m_list->currentRow() >= 0) {
            removeRule();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PersonalAttachmentList::openDialog(int row)
{
    // A second Add or Edit while a dialog is open does nothing.
    if (m_dialog)
        return;
    auto* dialog = new PersonalAttachmentDialog(m_fields, m_documentFolder, this);
    // The dialog deletes itself when closed, and finished clears the m_dialog QPointer.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (row >= 0) {
        dialog->setWindowTitle(tr("Edit Personal Attachment"));
        dialog->setPattern(m_patterns.at(row));
    }
    connect(dialog, &QDialog::finished, this, [this] { m_dialog.clear(); });
    connect(dialog, &QDialog::accepted, this, [this, dialog, row] {
        QStringList changed = m_patterns;
        if (row < 0)
            changed.append(dialog->pattern());
        else
            changed[row] = dialog->pattern();
        // If the dialog is accepted with the path unchanged, no undo step is added and no signal
        // fires.
        if (changed != m_patterns)
            change(changed, row < 0 ? int(changed.size()) - 1 : row);
    });
    m_dialog = dialog;
    // open() returns at once, so the result is handled in the connections above rather than from a
    // return value.
    dialog->open();
}

void PersonalAttachmentList::change(const QStringList& patterns, int row)
{
    if (m_undoDocument) {
        // In an edit block of its own, whose end updates the document's modified state as an
        // edit of the text does: Undo back to the opened letter makes it unmodified again.
        QTextCursor cursor(m_undoDocument);
        cursor.beginEditBlock();
        // The undo item is recorded before showPatterns because m_patterns still holds the list as
        // it was before the change.
        m_undoDocument->appendUndoItem(new RuleChange(this, m_patterns, patterns));
        cursor.endEditBlock();
    }
    showPatterns(patterns);
    // The row is selected after showPatterns, which by itself keeps the old row.
    m_list->setCurrentRow(row);
}

void PersonalAttachmentList::updateButtons()
{
    const bool selected = m_list->currentRow() >= 0;
    m_edit->setEnabled(selected);
    m_remove->setEnabled(selected);
}
