#pragma once

#include <QWizardPage>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Where the source is: a single file (local or over HTTP(S)) or a folder, typed or chosen with
// Browse. Next checks it (ImportLocationCheck) and stays on the page with the alert on refusal.
class ImportLocationPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit ImportLocationPage(QWidget* parent = nullptr);

    bool directory() const;
    bool http() const;
    QString path() const;

    void initializePage() override;
    bool validatePage() override;
    int nextId() const override;

private:
    void fileOrDirectoryPressed();
    void localHttpPressed();
    void browsePressed();

    QRadioButton* m_singleFileRadio = nullptr;
    QRadioButton* m_directoryRadio = nullptr;
    QRadioButton* m_localRadio = nullptr;
    QRadioButton* m_httpRadio = nullptr;
    QLabel* m_pathLabel = nullptr;
    QLineEdit* m_pathEdit = nullptr;
    QPushButton* m_browseButton = nullptr;
};
