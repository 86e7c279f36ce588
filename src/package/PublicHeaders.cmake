list(APPEND COMMONUI_PUBLIC_HEADERS
  package/CPackageContainer.h
  package/PackageItemInfo.h
  package/PackageModel.h
  package/PackagePainter.h
  package/PackageListView.h
  package/PackagePreview.h)
