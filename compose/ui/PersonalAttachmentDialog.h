#pragma once

#include "model/Field.h"

#include <QDialog>

class MacroList;
class QLabel;
class QLineEdit;

// One personal attachment rule: the path of each recipient's own file, with macros. "Choose
// Folder…" writes the folder part of the path (relative to the document's folder when it lies
// inside it, "~/…" under the home folder) and the document's macros go in at the cursor. OK
// refuses an empty path, one that names a folder and one with a ".." folder.
class PersonalAttachmentDialog : public QDialog
{
    Q_OBJECT

public:
    // fields: the document's definitions (the enabled ones are offered as macros).
    // documentFolder: where a relative path starts.
    PersonalAttachmentDialog(const QList<FieldPtr>& fields, QString documentFolder, QWidget* parent = nullptr);

    void setPattern(const QString& pattern);
    // The path as typed, without white space at its ends.
    QString pattern() const;
    QLineEdit* patternEdit() const { return m_pattern; }
    MacroList* macroList() const { return m_macros; }

    // The folder chooser, then the path's folder part replaced by the chosen folder.
    void chooseFolder();
    // Puts the macro at the cursor (in place of the selection) of the path.
    void insertMacro(const QString& macro);
    void accept() override;

    // The pattern with its folder part (the literal text before the first macro, up to its last
    // "/") replaced by folder as a person would write it: relative to documentFolder when inside
    // it, "~/…" under the home folder, else the full path.
    static QString withFolder(const QString& pattern, const QString& folder, const QString& documentFolder);
    // Why the pattern cannot be a rule, for a person to read; null when it can.
    static QString refusal(const QString& pattern);

private:
    QString m_documentFolder;
    QLineEdit* m_pattern = nullptr;
    MacroList* m_macros = nullptr;
};
