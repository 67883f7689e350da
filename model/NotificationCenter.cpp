/*
 * Keeps a mutex-guarded list of shared entries, each holding an observer, the notification name it
 * wants and an alive flag. addObserver adds an entry and returns a Subscription that owns it.
 * Destroying or resetting that subscription calls remove, which drops the entry and clears its
 * flag. post copies the matching entries under the lock and calls them after unlocking, skipping
 * any whose flag was cleared in the meantime.
 */
#include "model/NotificationCenter.h"

#include <algorithm>
#include <atomic>

struct NotificationCenter::Subscription::Entry
{
    QString name;
    Observer observer;
    std::atomic<bool> alive{true};
};

NotificationCenter::Subscription::Subscription(NotificationCenter* center, std::shared_ptr<Entry> entry)
    : m_center(center), m_entry(std::move(entry))
{
}

NotificationCenter::Subscription& NotificationCenter::Subscription::operator=(Subscription&& other) noexcept
{
    // The old subscription is removed before this one takes over the other's entry; the other is
    // left empty, so its destructor does nothing.
    if (this != &other) {
        reset();
        m_center = other.m_center;
        m_entry = std::move(other.m_entry);
        other.m_center = nullptr;
    }
    return *this;
}

NotificationCenter::Subscription::~Subscription()
{
    reset();
}

void NotificationCenter::Subscription::reset()
{
    if (m_center && m_entry)
        m_center->remove(m_entry);
    m_center = nullptr;
    m_entry.reset();
}

NotificationCenter& NotificationCenter::defaultCenter()
{
    // A function-local static is created once, on first use, even when several threads call at the
    // same moment.
    static NotificationCenter center;
    return center;
}

NotificationCenter::Subscription NotificationCenter::addObserver(const QString& name, Observer observer)
{
    auto entry = std::make_shared<Subscription::Entry>();
    entry->name = name;
    entry->observer = std::move(observer);
    const std::lock_guard lock(m_mutex);
    m_entries.push_back(entry);
    return Subscription(this, entry);
}

void NotificationCenter::post(const QString& name, const void* sender, const QVariantMap& userInfo)
{
    std::vector<std::shared_ptr<Subscription::Entry>> targets;
    {
        const std::lock_guard lock(m_mutex);
        // Snapshotting under the lock lets observers add, remove or post without deadlock; the
        // shared pointers keep entries alive even if they are removed meanwhile.
        for (const auto& entry : m_entries) {
            if (entry->name.isEmpty() || entry->name == name)
                targets.push_back(entry);
        }
    }
    const Notification notification{name, sender, userInfo};
    for (const auto& entry : targets) {
        // Observers may post from inside their call; nothing is locked while they run.
        if (entry->alive.load())
            entry->observer(notification);
    }
}

void NotificationCenter::remove(const std::shared_ptr<Subscription::Entry>& entry)
{
    {
        const std::lock_guard lock(m_mutex);
        m_entries.erase(std::remove(m_entries.begin(), m_entries.end(), entry), m_entries.end());
    }
    // Clearing the flag after erasing stops a post that already snapshotted this entry from
    // calling it afterwards.
    entry->alive.store(false);
}
