/*
 * Turns a QTextDocument into HTML with inline styles by walking its frames, tables, blocks and
 * fragments in order and appending everything to one output string. write resets the state and
 * opens a div that carries the default font. writeContents walks a frame and hands tables to
 * writeTable and blocks to writeBlock. writeBlock keeps the stack of open lists and their open
 * items in step with each block's list, and leaves the character runs to writeFragments. Lists are
 * closed before any frame or table and at the end of each cell and of the text, so list tags never
 * cross those boundaries.
 */
#include "compose/HtmlWriter.h"

#include "compose/StyledText.h"

#include <QHash>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString escaped(const QString& text)
{
    QString out;
    out.reserve(text.size() + text.size() / 8);
    // previous holds the last input character, so every space after a space becomes &nbsp;: "a
    // b" gives "a &nbsp;&nbsp;b".
    QChar previous;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            out += u"&amp;"_s;
            break;
        case u'<':
            out += u"&lt;"_s;
            break;
        case u'>':
            out += u"&gt;"_s;
            break;
        case u'"':
            out += u"&quot;"_s;
            break;
        // The line separator, a break inside a single block, becomes <br>; a tab becomes four
        // non-breaking spaces.
        case 0x2028:
            out += u"<br>"_s;
            break;
        case 0x00A0:
            out += u"&nbsp;"_s;
            break;
        case u' ':
            // Mail programs collapse runs of spaces; keep them as typed.
            out += previous == u' ' ? u"&nbsp;"_s : u" "_s;
            break;
        case u'\t':
            out += u"&nbsp;&nbsp;&nbsp;&nbsp;"_s;
            break;
        default:
            out += c;
        }
        previous = c;
    }
    return out;
}

QString attributeEscaped(const QString& text)
{
    QString out = text;
    // The ampersand is replaced first, so the ampersands of the entities added after it are not
    // escaped a second time.
    out.replace(u'&', u"&amp;"_s).replace(u'"', u"&quot;"_s).replace(u'<', u"&lt;"_s).replace(u'>', u"&gt;"_s);
    return out;
}

QString colour(const QColor& colour)
{
    // Opaque colours give "#rrggbb"; the rest give rgba with the alpha to two decimals, so alpha
    // 128 gives 0.50.
    if (colour.alpha() == 255)
        return colour.name(QColor::HexRgb);
    return u"rgba(%1,%2,%3,%4)"_s.arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(colour.alphaF(), 0, 'f', 2);
}

// Qt's generic family names as CSS knows them.
QString cssFamily(const QString& family)
{
    static const QHash<QString, QString> generic = {
        {u"sans serif"_s, u"sans-serif"_s}, {u"sans-serif"_s, u"sans-serif"_s}, {u"serif"_s, u"serif"_s},
        {u"monospace"_s, u"monospace"_s},   {u"cursive"_s, u"cursive"_s},       {u"fantasy"_s, u"fantasy"_s}};
    // Generic names stay unquoted, since a quoted name would be read as a family with that literal
    // name.
    const auto it = generic.constFind(family.toLower());
    if (it != generic.constEnd())
        return *it;
    QString name = family;
    // Quotes are stripped so the name cannot end its quoted string, and ";", "<" and ">" so it
    // cannot end the declaration or the markup.
    name.remove(u'\'').remove(u'"').remove(u';').remove(u'<').remove(u'>');
    return u"'"_s + name + u"'"_s;
}

QString fontFamilies(const QStringList& families)
{
    QStringList css;
    for (const QString& family : families)
        css.append(cssFamily(family));
    return css.join(u',');
}

// The character style that differs from the text's default font, as inline CSS.
QString charStyle(const QTextCharFormat& format, const QFont& defaultFont)
{
    QString style;
    const QStringList families = format.fontFamilies().toStringList();
    // The family is written only when it differs from the default font both as a whole list and in
    // its first name.
    if (!families.isEmpty() && families != defaultFont.families() && families.first() != defaultFont.family())
        style += u"font-family:"_s + fontFamilies(families) + u';';
    const int adjustment = format.intProperty(QTextFormat::FontSizeAdjustment);
    if (adjustment != 0) {
        // Qt scales the default size for headings and "font size=" by these factors; a mail
        // program's "x-large" and the like would start from its own default instead.
        static constexpr qreal factors[] = {0.7, 0.8, 1.0, 1.2, 1.5, 2.0, 2.4};
        const qreal base = defaultFont.pointSizeF() > 0 ? defaultFont.pointSizeF() : 12.0;
        // The adjustment is clamped to -2..4 and shifted to an index 0..6. Example: adjustment 1
        // picks 1.2, so a 10 pt default gives 12 pt; a font with no point size starts from 12.
        style += u"font-size:%1pt;"_s.arg(base * factors[std::clamp(adjustment, -2, 4) + 2]);
    } else if (format.hasProperty(QTextFormat::FontPointSize) && format.fontPointSize() > 0 &&
               format.fontPointSize() != defaultFont.pointSizeF()) {
        style += u"font-size:%1pt;"_s.arg(format.fontPointSize());
    } else if (format.hasProperty(QTextFormat::FontPixelSize) && format.intProperty(QTextFormat::FontPixelSize) > 0) {
        style += u"font-size:%1px;"_s.arg(format.intProperty(QTextFormat::FontPixelSize));
    }
    // Weights from bold upward are written as "bold", and other non-normal weights as their
    // number.
    if (format.hasProperty(QTextFormat::FontWeight) && format.fontWeight() != QFont::Normal)
        style += u"font-weight:%1;"_s.arg(format.fontWeight() >= QFont::Bold ? u"bold"_s
                                                                             : QString::number(format.fontWeight()));
    if (format.fontItalic())
        style += u"font-style:italic;"_s;
    QStringList decorations;
    // Links get no underline here; the a element written around them carries its own.
    if (format.fontUnderline() && !format.isAnchor())
        decorations.append(u"underline"_s);
    if (format.fontStrikeOut())
        decorations.append(u"line-through"_s);
    if (format.fontOverline())
        decorations.append(u"overline"_s);
    if (!decorations.isEmpty())
        style += u"text-decoration:"_s + decorations.join(u' ') + u';';
    if (format.foreground().style() != Qt::NoBrush)
        style += u"color:"_s + colour(format.foreground().color()) + u';';
    if (format.background().style() != Qt::NoBrush)
        style += u"background-color:"_s + colour(format.background().color()) + u';';
    switch (format.verticalAlignment()) {
    case QTextCharFormat::AlignSuperScript:
        style += u"vertical-align:super;font-size:smaller;"_s;
        break;
    case QTextCharFormat::AlignSubScript:
        style += u"vertical-align:sub;font-size:smaller;"_s;
        break;
    default:
        break;
    }
    return style;
}

QString alignment(Qt::Alignment align)
{
    // Centre is tested first. Left and unset alignments give an empty string, so no text-align is
    // written.
    if (align & Qt::AlignHCenter)
        return u"center"_s;
    if (align & Qt::AlignJustify)
        return u"justify"_s;
    if (align & Qt::AlignRight)
        return u"right"_s;
    return {};
}

QString blockStyle(const QTextBlockFormat& format, const QTextDocument& document, bool inList)
{
    QString style;
    const QString align = alignment(format.alignment());
    if (!align.isEmpty())
        style += u"text-align:"_s + align + u';';
    // Inside a list the list element provides the indentation, so the block's left margin and
    // indent are left out. Example: indent 2 with an indent width of 40 gives margin-left:80px.
    if (!inList) {
        const qreal indent = format.leftMargin() + format.indent() * document.indentWidth();
        if (indent > 0)
            style += u"margin-left:%1px;"_s.arg(indent);
    }
    if (format.rightMargin() > 0)
        style += u"margin-right:%1px;"_s.arg(format.rightMargin());
    if (format.textIndent() != 0)
        style += u"text-indent:%1px;"_s.arg(format.textIndent());
    if (format.topMargin() > 0)
        style += u"margin-top:%1px;"_s.arg(format.topMargin());
    if (format.bottomMargin() > 0)
        style += u"margin-bottom:%1px;"_s.arg(format.bottomMargin());
    if (format.background().style() != Qt::NoBrush)
        style += u"background-color:"_s + colour(format.background().color()) + u';';
    return style;
}

QString listTag(const QTextListFormat& format)
{
    // Qt's bullet styles lie between ListSquare and ListDisc, so disc, circle and square give ul
    // and the numbered styles give ol.
    return format.style() <= QTextListFormat::ListDisc && format.style() >= QTextListFormat::ListSquare ? u"ul"_s
                                                                                                        : u"ol"_s;
}

QString listStyleType(QTextListFormat::Style style)
{
    switch (style) {
    case QTextListFormat::ListDisc:
        return u"disc"_s;
    case QTextListFormat::ListCircle:
        return u"circle"_s;
    case QTextListFormat::ListSquare:
        return u"square"_s;
    case QTextListFormat::ListDecimal:
        return u"decimal"_s;
    case QTextListFormat::ListLowerAlpha:
        return u"lower-alpha"_s;
    case QTextListFormat::ListUpperAlpha:
        return u"upper-alpha"_s;
    case QTextListFormat::ListLowerRoman:
        return u"lower-roman"_s;
    case QTextListFormat::ListUpperRoman:
        return u"upper-roman"_s;
    default:
        // Any other style falls back to a disc.
        return u"disc"_s;
    }
}

} // namespace

// Only a reference to the document is kept, so the document must outlive the writer.
HtmlWriter::HtmlWriter(const QTextDocument& document) : m_document(document) {}

QString HtmlWriter::write()
{
    // All state is reset first, so the same writer can be asked to write more than once.
    m_out.clear();
    m_openLists.clear();
    m_itemOpen.clear();
    // The text's default font on the outermost element, so that the mail program does not use
    // its own; spans then name only what differs from it.
    const QFont font = m_document.defaultFont();
    // A font with no family list falls back to its single family.
    QString style = u"font-family:"_s +
                    fontFamilies(font.families().isEmpty() ? QStringList{font.family()} : font.families()) + u';';
    if (font.pointSizeF() > 0)
        style += u"font-size:%1pt;"_s.arg(font.pointSizeF());
    else if (font.pixelSize() > 0)
        style += u"font-size:%1px;"_s.arg(font.pixelSize());
    m_fontStyle = style;
    m_out += u"<div style=\""_s + attributeEscaped(style) + u"\">\n"_s;
    writeContents(m_document.rootFrame()->begin());
    // Lists still open after the last block are closed before the outer div.
    closeListsDownTo(0);
    m_out += u"</div>\n"_s;
    return m_out;
}

void HtmlWriter::writeContents(QTextFrame::iterator it)
{
    for (; !it.atEnd(); ++it) {
        if (const QTextFrame* child = it.currentFrame()) {
            // Open lists are closed before any frame, so a table is never written inside a list
            // item.
            closeListsDownTo(0);
            if (const auto* table = qobject_cast<const QTextTable*>(child))
                writeTable(table);
            else
                writeContents(child->begin());
        } else {
            writeBlock(it.currentBlock());
        }
    }
}

void HtmlWriter::writeTable(const QTextTable* table)
{
    const QTextTableFormat format = table->format();
    // Without a doctype, mail programs render in quirks mode, where tables do not inherit the
    // font: name it again.
    QString style = m_fontStyle + u"border-collapse:collapse;"_s;
    if (format.width().type() == QTextLength::PercentageLength)
        style += u"width:%1%;"_s.arg(format.width().rawValue());
    else if (format.width().type() == QTextLength::FixedLength)
        style += u"width:%1px;"_s.arg(format.width().rawValue());
    if (format.alignment() & Qt::AlignHCenter)
        style += u"margin-left:auto;margin-right:auto;"_s;
    const qreal border = format.border();
    const QString borderColour =
        format.borderBrush().style() != Qt::NoBrush ? colour(format.borderBrush().color()) : u"#808080"_s;
    const qreal padding = format.cellPadding();
    // Spacing is fixed at 0 to go with border-collapse; the padding appears both as the attribute
    // and as each cell's CSS.
    m_out += u"<table cellspacing=\"0\" cellpadding=\"%1\" style=\"%2\">\n"_s.arg(padding).arg(attributeEscaped(style));
    for (int row = 0; row < table->rows(); ++row) {
        m_out += u"<tr>"_s;
        for (int column = 0; column < table->columns(); ++column) {
            // cellAt returns the spanning cell for every position it covers, so it is written only
            // at the position matching its own row and column.
            const QTextTableCell cell = table->cellAt(row, column);
            if (cell.row() != row || cell.column() != column)
                continue; // covered by a spanning cell
            QString cellStyle = u"padding:%1px;vertical-align:top;"_s.arg(padding);
            // Cells get a border only when the table has a positive border width.
            if (border > 0)
                cellStyle += u"border:%1px solid %2;"_s.arg(border).arg(borderColour);
            const QTextCharFormat cellFormat = cell.format();
            if (cellFormat.background().style() != Qt::NoBrush)
                cellStyle += u"background-color:"_s + colour(cellFormat.background().color()) + u';';
            m_out += u"<td"_s;
            if (cell.rowSpan() > 1)
                m_out += u" rowspan=\"%1\""_s.arg(cell.rowSpan());
            if (cell.columnSpan() > 1)
                m_out += u" colspan=\"%1\""_s.arg(cell.columnSpan());
            m_out += u" style=\""_s + cellStyle + u"\">"_s;
            // Each cell is its own frame, written recursively; lists opened inside it are closed
            // before </td> so none crosses the cell's end.
            writeContents(cell.begin());
            closeListsDownTo(0);
            m_out += u"</td>"_s;
        }
        m_out += u"</tr>\n"_s;
    }
    m_out += u"</table>\n"_s;
}

void HtmlWriter::openList(const QTextList* list)
{
    const QTextListFormat format = list->format();
    const QString tag = listTag(format);
    QString style = u"list-style-type:"_s + listStyleType(format.style()) + u";margin-top:0;margin-bottom:0;"_s;
    m_out += u"<"_s + tag + u" style=\""_s + style + u"\">\n"_s;
    // m_openLists and m_itemOpen grow and shrink together, one entry per open list; the new list
    // has no item yet.
    m_openLists.append(list);
    m_itemOpen.append(false);
}

void HtmlWriter::closeListsDownTo(int depth)
{
    // Lists close innermost first, and a still-open item is ended before its list.
    while (m_openLists.size() > depth) {
        if (m_itemOpen.last())
            m_out += u"</li>\n"_s;
        m_out += u"</"_s + listTag(m_openLists.last()->format()) + u">\n"_s;
        m_openLists.removeLast();
        m_itemOpen.removeLast();
    }
}

void HtmlWriter::writeBlock(const QTextBlock& block)
{
    const QTextList* list = block.textList();
    if (!list) {
        closeListsDownTo(0);
    } else if (!m_openLists.contains(list)) {
        const int indent = list->format().indent();
        while (!m_openLists.isEmpty() && m_openLists.last()->format().indent() >= indent)
            closeListsDownTo(int(m_openLists.size()) - 1);
        openList(list);
    } else {
        // For a list already open, only the lists opened after it are closed: with [A, B] open, a
        // block of A closes B.
        closeListsDownTo(int(m_openLists.indexOf(list)) + 1);
    }
    const QString style = blockStyle(block.blockFormat(), m_document, list != nullptr);
    QString open = list ? u"<li"_s : u"<div"_s;
    if (!style.isEmpty())
        open += u" style=\""_s + style + u"\""_s;
    open += u'>';
    if (list) {
        // An item stays open until the next item of its list, so that a deeper list that
        // follows nests inside it.
        if (m_itemOpen.last())
            m_out += u"</li>\n"_s;
        m_itemOpen.last() = true;
    }
    m_out += open;
    // A block's length counts its closing separator, so 1 means the block is empty; the <br> makes
    // the empty line still show.
    if (block.length() <= 1)
        m_out += u"<br>"_s;
    else
        writeFragments(block);
    // Items get no end tag here; it is written by the next item of the same list or when the list
    // closes.
    m_out += list ? u"\n"_s : u"</div>\n"_s;
}

void HtmlWriter::writeFragments(const QTextBlock& block)
{
    // Every style is written on the span itself: the enclosing elements carry none.
    const QFont base = m_document.defaultFont();
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat format = fragment.charFormat();
        if (format.isImageFormat()) {
            const QTextImageFormat image = format.toImageFormat();
            // A fragment can hold several replacement characters with this format, and one element
            // is written for each.
            const int count = int(fragment.text().count(QChar::ObjectReplacementCharacter));
            for (int i = 0; i < count; ++i) {
                // Without file contents, the image is written under its own name.
                if (!format.hasProperty(StyledText::FileContentsProperty)) {
                    m_out += u"<img src=\""_s + attributeEscaped(image.name()) + u"\">"_s;
                    continue;
                }
                AttachedFile file{format.property(StyledText::FileNameProperty).toString(), {}};
                const QString target = u"file:///"_s + file.fileName();
                // Pictures become img with the file name as alt and the size rounded to whole
                // pixels; other files become an object element.
                if (format.property(StyledText::FilePictureProperty).toBool()) {
                    m_out += u"<img src=\""_s + target + u"\" alt=\""_s + attributeEscaped(file.fileName()) + u"\""_s;
                    if (image.width() > 0)
                        m_out += u" width=\"%1\""_s.arg(qRound(image.width()));
                    if (image.height() > 0)
                        m_out += u" height=\"%1\""_s.arg(qRound(image.height()));
                    m_out += u">"_s;
                } else {
                    m_out += u"<object data=\""_s + target + u"\"></object>"_s;
                }
            }
            continue;
        }
        const QString style = charStyle(format, base);
        QString text = escaped(fragment.text());
        // The span wraps the escaped text, and the link, when there is one, wraps the span.
        if (!style.isEmpty())
            text = u"<span style=\""_s + attributeEscaped(style) + u"\">"_s + text + u"</span>"_s;
        if (format.isAnchor() && !format.anchorHref().isEmpty()) {
            // Qt keeps a link's character references as written, so "&" is left alone.
            QString href = format.anchorHref();
            // Only the characters that could end the attribute or the tag are percent-encoded.
            href.replace(u'"', u"%22"_s).replace(u'<', u"%3C"_s).replace(u'>', u"%3E"_s);
            text = u"<a href=\""_s + href + u"\">"_s + text + u"</a>"_s;
        }
        m_out += text;
    }
}
