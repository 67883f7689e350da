#pragma once

#include "model/DataProvider.h"

#include <QMainWindow>

class QTreeWidget;

// A plain window that opens a document and lists what it holds: groups with their recipients,
// letters and field definitions.
class DocumentOverviewWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit DocumentOverviewWindow(QWidget* parent = nullptr);

    // Loads path (the last document when empty) and shows it; reports failures in the status bar.
    void openDocument(const QString& path);

private:
    void showContents();

    DataProvider m_store;
    QTreeWidget* m_tree = nullptr;
};
