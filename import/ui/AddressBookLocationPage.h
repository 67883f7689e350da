#pragma once

#include <QWizardPage>

class QComboBox;
class QLineEdit;
class QPushButton;

// Which vCard address book to read: a .vcf file or a folder of them, typed, chosen with Browse,
// or picked among the places desktop address-book programs keep vCard files. Next reads it and
// refuses, with the reason, a place that gives no address book.
class AddressBookLocationPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit AddressBookLocationPage(QWidget* parent = nullptr);

    QString path() const;
    // Folders of vCard files that exist on this computer, the configured one first.
    static QStringList knownPlaces();

    void initializePage() override;
    bool validatePage() override;
    int nextId() const override;

private:
    QComboBox* m_placesCombo = nullptr;
    QLineEdit* m_pathEdit = nullptr;
    QPushButton* m_fileButton = nullptr;
    QPushButton* m_folderButton = nullptr;
};
