/*
 * Provides the message body editor, built on QTextEdit: a spell highlighter and an
 * AttachmentObject handler are bound to whichever document is shown, and setBodyDocument swaps
 * them over to a new one. Files come in three ways: insertFiles reads paths within a size bound,
 * drops and pastes of local files, and pasted image data saved as PNG. All three meet in
 * insertFile, which names the file and hands it to StyledText as an attachment with a fresh "cid:"
 * content id. Copying puts the selection in LetterBodyCodec form under FragmentMimeType whenever
 * it holds attachments, and pasting reads that form first, so files travel between bodies. The
 * context menu adds spelling suggestions for the word under the mouse.
 */
#include "compose/ui/MessageBodyEdit.h"

#include "compose/HtmlStrings.h"
#include "compose/LetterBodyCodec.h"
#include "compose/StyledText.h"
#include "compose/ui/AttachmentObject.h"
#include "compose/ui/SpellChecker.h"
#include "compose/ui/SpellHighlighter.h"
#include "compose/ui/SpellingMenu.h"
#include "model/BoundedFile.h"
#include "model/StringUtilities.h"

#include <QBuffer>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// A file goes into the letter whole: more than any message may carry (LetterChecks warns from
// 10 MB on) is refused before it is read.
constexpr qint64 MaxInsertedFileBytes = qint64(64) * 1024 * 1024;

// Keeps only URLs naming existing regular local files. Remote URLs and folders are dropped, so a
// dropped folder yields an empty list and the drop falls through to the other cases.
QList<QUrl> localFiles(const QMimeData* source)
{
    QList<QUrl> files;
    if (!source->hasUrls())
        return files;
    for (const QUrl& url : source->urls()) {
        if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile())
            files.append(url);
    }
    return files;
}

} // namespace

MessageBodyEdit::MessageBodyEdit(SpellChecker& checker, QWidget* parent) : QTextEdit(parent), m_checker(checker)
{
    // Both helpers are bound to the edit's own initial document; setBodyDocument moves them to
    // each later one.
    m_objects = new AttachmentObject(this);
    m_highlighter = new SpellHighlighter(checker, this);
    m_highlighter->setDocument(document());
    m_objects->install(document());
}

void MessageBodyEdit::setBodyDocument(QTextDocument* body)
{
    // The text control deletes a document of its own; one handed in earlier is ours to delete.
    QTextDocument* previous = document();
    // Decided before setDocument: only an earlier document parented to this edit counts. Passing
    // the shown document again deletes nothing.
    const bool ours = previous && previous != body && previous->parent() == this;
    // Detached before the swap so the highlighter never works on a document that is about to be
    // deleted.
    m_highlighter->setDocument(nullptr);
    // Reparenting makes the next call treat this document as ours and delete it.
    body->setParent(this);
    setDocument(body);
    m_objects->install(body);
    // The text was laid out before the handler came: the files need their own sizes.
    body->markContentsDirty(0, body->characterCount());
    m_highlighter->setDocument(body);
    if (ours)
        delete previous;
}

void MessageBodyEdit::insertFile(const QString& name, const QByteArray& contents, bool asPicture)
{
    // The name comes from StyledText::unusedFileName, which is given the document, the name and
    // the contents. Files that are not pictures also get a vertical tab appended to the name by
    // StringUtilities.
    const QString unique = StyledText::unusedFileName(*document(), name, contents);
    const QString preferred = asPicture ? unique : StringUtilities::stringByAppendingVerticalTab(unique);
    QTextCursor cursor = textCursor();
    StyledText::insertAttachment(cursor, {preferred, contents}, asPicture, u"cid:"_s + HtmlStrings::cidString());
    // Moves the edit's cursor to where insertAttachment left the local cursor.
    setTextCursor(cursor);
}

QStringList MessageBodyEdit::insertFiles(const QStringList& paths, bool asPictures)
{
    QStringList refused;
    for (const QString& path : paths) {
        // A file over MaxInsertedFileBytes, or one that cannot be read, is refused. Each refusal
        // emits fileRefused and the loop goes on, so one bad path does not stop the rest.
        BoundedFile::Result file = BoundedFile::read(path, MaxInsertedFileBytes);
        if (!file.ok()) {
            refused.append(path);
            Q_EMIT fileRefused(
                tr("%1. Check that it is a file you may read, no larger than the limit.").arg(file.error));
            continue;
        }
        // The bytes are moved because the read result is not used again.
        insertFile(QFileInfo(path).fileName(), std::move(file.bytes), asPictures);
    }
    return refused;
}

bool MessageBodyEdit::canInsertFromMimeData(const QMimeData* source) const
{
    // Claims body fragments, local files and images on top of what QTextEdit takes itself;
    // insertFromMimeData handles them in that order.
    return source->hasFormat(QString::fromLatin1(FragmentMimeType)) || !localFiles(source).isEmpty() ||
           source->hasImage() || QTextEdit::canInsertFromMimeData(source);
}

void MessageBodyEdit::insertFromMimeData(const QMimeData* source)
{
    const QString fragmentType = QString::fromLatin1(FragmentMimeType);
    if (source->hasFormat(fragmentType)) {
        // A fragment that LetterBodyCodec cannot read falls through to the cases below.
        if (std::unique_ptr<QTextDocument> piece = LetterBodyCodec::read(source->data(fragmentType))) {
            // In a plain-text letter the pasted piece loses its formatting but keeps its text.
            if (!acceptRichText())
                piece = StyledText::plainCopy(*piece);
            QTextCursor cursor = textCursor();
            cursor.insertFragment(QTextDocumentFragment(piece.get()));
            setTextCursor(cursor);
            return;
        }
    }
    const QList<QUrl> files = localFiles(source);
    if (!files.isEmpty()) {
        QStringList paths;
        for (const QUrl& url : files)
            paths.append(url.toLocalFile());
        // Dropped or pasted local files are attached as files, never as pictures, even when they
        // are images.
        insertFiles(paths, false);
        return;
    }
    // Image data alongside HTML is left to QTextEdit, so the HTML version is pasted.
    if (source->hasImage() && !source->hasHtml()) {
        const QImage image = qvariant_cast<QImage>(source->imageData());
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // A null image, or one that cannot be saved as PNG, falls through to the default paste.
        if (!image.isNull() && image.save(&buffer, "PNG")) {
            insertFile(tr("picture.png"), png, true);
            return;
        }
    }
    QTextEdit::insertFromMimeData(source);
}

QMimeData* MessageBodyEdit::createMimeDataFromSelection() const
{
    // The standard text and HTML of the selection stay; the fragment format is added only when the
    // selection holds attachments.
    QMimeData* data = QTextEdit::createMimeDataFromSelection();
    const QTextCursor cursor = textCursor();
    if (cursor.hasSelection()) {
        QTextDocument piece;
        // The selection is copied into a temporary document so that the attachment check and the
        // encoding see the selection alone.
        QTextCursor(&piece).insertFragment(cursor.selection());
        if (!StyledText::attachments(piece).isEmpty())
            data->setData(QString::fromLatin1(FragmentMimeType), LetterBodyCodec::write(piece));
    }
    return data;
}

void MessageBodyEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu(event->pos());
    // The menu is popped up without waiting for it, so it deletes itself once closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QTextCursor at = cursorForPosition(event->pos());
    const QTextBlock block = at.block();
    // Looks at the word under the mouse, not at the text cursor.
    const SpellChecker::Range word = SpellChecker::wordAt(block.text(), at.positionInBlock());
    const QString spelling = block.text().mid(word.start, word.length);
    if (m_highlighter->spellingEnabled() && word.length > 0 && !m_checker.isCorrect(spelling)) {
        // Block offsets become document positions. Example: a block starting at 100 and a word at
        // offset 5 of length 4 give the range 105 to 109.
        const int start = block.position() + int(word.start);
        const int end = start + int(word.length);
        SpellingMenu::insert(
            menu, m_checker, spelling, this,
            [this, start, end](const QString& suggestion) {
                // A fresh cursor replaces exactly the captured range; the user's own cursor and
                // selection are left alone.
                QTextCursor cursor(document());
                cursor.setPosition(start);
                cursor.setPosition(end, QTextCursor::KeepAnchor);
                cursor.insertText(suggestion);
            },
            [this] {
                // A learned word is unmarked here, and the signal lets other fields do the same.
                m_highlighter->rehighlight();
                Q_EMIT spellingLearned();
            });
    }
    menu->popup(event->globalPos());
}
