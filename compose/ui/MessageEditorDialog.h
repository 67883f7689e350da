#pragma once

#include "compose/ui/NoticeBlinker.h"
#include "model/DataProvider.h"

#include <QDialog>

#include <memory>

class FormatCommands;
class MacroList;
class MessageBodyEdit;
class MessagePreview;
class PersonalAttachmentList;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QSplitter;
class QTimer;
class QToolButton;
class StackedAlertsCloser;
class SizeIndicator;
class SpellChecker;
class SubjectLineEdit;

// The message editor: the sheet in which a letter is written. Subject and styled body with
// merge macros, pictures and attached files, the format (plain text, rich text, HTML
// project) with its two blinking notice lines, the enabled box, and under the body the rules
// of the personal attachments (each recipient's own file); on OK the checks of
// LetterChecks, then the letter is stored through the document store with its body in the
// letter-body container, so that what the editor shows is what the messages carry. A preview
// beside the body shows the message as a chosen recipient will receive it.
class MessageEditorDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr const char* HelpAnchor = "PAGE_MESSAGE_EDITOR";

    explicit MessageEditorDialog(DataProvider& store, QWidget* parent = nullptr,
                                 std::unique_ptr<NoticeBlinker::Timer> blinkTimer = nullptr);
    ~MessageEditorDialog() override;

    // Opens the editor on a letter; a null letter adds a new one (rich text, enabled). index:
    // the selected row of the letter list (negative: none); a new letter goes after it.
    void editLetter(const LetterPtr& letter, qsizetype index);

    bool isAdding() const { return m_adding; }
    qsizetype targetIndex() const { return m_index; }
    char format() const;

    // The Format menu: formatting commands for the body, enabled while rich text is edited.
    QMenu* formatMenu() const;

    SubjectLineEdit* subjectEdit() const { return m_subject; }
    MessageBodyEdit* bodyEdit() const { return m_body; }
    MacroList* macroList() const { return m_macros; }
    MessagePreview* preview() const { return m_preview; }
    PersonalAttachmentList* personalAttachments() const { return m_personal; }
    SizeIndicator* sizeIndicator() const { return m_size; }
    NoticeBlinker* blinker() const { return m_blinker; }
    FormatCommands* formatCommands() const { return m_format; }
    const SpellChecker& spellChecker() const { return *m_checker; }

    void okPressed();
    void cancelPressed();
    void reject() override; // Escape and the window's close button cancel
    // Inserts the macro of the chosen row where the user was typing last.
    void insertMacro(const QString& macro);
    // Attach File (pictures false) and Insert Picture: the file chooser, then the files.
    void chooseFiles(bool pictures);
    void setSpellingEnabled(bool enabled);
    // Brings the preview and size indicator up to date now instead of after the typing pause,
    // the personal attachments looked up again.
    void refreshPreview();
    // Where relative personal attachment paths start: the document's folder, the current folder
    // while it has not been saved.
    QString documentFolder() const;

    // Closes the alerts standing on the editor, the innermost first; the editor stays.
    void closeStackedAlerts();

Q_SIGNALS:
    // The editor is shown / has closed; saved tells whether the letter went to the store.
    void opened();
    void formClosed(bool saved);
    // Help was asked for this anchor of the help pages.
    void helpRequested(const QString& anchor);

private:
    StackedAlertsCloser* m_alertsCloser = nullptr;
    void buildLayout();
    QToolButton* makeButton(const QString& objectName, const QString& text, const QString& toolTip);
    void formatChosen(int index);
    void showNotices();
    bool validate();
    bool checkHtmlResources();
    void storeLetter();
    void finish(bool saved);
    void focusChanged(QWidget* old, QWidget* now);
    void scheduleRefresh();
    void refreshLetterPreview();
    QStringList aliases() const;

    DataProvider& m_store;
    std::unique_ptr<SpellChecker> m_checker;
    LetterPtr m_letter;
    bool m_adding = false;
    bool m_unreadableBody = false;
    qsizetype m_index = 0;
    int m_shownFormat = 1;
    QWidget* m_macroTarget = nullptr;

    QLabel* m_iconLabel = nullptr;
    QLabel* m_titleLabel = nullptr;
    SubjectLineEdit* m_subject = nullptr;
    QCheckBox* m_enabled = nullptr;
    QComboBox* m_formatChoice = nullptr;
    QLabel* m_notice = nullptr;
    QLabel* m_notice1 = nullptr;
    QToolButton* m_attachButton = nullptr;
    QToolButton* m_pictureButton = nullptr;
    QToolButton* m_spellingButton = nullptr;
    QToolButton* m_previewButton = nullptr;
    QWidget* m_ruler = nullptr;
    MessageBodyEdit* m_body = nullptr;
    PersonalAttachmentList* m_personal = nullptr;
    MacroList* m_macros = nullptr;
    QSplitter* m_splitter = nullptr;
    MessagePreview* m_preview = nullptr;
    SizeIndicator* m_size = nullptr;
    FormatCommands* m_format = nullptr;
    NoticeBlinker* m_blinker = nullptr;
    QTimer* m_refreshTimer = nullptr;
};
