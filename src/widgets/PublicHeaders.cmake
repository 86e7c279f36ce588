list(APPEND COMMONUI_PUBLIC_HEADERS widgets/CFontSelectDlg.h widgets/CGameFloatWidget.h)
