/*
 * Reads sample.json from a data set directory into the simulated host's state, section by section.
 * LoadSample parses the file, then hands a copy of the current state to the Read functions in
 * turn; each replaces only the sections present in the JSON and leaves the rest as they were, and
 * the copy is assigned back once all of them have run. CSampleReader carries the data set
 * directory and turns relative picture paths into absolute ones for gift, flash gift, emotion and
 * stamp records. Scalar fields mostly keep their previous value when a key is absent or has the
 * wrong JSON type.
 */
#include "SampleLoader.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "SimCore.h"

namespace hostsim {

namespace {

// Accepts only JSON numbers and truncates them: 12.9 gives 12, while a string such as "12" or a
// missing key gives fallback.
unsigned ToUnsigned(const QJsonValue& value, unsigned fallback = 0)
{
    return value.isDouble() ? static_cast<unsigned>(value.toDouble()) : fallback;
}

// Turns the JSON sections into host records; paths are resolved against the data set.
class CSampleReader
{
public:
    explicit CSampleReader(const QString& dir) : m_dir(dir) {}

    // Empty and absolute paths pass through unchanged; a relative one is joined to the data set
    // directory and normalised, so "img/../a.png" under /data/s becomes /data/s/a.png. A
    // non-string value yields an empty path.
    QString Path(const QJsonValue& value) const
    {
        const QString path = value.toString();
        if (path.isEmpty() || QDir::isAbsolutePath(path))
            return path;
        return QDir::cleanPath(m_dir.absoluteFilePath(path));
    }

    GiftInfoPtr Gift(const QJsonObject& o) const
    {
        // Fields read with a default keep the value GiftInfo's constructor gave them when the key
        // is missing or of the wrong type; id, image, animation, tip and description have no such
        // fallback and become 0 or empty.
        GiftInfoPtr g(new GiftInfo);
        g->giftId = o.value(QStringLiteral("id")).toInt();
        g->name = o.value(QStringLiteral("name")).toString(g->name);
        g->unit = o.value(QStringLiteral("unit")).toString(g->unit);
        g->price = o.value(QStringLiteral("price")).toInt(g->price);
        g->categoryId = o.value(QStringLiteral("category")).toInt(g->categoryId);
        g->recommended = o.value(QStringLiteral("recommended")).toBool(g->recommended);
        g->luckyMark = o.value(QStringLiteral("luckyMark")).toBool(g->luckyMark);
        g->luckyLabel = o.value(QStringLiteral("luckyLabel")).toBool(g->luckyLabel);
        g->extraText = o.value(QStringLiteral("extraText")).toString(g->extraText);
        g->imagePath = Path(o.value(QStringLiteral("image")));
        g->animationPath = Path(o.value(QStringLiteral("animation")));
        g->tip = o.value(QStringLiteral("tip")).toString();
        g->description = o.value(QStringLiteral("description")).toString();
        return g;
    }

    std::vector<GiftInfoPtr> Gifts(const QJsonValue& value) const
    {
        std::vector<GiftInfoPtr> gifts;
        // A non-object element is read as an empty object and still yields a gift with default
        // fields, so the result has one gift per array element, in order.
        for (const QJsonValue& v : value.toArray())
            gifts.push_back(Gift(v.toObject()));
        return gifts;
    }

    FlashGiftPtr FlashGift(const QJsonObject& o) const
    {
        FlashGiftPtr g(new CFlashGift);
        g->categoryId = o.value(QStringLiteral("category")).toInt();
        g->flashId = o.value(QStringLiteral("id")).toInt();
        g->name = o.value(QStringLiteral("name")).toString();
        g->price = o.value(QStringLiteral("price")).toInt();
        g->unit = o.value(QStringLiteral("unit")).toString();
        g->tip = o.value(QStringLiteral("tip")).toString();
        g->imagePath = Path(o.value(QStringLiteral("image")));
        g->animationPath = Path(o.value(QStringLiteral("animation")));
        // The kind is cut to eight bits: 257 is stored as 1.
        g->kind = static_cast<unsigned char>(o.value(QStringLiteral("kind")).toInt());
        g->flashPath = Path(o.value(QStringLiteral("flash")));
        g->svgaPath = Path(o.value(QStringLiteral("svga")));
        return g;
    }

    EmotionEntryPtr Emotion(const QJsonObject& o) const
    {
        EmotionEntryPtr e(new EmotionEntry);
        e->id = o.value(QStringLiteral("id")).toInt();
        e->tip = o.value(QStringLiteral("tip")).toString();
        e->staticImagePath = Path(o.value(QStringLiteral("still")));
        e->gifPath = Path(o.value(QStringLiteral("gif")));
        return e;
    }

    StampInfoPtr Stamp(const QJsonObject& o) const
    {
        StampInfoPtr s(new StampInfo);
        s->stampId = o.value(QStringLiteral("id")).toInt();
        s->name = o.value(QStringLiteral("name")).toString();
        s->price = o.value(QStringLiteral("price")).toInt();
        s->duration = o.value(QStringLiteral("duration")).toInt();
        s->picturePath = Path(o.value(QStringLiteral("picture")));
        return s;
    }

private:
    QDir m_dir;
};

std::vector<CategoryInfo> Categories(const QJsonValue& value)
{
    // Keeps the JSON order; a missing id or name gives 0 or an empty string.
    std::vector<CategoryInfo> categories;
    for (const QJsonValue& v : value.toArray()) {
        const QJsonObject o = v.toObject();
        categories.push_back(
            {o.value(QStringLiteral("id")).toInt(), o.value(QStringLiteral("name")).toString()});
    }
    return categories;
}

std::optional<SimRoomEntry> Room(const QJsonObject& o)
{
    // Always returns a room, so a present room section, even an empty object, yields a room with
    // id 0. The name is encoded to locale bytes here, and MakeRoomInfo later hands out those
    // bytes.
    SimRoomEntry entry;
    entry.room.roomId = ToUnsigned(o.value(QStringLiteral("id")));
    entry.room.name = o.value(QStringLiteral("name")).toString();
    entry.room.firstHolderUin = ToUnsigned(o.value(QStringLiteral("firstHolder")));
    entry.room.secondHolderUin = ToUnsigned(o.value(QStringLiteral("secondHolder")));
    entry.nameBytes = ToLocal8Bit(entry.room.name);
    return entry;
}

void ReadUsers(const QJsonArray& users, SimState& state)
{
    // The three user tables are cleared together so cloaked marks and stamps left from an earlier
    // sample do not survive a new users section.
    state.users.clear();
    state.cloaked.clear();
    state.userStamps.clear();
    for (const QJsonValue& v : users) {
        const QJsonObject o = v.toObject();
        SimUserEntry entry;
        SimUser& u = entry.user;
        // An entry without a numeric uin is stored under 0; a repeated uin overwrites the earlier
        // entry, though its cloaked mark and stamp stay unless the later entry sets a stamp.
        u.uin = ToUnsigned(o.value(QStringLiteral("uin")));
        u.nick = o.value(QStringLiteral("nick")).toString();
        u.vipLevel = o.value(QStringLiteral("vip")).toInt();
        u.niuniuLevel = o.value(QStringLiteral("niuniu")).toInt();
        u.vestKind = o.value(QStringLiteral("vest")).toInt();
        // manageLevel is set only when the key exists and stays empty otherwise; a present but
        // non-numeric value becomes 0.
        if (o.contains(QStringLiteral("manage")))
            u.manageLevel = o.value(QStringLiteral("manage")).toInt();
        // Users default to the room list and not the PTP list.
        u.inRoomList = o.value(QStringLiteral("roomList")).toBool(true);
        u.inPtpList = o.value(QStringLiteral("ptpList")).toBool(false);
        entry.nickBytes = ToLocal8Bit(u.nick);
        if (o.value(QStringLiteral("cloaked")).toBool())
            state.cloaked.insert(u.uin);
        if (o.contains(QStringLiteral("stamp")))
            state.userStamps[u.uin] = o.value(QStringLiteral("stamp")).toInt(-1);
        state.users[u.uin] = entry;
    }
}

void ReadAccount(const QJsonObject& root, SimState& state)
{
    if (root.contains(QStringLiteral("account"))) {
        const QJsonObject o = root.value(QStringLiteral("account")).toObject();
        // The account pair is replaced only when an account section exists; within it, a missing
        // restricted flag resets restricted to false.
        state.account = std::make_pair(ToUnsigned(o.value(QStringLiteral("uin"))),
                                       ToLocal8Bit(o.value(QStringLiteral("nick")).toString()));
        state.restricted = o.value(QStringLiteral("restricted")).toBool();
    }
    if (root.contains(QStringLiteral("community"))) {
        const QJsonObject o = root.value(QStringLiteral("community")).toObject();
        state.communityAccountId = ToUnsigned(o.value(QStringLiteral("accountId")));
        state.loginTicket = o.value(QStringLiteral("ticket")).toString();
    }
    // Balances and the send lock keep their current values unless the root holds a value of the
    // right type.
    state.beans = ToUnsigned(root.value(QStringLiteral("beans")), state.beans);
    state.imBeans = ToUnsigned(root.value(QStringLiteral("imBeans")), state.imBeans);
    state.sendLocked = root.value(QStringLiteral("sendLocked")).toBool(state.sendLocked);
}

void ReadRoom(const QJsonObject& root, SimState& state)
{
    state.loginUin = ToUnsigned(root.value(QStringLiteral("loginUin")), state.loginUin);
    state.selectedUin = ToUnsigned(root.value(QStringLiteral("selectedUin")), state.selectedUin);
    state.roomType = root.value(QStringLiteral("roomType")).toInt(state.roomType);
    if (root.contains(QStringLiteral("users")))
        ReadUsers(root.value(QStringLiteral("users")).toArray(), state);
    if (root.contains(QStringLiteral("room")))
        state.room = Room(root.value(QStringLiteral("room")).toObject());
    if (root.contains(QStringLiteral("ptpRoom")))
        state.ptpRoom = Room(root.value(QStringLiteral("ptpRoom")).toObject());
}

void ReadClient(const QJsonObject& root, const CSampleReader& reader, SimState& state)
{
    if (root.contains(QStringLiteral("config"))) {
        // A repeated section and key pair keeps the last value, since QMap::insert replaces.
        state.config.clear();
        for (const QJsonValue& v : root.value(QStringLiteral("config")).toArray()) {
            const QJsonObject o = v.toObject();
            state.config.insert(qMakePair(o.value(QStringLiteral("section")).toString(),
                                          o.value(QStringLiteral("key")).toString()),
                                o.value(QStringLiteral("value")).toString());
        }
    }
    if (root.contains(QStringLiteral("plugins"))) {
        state.plugins.clear();
        for (const QJsonValue& v : root.value(QStringLiteral("plugins")).toArray()) {
            const QJsonObject o = v.toObject();
            PluginInfo plugin;
            // Plugin ids are cut to eight bits, so 300 is stored as 44.
            plugin.pluginId = static_cast<std::uint8_t>(o.value(QStringLiteral("id")).toInt());
            plugin.name = ToLocal8BitString(o.value(QStringLiteral("name")).toString());
            plugin.entry = ToLocal8BitString(o.value(QStringLiteral("entry")).toString());
            state.plugins.push_back(plugin);
        }
    }
    if (root.contains(QStringLiteral("managerBadges"))) {
        // The array index is the badge kind; the whole map, including the four defaults from
        // SimState's constructor, is replaced, so a two-element array leaves only kinds 0 and 1.
        state.managerPixmaps.clear();
        const QJsonArray badges = root.value(QStringLiteral("managerBadges")).toArray();
        for (int kind = 0; kind < badges.size(); ++kind)
            state.managerPixmaps.insert(kind, badges.at(kind).toString());
    }
    // Set on every load, whether or not the JSON mentions it: the string "install" goes through
    // Path and resolves to the install folder inside the data set directory.
    state.installDir = reader.Path(QStringLiteral("install"));
}

void ReadCatalogue(const QJsonObject& root, const CSampleReader& reader, SimState& state)
{
    if (root.contains(QStringLiteral("commonCategories")))
        state.commonCategories = Categories(root.value(QStringLiteral("commonCategories")));
    if (root.contains(QStringLiteral("flashCategories")))
        state.flashCategories = Categories(root.value(QStringLiteral("flashCategories")));
    if (root.contains(QStringLiteral("commonGifts"))) {
        // The recommended list is rebuilt only together with the common gifts and shares their
        // records, so it keeps its old contents when commonGifts is absent.
        state.commonGifts = reader.Gifts(root.value(QStringLiteral("commonGifts")));
        // The recommended tab lists the flagged common gifts, in catalogue order.
        state.recommendGifts.clear();
        for (const GiftInfoPtr& gift : state.commonGifts)
            if (gift->recommended)
                state.recommendGifts.push_back(gift);
    }
    if (root.contains(QStringLiteral("unlistedGifts")))
        state.unlistedGifts = reader.Gifts(root.value(QStringLiteral("unlistedGifts")));
    if (root.contains(QStringLiteral("luckyGifts")))
        state.luckyGifts = reader.Gifts(root.value(QStringLiteral("luckyGifts")));
    if (root.contains(QStringLiteral("luxuryGifts")))
        state.luxuryGifts = reader.Gifts(root.value(QStringLiteral("luxuryGifts")));
    if (root.contains(QStringLiteral("flashGifts"))) {
        state.flashGifts.clear();
        for (const QJsonValue& v : root.value(QStringLiteral("flashGifts")).toArray())
            state.flashGifts.push_back(reader.FlashGift(v.toObject()));
    }
    if (root.contains(QStringLiteral("animatedGifts"))) {
        state.animatedGifts.clear();
        for (const QJsonValue& v : root.value(QStringLiteral("animatedGifts")).toArray()) {
            FlashGiftPtr record = reader.FlashGift(v.toObject());
            // Keyed by flash id: two records with the same id keep only the later one.
            state.animatedGifts[record->flashId] = record;
        }
    }
}

void ReadProps(const QJsonObject& root, const CSampleReader& reader, SimState& state)
{
    if (root.contains(QStringLiteral("stamps"))) {
        state.stamps.clear();
        for (const QJsonValue& v : root.value(QStringLiteral("stamps")).toArray())
            state.stamps.push_back(reader.Stamp(v.toObject()));
    }
    if (root.contains(QStringLiteral("functionProps"))) {
        state.functionProps.clear();
        for (const QJsonValue& v : root.value(QStringLiteral("functionProps")).toArray()) {
            FunctionPropInfoPtr prop(new FunctionPropInfo);
            prop->propId = v.toObject().value(QStringLiteral("id")).toInt();
            prop->name = v.toObject().value(QStringLiteral("name")).toString();
            state.functionProps.push_back(prop);
        }
    }
    if (root.contains(QStringLiteral("coupons"))) {
        state.coupons.clear();
        for (const QJsonValue& v : root.value(QStringLiteral("coupons")).toArray()) {
            const QJsonObject o = v.toObject();
            CouponInfoPtr coupon(new CouponInfo);
            coupon->couponId = o.value(QStringLiteral("id")).toInt();
            coupon->kind = o.value(QStringLiteral("kind")).toInt();
            coupon->name = o.value(QStringLiteral("name")).toString();
            coupon->description = o.value(QStringLiteral("description")).toString();
            coupon->note = o.value(QStringLiteral("note")).toString();
            state.coupons.push_back(coupon);
        }
    }
    if (root.contains(QStringLiteral("emotions"))) {
        state.emotions.clear();
        const QJsonArray categories = root.value(QStringLiteral("emotions")).toArray();
        // The outer array index is the emotion category; an empty inner array adds no key for that
        // category.
        for (int category = 0; category < categories.size(); ++category)
            for (const QJsonValue& v : categories.at(category).toArray())
                state.emotions[category].push_back(reader.Emotion(v.toObject()));
    }
}

void ReadFortune(const QJsonObject& root, SimState& state)
{
    if (root.contains(QStringLiteral("fortune"))) {
        const QJsonObject o = root.value(QStringLiteral("fortune")).toObject();
        state.todayFluValue = o.value(QStringLiteral("value")).toInt();
        // Cards are replaced only when a fortune section exists; the day's value falls to 0 when
        // that section lacks a numeric value.
        state.fucards.clear();
        for (const QJsonValue& v : o.value(QStringLiteral("cards")).toArray()) {
            const QJsonObject c = v.toObject();
            FucardItem card;
            card.nType = c.value(QStringLiteral("type")).toInt();
            card.nCount = ToUnsigned(c.value(QStringLiteral("count")));
            card.strName = ToLocal8BitString(c.value(QStringLiteral("name")).toString());
            card.strDesc = ToLocal8BitString(c.value(QStringLiteral("desc")).toString());
            state.fucards.push_back(card);
        }
    }
    if (root.contains(QStringLiteral("tasks"))) {
        const QJsonObject o = root.value(QStringLiteral("tasks")).toObject();
        state.taskDaysNeeded = o.value(QStringLiteral("daysNeeded")).toInt(state.taskDaysNeeded);
        state.taskDaysDone = o.value(QStringLiteral("daysDone")).toInt(state.taskDaysDone);
        const QJsonArray states = o.value(QStringLiteral("periodStates")).toArray();
        // Only the first four period states are read; extra entries are ignored and missing ones
        // keep their previous values.
        for (int i = 0; i < 4 && i < states.size(); ++i)
            state.periodStates[static_cast<size_t>(i)] = states.at(i).toInt();
    }
}

} // namespace

bool LoadSample(const QString& dir, SimState& state)
{
    // The file name is fixed; dir only selects the folder.
    QFile file(QDir(dir).filePath(QStringLiteral("sample.json")));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // An unreadable file, malformed JSON or a top-level array all return false before state is
    // touched.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;

    const QJsonObject root = document.object();
    // A relative data set directory is made absolute against the current working directory, so
    // picture paths stay valid if the working directory changes later.
    const CSampleReader reader(QFileInfo(dir).absoluteFilePath());
    // The sections are applied to a copy and the result is assigned to state in one step at the
    // end.
    SimState loaded = state;
    ReadRoom(root, loaded);
    ReadAccount(root, loaded);
    ReadClient(root, reader, loaded);
    ReadCatalogue(root, reader, loaded);
    ReadProps(root, reader, loaded);
    ReadFortune(root, loaded);
    state = loaded;
    return true;
}

} // namespace hostsim
