// Out-of-line destructors: they anchor the type information of every host
// interface and record in this library, so casts agree across modules.

#include "sdk/HostSdk.h"

// The interface headers declare these destructors with override and no body; the definitions here
// are what runs when a component's last reference is released.
IClientConfig::~IClientConfig() = default;
IPixmapManager::~IPixmapManager() = default;
IEmotionManager::~IEmotionManager() = default;
IMainGuideUIView::~IMainGuideUIView() = default;
IPropData::~IPropData() = default;
IRoomIOManager::~IRoomIOManager() = default;
IRoomMainWndView::~IRoomMainWndView() = default;
IPropMallView::~IPropMallView() = default;
ITextEditView::~ITextEditView() = default;
IUserListManager::~IUserListManager() = default;
IPTPUserListManager::~IPTPUserListManager() = default;
IRoomInfoManager::~IRoomInfoManager() = default;
IPTPRoomInfoManager::~IPTPRoomInfoManager() = default;
IRoomLoginManager::~IRoomLoginManager() = default;
IUserListView::~IUserListView() = default;
IUserWealth::~IUserWealth() = default;
// ISvgaController is implemented by this library rather than the host, yet it is anchored here
// like the host interfaces, so a controller the host holds in a scoped_refptr casts and deletes
// through the same type information.
ISvgaController::~ISvgaController() = default;
ICommunityLoginManager::~ICommunityLoginManager() = default;
IMyContantInfo::~IMyContantInfo() = default;
IP2PGiftPropController::~IP2PGiftPropController() = default;
IPropsController::~IPropsController() = default;
IPropState::~IPropState() = default;
IStampTable::~IStampTable() = default;
IPropSender::~IPropSender() = default;
IFlashPlayer::~IFlashPlayer() = default;
IFortuneTaskService::~IFortuneTaskService() = default;
ITaskService::~ITaskService() = default;
// The host records get out-of-line constructors as well as destructors, so their members are built
// and destroyed by this library's code whichever module creates or deletes a record.
GiftInfo::GiftInfo() = default;
GiftInfo::~GiftInfo() = default;
CFlashGift::CFlashGift() = default;
CFlashGift::~CFlashGift() = default;
USER_INFO::USER_INFO() = default;
USER_INFO::~USER_INFO() = default;
ROOM_INFO::ROOM_INFO() = default;
ROOM_INFO::~ROOM_INFO() = default;
USER_MANAGE_INFO::USER_MANAGE_INFO() = default;
USER_MANAGE_INFO::~USER_MANAGE_INFO() = default;
StampInfo::StampInfo() = default;
StampInfo::~StampInfo() = default;
FunctionPropInfo::FunctionPropInfo() = default;
FunctionPropInfo::~FunctionPropInfo() = default;
CouponInfo::CouponInfo() = default;
CouponInfo::~CouponInfo() = default;
EmotionEntry::EmotionEntry() = default;
EmotionEntry::~EmotionEntry() = default;
