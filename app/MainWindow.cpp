/*
 * Builds the main window's widgets: a splitter with the tree view on the left and a stack of four
 * list tables on the right, plus a bold status text and a permanent Modified label in the status
 * bar. showPage switches the stack by page number, and closeEvent consults the optional close
 * guard before it accepts.
 */
#include "app/MainWindow.h"

#include "app/GradientOutlineView.h"
#include "app/ListTableView.h"
#include "app/ThinSplitter.h"

#include <QCloseEvent>
#include <QLabel>
#include <QStackedWidget>
#include <QStatusBar>

using namespace Qt::StringLiterals;

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(u"mainWindow"_s);
    // The [*] placeholder is where Qt shows its modified marker once the window's windowModified
    // flag is set.
    setWindowTitle(tr("(Untitled)") + u"[*]"_s);
    resize(910, 660);
    setMinimumSize(820, 570);

    m_splitter = new ThinSplitter(Qt::Horizontal, this);
    m_treeView = new GradientOutlineView(m_splitter);
    m_tabs = new QStackedWidget(m_splitter);
    m_tabs->setObjectName(u"mainTabsStackedWidget"_s);
    // The order here must match the Page enum, because showPage uses the enum value directly as
    // the stack index; GroupsPage, value 0, is the groups table.
    const QStringList pages{u"groups"_s, u"recipients"_s, u"letters"_s, u"fields"_s};
    ListTableView** tables[] = {&m_groupTable, &m_recipientTable, &m_letterTable, &m_fieldTable};
    for (int i = 0; i < 4; ++i) {
        *tables[i] = new ListTableView(m_tabs);
        (*tables[i])->setProperty("tabIdentifier", pages.at(i));
        m_tabs->addWidget(*tables[i]);
    }
    m_splitter->addWidget(m_treeView);
    m_splitter->addWidget(m_tabs);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({220, 690});
    setCentralWidget(m_splitter);

    // The two halves of the Tab loop are set by the controller after each tree selection.
    m_statusText = new QLabel(this);
    m_statusText->setObjectName(u"statusTextLabel"_s);
    QFont bold = m_statusText->font();
    bold.setBold(true);
    m_statusText->setFont(bold);
    m_statusModified = new QLabel(tr("Modified"), this);
    m_statusModified->setObjectName(u"statusModifiedLabel"_s);
    statusBar()->addWidget(m_statusText, 1);
    statusBar()->addPermanentWidget(m_statusModified);
}

void MainWindow::showPage(Page page)
{
    m_tabs->setCurrentIndex(page);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // With no guard set, the window always closes.
    if (m_closeGuard && !m_closeGuard()) {
        event->ignore();
        return;
    }
    event->accept();
}
