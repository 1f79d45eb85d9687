// The display and dialog tools of Quotation_CommonTools.
#include "Quotation/Quotation_CommonTools.h"

#include "Quotation/Quotation_MemoryData.h"
#include "SharedUI/UIAlertControllerUtil.h"
#include "platform/Settings.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/Style.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"

#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPointer>
#include <cmath>
#include <cstdio>

namespace qorv {

namespace {

// Fonts in this client are sized in pixels (one pixel per phone point); a font sized in
// points is taken at its point size.
qreal sizeOf(const QFont& font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
}

// The C library's "%.<digits>f": its rounding (half to even on exact halves) is the one
// traders' texts were always written with, which Qt's own formatting does not follow.
QString fixed(double value, int digits)
{
    const int length = std::snprintf(nullptr, 0, "%.*f", digits, value);
    if (length < 0) return QString();
    QByteArray text(length, '\0');
    std::snprintf(text.data(), size_t(length) + 1, "%.*f", digits, value);
    return QString::fromLatin1(text);
}

QString mainText(const char* key)
{
    return Bundle::main().localizedString(QLatin1String(key), QString());
}

} // namespace

Quotation_TextFit Quotation_CommonTools::fitText(const QString& text, qint64 x, qint64 y, qint64 border,
                                                  const QFont& font)
{
    Quotation_TextFit fit{font, sizeOf(font), qreal(y)};
    const qreal firstHeight = QFontMetricsF(font).height();
    qreal width = Fonts::textWidth(text, font);
    while (qreal(x) + width > qreal(border)) {
        const qreal smaller = fit.size - 1;
        // Below a point and a bit the text would be unreadable anyway: it overflows.
        if (smaller <= 1) break;
        fit.size = smaller;
        fit.font = Fonts::system(smaller);
        width = Fonts::textWidth(text, fit.font);
    }
    const qreal finalHeight = QFontMetricsF(fit.font).height();
    fit.y = std::trunc((firstHeight - finalHeight) / 2 + qreal(y));
    return fit;
}

void Quotation_CommonTools::DrawStr(QPainter& painter, const QString& text, qint64 x, qint64 y, qint64 border,
                                    QFont& font)
{
    const QFont remembered = font;
    const Quotation_TextFit fit = fitText(text, x, y, border, font);
    font = fit.font;
    painter.save();
    painter.setFont(fit.font);
    const QFontMetricsF metrics(fit.font);
    painter.drawText(QPointF(qreal(x), fit.y + metrics.ascent()), text);
    painter.restore();
    font = remembered;
}

float Quotation_CommonTools::GetFontSizeWithSize(float size)
{
    // not a reply figure: setting
    const double body = Settings::value(QLatin1String(QuotationDisplayKeys::kBodyTextSize), 17.0).toDouble();
    return static_cast<float>(body * size / 17.0);
}

QString Quotation_CommonTools::StringWithDouble(double value, qint64 precision)
{
    // A quotation's float that is no finite number (a broken feed's NaN or infinity) is
    // an unknown figure, shown as the quotation shows every missing one.
    if (!std::isfinite(value)) return QStringLiteral("--");
    // printf reads a negative precision as none given.
    const int digits = precision < 0 ? -1 : static_cast<int>(std::min<qint64>(precision, 340));
    return fixed(value, digits);
}

QString Quotation_CommonTools::numberShortDisplay(float amount)
{
    // An amount that is no finite number (a figure that did not read) is unknown: it
    // fails every limit below and would print as "nan万亿".
    if (!std::isfinite(amount)) return QStringLiteral("--");
    // Every limit is compared as a float, like the amount: 1e12 is 999999995904 then.
    const double x = amount;
    if (amount < 10000.0f) {
        return fixed(x, amount == std::floor(amount) ? 0 : 2);
    }
    if (amount < 1000000.0f) return fixed(x * 0.0001, 2) + QStringLiteral("万");
    if (amount < 100000000.0f) return fixed(x * 0.0001, 0) + QStringLiteral("万");
    if (amount < 10000000000.0f) return fixed(x * 1e-8, 2) + QStringLiteral("亿");
    if (amount < 1e12f) return fixed(x * 1e-8, 0) + QStringLiteral("亿");
    // 万亿 is the largest unit: past ten thousand of it the figure would run wider than any
    // panel and be cut to a plausible tail ("…240.00万亿"); no figure beats a wrong one.
    if (amount < 1e16f) return fixed(x * 1e-12, 2) + QStringLiteral("万亿");
    return QStringLiteral("--");
}

QString Quotation_CommonTools::numberShortDisplayForCurVol(qint64 volume)
{
    const double v = static_cast<double>(volume);
    // "%.0lld": precision 0 prints no digit for 0, so no volume reads as an empty text.
    if (volume <= 99999999) return volume == 0 ? QStringLiteral("") : QString::number(volume);
    if (volume <= 9999999999LL) return fixed(v * 1e-8, 2) + QStringLiteral("亿");
    if (volume <= 999999999999LL) return fixed(v * 1e-8, 0) + QStringLiteral("亿");
    if (volume < 10000000000000000LL) return fixed(v * 1e-12, 2) + QStringLiteral("万亿");
    return QStringLiteral("--");   // past the largest unit, as numberShortDisplay
}

QImage Quotation_CommonTools::getImageFromColor(const QColor& color)
{
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(QRectF(0, 0, 1, 1), color);
    return image;
}

void Quotation_CommonTools::pushToCommodityDetailViewcontrollerFromViewcontroller(ViewController* from,
                                                                                   const QString& tradeModeID)
{
    NavigationController* navigation = from ? from->navigationController() : nullptr;
    if (!navigation) return;
    ViewController* detail = Storyboard::instantiateInitial(QStringLiteral("Quotation_CommodityDetail"));
    if (!detail) return;
    Quotation_MemoryData::getInstance()->setCurTradeModeID(tradeModeID);
    detail->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(detail, true);
}

void Quotation_CommonTools::showDialogWithTitle(const QString& title, const QString& message,
                                                const QString& confirmBtnTitile, Handler confirmHandler,
                                                const QString& cancelBtnTitle, Handler cancelHander,
                                                ViewController* viewController)
{
    UIAlertControllerUtil::util_showDialogWithTitle(title, message, confirmBtnTitile, std::move(confirmHandler),
                                                    cancelBtnTitle, std::move(cancelHander), viewController);
}

void Quotation_CommonTools::showDialogWithMessage(const QString& message)
{
    showDialogWithTitle(mainText("promptInfo"), message, mainText("confirmButtonTitile"), {}, QString(), {}, nullptr);
}

void Quotation_CommonTools::showDialogWithMessage(const QString& message, ViewController* viewController)
{
    showDialogWithTitle(mainText("promptInfo"), message, mainText("confirmButtonTitile"), {}, QString(), {},
                        viewController);
}

void Quotation_CommonTools::showDialogWithMessage(const QString& message, Handler confirmHandler)
{
    showDialogWithTitle(mainText("promptInfo"), message, mainText("confirmButtonTitile"), std::move(confirmHandler),
                        QString(), {}, nullptr);
}

void Quotation_CommonTools::showViewMessage(const QString& text, QWidget* view, const QRectF& frame)
{
    if (!view) return;
    auto* label = new Label(text, view);
    label->setGeometry(frame.toRect());
    label->setLabelFont(Fonts::system(15));
    label->setTextColor(Colors::white());
    label->setAlignment(Qt::AlignHCenter);
    View::setBackgroundColor(label, Colors::gray());
    auto* opacity = new QGraphicsOpacityEffect(label);
    opacity->setOpacity(1.0);
    label->setGraphicsEffect(opacity);
    label->show();
    label->raise();
    QPointer<Label> guard(label);
    Animation::run(
        label, kViewMessageFadeMs, [opacity](qreal t) { opacity->setOpacity(1.0 - t); },
        [guard] {
            if (guard) guard->deleteLater();
        });
}

} // namespace qorv
