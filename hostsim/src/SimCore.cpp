/*
 * Implements the default manager badges, gift lookup across the catalogue lists, the call log and
 * its receiver under separate locks, and the locale encoding of text for the library.
 */
#include "SimCore.h"

#include <QTextCodec>

namespace hostsim {

SimState::SimState()
{
    // Kinds 0 to 3 get default badge paths; a sample's managerBadges section replaces them.
    for (int kind = 0; kind <= 3; ++kind)
        managerPixmaps.insert(kind, QStringLiteral("res\\common\\manager\\manager_%1.png").arg(kind));
}

GiftInfoPtr SimState::FindGift(int giftId) const
{
    // The first match wins, so a gift listed twice is found in its earliest list here.
    for (const std::vector<GiftInfoPtr>* list :
         {&commonGifts, &unlistedGifts, &luckyGifts, &luxuryGifts, &recommendGifts})
        for (const GiftInfoPtr& gift : *list)
            if (gift && gift->giftId == giftId)
                return gift;
    return nullptr;
}

void SimCore::Record(const QString& call)
{
    {
        std::lock_guard<std::mutex> lock(m_callLock);
        m_calls.append(call);
    }
    // The call lock is released first, so a receiver that records further calls can append without
    // locking it twice.
    std::lock_guard<std::recursive_mutex> lock(m_sinkLock);
    if (m_sink)
        m_sink(call);
}

QStringList SimCore::Calls() const
{
    std::lock_guard<std::mutex> lock(m_callLock);
    return m_calls;
}

void SimCore::ClearCalls()
{
    std::lock_guard<std::mutex> lock(m_callLock);
    m_calls.clear();
}

void SimCore::SetCallSink(std::function<void(const QString&)> sink)
{
    std::lock_guard<std::recursive_mutex> lock(m_sinkLock);
    m_sink = std::move(sink);
}

QByteArray ToLocal8Bit(const QString& text)
{
    if (QTextCodec* codec = QTextCodec::codecForLocale())
        return codec->fromUnicode(text);
    return text.toLocal8Bit();
}

std::string ToLocal8BitString(const QString& text)
{
    const QByteArray bytes = ToLocal8Bit(text);
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

} // namespace hostsim
