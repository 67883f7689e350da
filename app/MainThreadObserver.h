#pragma once

#include "model/NotificationCenter.h"

#include <QObject>

#include <functional>

// Observes a notification for a view: delivered at once when posted on the view's thread,
// re-posted to it when a worker thread posts it (the import merge adds groups from its thread).
// An empty name observes every notification.
namespace MainThreadObserver {

[[nodiscard]] NotificationCenter::Subscription observe(NotificationCenter& center, const QString& name,
                                                       QObject* context,
                                                       std::function<void(const Notification&)> handler);

} // namespace MainThreadObserver
