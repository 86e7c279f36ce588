#pragma once
// The reference count of a host record or component, for suites that check who
// holds references; hosts have no use for it, so it is not part of the API.

#include <CommonUI/base/RefCounted.h>

namespace base {

struct RefCountProbe
{
    template <class Handle> static int Of(const Handle& object) { return object->RefCount(); }
};

} // namespace base
