list(APPEND COMMONUI_PUBLIC_HEADERS svga/DllGetComponent.h)
