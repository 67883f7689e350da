#pragma once

#include "model/DataProvider.h"

#include <QAbstractItemModel>
#include <QIcon>

class GradientOutlineView;

// The navigation tree on the left of the main window: three roots (Groups, Messages, Fields)
// with the document's groups under Groups. Whatever it selects is reported to the controller,
// which shows the matching list; it is never left without a selection.
class MainTree : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum ItemType { GroupsRoot = 0, GroupItem = 1, MessagesRoot = 2, FieldsRoot = 3 };

    // A row of the tree: a root, or a group.
    struct Item
    {
        int type = GroupItem;
        GroupPtr group;
        bool isValid() const { return type != GroupItem || group != nullptr; }
        QString description() const;
    };

    MainTree(DataProvider& store, GradientOutlineView* view, QObject* parent = nullptr);

    GradientOutlineView* view() const { return m_view; }

    void initialize();
    // After group changes: expands Groups and reports the selection when it now shows another
    // item (the selected group was removed). The rows themselves follow the store row by row.
    void refresh();
    void expand();
    int selectedIndex() const;
    void setSelectedIndex(int row);
    Item selectedObject() const;
    void setSelectedObject(const Item& item);
    int selectedType() const { return selectedObject().type; }
    // Repeats the selection-changed report for the current selection.
    void resendItemChangedNotification();

    QModelIndex indexOfItem(const Item& item) const;
    Item itemAt(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;

Q_SIGNALS:
    void itemChanged(const MainTree::Item& item, int type);
    void explored();
    void wentBack();

private:
    void followStore();
    void selectionChanged();
    void report(const Item& item);
    bool isSelectedAndFocused(const QModelIndex& index) const;

    DataProvider& m_store;
    GradientOutlineView* m_view;
    QIcon m_iconGroups;
    QIcon m_iconMessages;
    QIcon m_iconFields;
    QIcon m_iconGroup;
    bool m_resetting = false;
    Item m_reported; // the item last reported to the controller
};
