list(APPEND COMMONUI_PUBLIC_HEADERS msg/CHtmlMsgTranslater.h)
