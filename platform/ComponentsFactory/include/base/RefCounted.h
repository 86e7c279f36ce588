#pragma once
// Thread-safe intrusive reference counting for host components and host records.
//
// Counts change with atomic increments and decrements, so references may be taken
// and dropped on any thread; the release that brings the count to zero deletes the
// object through its virtual destructor.

#include <atomic>
#include <cstddef>
#include <utility>

#include "ComponentsFactory/componentsfactory_export.h"

namespace base {

class COMPONENTSFACTORY_EXPORT CRefCountedThreadSafeBase
{
public:
    CRefCountedThreadSafeBase(const CRefCountedThreadSafeBase&) = delete;
    CRefCountedThreadSafeBase& operator=(const CRefCountedThreadSafeBase&) = delete;

    virtual ~CRefCountedThreadSafeBase();
    virtual void AddRef() const;
    // Returns true when this call released the last reference and deleted the object.
    virtual bool Release() const;

    // The current count; meant for diagnostics and tests only.
    int RefCount() const { return m_refCount.load(std::memory_order_acquire); }

protected:
    CRefCountedThreadSafeBase() = default;

private:
    mutable std::atomic<int> m_refCount{0};
};

// Base for reference-counted classes: `class GiftInfo : public base::CRefCountedThreadSafe<GiftInfo>`.
template <class T> class CRefCountedThreadSafe : public CRefCountedThreadSafeBase
{
protected:
    CRefCountedThreadSafe() = default;
    ~CRefCountedThreadSafe() override = default;
};

// Owning handle: adds a reference on copy or assignment, releases it on destruction.
template <class T> class scoped_refptr
{
public:
    scoped_refptr() = default;
    scoped_refptr(std::nullptr_t) {}
    scoped_refptr(T* p) : m_ptr(p)
    {
        if (m_ptr)
            m_ptr->AddRef();
    }
    scoped_refptr(const scoped_refptr& other) : scoped_refptr(other.m_ptr) {}
    template <class U> scoped_refptr(const scoped_refptr<U>& other) : scoped_refptr(other.get()) {}
    scoped_refptr(scoped_refptr&& other) noexcept : m_ptr(other.m_ptr) { other.m_ptr = nullptr; }
    ~scoped_refptr()
    {
        if (m_ptr)
            m_ptr->Release();
    }

    scoped_refptr& operator=(T* p)
    {
        scoped_refptr(p).swap(*this);
        return *this;
    }
    scoped_refptr& operator=(const scoped_refptr& other)
    {
        scoped_refptr(other).swap(*this);
        return *this;
    }
    scoped_refptr& operator=(scoped_refptr&& other) noexcept
    {
        scoped_refptr(std::move(other)).swap(*this);
        return *this;
    }

    T* get() const { return m_ptr; }
    T* operator->() const { return m_ptr; }
    T& operator*() const { return *m_ptr; }
    explicit operator bool() const { return m_ptr != nullptr; }
    operator T*() const { return m_ptr; }

    void reset() { scoped_refptr().swap(*this); }
    void swap(scoped_refptr& other) noexcept { std::swap(m_ptr, other.m_ptr); }

private:
    T* m_ptr = nullptr;
};

template <class T, class... Args> scoped_refptr<T> make_scoped_refptr(Args&&... args)
{
    return scoped_refptr<T>(new T(std::forward<Args>(args)...));
}

} // namespace base
