#pragma once

#include "compose/Attach.h"
#include "model/Letter.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

using AttachPtr = std::shared_ptr<const Attach>;

// What a letter's body turns into for sending: the plain-text body, the HTML body (null when
// the letter goes out as plain text) and the files with their two counts. Built once per body
// by LetterBodyBuilder; never changed afterwards, so messages can share it.
class ComposedLetter : public LetterRepresentation
{
public:
    QString plainText() const override { return m_plainText; }
    const QString& html() const { return m_html; }
    const QList<AttachPtr>& attachments() const { return m_attachments; }
    quint32 embeddedCount() const { return m_embeddedCount; }
    quint32 attachedCount() const { return m_attachedCount; }
    // Set when the stored body could not be read; the texts are then null.
    const QString& readError() const { return m_readError; }
    // The rules that give each recipient a file of their own (PersonalAttachments), in order.
    const QStringList& personalAttachmentPatterns() const { return m_personalAttachmentPatterns; }

    // True when the list holds an entry that is the same file (by preferred name).
    bool alreadyAttachedAttachment(const AttachedFile& file) const;

private:
    friend class LetterBodyBuilder;

    QString m_plainText;
    QString m_html;
    QList<AttachPtr> m_attachments;
    quint32 m_embeddedCount = 0;
    quint32 m_attachedCount = 0;
    QString m_readError;
    QStringList m_personalAttachmentPatterns;
};
