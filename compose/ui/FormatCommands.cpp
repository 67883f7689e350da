/*
 * Builds the editor's Format menu and connects its actions to a QTextEdit body: character styles,
 * alignment, indentation, lists, spacing, links and tables. Every action that changes the letter
 * goes into m_formatting. setFormattingEnabled switches that list on or off, and the same list
 * puts its shortcuts on the dialog parent. The ruler and spelling actions are kept out of it.
 * Actions made through add are stored by name in m_actions. The body's cursor signals drive
 * cursorFormatChanged, which keeps the checkable style and alignment actions in line with the text
 * at the cursor. Character changes all go through mergeFormat.
 */
#include "compose/ui/FormatCommands.h"

#include "compose/ui/LinkDialog.h"
#include "compose/ui/TableDialog.h"

#include <QAction>
#include <QActionGroup>
#include <QColorDialog>
#include <QFontDialog>
#include <QMenu>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QTextTable>

#include <functional>

using namespace Qt::StringLiterals;

// The body is the QObject parent, so these commands are deleted with the editor; the menu belongs
// to dialogParent.
FormatCommands::FormatCommands(QTextEdit* body, QWidget* dialogParent)
    : QObject(body), m_body(body), m_dialogParent(dialogParent)
{
    m_menu = new QMenu(tr("F&ormat"), dialogParent);
    m_menu->setObjectName(u"formatMenu"_s);

    connect(add(u"font"_s, tr("&Font..."), QKeySequence(Qt::CTRL | Qt::Key_T)), &QAction::triggered, this,
            &FormatCommands::chooseFont);
    connect(add(u"colour"_s, tr("&Colours..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)), &QAction::triggered,
            this, &FormatCommands::chooseColour);
    m_menu->addSeparator();
    struct Style
    {
        // One checkable character style. apply sets or clears its property in an empty format, and
        // mergeFormat then changes only that property.
        QString name;
        QString text;
        QKeySequence key;
        std::function<void(QTextCharFormat&, bool)> apply;
    };
    const QList<Style> styles{
        {u"bold"_s, tr("&Bold"), QKeySequence::Bold,
         [](QTextCharFormat& f, bool on) { f.setFontWeight(on ? QFont::Bold : QFont::Normal); }},
        {u"italic"_s, tr("&Italic"), QKeySequence::Italic, [](QTextCharFormat& f, bool on) { f.setFontItalic(on); }},
        {u"underline"_s, tr("&Underline"), QKeySequence::Underline,
         [](QTextCharFormat& f, bool on) { f.setFontUnderline(on); }},
        {u"strikeOut"_s, tr("&Strike-through"), {}, [](QTextCharFormat& f, bool on) { f.setFontStrikeOut(on); }},
    };
    for (const Style& style : styles) {
        QAction* action = add(style.name, style.text, style.key);
        action->setCheckable(true);
        // triggered passes the new checked state: checking Bold gives weight Bold, unchecking
        // gives Normal.
        connect(action, &QAction::triggered, this, [this, apply = style.apply](bool on) {
            QTextCharFormat format;
            apply(format, on);
            mergeFormat(format);
        });
    }
    m_menu->addSeparator();

    // Actions in a QActionGroup are exclusive by default, so checking one alignment unchecks the
    // others.
    m_alignment = new QActionGroup(this);
    // AlignAbsolute keeps left and right from swapping sides in right-to-left text.
    for (const auto& [name, text, alignment] :
         {std::tuple{u"alignLeft"_s, tr("Align &Left"), Qt::Alignment(Qt::AlignLeft | Qt::AlignAbsolute)},
          std::tuple{u"alignCenter"_s, tr("&Centre"), Qt::Alignment(Qt::AlignHCenter)},
          std::tuple{u"alignRight"_s, tr("Align &Right"), Qt::Alignment(Qt::AlignRight | Qt::AlignAbsolute)},
          std::tuple{u"alignJustify"_s, tr("&Justify"), Qt::Alignment(Qt::AlignJustify)}}) {
        QAction* action = add(name, text);
        action->setCheckable(true);
        m_alignment->addAction(action);
        connect(action, &QAction::triggered, this, [this, a = alignment] {
            m_body->setAlignment(a);
            m_body->setFocus();
        });
    }
    connect(add(u"indent"_s, tr("Increase &Indent"), QKeySequence(Qt::CTRL | Qt::Key_BracketRight)),
            &QAction::triggered, this, [this] { indent(1); });
    connect(add(u"outdent"_s, tr("&Decrease Indent"), QKeySequence(Qt::CTRL | Qt::Key_BracketLeft)),
            &QAction::triggered, this, [this] { indent(-1); });
    m_menu->addSeparator();

    m_listMenu = m_menu->addMenu(tr("Li&st"));
    m_listMenu->setObjectName(u"listMenu"_s);
    for (const auto& [text, style] : {std::pair{tr("No List"), QTextListFormat::ListStyleUndefined},
                                      std::pair{tr("• Bullets"), QTextListFormat::ListDisc},
                                      std::pair{tr("◦ Circles"), QTextListFormat::ListCircle},
                                      std::pair{tr("▪ Squares"), QTextListFormat::ListSquare},
                                      std::pair{tr("1. 2. 3. Numbers"), QTextListFormat::ListDecimal},
                                      std::pair{tr("a. b. c. Letters"), QTextListFormat::ListLowerAlpha},
                                      std::pair{tr("A. B. C. Capital Letters"), QTextListFormat::ListUpperAlpha},
                                      std::pair{tr("i. ii. iii. Roman Numerals"), QTextListFormat::ListLowerRoman}}) {
        QAction* action = m_listMenu->addAction(text);
        // The name comes from the negated style value: ListDisc (−1) gives "list1Action", and No
        // List (0) gives "list0Action".
        action->setObjectName(u"list%1Action"_s.arg(int(-style)));
        // Added straight to the submenu rather than through add, so these are not stored by name,
        // yet they are still disabled with the rest.
        m_formatting.append(action);
        connect(action, &QAction::triggered, this, [this, s = style] { setList(s); });
    }
    m_spacingMenu = m_menu->addMenu(tr("S&pacing"));
    m_spacingMenu->setObjectName(u"spacingMenu"_s);
    for (const auto& [text, percent] :
         {std::pair{tr("Single Line Spacing"), 100}, std::pair{tr("1.5 Line Spacing"), 150},
          std::pair{tr("Double Line Spacing"), 200}}) {
        QAction* action = m_spacingMenu->addAction(text);
        m_formatting.append(action);
        connect(action, &QAction::triggered, this, [this, p = percent] { setLineHeight(p); });
    }
    m_spacingMenu->addSeparator();
    for (const auto& [text, points] :
         {std::pair{tr("No Space Between Paragraphs"), 0.0}, std::pair{tr("Small Space Between Paragraphs"), 6.0},
          std::pair{tr("Large Space Between Paragraphs"), 12.0}}) {
        QAction* action = m_spacingMenu->addAction(text);
        m_formatting.append(action);
        connect(action, &QAction::triggered, this, [this, p = points] { setParagraphSpacing(p); });
    }
    m_menu->addSeparator();
    connect(add(u"link"_s, tr("&Link..."), QKeySequence(Qt::CTRL | Qt::Key_K)), &QAction::triggered, this,
            &FormatCommands::editLink);
    connect(add(u"table"_s, tr("&Table...")), &QAction::triggered, this, &FormatCommands::insertTable);
    m_menu->addSeparator();

    // Always available: they change what is shown, not the letter.
    QAction* ruler = new QAction(tr("Show &Ruler"), this);
    // Kept out of m_formatting, so setFormattingEnabled leaves it alone; it is stored by name
    // only.
    ruler->setObjectName(u"rulerAction"_s);
    ruler->setCheckable(true);
    m_actions.insert(u"ruler"_s, ruler);
    m_menu->addAction(ruler);
    QAction* spelling = new QAction(tr("Check Spelling While &Typing"), this);
    spelling->setObjectName(u"spellingAction"_s);
    spelling->setCheckable(true);
    spelling->setChecked(true);
    m_actions.insert(u"spelling"_s, spelling);
    m_menu->addAction(spelling);

    // Alignment belongs to the block, and moving into a paragraph with the same character format
    // emits no currentCharFormatChanged, so the position signal is needed as well.
    connect(m_body, &QTextEdit::currentCharFormatChanged, this, &FormatCommands::cursorFormatChanged);
    connect(m_body, &QTextEdit::cursorPositionChanged, this, &FormatCommands::cursorFormatChanged);
    for (QAction* each : std::as_const(m_formatting))
        each->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    dialogParent->addActions(m_formatting);
}

QAction* FormatCommands::add(const QString& name, const QString& text, const QKeySequence& key)
{
    // Every action made here is at once in m_actions under name, in m_formatting and in the menu.
    auto* action = new QAction(text, this);
    action->setObjectName(name + u"Action"_s);
    if (!key.isEmpty())
        action->setShortcut(key);
    m_actions.insert(name, action);
    m_formatting.append(action);
    m_menu->addAction(action);
    return action;
}

void FormatCommands::setFormattingEnabled(bool enabled)
{
    for (QAction* each : std::as_const(m_formatting))
        each->setEnabled(enabled);
    m_listMenu->setEnabled(enabled);
    m_spacingMenu->setEnabled(enabled);
}

void FormatCommands::mergeFormat(const QTextCharFormat& format)
{
    QTextCursor cursor = m_body->textCursor();
    // With nothing selected, the word under the cursor gets the format; merging it into the
    // current format too makes the text typed next carry it.
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    cursor.mergeCharFormat(format);
    m_body->mergeCurrentCharFormat(format);
    m_body->setFocus();
}

void FormatCommands::cursorFormatChanged()
{
    const QTextCharFormat format = m_body->currentCharFormat();
    // A weight at or above Bold (Black, for example) counts as bold.
    action(u"bold"_s)->setChecked(format.fontWeight() >= QFont::Bold);
    action(u"italic"_s)->setChecked(format.fontItalic());
    action(u"underline"_s)->setChecked(format.fontUnderline());
    action(u"strikeOut"_s)->setChecked(format.fontStrikeOut());
    // Tested in this order; any other value, including none, checks Align Left.
    const Qt::Alignment alignment = m_body->alignment() & Qt::AlignHorizontal_Mask;
    if (alignment & Qt::AlignHCenter)
        action(u"alignCenter"_s)->setChecked(true);
    else if (alignment & Qt::AlignJustify)
        action(u"alignJustify"_s)->setChecked(true);
    else if (alignment & Qt::AlignRight)
        action(u"alignRight"_s)->setChecked(true);
    else
        action(u"alignLeft"_s)->setChecked(true);
}

void FormatCommands::chooseFont()
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, m_body->currentFont(), m_dialogParent, tr("Font"));
    if (!ok)
        return;
    QTextCharFormat format;
    // Only the properties the chosen font sets explicitly are merged, so other character
    // properties stay.
    format.setFont(font, QTextCharFormat::FontPropertiesSpecifiedOnly);
    mergeFormat(format);
}

void FormatCommands::chooseColour()
{
    const QColor colour = QColorDialog::getColor(m_body->textColor(), m_dialogParent, tr("Colours"));
    // A cancelled colour dialog returns an invalid colour.
    if (!colour.isValid())
        return;
    QTextCharFormat format;
    format.setForeground(colour);
    mergeFormat(format);
}

void FormatCommands::editLink()
{
    QTextCursor cursor = m_body->textCursor();
    const QTextCharFormat current = cursor.charFormat();
    // With nothing selected inside a link, the fragment holding the cursor with the same address
    // is selected, so that the dialog edits that link.
    if (!cursor.hasSelection() && current.isAnchor()) {
        // The whole link under the cursor.
        const QTextBlock block = cursor.block();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.contains(cursor.position()) && fragment.charFormat().anchorHref() == current.anchorHref()) {
                cursor.setPosition(fragment.position());
                cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
                break;
            }
        }
    }
    LinkDialog dialog(m_dialogParent);
    dialog.setText(cursor.selectedText());
    dialog.setAddress(current.anchorHref());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString address = dialog.address();
    // An empty text takes the address itself as the link's text.
    const QString text = dialog.text().isEmpty() ? address : dialog.text();
    QTextCharFormat format;
    // An empty address means removing the link; this format holds the link properties when an
    // address is given.
    if (address.isEmpty()) {
        format.setAnchor(false);
        format.setAnchorHref(QString());
        format.setFontUnderline(false);
        format.clearForeground();
    } else {
        format.setAnchor(true);
        format.setAnchorHref(address);
        format.setFontUnderline(true);
        format.setForeground(QColor(0, 0, 238));
    }
    cursor.beginEditBlock();
    // New text replaces the selection when it differs from it, or is inserted when nothing was
    // selected, in the cursor's own format.
    if (text != cursor.selectedText() || !cursor.hasSelection())
        cursor.insertText(text, cursor.charFormat());
    if (!text.isEmpty()) {
        // After an insertion the cursor sits at the end of the new text, so this selects that text
        // back to its start.
        cursor.setPosition(cursor.position() - int(text.size()), QTextCursor::KeepAnchor);
        if (address.isEmpty()) {
            // Merging can only add properties, so removing a link clears them from the selection's
            // format and sets that format in full.
            QTextCharFormat plain = cursor.charFormat();
            plain.clearProperty(QTextFormat::AnchorHref);
            plain.clearProperty(QTextFormat::IsAnchor);
            plain.clearProperty(QTextFormat::TextUnderlineStyle);
            plain.clearProperty(QTextFormat::FontUnderline);
            plain.clearForeground();
            cursor.setCharFormat(plain);
        } else {
            cursor.mergeCharFormat(format);
        }
    }
    cursor.endEditBlock();
    // Typing after the link does not extend it.
    QTextCursor after = m_body->textCursor();
    // The caret goes to the end of the link, and the current format there loses every link
    // property.
    after.setPosition(cursor.selectionEnd());
    QTextCharFormat next = after.charFormat();
    next.clearProperty(QTextFormat::AnchorHref);
    next.clearProperty(QTextFormat::IsAnchor);
    next.clearProperty(QTextFormat::TextUnderlineStyle);
    next.clearProperty(QTextFormat::FontUnderline);
    next.clearForeground();
    m_body->setTextCursor(after);
    m_body->setCurrentCharFormat(next);
    m_body->setFocus();
}

void FormatCommands::insertTable()
{
    TableDialog dialog(m_dialogParent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QTextTableFormat format;
    // Cells get 4 of padding with no spacing and collapsed borders; a 1-wide solid border only
    // when the dialog asks for borders.
    format.setCellPadding(4);
    format.setCellSpacing(0);
    format.setBorderCollapse(true);
    format.setBorder(dialog.borders() ? 1 : 0);
    format.setBorderStyle(dialog.borders() ? QTextFrameFormat::BorderStyle_Solid : QTextFrameFormat::BorderStyle_None);
    QTextCursor cursor = m_body->textCursor();
    cursor.insertTable(dialog.rows(), dialog.columns(), format);
    // insertTable leaves the cursor in the first cell; setting it on the body moves the caret
    // there.
    m_body->setTextCursor(cursor);
    m_body->setFocus();
}

void FormatCommands::setList(QTextListFormat::Style style)
{
    QTextCursor cursor = m_body->textCursor();
    cursor.beginEditBlock();
    if (style == QTextListFormat::ListStyleUndefined) {
        // Every block of the selection leaves its list.
        const int end = cursor.selectionEnd();
        QTextCursor walker(m_body->document());
        walker.setPosition(cursor.selectionStart());
        for (;;) {
            QTextBlock block = walker.block();
            if (QTextList* list = block.textList()) {
                list->remove(block);
                QTextBlockFormat format = block.blockFormat();
                format.setIndent(0);
                walker.setBlockFormat(format);
            }
            // Stops after the block that reaches past the selection's end, or at the last block.
            if (block.position() + block.length() > end || !walker.movePosition(QTextCursor::NextBlock))
                break;
        }
    } else {
        QTextListFormat format;
        // Inside a list, its format (indent included) is kept and only the style changes;
        // otherwise the list sits one level deeper than the block's indent.
        if (QTextList* list = cursor.currentList())
            format = list->format();
        else
            format.setIndent(cursor.blockFormat().indent() + 1);
        format.setStyle(style);
        cursor.createList(format);
    }
    cursor.endEditBlock();
    m_body->setFocus();
}

void FormatCommands::setLineHeight(int percent)
{
    QTextBlockFormat format;
    // 100 means single height; other values are proportional, so 150 gives one and a half lines.
    format.setLineHeight(percent,
                         percent == 100 ? QTextBlockFormat::SingleHeight : QTextBlockFormat::ProportionalHeight);
    // Merging into the cursor changes only line height, in every block the selection touches.
    m_body->textCursor().mergeBlockFormat(format);
    m_body->setFocus();
}

void FormatCommands::setParagraphSpacing(qreal points)
{
    QTextBlockFormat format;
    // Only the bottom margin is set, so each paragraph gets that space below it.
    format.setBottomMargin(points);
    m_body->textCursor().mergeBlockFormat(format);
    m_body->setFocus();
}

void FormatCommands::indent(int steps)
{
    QTextCursor cursor = m_body->textCursor();
    if (QTextList* list = cursor.currentList()) {
        QTextListFormat format = list->format();
        // A list stays at least one level deep and a plain block at least at 0: outdenting a block
        // at 0 leaves it at 0.
        format.setIndent(std::max(1, format.indent() + steps));
        list->setFormat(format);
    } else {
        QTextBlockFormat format = cursor.blockFormat();
        format.setIndent(std::max(0, format.indent() + steps));
        cursor.setBlockFormat(format);
    }
    m_body->setFocus();
}
