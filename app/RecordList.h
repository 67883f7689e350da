#pragma once

#include "model/DataProvider.h"

#include <QAbstractTableModel>
#include <QStringMatcher>

class BXTableView;

// What the four lists of the main window share: a table model over one live list of the
// document, the selection helpers, the search text of the Find command and sorting by a header
// click. Each subclass says what its rows are and how they look.
class RecordList : public QAbstractTableModel
{
    Q_OBJECT

public:
    RecordList(DataProvider& store, BXTableView* view, QObject* parent = nullptr);

    BXTableView* view() const { return m_view; }
    DataProvider& store() const { return m_store; }

    // The number of rows (the list's dataArray).
    virtual qsizetype count() const = 0;
    // The text Find looks in for row.
    virtual QString rowSearchString(qsizetype row) const = 0;
    // Whether row's search text holds the matcher's pattern (the matcher ignores case).
    virtual bool rowContains(qsizetype row, const QStringMatcher& matcher) const;
    virtual QString searchTitle() const = 0;

    QString searchString() const { return m_searchString; }
    void setSearchString(const QString& text) { m_searchString = text; }

    int selectedIndex() const;
    // Selects row alone and scrolls it into view; a row outside the list clears the selection.
    void setSelectedIndex(qsizetype row);
    QList<qsizetype> selectedIndexes() const;

    // Reloads and selects the first row.
    void initialize();
    // Reloads, keeping the selected row where there still is one.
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
    virtual void sortByColumn(int column) = 0;
    // Observes the list's modification notifications (inserted records get selected).
    void handleModification(const QVariantMap& userInfo, const QString& recordKey);
    virtual qsizetype indexOfRecord(const QVariant& record) const = 0;

    bool isFocused() const;

private:
    void columnClicked(int column);
    void didCheck();

    DataProvider& m_store;
    BXTableView* m_view;
    QString m_searchString = QStringLiteral("");
};
