#pragma once
/**
 * @file
 * Everything a host needs to serve the library: the registry, notifications,
 * the application object, the records and every component interface.
 */

#include <CommonUI/base/RefCounted.h>
#include <CommonUI/com/ComDefs.h>
#include <CommonUI/com/ComMan.h>
#include <CommonUI/com/ComponentsCreater.h>
#include <CommonUI/com/IApplication.h>
#include <CommonUI/com/IComponent.h>
#include <CommonUI/notify/NotificationCenter.h>
#include <CommonUI/notify/NotificationMessage.h>
#include <CommonUI/notify/NotificationObserver.h>
#include <CommonUI/sdk/FontInfo.h>
#include <CommonUI/sdk/GiftInfo.h>
#include <CommonUI/sdk/HostNotifications.h>
#include <CommonUI/sdk/HostRecords.h>
#include <CommonUI/sdk/IClientConfig.h>
#include <CommonUI/sdk/ICommunityLoginManager.h>
#include <CommonUI/sdk/IEmotionManager.h>
#include <CommonUI/sdk/IMainGuideUIView.h>
#include <CommonUI/sdk/IMyContantInfo.h>
#include <CommonUI/sdk/IP2PGiftPropController.h>
#include <CommonUI/sdk/IPTPRoomInfoManager.h>
#include <CommonUI/sdk/IPTPUserListManager.h>
#include <CommonUI/sdk/IPixmapManager.h>
#include <CommonUI/sdk/IPropData.h>
#include <CommonUI/sdk/IPropMallView.h>
#include <CommonUI/sdk/IPropsController.h>
#include <CommonUI/sdk/IRoomIOManager.h>
#include <CommonUI/sdk/IRoomInfoManager.h>
#include <CommonUI/sdk/IRoomLoginManager.h>
#include <CommonUI/sdk/IRoomMainWndView.h>
#include <CommonUI/sdk/ISvgaController.h>
#include <CommonUI/sdk/ITextEditView.h>
#include <CommonUI/sdk/IUserListManager.h>
#include <CommonUI/sdk/IUserListView.h>
#include <CommonUI/sdk/IUserWealth.h>
#include <CommonUI/sdk/TextIds.h>
