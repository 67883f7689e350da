#pragma once

#include <QList>
#include <QString>
#include <QTextFrame>

class QTextBlock;
class QTextDocument;
class QTextList;
class QTextTable;

// Writes a styled text as HTML that mail programs show as the text looks: every style inline
// (fonts, sizes, colours, bold, italic, underline, strike-through, alignment, indents, lists,
// tables, links), no doctype, html, head, body, xml or p elements. A file shown as a picture is
// written as <img src="file:///NAME">, one shown as an icon as an <object data="file:///NAME">
// element, which is how the letter builder tells embedded from attached files.
class HtmlWriter
{
public:
    explicit HtmlWriter(const QTextDocument& document);
    QString write();

private:
    // The blocks, lists, tables and frames from it to the end of its frame or table cell.
    void writeContents(QTextFrame::iterator it);
    void writeTable(const QTextTable* table);
    void writeBlock(const QTextBlock& block);
    void writeFragments(const QTextBlock& block);
    void openList(const QTextList* list);
    void closeListsDownTo(int depth);

    const QTextDocument& m_document;
    QString m_out;
    QString m_fontStyle; // the text's default font as CSS
    QList<const QTextList*> m_openLists;
    QList<bool> m_itemOpen; // per open list: whether its last <li> still waits for its end tag
};
