#include "YR_CustomMarketFramework/Util/CustomMarket_WelcomeAD.h"

#include "HttpTrade/ReplyFigure.h"
#include "platform/ui/AppLifecycle.h"

namespace qorv {

WelcomeADChoice CustomMarket_WelcomeAD::choose(const QList<QVariantMap>& entries, const QString& storedIndex,
                                               const std::function<bool(const QString&)>& isCached)
{
    WelcomeADChoice choice;
    const int n = static_cast<int>(entries.size());
    if (n == 0) return choice;
    int start = 0;
    if (!storedIndex.isNull()) {
        // The index this client stored last time; one that does not read starts over.
        const qint64 k = ReplyFigure::whole(storedIndex).value_or(-1);
        start = (k >= 0 && k <= n - 2) ? static_cast<int>(k) + 1 : 0;
    }
    auto url = [&](int i) { return entries.at(i).value(QStringLiteral("imgurl")).toString(); };
    for (int i = start; i < n; ++i) {
        if (!url(i).isEmpty() && isCached(url(i))) return WelcomeADChoice{i, true};
    }
    for (int j = 0; j <= start && j < n; ++j) {
        if (!url(j).isEmpty()) return WelcomeADChoice{j, isCached(url(j))};
    }
    return choice;
}

int CustomMarket_WelcomeAD::showSeconds(const QVariant& time)
{
    qint64 t = 0;
    // A text that is no whole number of seconds ("5s", "3.5", a word) shows the default.
    if (time.typeId() == QMetaType::QString) t = ReplyFigure::whole(time.toString()).value_or(0);
    // not a reply figure: a JSON number the document parser already read, no text
    else if (time.typeId() == QMetaType::Double) t = static_cast<qint64>(time.toDouble());   // truncated, not rounded
    else if (time.canConvert<qlonglong>()) t = time.toLongLong(); // not a reply figure: a JSON number, no text
    return (t >= 1 && t <= 30) ? static_cast<int>(t) : 2;
}

CustomMarket_WelcomeAD::TapAction CustomMarket_WelcomeAD::tapAction(const QVariantMap& entry)
{
    const QVariant type = entry.value(QStringLiteral("openType"));
    const bool isNumber = type.typeId() == QMetaType::Int || type.typeId() == QMetaType::LongLong ||
                          type.typeId() == QMetaType::Double || type.typeId() == QMetaType::UInt ||
                          type.typeId() == QMetaType::ULongLong;
    if (!isNumber) return TapAction::None;
    const QString link = entry.value(QStringLiteral("ijurl")).toString();
    if (type.toDouble() == 1) return TapAction::OpenInApp; // not a reply figure: link kind code
    if (type.toDouble() == 2 && AppLifecycle::webLink(link).isValid()) // not a reply figure: link kind code
        return TapAction::OpenInBrowser;
    return TapAction::None;
}

} // namespace qorv
