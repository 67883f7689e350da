/*
 * Watches the form owner's window for minimising and the application for hiding; either one
 * rejects the form's visible child message boxes, newest first.
 */
#include "model/ui/StackedAlertsCloser.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>

StackedAlertsCloser::StackedAlertsCloser(QDialog* form) : QObject(form), m_form(form)
{
    // A form without a parent widget is covered only by the application state signal.
    if (QWidget* owner = form->parentWidget())
        owner->window()->installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationHidden)
            closeAlerts();
    });
}

void StackedAlertsCloser::closeAlerts()
{
    // A hidden form leaves its alerts alone.
    if (!m_form->isVisible())
        return;
    // Alerts on the form are its child message boxes; later ones stand on earlier ones.
    const QList<QMessageBox*> alerts = m_form->findChildren<QMessageBox*>();
    // Walked backwards, so the alert standing on top is rejected before those beneath it.
    for (auto it = alerts.crbegin(); it != alerts.crend(); ++it) {
        if ((*it)->isVisible())
            (*it)->reject();
    }
}

bool StackedAlertsCloser::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        const auto* window = qobject_cast<QWidget*>(watched);
        if (window && window->isMinimized())
            closeAlerts();
    }
    // The event is always passed on; this filter only watches.
    return QObject::eventFilter(watched, event);
}
