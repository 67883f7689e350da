#pragma once

#include "model/Field.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

class PersonalAttachmentDialog;
class QListWidget;
class QTextDocument;
class QToolButton;

// The letter's personal attachment rules, under its body: one row per rule, with Add, Edit and
// Remove (PersonalAttachmentDialog for one rule). The rules are stored in the body, so a change
// made here is a step of the body's undo history: Undo brings a removed rule back, and the
// editor counts the letter as changed.
class PersonalAttachmentList : public QWidget
{
    Q_OBJECT

public:
    explicit PersonalAttachmentList(QWidget* parent = nullptr);

    // What the rule dialog offers: the document's macros, and the folder relative paths start in.
    void setContext(const QList<FieldPtr>& fields, const QString& documentFolder);
    // The document whose undo history records the user's changes (none: changes are not recorded).
    void setUndoDocument(QTextDocument* document);
    // Shows these rules as they are, without an undo step (opening a letter, Undo and Redo).
    void showPatterns(const QStringList& patterns);
    const QStringList& patterns() const { return m_patterns; }

    QListWidget* listWidget() const { return m_list; }
    // The open rule dialog of Add or Edit, or null.
    PersonalAttachmentDialog* dialog() const;

    void addRule();
    void editRule();
    void removeRule();

protected:
    // Delete and Backspace in the list remove the rule.
    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    // The rules shown changed, by the user or by Undo and Redo.
    void patternsChanged();

private:
    void openDialog(int row);
    // The user's change: recorded for Undo, then shown with row selected.
    void change(const QStringList& patterns, int row);
    void updateButtons();
    QToolButton* makeButton(const QString& objectName, const QString& text, const QString& accessibleName);

    QList<FieldPtr> m_fields;
    QString m_documentFolder;
    QPointer<QTextDocument> m_undoDocument;
    QStringList m_patterns;
    QListWidget* m_list = nullptr;
    QToolButton* m_add = nullptr;
    QToolButton* m_edit = nullptr;
    QToolButton* m_remove = nullptr;
    QPointer<PersonalAttachmentDialog> m_dialog;
};
