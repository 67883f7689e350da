#pragma once

#include "app/RecordList.h"

// The table of the field definitions, the five built-in ones included: enabled check box, name,
// macro and default value. Built-in definitions are drawn in bold in their own colours and
// cannot be switched off.
class FieldList : public RecordList
{
    Q_OBJECT

public:
    FieldList(DataProvider& store, ListTableView* view, QObject* parent = nullptr);

    qsizetype count() const override;
    QString rowSearchString(qsizetype row) const override;
    QString searchTitle() const override;
    FieldPtr selectedObject() const;
    qsizetype indexOfRecord(const FieldPtr& field) const;

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

protected:
    void toggleEnabled(qsizetype row) override;
    bool canToggle(qsizetype row) const override;
    void sortByColumn(int column) override;

private:
};
