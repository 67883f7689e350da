#pragma once

#include <QHash>
#include <QKeySequence>
#include <QObject>
#include <QTextListFormat>

class QAction;
class QActionGroup;
class QMenu;
class QTextCharFormat;
class QTextEdit;
class QWidget;

// The formatting commands of the message editor, as Qt offers them: font and colour dialogs,
// bold, italic, underline, strike-through, alignment and indents (the ruler), lists, line and
// paragraph spacing, links and tables. One action per command, shared by the Format menu and
// the editor's buttons; they act on the body and follow its cursor.
class FormatCommands : public QObject
{
    Q_OBJECT

public:
    FormatCommands(QTextEdit* body, QWidget* dialogParent);

    QMenu* menu() const { return m_menu; }
    QMenu* listMenu() const { return m_listMenu; }
    QMenu* spacingMenu() const { return m_spacingMenu; }
    // By name: "font", "colour", "bold", "italic", "underline", "strikeOut", "alignLeft",
    // "alignCenter", "alignRight", "alignJustify", "indent", "outdent", "link", "unlink", "table",
    // "ruler", "spelling".
    QAction* action(const QString& name) const { return m_actions.value(name); }

    // Formatting is offered only while the letter is rich text; spelling and the ruler always.
    void setFormattingEnabled(bool enabled);

    void chooseFont();
    void chooseColour();
    void editLink();
    void insertTable();
    void setList(QTextListFormat::Style style); // 0: no list
    void setLineHeight(int percent);
    void setParagraphSpacing(qreal points);
    void indent(int steps);

private:
    QAction* add(const QString& name, const QString& text, const QKeySequence& key = {});
    void mergeFormat(const QTextCharFormat& format);
    void cursorFormatChanged();

    QTextEdit* m_body;
    QWidget* m_dialogParent;
    QMenu* m_menu = nullptr;
    QMenu* m_listMenu = nullptr;
    QMenu* m_spacingMenu = nullptr;
    QActionGroup* m_alignment = nullptr;
    QHash<QString, QAction*> m_actions;
    QList<QAction*> m_formatting;
};
