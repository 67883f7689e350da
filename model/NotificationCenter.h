#pragma once

#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// A named notification with its sender and user-info.
struct Notification
{
    QString name;
    const void* sender = nullptr;
    QVariantMap userInfo;
};

// Delivers notifications synchronously on the posting thread: every observer has run when
// post() returns. Safe to post from several threads; observers living on the main thread
// re-post to it themselves when a notification arrives from a worker.
class NotificationCenter
{
public:
    using Observer = std::function<void(const Notification&)>;

    // Removes its observer when destroyed. After removal the observer is not called again; a
    // call already running on another thread at that moment finishes.
    class Subscription
    {
    public:
        Subscription() = default;
        Subscription(Subscription&&) noexcept = default;
        Subscription& operator=(Subscription&& other) noexcept;
        ~Subscription();
        void reset();

    private:
        friend class NotificationCenter;
        struct Entry;
        Subscription(NotificationCenter* center, std::shared_ptr<Entry> entry);
        NotificationCenter* m_center = nullptr;
        std::shared_ptr<Entry> m_entry;
    };

    NotificationCenter() = default;
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    static NotificationCenter& defaultCenter();

    // An empty name observes every notification.
    [[nodiscard]] Subscription addObserver(const QString& name, Observer observer);
    void post(const QString& name, const void* sender, const QVariantMap& userInfo = {});

private:
    void remove(const std::shared_ptr<Subscription::Entry>& entry);

    std::mutex m_mutex;
    std::vector<std::shared_ptr<Subscription::Entry>> m_entries;
};
