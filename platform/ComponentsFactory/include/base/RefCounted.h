#pragma once
/**
 * @file
 * Thread-safe intrusive reference counting for host components and host records.
 *
 * Counts change with atomic increments and decrements, so references may be taken
 * and dropped on any thread; the release that brings the count to zero deletes the
 * object through its virtual destructor.
 */

#include <atomic>
#include <cstddef>
#include <utility>

#include <CommonUI/ComponentsFactory/componentsfactory_export.h>

namespace base {

/**
 * The reference count shared by every host component (com::IComponent) and every
 * host record (GiftInfo, USER_INFO, ...). Derive through CRefCountedThreadSafe, not
 * from this class directly.
 *
 * Objects are created with `new` and handed to a scoped_refptr at once: the count
 * starts at 0, and the last release deletes the object, so an object on the stack or
 * owned otherwise must never be put in a scoped_refptr. Not copyable. AddRef() and
 * Release() may be called on any thread.
 */
class COMPONENTSFACTORY_EXPORT CRefCountedThreadSafeBase
{
public:
    /// Not copyable: a copy would share nothing of the original's count.
    CRefCountedThreadSafeBase(const CRefCountedThreadSafeBase&) = delete;
    /// Not assignable, for the same reason.
    CRefCountedThreadSafeBase& operator=(const CRefCountedThreadSafeBase&) = delete;

    /// Runs when the last reference is released.
    virtual ~CRefCountedThreadSafeBase();
    /// Takes one more reference (atomic increment). Normally called by scoped_refptr only.
    virtual void AddRef() const;
    /// Drops one reference (atomic decrement); the call that drops the last one deletes
    /// the object. Returns true when this call released the last reference and deleted
    /// the object. Normally called by scoped_refptr only.
    virtual bool Release() const;

protected:
    /// Starts with a count of 0: the first scoped_refptr takes the first reference.
    CRefCountedThreadSafeBase() = default;

private:
    friend struct RefCountProbe; // the test suites' view of the count
    int RefCount() const { return m_refCount.load(std::memory_order_acquire); }

    mutable std::atomic<int> m_refCount{0};
};

/**
 * Base for reference-counted classes, named after the derived class:
 * `class GiftInfo : public base::CRefCountedThreadSafe<GiftInfo>`.
 *
 * @tparam T the derived class.
 */
template <class T> class CRefCountedThreadSafe : public CRefCountedThreadSafeBase
{
protected:
    /// Starts with a count of 0.
    CRefCountedThreadSafe() = default;
    /// Runs when the last reference is released.
    ~CRefCountedThreadSafe() override = default;
};

/**
 * Owning handle to a reference-counted object: adds a reference on construction from
 * a pointer, on copy and on assignment, and releases it on destruction or reset.
 *
 * The library hands host records and components out in these handles, and the host
 * hands its records and components in through them. A handle is not itself thread
 * safe: share the object between threads by giving each thread its own handle.
 *
 * @tparam T a class derived from CRefCountedThreadSafe.
 */
template <class T> class scoped_refptr
{
public:
    /// An empty handle.
    scoped_refptr() = default;
    /// An empty handle, so that `return nullptr;` yields "no object".
    scoped_refptr(std::nullptr_t) {}
    /// Takes a reference to `p` (may be null). A new object passed here becomes owned
    /// by the handles: it is deleted when the last of them lets go.
    scoped_refptr(T* p) : m_ptr(p)
    {
        if (m_ptr)
            m_ptr->AddRef();
    }
    /// Shares `other`'s object, taking one more reference.
    scoped_refptr(const scoped_refptr& other) : scoped_refptr(other.m_ptr) {}
    /// Shares the object of a handle to a derived class (U* must convert to T*).
    template <class U> scoped_refptr(const scoped_refptr<U>& other) : scoped_refptr(other.get()) {}
    /// Takes over `other`'s reference; `other` is left empty.
    scoped_refptr(scoped_refptr&& other) noexcept : m_ptr(other.m_ptr) { other.m_ptr = nullptr; }
    /// Releases the reference held, if any.
    ~scoped_refptr()
    {
        if (m_ptr)
            m_ptr->Release();
    }

    /// Holds `p` (may be null) instead: takes a reference to it, then releases the old one.
    scoped_refptr& operator=(T* p)
    {
        scoped_refptr(p).swap(*this);
        return *this;
    }
    /// Shares `other`'s object instead, releasing the old one.
    scoped_refptr& operator=(const scoped_refptr& other)
    {
        scoped_refptr(other).swap(*this);
        return *this;
    }
    /// Takes over `other`'s reference, releasing the old one; `other` is left empty.
    scoped_refptr& operator=(scoped_refptr&& other) noexcept
    {
        scoped_refptr(std::move(other)).swap(*this);
        return *this;
    }

    /// The object, or null; no reference is taken.
    T* get() const { return m_ptr; }
    /// Member access; the handle must not be empty.
    T* operator->() const { return m_ptr; }
    /// The object; the handle must not be empty.
    T& operator*() const { return *m_ptr; }
    /// True when the handle holds an object.
    explicit operator bool() const { return m_ptr != nullptr; }
    /// The object as a plain pointer, or null; no reference is taken, so the pointer
    /// is valid only while some handle holds the object.
    operator T*() const { return m_ptr; }

    /// Releases the reference held and leaves the handle empty.
    void reset() { scoped_refptr().swap(*this); }
    /// Exchanges the objects of two handles; no count changes.
    void swap(scoped_refptr& other) noexcept { std::swap(m_ptr, other.m_ptr); }

private:
    T* m_ptr = nullptr;
};

/// Creates a `T` with `new` from `args` and returns the first handle to it.
template <class T, class... Args> scoped_refptr<T> make_scoped_refptr(Args&&... args)
{
    return scoped_refptr<T>(new T(std::forward<Args>(args)...));
}

} // namespace base
