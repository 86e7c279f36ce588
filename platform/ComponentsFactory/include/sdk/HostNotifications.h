#pragma once
/**
 * @file
 * The host notifications the library follows: their category, their message ids and
 * the codes their payloads carry.
 *
 * Every one of them is delivered through the room scope's centre,
 * `com::NotifyCenter(com::EM_COM_ROOM)`, in category notify::kCategoryRoom, for
 * example
 *
 *     notify::MessagePtr msg(new notify::CNotificationMessage);
 *     msg->SetValue(notify::MSG_Key_Uin, 10002u);
 *     msg->SetValue(notify::MSG_Key_Nick, QStringLiteral("..."));
 *     com::NotifyCenter(com::EM_COM_ROOM)
 *         ->Send(notify::kCategoryRoom, notify::kMsgCurrentTargetChanged, msg.get());
 *
 * The payload keys are the `MSG_Key_` and `MSG_key_PTS_` constants of
 * notify/NotificationMessage.h. A key that is absent, or holds a value that does not
 * convert to the type named here, reads as 0 or empty text unless a default is named.
 * Each listener handles its notices on its own (GUI) thread, whichever thread the
 * host sends or posts from.
 */

namespace notify {

/// The category of every notification the library follows (2).
constexpr unsigned kCategoryRoom = 2;

/**
 * 1023, a user left the room. Payload: `MSG_Key_Uin` (unsigned), the user who left.
 * Listener: every recipient box (`CUserCombox` with a combo box). Effect: the user's
 * entry leaves the box; when he was the chosen recipient, the recipient becomes
 * nobody and the box emits `userChanged(0)`.
 */
constexpr unsigned kMsgUserLeftRoom = 1023;

/**
 * 1053, the host's current chat target changed. Payload: `MSG_Key_Uin` (unsigned),
 * the new target, and `MSG_Key_Nick` (QString), the nickname the box shows for him;
 * without `MSG_Key_Nick` the entry shows an empty name. Listener: every recipient box
 * (`CUserCombox` with a combo box). Effect: the target becomes the chosen recipient,
 * on top of the box's recent users; a cloaked target shows as "神秘人". A box with the
 * everyone entry ignores the logged-in user himself (unless he is cloaked) and ignores
 * the notice entirely while `IRoomLoginManager` is missing. Uin 0 changes nothing.
 */
constexpr unsigned kMsgCurrentTargetChanged = 1053;

/**
 * 1060, a prop was put on or taken off. Payload: `MSG_Key_Prop_Operate` (unsigned),
 * one of kPropOperateCloakOn and kPropOperateCloakOff (other values change nothing),
 * and `MSG_Key_UInt32` (unsigned), the user concerned. Listener: every recipient box
 * (`CUserCombox` with a combo box). Effect: a listed user who put the cloak on shows as
 * "神秘人"; one who took it off shows the nickname `IUserListManager` reports for him.
 * Users not listed in the box are not affected.
 */
constexpr unsigned kMsgPropOperate = 1060;

/// kMsgPropOperate: the user put the cloak on.
constexpr unsigned kPropOperateCloakOn = 3;
/// kMsgPropOperate: the user took the cloak off.
constexpr unsigned kPropOperateCloakOff = 4;

/**
 * 1149, fortune-card data changed. Payload: `MSG_key_PTS_Parameter1` (int), the kind
 * (kFortuneCardsChanged, kFortuneValue, kFortuneNewCard, kFortuneCardReward; other
 * kinds change nothing), and `MSG_key_PTS_Parameter2` (int), the reward in beans for
 * kFortuneCardReward or the card kind for kFortuneNewCard. Listener: the fortune and
 * task strip of the lucky-gift tab (`CFulcardTaskView`). Effect: the strip reads the
 * new state from `IPropsController`'s fortune-and-task service (nothing changes
 * without it) and shows it.
 */
constexpr unsigned kMsgFortuneCard = 1149;

/// kMsgFortuneCard: the card list changed; the strip shows the number of cards held.
constexpr int kFortuneCardsChanged = 4;
/// kMsgFortuneCard: today's fortune value changed; the strip's two bars follow it.
/// While the day's task is not done, a value of exactly 50 (ten thousand beans) makes
/// the strip ask the task service for the current period, which the host answers with
/// kMsgTaskDays.
constexpr int kFortuneValue = 6;
/// kMsgFortuneCard: a new card was drawn; cards of kinds kFortuneAnimatedCardFirst to
/// kFortuneAnimatedCardLast fly across the screen, and the card count follows.
constexpr int kFortuneNewCard = 7;
/// kMsgFortuneCard: a card paid a reward; a reward popup shows it and the card count
/// follows.
constexpr int kFortuneCardReward = 8;
/// The first card kind (`MSG_key_PTS_Parameter2` of kFortuneNewCard) that is animated.
constexpr int kFortuneAnimatedCardFirst = 20;
/// The last card kind that is animated.
constexpr int kFortuneAnimatedCardLast = 24;

/**
 * 1150, task days of the current period. Payload: `MSG_key_PTS_Parameter1` (int), the
 * reward flag (kTaskRewardPaid or 0); `MSG_key_PTS_Parameter3` (int), the days needed
 * (default kTaskDaysNeededDefault); `MSG_key_PTS_Parameter4` (int), the days done.
 * `MSG_key_PTS_Parameter2` is not read. Listener: the fortune and task strip
 * (`CFulcardTaskView`). Effect: the strip and the task dialog show the days done; a
 * paid reward shows the task reward popup and marks the current period claimed; once
 * the days done reach the days needed the task bar stays full.
 */
constexpr unsigned kMsgTaskDays = 1150;

/// kMsgTaskDays: the reward flag value meaning the period's reward was paid out.
constexpr int kTaskRewardPaid = 1;
/// kMsgTaskDays: the days needed when the message does not carry them.
constexpr int kTaskDaysNeededDefault = 5;

/**
 * 1151, claim states of the month's periods. Payload: `MSG_key_PTS_Parameter1` (int),
 * the current period (1 to 3); `MSG_key_PTS_Parameter2` to `MSG_key_PTS_Parameter4`
 * (int), the states of periods 1, 2 and 3 (kPeriodClaimable, kPeriodNotYetMet,
 * kPeriodClaimed). Listener: the fortune and task strip (`CFulcardTaskView`), which
 * passes them to its task dialog. Effect: each period's claim button shows its state.
 */
constexpr unsigned kMsgPeriodStates = 1151;

/// kMsgPeriodStates: the period's reward may be claimed.
constexpr int kPeriodClaimable = 0;
/// kMsgPeriodStates: the period's task is not met yet.
constexpr int kPeriodNotYetMet = 1;
/// kMsgPeriodStates: the period's reward was claimed (any other value counts the same).
constexpr int kPeriodClaimed = 2;

/**
 * 1152, the latest grand-prize winner. Payload: `MSG_key_PTS_Parameter2` (text: a
 * QString, or a QByteArray in the local 8-bit code page), the winner's nickname, and
 * `MSG_key_PTS_Parameter3` (int), the amount in beans. Listener: the fortune and task
 * strip (`CFulcardTaskView`). Effect: the strip's marquee reads "恭喜", the
 * nickname, "夺得大奖，共计", the amount and " 豆".
 */
constexpr unsigned kMsgLuckyWinner = 1152;

} // namespace notify
