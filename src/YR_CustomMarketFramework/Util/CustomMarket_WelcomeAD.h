#pragma once
// Which welcome advertisement to show next, and for how long.
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>

namespace qorv {

struct WelcomeADChoice {
    int index = -1;        // the entry taken, -1 for none
    bool hasImage = false; // whether the download cache holds its picture
};

class CustomMarket_WelcomeAD {
public:
    // Rotates past the stored index: the first entry after it with a non-empty picture
    // address whose picture is cached; failing that, the first entry up to the start
    // with a non-empty address, cached or not.
    static WelcomeADChoice choose(const QList<QVariantMap>& entries, const QString& storedIndex,
                                  const std::function<bool(const QString& url)>& isCached);
    // Seconds to show an entry: its "time" when it is a whole number from 1 to 30, else 2.
    static int showSeconds(const QVariant& time);
    // What a tap does: 1 opens the link over the main page, 2 opens an http(s) link in
    // the browser, anything else nothing. "openType" must be a number, not a text.
    enum class TapAction { None, OpenInApp, OpenInBrowser };
    static TapAction tapAction(const QVariantMap& entry);
};

} // namespace qorv
