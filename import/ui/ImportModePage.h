#pragma once

#include <QWizardPage>

class QCheckBox;
class QRadioButton;

// First page: import, or subscribe/unsubscribe; and, when the document has a suppression list,
// whether its addresses are added too (they are skipped otherwise).
class ImportModePage : public QWizardPage
{
    Q_OBJECT

public:
    explicit ImportModePage(QWidget* parent = nullptr);

    bool subscribeMode() const;
    void setSubscribeMode(bool subscribe);
    // Shows the suppression choice when count > 0, unchecked.
    void setSuppressedCount(qsizetype count);
    bool importSuppressed() const;
    int nextId() const override;

private:
    QRadioButton* m_importRadio = nullptr;
    QRadioButton* m_subscribeRadio = nullptr;
    QCheckBox* m_importSuppressedCheck = nullptr;
};
