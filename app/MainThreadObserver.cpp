/*
 * Wraps a handler so that it runs on context's thread: a notification posted on that thread is
 * handled at once, one posted from another thread is queued to context's event loop. Either way
 * the handler is skipped once context is gone.
 */
#include "app/MainThreadObserver.h"

#include <QPointer>
#include <QThread>

NotificationCenter::Subscription MainThreadObserver::observe(NotificationCenter& center, const QString& name,
                                                             QObject* context,
                                                             std::function<void(const Notification&)> handler)
{
    QPointer<QObject> guard(context);
    QThread* home = context->thread();
    return center.addObserver(name, [guard, home, handler](const Notification& notification) {
        if (QThread::currentThread() == home) {
            if (guard)
                handler(notification);
            return;
        }
        // The notification is captured by value, so the queued call handles its own copy after the
        // poster has returned.
        QMetaObject::invokeMethod(
            guard.data(),
            [guard, handler, notification] {
                if (guard)
                    handler(notification);
            },
            Qt::QueuedConnection);
    });
}
