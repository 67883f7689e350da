#pragma once

#include <QList>
#include <QString>

#include <functional>

class QWidget;

// The program's one way to ask the user something or tell a refusal: a message box with up to
// three buttons, centred over the window it belongs to. Returns 1 for the right (default) button,
// 0 for the left and -1 for the middle one (Cancel).
//
// Tests answer in advance with answerNext(); an answered request is never shown, so no test has
// to wait for a window to appear. Requests are kept for inspection only while a test records
// them (from clearShown() on); the program itself keeps nothing of a dialog once it has closed.
class ModalDialog
{
public:
    enum Answer { Right = 1, Left = 0, Middle = -1 };

    struct Request
    {
        QString title;
        QString message;
        QString right;
        QString left;
        QString middle;
        bool critical = false;
    };

    // Beeps and shows the dialog modally; an empty left or middle title leaves that button out.
    static int show(QWidget* owner, const QString& title, const QString& message, const QString& right,
                    const QString& left = {}, const QString& middle = {}, bool critical = false);
    // A single-button notice ("Ok").
    static void inform(QWidget* owner, const QString& title, const QString& message, bool critical = false);
    // The same dialog without waiting: it opens window-modal over owner's window and returns at
    // once; done hears the answer when a button is pressed (or, answered in advance, on the next
    // turn of the event loop). For questions asked while something else goes on (a sending run),
    // whose call stack must not turn the event loop. Returns the box (null when answered in
    // advance); it deletes itself once answered.
    static QWidget* ask(QWidget* owner, const QString& title, const QString& message, const QString& right,
                        const QString& left, const QString& middle, bool critical, std::function<void(int)> done);

    // --- For tests ---
    static void answerNext(int answer);
    static int pendingAnswers();
    static const QList<Request>& shown();
    // Empties the record and records every request from now on.
    static void clearShown();
    // Stops recording and empties the record, as in the program.
    static void stopRecording();
    static bool isRecording();

private:
    static void centreOver(QWidget* dialog, QWidget* owner);
};
