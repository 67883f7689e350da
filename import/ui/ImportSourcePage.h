#pragma once

#include "import/ui/ImportWizard.h"

#include <QWizardPage>

class QRadioButton;

// What to import from: a vCard address book, pre-formatted plain-text files, or any files
// scanned for addresses.
class ImportSourcePage : public QWizardPage
{
    Q_OBJECT

public:
    explicit ImportSourcePage(QWidget* parent = nullptr);

    std::optional<ImportWizard::Source> source() const;
    // Any other stored number leaves no source chosen.
    void setStoredSource(int stored);
    int nextId() const override;
    bool isComplete() const override;

private:
    QRadioButton* m_addressBookRadio = nullptr;
    QRadioButton* m_textRadio = nullptr;
    QRadioButton* m_anyFilesRadio = nullptr;
};
