/*
 * Shows message boxes either blocking (show) or window-modal without waiting (ask), and maps the
 * clicked button to Right, Left or Middle. A process-wide queue of preset answers, filled by
 * answerNext, short-circuits both paths: a queued answer is returned, or handed to done on a later
 * event loop turn, and no box appears. While recording is on, from clearShown until stopRecording,
 * every request is appended to a history. Function-local statics hold this state, created on first
 * use and shared by every call.
 */
#include "model/ui/ModalDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QQueue>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// First in, first out: the oldest queued answer goes to the next request, whichever of show or ask
// makes it.
QQueue<int>& answers()
{
    static QQueue<int> queue;
    return queue;
}

QList<ModalDialog::Request>& history()
{
    static QList<ModalDialog::Request> list;
    return list;
}

bool& recording()
{
    static bool on = false;
    return on;
}

} // namespace

int ModalDialog::show(QWidget* owner, const QString& title, const QString& message, const QString& right,
                      const QString& left, const QString& middle, bool critical)
{
    // The beep comes before the queue check, so a request answered in advance still beeps.
    QApplication::beep();
    // Recorded before the queue is consulted, so requests answered in advance appear in the
    // history too.
    if (recording())
        history().append({title, message, right, left, middle, critical});
    if (!answers().isEmpty())
        return answers().dequeue();

    QWidget* window = owner ? owner->window() : nullptr;
    // The title serves as both window title and main text; the message goes below it as
    // informative text.
    QMessageBox box(critical ? QMessageBox::Critical : QMessageBox::Warning, title, title, QMessageBox::NoButton,
                    window);
    box.setObjectName(u"modalMessageBox"_s);
    box.setInformativeText(message);
    box.setWindowModality(Qt::WindowModal);
    QPushButton* rightButton = box.addButton(right, QMessageBox::AcceptRole);
    QPushButton* leftButton = left.isEmpty() ? nullptr : box.addButton(left, QMessageBox::DestructiveRole);
    QPushButton* middleButton = middle.isEmpty() ? nullptr : box.addButton(middle, QMessageBox::RejectRole);
    box.setDefaultButton(rightButton);
    // Escape goes to the middle button when there is one, or to the right one when it stands
    // alone; with only left and right, no escape button is set here.
    if (middleButton)
        box.setEscapeButton(middleButton);
    else if (!leftButton)
        box.setEscapeButton(rightButton);
    // Place it over the owner's centre: a window manager would otherwise put it wherever it likes.
    box.adjustSize();
    centreOver(&box, window);
    box.exec();

    const QAbstractButton* clicked = box.clickedButton();
    if (clicked && clicked == leftButton)
        return Left;
    if (clicked && clicked == rightButton)
        return Right;
    // No recognised click: Middle when a left or middle button exists, else Right. So a right+left
    // box closed without a click answers Middle (-1), although it has no middle button.
    return middleButton || leftButton ? Middle : Right;
}

QWidget* ModalDialog::ask(QWidget* owner, const QString& title, const QString& message, const QString& right,
                          const QString& left, const QString& middle, bool critical, std::function<void(int)> done)
{
    QApplication::beep();
    if (recording())
        history().append({title, message, right, left, middle, critical});
    QWidget* window = owner ? owner->window() : nullptr;
    if (!answers().isEmpty()) {
        const int answer = answers().dequeue();
        // The answer is delivered on a later event loop turn, never inside this call, so callers
        // see the same ordering as with a real box; the window, when there is one, is the timer's
        // context.
        QTimer::singleShot(0, window ? static_cast<QObject*>(window) : QCoreApplication::instance(),
                           [done = std::move(done), answer] {
                               if (done)
                                   done(answer);
                           });
        return nullptr;
    }
    auto* box = new QMessageBox(critical ? QMessageBox::Critical : QMessageBox::Warning, title, title,
                                QMessageBox::NoButton, window);
    // The box deletes itself when closed, so the pointer returned below must not be used once the
    // answer has arrived.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(u"modalMessageBox"_s);
    box->setInformativeText(message);
    box->setWindowModality(Qt::WindowModal);
    QPushButton* rightButton = box->addButton(right, QMessageBox::AcceptRole);
    QPushButton* leftButton = left.isEmpty() ? nullptr : box->addButton(left, QMessageBox::DestructiveRole);
    QPushButton* middleButton = middle.isEmpty() ? nullptr : box->addButton(middle, QMessageBox::RejectRole);
    box->setDefaultButton(rightButton);
    if (middleButton)
        box->setEscapeButton(middleButton);
    else if (!leftButton)
        box->setEscapeButton(rightButton);
    box->adjustSize();
    centreOver(box, window);
    QObject::connect(box, &QMessageBox::finished, box,
                     [box, rightButton, leftButton, middleButton, done = std::move(done)] {
                         const QAbstractButton* clicked = box->clickedButton();
                         int answer = middleButton || leftButton ? Middle : Right;
                         if (clicked && clicked == leftButton)
                             answer = Left;
                         else if (clicked && clicked == rightButton)
                             answer = Right;
                         if (done)
                             done(answer);
                     });
    // open() returns at once; the answer only arrives through the finished handler above.
    box->open();
    return box;
}

void ModalDialog::inform(QWidget* owner, const QString& title, const QString& message, bool critical)
{
    // The single button's answer is discarded, but a queued answer is still consumed.
    show(owner, title, message, QCoreApplication::translate("ModalDialog", "Ok"), {}, {}, critical);
}

void ModalDialog::centreOver(QWidget* dialog, QWidget* owner)
{
    // With no owner, or a hidden one, the window system's placement is kept.
    if (!owner || !owner->isVisible())
        return;
    const QRect frame = owner->frameGeometry();
    const QSize size = dialog->sizeHint();
    // Example: owner frame at (100,50), 800x600, dialog hint 400x200 gives (100+200, 50+200) =
    // (300,250).
    dialog->move(frame.x() + (frame.width() - size.width()) / 2, frame.y() + (frame.height() - size.height()) / 2);
}

void ModalDialog::answerNext(int answer)
{
    answers().enqueue(answer);
}

int ModalDialog::pendingAnswers()
{
    return int(answers().size());
}

const QList<ModalDialog::Request>& ModalDialog::shown()
{
    return history();
}

void ModalDialog::clearShown()
{
    // Clears preset answers as well as the history, so each test starts with an empty queue.
    history().clear();
    answers().clear();
    recording() = true;
}

void ModalDialog::stopRecording()
{
    // Unlike clearShown, this leaves queued answers in place.
    history().clear();
    recording() = false;
}

bool ModalDialog::isRecording()
{
    return recording();
}
