#pragma once
// Hand-over marks for the thread checker (ThreadSanitizer builds only; nothing
// otherwise). An object built on one thread and handed to another through Qt's
// event queue is ordered by locks inside Qt, which the checker cannot see when Qt
// itself is not built with it: the sender marks the object as handed over before
// posting it, and the receiver takes it over before reading it.

#if defined(__SANITIZE_THREAD__)
#define COMMONUI_THREAD_CHECK 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define COMMONUI_THREAD_CHECK 1
#endif
#endif

#ifdef COMMONUI_THREAD_CHECK
#include <sanitizer/tsan_interface.h>
#endif

namespace base {

inline void MarkHandedOver(const void* object)
{
#ifdef COMMONUI_THREAD_CHECK
    __tsan_release(const_cast<void*>(object));
#else
    (void)object;
#endif
}

inline void TakeHandedOver(const void* object)
{
#ifdef COMMONUI_THREAD_CHECK
    __tsan_acquire(const_cast<void*>(object));
#else
    (void)object;
#endif
}

} // namespace base
