#pragma once

#include "compose/MailMerge.h"
#include "model/DataProvider.h"

#include <QWidget>

class ComposedLetter;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QTextBrowser;

// The message as one recipient will receive it, beside the editor: the merged subject, the
// HTML part as a mail program shows it (embedded pictures included) and the plain-text
// alternative, with pickers for the group and the recipient. Macros that match no field
// definition are listed, since they go out as typed.
class MessagePreview : public QWidget
{
    Q_OBJECT

public:
    explicit MessagePreview(DataProvider& store, QWidget* parent = nullptr);

    // Fills the group and recipient pickers from the document (the selection is kept by identity).
    void reloadRecipients();
    // Shows the letter merged for the chosen recipient; returns the merged texts.
    MergedTexts showLetter(const QString& subject, const ComposedLetter& letter);

    QString subjectText() const;
    QString htmlText() const;
    QString plainText() const;
    QString unknownMacrosText() const;
    QComboBox* groupPicker() const { return m_groups; }
    QComboBox* recipientPicker() const { return m_recipients; }

Q_SIGNALS:
    // Another recipient was chosen: the letter should be shown again.
    void recipientChanged();

private:
    void fillRecipients();
    GroupPtr currentGroup() const;
    RecipientPtr currentRecipient() const;

    DataProvider& m_store;
    QComboBox* m_groups = nullptr;
    QComboBox* m_recipients = nullptr;
    QLabel* m_subject = nullptr;
    QTabWidget* m_tabs = nullptr;
    QTextBrowser* m_html = nullptr;
    QPlainTextEdit* m_text = nullptr;
    QLabel* m_unknown = nullptr;
    QString m_htmlSource;
};
