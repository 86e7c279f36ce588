list(APPEND COMMONUI_PUBLIC_HEADERS
  gift/GiftTypes.h
  gift/ItemInfo.h
  gift/GiftListViewModel.h
  gift/GiftListView.h
  gift/GiftPainting.h)
