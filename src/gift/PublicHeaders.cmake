list(APPEND COMMONUI_PUBLIC_HEADERS
  gift/GiftTypes.h
  gift/ItemInfo.h
  gift/GiftListViewModel.h
  gift/GiftListView.h
  gift/GiftPainting.h
  gift/CGiftUIDlg.h
  gift/CGiftContainer.h
  gift/CLuckyGiftContainer.h
  gift/CUserCombox.h
  gift/CPopupManager.h)
