list(APPEND COMMONUI_PUBLIC_HEADERS widgets/CGameFloatWidget.h)
