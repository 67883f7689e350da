#pragma once

#include "import/ImportOperation.h"

#include <QWizardPage>

class QRadioButton;

// What the run does with each address: import, subscribe, unsubscribe or remove. Its Finish
// starts the run.
class ImportOperationPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit ImportOperationPage(QWidget* parent = nullptr);

    ImportOperation operation() const;
    int nextId() const override;

private:
    QRadioButton* m_importRadio = nullptr;
    QRadioButton* m_subscribeRadio = nullptr;
    QRadioButton* m_unsubscribeRadio = nullptr;
    QRadioButton* m_removeRadio = nullptr;
};
