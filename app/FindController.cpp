/*
 * Runs the Find dialog and Find Next over whichever RecordList the controller offers for
 * searching. showSearch builds the window-modal dialog once, remembers the list it was opened for
 * and fills in that list's search string. searchOk stores the trimmed text on the list and starts
 * a new search. searchNext then walks forward from the selection. canFind requires a list with
 * rows, and canFindNext also requires a stored search string.
 */
#include "app/FindController.h"

#include "app/AppIcons.h"
#include "app/CommandActions.h"
#include "app/ListTableView.h"
#include "app/MainController.h"
#include "app/MainWindow.h"
#include "app/RecordList.h"
#include "model/ui/ModalDialog.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

FindController::FindController(MainController& controller) : QObject(&controller), m_controller(controller) {}

bool FindController::canFind() const
{
    const RecordList* list = m_controller.searchList();
    return list && list->count() > 0;
}

bool FindController::canFindNext() const
{
    return canFind() && !m_controller.searchList()->searchString().isEmpty();
}

void FindController::buildDialog()
{
    m_dialog = new QDialog(m_controller.window());
    m_dialog->setObjectName(u"findDialog"_s);
    m_dialog->setWindowTitle(tr("Find"));
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->setFixedSize(550, 200);
    m_dialog->setSizeGripEnabled(false);

    auto* icon = new QLabel(m_dialog);
    icon->setPixmap(AppIcons::icon(u"search_glass"_s).pixmap(48, 48));
    m_titleLabel = new QLabel(m_dialog);
    m_titleLabel->setObjectName(u"searchTitleLabel"_s);
    QFont bold = m_titleLabel->font();
    bold.setBold(true);
    bold.setPointSize(12);
    m_titleLabel->setFont(bold);
    m_searchLineEdit = new QLineEdit(m_dialog);
    m_searchLineEdit->setObjectName(u"searchLineEdit"_s);

    auto* buttons = new QDialogButtonBox(m_dialog);
    QPushButton* ok = buttons->addButton(tr("Find"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(u"okButton"_s);
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(u"cancelButton"_s);
    connect(ok, &QPushButton::clicked, this, &FindController::searchOk);
    connect(cancel, &QPushButton::clicked, this, &FindController::searchCancel);
    // Both Cancel and closing the dialog end in rejected, which schedules a revalidation of the
    // commands.
    connect(m_dialog, &QDialog::rejected, this, [this] { m_controller.actions()->scheduleValidation(); });

    auto* text = new QVBoxLayout;
    text->addWidget(m_titleLabel);
    text->addWidget(m_searchLineEdit);
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(text, 1);
    auto* layout = new QVBoxLayout(m_dialog);
    layout->addLayout(top);
    layout->addStretch(1);
    layout->addWidget(buttons);
}

void FindController::showSearch()
{
    RecordList* list = m_controller.searchList();
    if (!list)
        return;
    if (!m_dialog)
        buildDialog();
    // The list travels with the dialog as a property, so searchOk searches the list the dialog was
    // opened for even if the searchable list has changed since.
    m_dialog->setProperty("searchList", QVariant::fromValue(static_cast<QObject*>(list)));
    m_titleLabel->setText(list->searchTitle());
    m_searchLineEdit->setText(list->searchString());
    m_dialog->open();
    m_searchLineEdit->setFocus();
    m_searchLineEdit->selectAll();
}

void FindController::searchOk()
{
    auto* list = qobject_cast<RecordList*>(m_dialog->property("searchList").value<QObject*>());
    const QString text = m_searchLineEdit->text().trimmed();
    // The trimmed text is stored even when empty, which then leaves canFindNext false.
    if (list)
        list->setSearchString(text);
    m_searchLineEdit->setText(text);
    // Empty text keeps the dialog open, beeps and puts the focus back in the field.
    if (text.isEmpty()) {
        m_searchLineEdit->setFocus();
        QApplication::beep();
        return;
    }
    m_dialog->done(QDialog::Accepted);
    // A new search starts from the top rather than after the selection.
    m_isNewSearch = true;
    searchNext();
}

void FindController::searchCancel()
{
    m_dialog->done(QDialog::Rejected);
}

void FindController::searchNext()
{
    RecordList* list = m_controller.searchList();
    // With no searchable list at hand, Find Next falls back to the list the dialog last searched.
    if (!list && m_dialog)
        list = qobject_cast<RecordList*>(m_dialog->property("searchList").value<QObject*>());
    if (!list)
        return;
    const QString text = list->searchString();
    if (text.isEmpty())
        return;
    // Example: with row 4 selected the search continues from row 5. A new search, or no selection
    // (-1), starts at row 0.
    const qsizetype start = m_isNewSearch ? -1 : list->selectedIndex();
    m_isNewSearch = false;
    const qsizetype row = list->findRow(start + 1, TextFinder(text));
    if (row >= 0) {
        list->setSelectedIndex(row);
    } else {
        ModalDialog::inform(m_controller.window(), tr("Search text not found"),
                            tr("Text you are searching is not found in the list"));
    }
    // Selecting nullptr first makes the second call a change of selection, even when the list's
    // view was already the selected one.
    m_controller.selectView(nullptr);
    m_controller.selectView(list->view());
    m_controller.actions()->scheduleValidation();
}
