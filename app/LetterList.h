/*
 * Declares the letters table model: enabled check box and subject per row, with row lookup by
 * pointer and sorting through the store.
 */
#pragma once

#include "app/RecordList.h"

// The table of the document's letters: enabled check box and subject.
class LetterList : public RecordList
{
    Q_OBJECT

public:
    LetterList(DataProvider& store, ListTableView* view, QObject* parent = nullptr);

    qsizetype count() const override;
    QString rowSearchString(qsizetype row) const override;
    QString searchTitle() const override;
    LetterPtr selectedObject() const;
    // Returns the row of this exact LetterPtr, or -1 for null or when the pointer is absent.
    qsizetype indexOfRecord(const LetterPtr& letter) const;

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

protected:
    void toggleEnabled(qsizetype row) override;
    void sortByColumn(int column) override;

private:
};
