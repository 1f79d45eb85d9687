// Draws the pictures the screen layer and the kit ship with, at 1x and 2x:
//   resources/goback.png                              the bare back arrow of navigation bars
//   resources/QorvUtilBundle.bundle/zanwujilu.png     the empty-list picture
//   <bundle>/search.png                               the order form's commodity search key, in
//                                                     each trade module's bundle (M6 and M3)
//   <bundle>/funnel.png                               the filter key of the query lists, in
//                                                     each bundle whose lists filter
//   resources/YR_QuotationBundle.bundle/guideHandImage.png, guideTextImage.png,
//   shareGuidePage.png                                the detail screen's first-use guide
//   resources/DirectSellM3Bundle.bundle/buy_contract, buy_transfer, sell_contract,
//   sell_transfer, buy_query, sell_query               the list cards' direction marks
//   .../refresh.png, popupwindow.png, delayBtn.png     the queries' refresh key, the filter
//                                                     list's ground, the delay key's sign
// Usage: qorv-kit-images <resources folder>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <functional>

namespace {

bool draw(const QString& path, QSize logical, int scale, const std::function<void(QPainter&)>& paint)
{
    QImage img(logical * scale, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    paint(p);
    p.end();
    return img.save(path);
}

// A chevron pointing left, white: the bars it sits on are the client's red.
void backArrow(QPainter& p)
{
    QPen pen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    QPainterPath path;
    path.moveTo(10, 2);
    path.lineTo(2, 10.5);
    path.lineTo(10, 19);
    p.drawPath(path);
}

// An empty document tray in the kit's muted blue-grey.
void emptyList(QPainter& p)
{
    const QColor line(190, 199, 212);
    const QColor fill(235, 239, 245);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(243, 245, 248));
    p.drawEllipse(QRectF(52, 70, 81, 10));   // the shadow under the tray
    // The sheet.
    p.setBrush(fill);
    p.setPen(QPen(line, 2));
    p.drawRoundedRect(QRectF(68, 6, 50, 58), 4, 4);
    p.setPen(QPen(line, 2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) {
        const qreal y = 18 + i * 10;
        p.drawLine(QPointF(76, y), QPointF(i == 3 ? 98 : 110, y));
    }
    // The tray in front of it.
    QPainterPath tray;
    tray.moveTo(56, 44);
    tray.lineTo(76, 44);
    tray.lineTo(80, 52);
    tray.lineTo(106, 52);
    tray.lineTo(110, 44);
    tray.lineTo(130, 44);
    tray.lineTo(130, 72);
    tray.lineTo(56, 72);
    tray.closeSubpath();
    p.setBrush(Qt::white);
    p.setPen(QPen(line, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tray);
}

// A magnifying glass in the form's dark grey: it sits on the white commodity box.
void searchGlass(QPainter& p)
{
    p.setPen(QPen(QColor(102, 102, 102), 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(3, 3, 11, 11));
    p.setPen(QPen(QColor(102, 102, 102), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(13, 13), QPointF(18, 18));
}

// A funnel, white: the filter key stands on the navigation bar's colour, beside its title.
void funnel(QPainter& p)
{
    QPainterPath shape;
    shape.moveTo(2, 3);
    shape.lineTo(14, 3);
    shape.lineTo(9.5, 8.5);
    shape.lineTo(9.5, 13.5);
    shape.lineTo(6.5, 12);
    shape.lineTo(6.5, 8.5);
    shape.closeSubpath();
    p.setPen(QPen(Qt::white, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawPath(shape);
}

// The guide's pictures are white on the guide's dark veil.
const QColor kGuideInk(255, 255, 255);

// A fingertip with a double arrow: swipe sideways between the chart pages.
void guideHand(QPainter& p)
{
    const QPointF tip(150, 120);
    p.setPen(QPen(kGuideInk, 3, Qt::DashLine, Qt::RoundCap));
    p.drawLine(QPointF(60, 70), QPointF(240, 70));
    p.setPen(QPen(kGuideInk, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const qreal dir : {-1.0, 1.0}) {
        const QPointF end(150 + dir * 100, 70);
        p.drawLine(end, end + QPointF(-dir * 14, -10));
        p.drawLine(end, end + QPointF(-dir * 14, 10));
    }
    // The finger: a rounded shaft ending in the tip that touches the screen.
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawEllipse(tip, 26, 26);
    QPainterPath finger;
    finger.addRoundedRect(QRectF(tip.x() - 16, tip.y() - 18, 32, 100), 16, 16);
    p.setBrush(kGuideInk);
    p.setPen(Qt::NoPen);
    p.drawPath(finger);
}

void guideCaption(QPainter& p, const QRectF& box, const QString& text, int pixels)
{
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPixelSize(pixels);
    p.setFont(font);
    p.setPen(kGuideInk);
    p.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, text);
}

void guideText(QPainter& p)
{
    guideCaption(p, QRectF(0, 10, 390, 40), QStringLiteral("左右滑动，切换分时与K线"), 20);
    guideCaption(p, QRectF(0, 52, 390, 28), QStringLiteral("点击任意处继续"), 14);
}

// The share step: an arrow up to the navigation bar's right, where sharing is.
void shareGuide(QPainter& p)
{
    p.setPen(QPen(kGuideInk, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath arrow;
    arrow.moveTo(250, 200);
    arrow.cubicTo(330, 190, 390, 120, 400, 40);
    p.drawPath(arrow);
    p.drawLine(QPointF(400, 40), QPointF(388, 58));
    p.drawLine(QPointF(400, 40), QPointF(414, 56));
    guideCaption(p, QRectF(10, 210, 424, 80), QStringLiteral("点击右上角，把行情分享给好友"), 22);
}

// The direction marks: a disc in the side's colour with the side's character, and under it
// the open or close character where the mark tells one (the cards' colours for buy and sell).
const QColor kMarkBuy(231, 47, 46);
const QColor kMarkSell(70, 145, 241);

void directionMark(QPainter& p, bool buy, const QString& under)
{
    p.setPen(Qt::NoPen);
    p.setBrush(buy ? kMarkBuy : kMarkSell);
    p.drawEllipse(QRectF(1, 1, 28, 28));
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setBold(true);
    p.setPen(Qt::white);
    const QString side = buy ? QStringLiteral("买") : QStringLiteral("卖");
    if (under.isEmpty()) {
        font.setPixelSize(15);
        p.setFont(font);
        p.drawText(QRectF(0, 0, 30, 30), Qt::AlignCenter, side);
        return;
    }
    font.setPixelSize(12);
    p.setFont(font);
    p.drawText(QRectF(0, 3, 30, 13), Qt::AlignCenter, side);
    font.setBold(false);
    font.setPixelSize(9);
    p.setFont(font);
    p.drawText(QRectF(0, 16, 30, 10), Qt::AlignCenter, under);
}

// Two arrows chasing round a circle, white: the refresh key stands on the navigation bar.
void refreshArrows(QPainter& p)
{
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QRectF ring(3, 3, 14, 14);
    p.drawArc(ring, 20 * 16, 140 * 16);
    p.drawArc(ring, 200 * 16, 140 * 16);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    // An arrow head at the end of each arc, pointing along the turn.
    QPainterPath heads;
    heads.moveTo(3.2, 6.5);
    heads.lineTo(0.5, 11);
    heads.lineTo(6.5, 10.5);
    heads.closeSubpath();
    heads.moveTo(16.8, 13.5);
    heads.lineTo(19.5, 9);
    heads.lineTo(13.5, 9.5);
    heads.closeSubpath();
    p.drawPath(heads);
}

// The filter list's ground: a dark rounded sheet with a tip at its top right, under the
// funnel that opens it. The list stretches it to its size.
void popupGround(QPainter& p)
{
    QPainterPath sheet;
    sheet.addRoundedRect(QRectF(0, 6, 80, 114), 5, 5);
    QPainterPath tip;
    tip.moveTo(58, 7);
    tip.lineTo(65, 0);
    tip.lineTo(72, 7);
    tip.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(51, 51, 51, 235));
    p.drawPath(sheet.united(tip));
}

// The delay key's sign beside its orange title: a calendar page with an arrow onward.
void delaySign(QPainter& p)
{
    const QColor orange(255, 128, 0);
    p.setPen(QPen(orange, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(1.5, 3, 13, 11.5), 2, 2);
    p.drawLine(QPointF(1.5, 6.5), QPointF(14.5, 6.5));
    p.drawLine(QPointF(5, 1.5), QPointF(5, 4));
    p.drawLine(QPointF(11, 1.5), QPointF(11, 4));
    p.drawLine(QPointF(5, 10.5), QPointF(11, 10.5));
    p.drawLine(QPointF(9, 8.5), QPointF(11, 10.5));
    p.drawLine(QPointF(9, 12.5), QPointF(11, 10.5));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <resources folder>\n", argv[0]);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QString kit = root + QStringLiteral("/QorvUtilBundle.bundle");
    QDir().mkpath(kit);
    bool ok = true;
    ok &= draw(root + QStringLiteral("/goback.png"), QSize(12, 21), 1, backArrow);
    ok &= draw(root + QStringLiteral("/goback@2x.png"), QSize(12, 21), 2, backArrow);
    ok &= draw(kit + QStringLiteral("/zanwujilu.png"), QSize(185, 85), 1, emptyList);
    ok &= draw(kit + QStringLiteral("/zanwujilu@2x.png"), QSize(185, 85), 2, emptyList);
    // Every bundle whose screens ask for the picture gets it: a bundle without it shows a
    // blank key.
    for (const char* bundle : {"YR_TimebargainM6Bundle", "DirectSellM6Bundle", "YR_TimeBargainBundle",
                               "YR_TurnDateBundle", "DirectSellM3Bundle"}) {
        const QString dir = root + u'/' + QLatin1String(bundle) + QStringLiteral(".bundle");
        QDir().mkpath(dir);
        ok &= draw(dir + QStringLiteral("/search.png"), QSize(21, 21), 1, searchGlass);
        ok &= draw(dir + QStringLiteral("/search@2x.png"), QSize(21, 21), 2, searchGlass);
    }
    // The sale modules' bundles take theirs from the issue bundles they fall back on.
    for (const char* bundle : {"DirectSellM3Bundle", "YR_QuoteM6Bundle", "ReactM6Bundle", "YR_QuoteBundle",
                               "YR_IssueM6Bundle", "YR_IssueBundle"}) {
        const QString dir = root + u'/' + QLatin1String(bundle) + QStringLiteral(".bundle");
        QDir().mkpath(dir);
        ok &= draw(dir + QStringLiteral("/funnel.png"), QSize(16, 16), 1, funnel);
        ok &= draw(dir + QStringLiteral("/funnel@2x.png"), QSize(16, 16), 2, funnel);
    }
    const QString directSell = root + QStringLiteral("/DirectSellM3Bundle.bundle");
    const QString contract = QStringLiteral("订"), transfer = QStringLiteral("转");
    const struct {
        const char* name;
        bool buy;
        QString under;
    } marks[] = {{"buy_contract", true, contract},   {"buy_transfer", true, transfer}, {"sell_contract", false, contract},
                 {"sell_transfer", false, transfer}, {"buy_query", true, QString()},  {"sell_query", false, QString()}};
    for (const auto& m : marks) {
        const auto paint = [&m](QPainter& p) { directionMark(p, m.buy, m.under); };
        ok &= draw(directSell + u'/' + QLatin1String(m.name) + QStringLiteral(".png"), QSize(30, 30), 1, paint);
        ok &= draw(directSell + u'/' + QLatin1String(m.name) + QStringLiteral("@2x.png"), QSize(30, 30), 2, paint);
    }
    ok &= draw(directSell + QStringLiteral("/refresh.png"), QSize(20, 20), 1, refreshArrows);
    ok &= draw(directSell + QStringLiteral("/refresh@2x.png"), QSize(20, 20), 2, refreshArrows);
    ok &= draw(directSell + QStringLiteral("/popupwindow.png"), QSize(80, 120), 2, popupGround);
    ok &= draw(directSell + QStringLiteral("/delayBtn.png"), QSize(16, 16), 1, delaySign);
    ok &= draw(directSell + QStringLiteral("/delayBtn@2x.png"), QSize(16, 16), 2, delaySign);
    const QString quotation = root + QStringLiteral("/YR_QuotationBundle.bundle");
    ok &= draw(quotation + QStringLiteral("/guideHandImage.png"), QSize(300, 225), 2, guideHand);
    ok &= draw(quotation + QStringLiteral("/guideTextImage.png"), QSize(390, 90), 2, guideText);
    ok &= draw(quotation + QStringLiteral("/shareGuidePage.png"), QSize(444, 322), 2, shareGuide);
    if (!ok) std::fprintf(stderr, "could not write the pictures under %s\n", argv[1]);
    return ok ? 0 : 1;
}
