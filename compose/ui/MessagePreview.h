#pragma once

#include "compose/ComposedLetter.h"
#include "compose/MailMerge.h"
#include "compose/PersonalAttachments.h"
#include "model/DataProvider.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QTextBrowser;

// The message as one recipient will receive it, beside the editor: the merged subject, the
// HTML part as a mail program shows it (embedded pictures included) and the plain-text
// alternative, with pickers for the group and the recipient. Below, the files attached to every
// message and the file each personal attachment rule gives this recipient, or why there is
// none. Macros that match no field definition are listed, since they go out as typed.
class MessagePreview : public QWidget
{
    Q_OBJECT

public:
    explicit MessagePreview(DataProvider& store, QWidget* parent = nullptr);

    // Fills the group and recipient pickers from the document (the selection is kept by identity).
    void reloadRecipients();
    // Shows the letter merged for the chosen recipient; returns the merged texts.
    MergedTexts showLetter(const QString& subject, const ComposedLetter& letter);
    // Looks up the chosen recipient's file of each rule on disk and lists them (hidden when there
    // are no rules). documentFolder: where relative paths start. Touches the disk: called when
    // the rules or the recipient change, not as the body is typed.
    void showPersonalAttachments(const QStringList& patterns, const QString& documentFolder);
    const QList<PersonalAttachmentFile>& personalAttachments() const { return m_personalFiles; }

    QString subjectText() const;
    QString htmlText() const;
    QString plainText() const;
    QString unknownMacrosText() const;
    QString personalAttachmentsText() const;
    // The files attached to every message, as listed below the preview; empty without any.
    QString attachedFilesText() const;
    QComboBox* groupPicker() const { return m_groups; }
    QComboBox* recipientPicker() const { return m_recipients; }

Q_SIGNALS:
    // Another recipient was chosen: the letter should be shown again.
    void recipientChanged();

private:
    void fillRecipients();
    GroupPtr currentGroup() const;
    RecipientPtr currentRecipient() const;
    static QString describe(const PersonalAttachmentFile& file);
    void showAttachedFiles(const QList<AttachPtr>& attachments);

    DataProvider& m_store;
    QComboBox* m_groups = nullptr;
    QComboBox* m_recipients = nullptr;
    QLabel* m_subject = nullptr;
    QTabWidget* m_tabs = nullptr;
    QTextBrowser* m_html = nullptr;
    QPlainTextEdit* m_text = nullptr;
    QLabel* m_personal = nullptr;
    QLabel* m_attached = nullptr;
    QLabel* m_unknown = nullptr;
    QString m_htmlSource;
    QStringList m_patterns;
    QList<PersonalAttachmentFile> m_personalFiles;
    QString m_personalText;
};
