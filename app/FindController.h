#pragma once

#include <QObject>

class MainController;
class QDialog;
class QLabel;
class QLineEdit;

// Find and Find Next over the list in focus: a small window-modal sheet asks for the text, and
// each search selects the next row whose search text contains it, ignoring case, without
// wrapping around.
class FindController : public QObject
{
    Q_OBJECT

public:
    explicit FindController(MainController& controller);

    bool canFind() const;
    bool canFindNext() const;
    void showSearch();
    void searchNext();
    QDialog* searchDialog() const { return m_dialog; }

private:
    void searchOk();
    void searchCancel();
    void buildDialog();

    MainController& m_controller;
    QDialog* m_dialog = nullptr;
    QLabel* m_titleLabel = nullptr;
    QLineEdit* m_searchLineEdit = nullptr;
    bool m_isNewSearch = false;
};
