list(APPEND COMMONUI_PUBLIC_HEADERS package/CPackageContainer.h)
