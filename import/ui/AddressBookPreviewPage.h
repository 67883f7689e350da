#pragma once

#include <QHash>
#include <QList>
#include <QWizardPage>

class QComboBox;
class QFormLayout;
class QLabel;
class QTableWidget;

// The people the address book gives, as they will be imported: one row each, the columns the
// people fill, and, when groups are created, the groups each goes to. Below, the document's
// custom fields, each with the column it is filled from: "(not imported)" until the user
// chooses one, so that no field is overwritten unasked.
class AddressBookPreviewPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit AddressBookPreviewPage(QWidget* parent = nullptr);

    void initializePage() override;
    int nextId() const override;

    // Custom field uid → the title of the column chosen for it.
    QHash<QString, QString> fieldColumns() const;

private:
    // The choices offer the columns this book fills; a choice made stays.
    void fillMapping(const QStringList& columnTitles);

    QTableWidget* m_table = nullptr;
    QLabel* m_countLabel = nullptr;
    QFormLayout* m_mappingLayout = nullptr;
    QLabel* m_mappingLabel = nullptr;
    QList<std::pair<QString, QComboBox*>> m_fieldCombos; // field uid, its column choice
};
