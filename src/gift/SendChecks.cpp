/*
 * Carries out the pre-send checks, each warning through ShowWarning, the table text or the popup
 * manager before it returns false. Host components are looked up through com::Find on every call,
 * and several checks end silently when one is absent. FindRecipient tells "no list to ask" (empty
 * optional) apart from "nobody found" (a null pointer), so RecipientStillInRoom ends silently in
 * the first case and warns in the second.
 */
#include "gift/SendChecks.h"

#include <optional>

#include "com/ComMan.h"
#include "common/BeanTotal.h"
#include "common/TextCodec.h"
#include "gift/CPopupManager.h"
#include "gift/GiftTexts.h"
#include "gift/WarningBox.h"
#include "host/CTextTable.h"
#include "host/UtilFunction.h"
#include "sdk/IPropData.h"
#include "sdk/IRoomIOManager.h"
#include "sdk/ITextEditView.h"
#include "sdk/IUserListManager.h"

namespace sendcheck {

namespace {

void TellTableText(QWidget* parent, int textId)
{
    commonui::ShowWarning(parent, CTextTable::Instance().Text(textId));
}

void TakeCommonGift(const GiftInfo& record, int giftId, GiftRecord& gift)
{
    gift.price = record.price;
    gift.name = record.name;
    gift.unit = record.unit;
    // Default words are taken only for gift ids the words dialog handles.
    if (wordsgift::HasWords(giftId))
        gift.words = record.extraText;
}

void TakeFlashGift(const CFlashGift& record, GiftRecord& gift)
{
    gift.price = record.price;
    gift.name = record.name;
    gift.unit = record.unit;
    gift.withoutRecipient = record.categoryId == giftcategory::kFlashWithoutRecipient;
}

// The recipient's record in `list`; no value when there is no list to ask and the
// send is to end silently.
std::optional<UserInfoPtr> FindRecipient(unsigned uin, UserList list)
{
    // This path always yields a value, so a missing list comes back as a null pointer and reads as
    // the recipient having left.
    if (list == UserList::ServingTheRoom)
        return UtilFunction::GetUserInfo(uin);
    base::scoped_refptr<IUserListManager> users = com::Find<IUserListManager>();
    if (!users)
        return std::nullopt;
    return users->GetUserInfo(uin);
}

} // namespace

bool InputAllowsSend()
{
    base::scoped_refptr<ITextEditView> input = com::Find<ITextEditView>();
    // Without a chat input component nothing locks sending, so the send may go on.
    return !input || !input->IsSendLocked(chatinput::kGiftSendChannel);
}

bool GiftChosen(int giftId, QWidget* parent)
{
    if (giftId != 0)
        return true;
    TellTableText(parent, TextId::ChooseGift);
    return false;
}

bool CountInRange(int count, QWidget* parent)
{
    // Zero and negatives fail here as well as counts past the limit, e.g. -3 and 1315 both warn.
    if (count >= 1 && count <= kMaxCount)
        return true;
    TellTableText(parent, TextId::EnterValidCount);
    return false;
}

bool ReadCatalogue(int giftId, Catalogue catalogue, GiftRecord& gift)
{
    base::scoped_refptr<IPropData> props = com::Find<IPropData>();
    if (!props)
        return false;
    // The common catalogue wins; the flash catalogue is asked only when the id is no common gift
    // and the caller allows it. An id found in neither leaves `gift` as passed in, and the check
    // still passes.
    if (GiftInfoPtr record = props->GetGiftInfo(giftId))
        TakeCommonGift(*record, giftId, gift);
    else if (catalogue == Catalogue::GiftsThenFlash)
        if (FlashGiftPtr flash = props->GetFlashGift(giftId))
            TakeFlashGift(*flash, gift);
    return true;
}

bool RecipientChosen(unsigned uin, QWidget* parent)
{
    if (uin != 0)
        return true;
    commonui::ShowWarning(parent, gifttext::ChooseRecipient());
    return false;
}

bool BalanceCovers(Wallet wallet, quint64 total, QWidget* parent)
{
    // Totals above kMaxBalance are refused before the narrowing cast below, so only totals within
    // that bound reach the host's balance checks.
    if (total > beantotal::kMaxBalance) {
        CPopupManager::OpenBeanNotEnough(parent);
        return false;
    }
    const unsigned price = static_cast<unsigned>(total);
    return wallet == Wallet::Room ? CPopupManager::CheckBeanBalance(price, parent)
                                  : CPopupManager::CheckImBeanBalance(price, parent);
}

bool RecipientStillInRoom(unsigned uin, UserList list, QWidget* parent, QString& nick)
{
    if (!com::Find<IRoomIOManager>())
        return false;
    const std::optional<UserInfoPtr> recipient = FindRecipient(uin, list);
    if (!recipient)
        return false;
    // A list was asked but knows no such user: this refusal is told, unlike the silent ones above.
    if (!*recipient) {
        TellTableText(parent, TextId::RecipientLeft);
        return false;
    }
    nick = commonui::DecodeLocal8Bit((*recipient)->nick);
    return true;
}

CountText CheckCountText(const QString& text, QWidget* parent)
{
    bool ok = false;
    const int count = text.toInt(&ok, 10);
    // toInt fails on letters, an empty box or a number past the int range; 0 is refused too.
    if (!ok || count == 0) {
        commonui::ShowWarning(parent, gifttext::EnterValidCount());
        return CountText::NotValid;
    }
    if (count > kMaxCount) {
        commonui::ShowWarning(parent, gifttext::CountOverLimit());
        return CountText::TooMany;
    }
    return CountText::Valid;
}

} // namespace sendcheck
