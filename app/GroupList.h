#pragma once

#include "app/RecordList.h"

// The table of the document's recipient groups: enabled check box and name.
class GroupList : public RecordList
{
    Q_OBJECT

public:
    GroupList(DataProvider& store, ListTableView* view, QObject* parent = nullptr);

    qsizetype count() const override;
    QString rowSearchString(qsizetype row) const override;
    QString searchTitle() const override;
    GroupPtr selectedObject() const;
    void setSelectedObject(const GroupPtr& group);
    // The row of group, or of the first group equal to it; -1 when there is none.
    qsizetype indexOfRecord(const GroupPtr& group) const;

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

protected:
    void toggleEnabled(qsizetype row) override;
    void sortByColumn(int column) override;
};
