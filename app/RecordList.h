#pragma once

#include "model/DataProvider.h"
#include "model/TextFinder.h"

#include <QAbstractTableModel>

class ListTableView;

// What the four lists of the main window share: a table model over one live list of the
// document, the selection helpers, the search text of the Find command and sorting by a header
// click. Each subclass says what its rows are and how they look.
class RecordList : public QAbstractTableModel
{
    Q_OBJECT

public:
    RecordList(DataProvider& store, ListTableView* view, QObject* parent = nullptr);

    ListTableView* view() const { return m_view; }
    DataProvider& store() const { return m_store; }

    // The number of rows (the list's dataArray).
    virtual qsizetype count() const = 0;
    // The text Find looks in for row.
    virtual QString rowSearchString(qsizetype row) const = 0;
    // The first row from "from" on whose search text holds the finder's pattern; -1 when none.
    virtual qsizetype findRow(qsizetype from, const TextFinder& finder) const;
    virtual QString searchTitle() const = 0;

    QString searchString() const { return m_searchString; }
    void setSearchString(const QString& text) { m_searchString = text; }

    int selectedIndex() const;
    // Selects row alone and scrolls it into view; a row outside the list clears the selection.
    void setSelectedIndex(qsizetype row);
    QList<qsizetype> selectedIndexes() const;

    // Reloads and selects the first row.
    void initialize();
    // Reloads, keeping the selected row where there still is one (after the list was edited
    // without the store).
    void refresh();

    int rowCount(const QModelIndex& parent = {}) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

Q_SIGNALS:
    void explored(RecordList* list);
    void wentBack(RecordList* list);
    // A header click has reordered the document's list.
    void sorted(RecordList* list);

protected:
    // Toggles the enabled flag of row through the store (Space key, check box).
    virtual void toggleEnabled(qsizetype row) = 0;
    virtual bool canToggle(qsizetype row) const;
    // Puts the list in the order of the column's comparison through the store.
    virtual void sortByColumn(int column) = 0;

    // Row-level updates of the rows shown, for the subclasses to connect to the store's
    // signals about their list. The models never reset for a change of some rows, so the view
    // keeps its selection, current row and scroll position; the list then adjusts the selection
    // as the user expects (an inserted record selected, a removed one's neighbour selected).
    void rowsAboutToBeInserted(qsizetype first, qsizetype last);
    void rowsInserted(qsizetype first, qsizetype last);
    void rowsChanged(qsizetype first, qsizetype last);
    void rowsAboutToBeRemoved(qsizetype first, qsizetype last);
    void rowsRemoved(qsizetype first, qsizetype last);
    void rowsAboutToBeMoved(qsizetype first, qsizetype last, qsizetype destination);
    void rowsMoved();
    void rowsAboutToBeReordered();
    void rowsReordered(const QList<qsizetype>& order);
    void listAboutToBeReset();
    void listReset();

    bool isFocused() const;

private:
    void columnClicked(int column);
    void didCheck();

    DataProvider& m_store;
    ListTableView* m_view;
    QString m_searchString = QStringLiteral("");
    int m_selectedBeforeChange = -1;
};
