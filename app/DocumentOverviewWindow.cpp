/*
 * Shows a read-only tree of one document. openDocument loads the document into the window's own
 * DataProvider, reports the outcome in the status bar and remembers the name in QSettings under
 * nameOfFile. showContents then rebuilds the tree. The tree has three top-level rows, Groups,
 * Messages and Fields, and each shows its child count in the Details column.
 */
#include "app/DocumentOverviewWindow.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QSettings>
#include <QStatusBar>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

DocumentOverviewWindow::DocumentOverviewWindow(QWidget* parent) : QMainWindow(parent)
{
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(u"documentTreeWidget"_s);
    m_tree->setHeaderLabels({u"Item"_s, u"Details"_s});
    m_tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setCentralWidget(m_tree);
    resize(720, 480);
}

void DocumentOverviewWindow::openDocument(const QString& path)
{
    QSettings settings;
    // An empty path reopens the name last stored under the same settings key, so a call without a
    // path restores the previous document.
    const QString target = path.isEmpty() ? settings.value(u"nameOfFile"_s).toString() : path;
    const DocumentResult result = m_store.loadData(target);
    if (result.failed()) {
        // After a failed load an empty document replaces whatever was partly read, and the status
        // bar keeps the failure message.
        m_store.loadData(QString());
        statusBar()->showMessage(result.message);
    } else if (result.damaged()) {
        statusBar()->showMessage(result.message + u" Some records may be missing."_s);
    } else {
        statusBar()->showMessage(m_store.nameOfFile().isEmpty() ? u"New document"_s : m_store.nameOfFile());
    }
    // Only a named document is remembered, so an untitled or failed one leaves the previous name
    // in the settings.
    if (!m_store.nameOfFile().isEmpty())
        settings.setValue(u"nameOfFile"_s, m_store.nameOfFile());
    showContents();
}

void DocumentOverviewWindow::showContents()
{
    const QString name = m_store.nameOfFile();
    setWindowTitle(name.isEmpty() ? u"(Untitled) – Letterfall"_s : QFileInfo(name).fileName() + u" – Letterfall"_s);
    // Clearing deletes the earlier items, so each call shows only what the store holds now.
    m_tree->clear();

    auto* groups = new QTreeWidgetItem(m_tree, {u"Groups"_s, QString::number(m_store.groups().size())});
    for (const GroupPtr& group : m_store.groups()) {
        auto* item = new QTreeWidgetItem(groups, {group->name(), u"%1 recipients"_s.arg(group->recipients().size())});
        for (const RecipientPtr& recipient : group->recipients())
            new QTreeWidgetItem(item, {recipient->address(), recipient->name()});
    }
    auto* letters = new QTreeWidgetItem(m_tree, {u"Messages"_s, QString::number(m_store.letters().size())});
    for (const LetterPtr& letter : m_store.letters())
        new QTreeWidgetItem(letters, {letter->subject(), letter->enabled() ? u"enabled"_s : u"disabled"_s});
    auto* fields = new QTreeWidgetItem(m_tree, {u"Fields"_s, QString::number(m_store.customFields().size())});
    for (const FieldPtr& field : m_store.customFields())
        new QTreeWidgetItem(fields, {field->name(), u"{%1}"_s.arg(field->alias())});
    groups->setExpanded(true);
}
