#pragma once

#include <glib-object.h>

#include <utility>

// Owns one reference to a GObject (GMime parts, streams, messages) and drops it when destroyed.
template <typename T> class GObjectRef
{
public:
    GObjectRef() = default;
    // Takes over a reference the caller owns (what a *_new() function returns).
    explicit GObjectRef(T* object) : m_object(object) {}
    static GObjectRef share(T* object)
    {
        if (object)
            g_object_ref(object);
        return GObjectRef(object);
    }
    GObjectRef(const GObjectRef& other) : m_object(other.m_object)
    {
        if (m_object)
            g_object_ref(m_object);
    }
    GObjectRef(GObjectRef&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    GObjectRef& operator=(GObjectRef other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~GObjectRef()
    {
        if (m_object)
            g_object_unref(m_object);
    }
    T* get() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    T* m_object = nullptr;
};
