#pragma once

#include <QWizardPage>

class QRadioButton;

// First page: import, or subscribe/unsubscribe.
class ImportModePage : public QWizardPage
{
    Q_OBJECT

public:
    explicit ImportModePage(QWidget* parent = nullptr);

    bool subscribeMode() const;
    void setSubscribeMode(bool subscribe);
    int nextId() const override;

private:
    QRadioButton* m_importRadio = nullptr;
    QRadioButton* m_subscribeRadio = nullptr;
};
