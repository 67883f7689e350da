#pragma once

#include "app/RecordList.h"

// The table of one group's recipients: enabled check box, address and name, coloured by
// delivery status.
class RecipientListModel : public RecordList
{
    Q_OBJECT

public:
    RecipientListModel(DataProvider& store, BXTableView* view, QObject* parent = nullptr);

    // Shows group's recipients (none: an empty list) and selects the first.
    void initialize(const GroupPtr& group);
    const GroupPtr& group() const { return m_group; }

    qsizetype count() const override;
    QString rowSearchString(qsizetype row) const override;
    bool rowContains(qsizetype row, const QStringMatcher& matcher) const override;
    QString searchTitle() const override;
    RecipientPtr selectedObject() const;
    void setSelectedObject(const RecipientPtr& recipient);
    qsizetype indexOfRecord(const QVariant& record) const override;

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

protected:
    void toggleEnabled(qsizetype row) override;
    void sortByColumn(int column) override;

private:
    GroupPtr m_group;
    NotificationCenter::Subscription m_subscription;
};
