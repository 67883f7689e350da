#pragma once

#include <QMainWindow>

#include <functional>

class ThinSplitter;
class ListTableView;
class GradientOutlineView;
class QLabel;
class QStackedWidget;

// The main window's widgets: the tree on the left, the four lists in a stack on the right and
// the status bar. It holds no logic; closing it asks the controller first.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    enum Page { GroupsPage = 0, RecipientsPage, LettersPage, FieldsPage };

    explicit MainWindow(QWidget* parent = nullptr);

    GradientOutlineView* treeView() const { return m_treeView; }
    ListTableView* groupTable() const { return m_groupTable; }
    ListTableView* recipientTable() const { return m_recipientTable; }
    ListTableView* letterTable() const { return m_letterTable; }
    ListTableView* fieldTable() const { return m_fieldTable; }
    QStackedWidget* tabs() const { return m_tabs; }
    QLabel* statusTextLabel() const { return m_statusText; }
    QLabel* statusModifiedLabel() const { return m_statusModified; }

    void showPage(Page page);
    // Asked before the window closes; answering false keeps it open.
    void setCloseGuard(std::function<bool()> guard) { m_closeGuard = std::move(guard); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    GradientOutlineView* m_treeView = nullptr;
    ThinSplitter* m_splitter = nullptr;
    QStackedWidget* m_tabs = nullptr;
    ListTableView* m_groupTable = nullptr;
    ListTableView* m_recipientTable = nullptr;
    ListTableView* m_letterTable = nullptr;
    ListTableView* m_fieldTable = nullptr;
    QLabel* m_statusText = nullptr;
    QLabel* m_statusModified = nullptr;
    std::function<bool()> m_closeGuard;
};
