/*
 * A two-column table model over the store's letters: column 0 is the enabled check box and column
 * 1 the subject. The constructor connects the store's letter signals and document reset signals to
 * RecordList's row notifications, so inserts, replacements, removals, reorders and resets reach
 * the view. Changes go back through the store. Toggling flips the flag on the stored letter and
 * reports it to modifyLetter with its row, and sorting hands the store a new order to apply.
 */
#include "app/LetterList.h"

#include "app/ListTableView.h"
#include "model/RecordOrder.h"

#include <QColor>

#include <algorithm>

using namespace Qt::StringLiterals;

LetterList::LetterList(DataProvider& store, ListTableView* view, QObject* parent) : RecordList(store, view, parent)
{
    view->setObjectName(u"letterTableView"_s);
    view->setModel(this); // here, once the rows can be counted
    view->setColumnWidth(0, 64);
    connect(&store, &DataProvider::lettersAboutToBeInserted, this, &LetterList::rowsAboutToBeInserted);
    connect(&store, &DataProvider::lettersInserted, this, &LetterList::rowsInserted);
    // A replaced letter is reported as a change of that one row.
    connect(&store, &DataProvider::letterReplaced, this, [this](qsizetype row) { rowsChanged(row, row); });
    connect(&store, &DataProvider::lettersAboutToBeRemoved, this, &LetterList::rowsAboutToBeRemoved);
    connect(&store, &DataProvider::lettersRemoved, this, &LetterList::rowsRemoved);
    connect(&store, &DataProvider::lettersAboutToBeReordered, this, &LetterList::rowsAboutToBeReordered);
    connect(&store, &DataProvider::lettersReordered, this, &LetterList::rowsReordered);
    connect(&store, &DataProvider::documentAboutToBeReset, this, &LetterList::listAboutToBeReset);
    connect(&store, &DataProvider::documentReset, this, &LetterList::listReset);
}

qsizetype LetterList::count() const
{
    return store().letters().size();
}

QString LetterList::rowSearchString(qsizetype row) const
{
    return store().letters().at(row)->searchString();
}

QString LetterList::searchTitle() const
{
    return tr("Search text in the list of letters");
}

LetterPtr LetterList::selectedObject() const
{
    const int row = selectedIndex();
    // Any row outside 0 to count-1 yields nullptr.
    return row >= 0 && row < count() ? store().letters().at(row) : nullptr;
}

qsizetype LetterList::indexOfRecord(const LetterPtr& letter) const
{
    // Matches only the same LetterPtr through QList::indexOf, so a separate letter with equal
    // contents gives -1; null gives -1 without searching.
    return letter ? store().letters().indexOf(letter) : -1;
}

int LetterList::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant LetterList::data(const QModelIndex& index, int role) const
{
    // Rows past the end get an empty QVariant rather than indexing past the list.
    if (!index.isValid() || index.row() >= count())
        return {};
    const Letter& letter = *store().letters().at(index.row());
    switch (role) {
    case Qt::CheckStateRole:
        return index.column() == 0 ? QVariant(letter.enabled() ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::DisplayRole:
        return index.column() == 1 ? QVariant(letter.subject()) : QVariant();
    case Qt::ForegroundRole:
        // The colour applies to both columns: black when enabled, mid grey when disabled.
        return letter.enabled() ? QColor(Qt::black) : QColor::fromRgbF(0.5f, 0.5f, 0.5f);
    default:
        return {};
    }
}

QVariant LetterList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // Every section other than 0 is labelled Subject.
    return section == 0 ? tr("Enabled") : tr("Subject");
}

void LetterList::toggleEnabled(qsizetype row)
{
    // The stored letter itself is changed, then modifyLetter is told which row it is.
    const LetterPtr letter = store().letters().at(row);
    letter->setEnabled(!letter->enabled());
    store().modifyLetter(letter, row);
}

void LetterList::sortByColumn(int column)
{
    // Column 0 orders by enabled; any other column orders by Letter::compareSubject through
    // RecordOrder::stableOrder.
    const QList<LetterPtr>& letters = store().letters();
    store().reorderLetters(column == 0 ? RecordOrder::byEnabled(letters)
                                       : RecordOrder::stableOrder(letters, &Letter::compareSubject));
}
