#pragma once

#include "app/RecordList.h"

// The table of one group's recipients: enabled check box, address and name, coloured by
// delivery status.
class RecipientListModel : public RecordList
{
    Q_OBJECT

public:
    RecipientListModel(DataProvider& store, ListTableView* view, QObject* parent = nullptr);

    // Shows group's recipients (none: an empty list) and selects the first.
    void initialize(const GroupPtr& group);
    const GroupPtr& group() const { return m_group; }

    qsizetype count() const override;
    QString rowSearchString(qsizetype row) const override;
    qsizetype findRow(qsizetype from, const TextFinder& finder) const override;
    QString searchTitle() const override;
    RecipientPtr selectedObject() const;
    void setSelectedObject(const RecipientPtr& recipient);
    // The row of recipient, or of the first recipient equal to it; -1 when there is none.
    qsizetype indexOfRecord(const RecipientPtr& recipient) const;

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

protected:
    void toggleEnabled(qsizetype row) override;
    void sortByColumn(int column) override;

private:
    bool rowContains(qsizetype row, const TextFinder& finder) const;
    // Connects a store signal about some group's recipients to a row update of this list, for
    // the group shown.
    template <typename... Args, typename Slot>
    void follow(void (DataProvider::*signal)(const GroupPtr&, Args...), Slot slot);

    GroupPtr m_group;
};
