// Draws the pictures the screen layer and the kit ship with, at 1x and 2x:
//   resources/goback.png                              the bare back arrow of navigation bars
//   resources/QorvUtilBundle.bundle/zanwujilu.png     the empty-list picture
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
    if (!ok) std::fprintf(stderr, "could not write the pictures under %s\n", argv[1]);
    return ok ? 0 : 1;
}
