#pragma once
// The checks a gift send runs before anything reaches the host, one function each,
// for the gift dialog and the luxury dialog to list in their own order. A check that
// refuses has already told the user why (a warning box over `parent`), or says
// nothing where the refusal is silent, and returns false: the send stops there.
// True lets the send go on.

#include <QString>
#include <QtGlobal>

class QWidget;

namespace sendcheck {

// The most pieces one send may carry.
constexpr int kMaxCount = 1314;

// What a send takes from the catalogue record of its gift.
struct GiftRecord
{
    qint64 price = 0; // beans per piece; 0 for a gift the catalogue does not know
    QString name;
    QString unit;
    QString words;                 // default words of the words dialog (wordsgift ids)
    bool withoutRecipient = false; // a flash gift that goes to everyone
};

// Where ReadCatalogue looks a gift up.
enum class Catalogue
{
    Gifts,          // the common gifts only
    GiftsThenFlash, // an id that is no common gift is tried as a flash gift
};

// Whose balance pays.
enum class Wallet
{
    Room,        // the room beans (CPopupManager::CheckBeanBalance)
    PrivateChat, // the private-chat gift service (CPopupManager::CheckImBeanBalance)
};

// Where RecipientStillInRoom looks for the recipient.
enum class UserList
{
    // The list that serves the room's kind (UtilFunction::GetUserInfo); a missing list
    // or an unknown kind finds nobody, which is told as the recipient having left.
    ServingTheRoom,
    // IUserListManager whatever the room's kind; without it the send ends silently.
    RoomUsersOnly,
};

// The host's chat input does not lock sending (ITextEditView); silent.
bool InputAllowsSend();
// A gift is chosen (id not 0); tells TextId::ChooseGift.
bool GiftChosen(int giftId, QWidget* parent);
// 1 to kMaxCount pieces; tells TextId::EnterValidCount.
bool CountInRange(int count, QWidget* parent);
// The catalogue exists (silent without it); fills `gift` from the record, which stays
// at price 0 without texts when no record is found.
bool ReadCatalogue(int giftId, Catalogue catalogue, GiftRecord& gift);
// A recipient is chosen (Uin not 0); tells gifttext::ChooseRecipient.
bool RecipientChosen(unsigned uin, QWidget* parent);
// The balance covers `total`; a shortfall shows the not-enough-beans box. A total no
// balance can hold shows that box without asking the host; a missing balance
// component refuses silently.
bool BalanceCovers(Wallet wallet, quint64 total, QWidget* parent);
// The room component exists (silent without it) and the recipient is still in the
// room (tells TextId::RecipientLeft); `nick` gets the recipient's nickname.
bool RecipientStillInRoom(unsigned uin, UserList list, QWidget* parent, QString& nick);

// The verdict on a typed count.
enum class CountText
{
    Valid,    // a number from 1 up to kMaxCount (negative numbers pass too)
    NotValid, // not a number, or 0
    TooMany,  // above kMaxCount
};
// Judges the text of a count box and tells a refusal (gifttext::EnterValidCount or
// gifttext::CountOverLimit).
CountText CheckCountText(const QString& text, QWidget* parent);

} // namespace sendcheck
