#pragma once

#include <QTextEdit>

class AttachmentObject;
class SpellChecker;
class SpellHighlighter;

// The body of the message editor: styled text in which files are attachment characters.
// Files dropped or pasted from the file manager become attached files (icon and name), pasted
// image data a picture; copying and pasting within bodies keeps the files. Misspelt words get
// suggestions on the context menu.
class MessageBodyEdit : public QTextEdit
{
    Q_OBJECT

public:
    // The clipboard type of a piece of body, files included (the stored body format).
    static constexpr const char* FragmentMimeType = "application/x-letterfall-body";

    MessageBodyEdit(SpellChecker& checker, QWidget* parent = nullptr);

    // Shows this document (taking it over) and makes its files drawable.
    void setBodyDocument(QTextDocument* document);
    SpellHighlighter* highlighter() const { return m_highlighter; }

    // Inserts the files at the cursor: pictures show as themselves, other files as icons.
    // Returns the files that could not be read.
    QStringList insertFiles(const QStringList& paths, bool asPictures);
    void insertFile(const QString& name, const QByteArray& contents, bool asPicture);

Q_SIGNALS:
    // A file could not be read; the text says which and why.
    void fileRefused(const QString& message);
    // A word was ignored or added to the dictionary from this field's menu: every field that
    // checks spelling should look at its text again.
    void spellingLearned();

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    SpellChecker& m_checker;
    AttachmentObject* m_objects = nullptr;
    SpellHighlighter* m_highlighter = nullptr;
};
