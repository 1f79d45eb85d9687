#include "platform/ui/Gallery.h"

#include "platform/ui/AlertController.h"
#include "platform/ui/CaptionedValue.h"
#include "platform/ui/EmptyState.h"
#include "platform/ui/FirstUseGuide.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/WebPage.h"

#include <QApplication>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QRegularExpression>

#include <atomic>

namespace qorv {

namespace {
QMutex mutex;

// The screen a widget belongs to, by its class, for a fault's line.
QString screenOf(const QWidget* w)
{
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (p->inherits("qorv::ViewController")) return QString::fromLatin1(p->metaObject()->className());
    return QStringLiteral("a window");
}

// Whether any of w shows on screen: visible, and not clipped away by a pager or scroll view.
bool showsOnScreen(const QWidget* w)
{
    return w->isVisible() && !w->visibleRegion().isEmpty();
}

QList<GalleryEntry>& list()
{
    static QList<GalleryEntry> l;
    return l;
}
} // namespace

void Gallery::add(const GalleryEntry& entry)
{
    QMutexLocker l(&mutex);
    for (GalleryEntry& e : list()) {
        if (e.group == entry.group && e.name == entry.name) {
            e = entry;
            return;
        }
    }
    list().append(entry);
}

namespace {
// Before a program serves the pages, their addresses lead nowhere, as they did when the
// gallery served none.
QUrl& root()
{
    static QUrl r(QStringLiteral("http://127.0.0.1:9/"));
    return r;
}
QHash<QString, QString>& pages()
{
    static QHash<QString, QString> p;
    return p;
}
QString pathKey(const QString& path)
{
    QString key = path.section(u'?', 0, 0);
    while (key.startsWith(u'/')) key.remove(0, 1);
    return key;
}
} // namespace

void Gallery::setWebRoot(const QUrl& r)
{
    QMutexLocker l(&mutex);
    root() = r;
}

QUrl Gallery::webRoot()
{
    QMutexLocker l(&mutex);
    return root();
}

QString Gallery::webAddress(const QString& path)
{
    QString base = webRoot().toString();
    if (!base.endsWith(u'/')) base += u'/';
    return base + (path.startsWith(u'/') ? path.mid(1) : path);
}

void Gallery::addWebPage(const QString& path, const QString& html)
{
    QMutexLocker l(&mutex);
    pages().insert(pathKey(path), html);
}

QString Gallery::webPage(const QString& path)
{
    QMutexLocker l(&mutex);
    return pages().value(pathKey(path));
}

QList<GalleryEntry> Gallery::entries()
{
    QMutexLocker l(&mutex);
    return list();
}

void Gallery::clear()
{
    QMutexLocker l(&mutex);
    list().clear();
}

namespace {

// The texts with which the modules' lists say they have nothing to show, where a list writes
// one in a label of its own instead of the kit's band: the string tables' no-data, no-holding,
// no-order and no-result texts. Only the whole text counts: a sentence that mentions one is
// content.
bool isEmptyListText(const QString& text)
{
    static const QStringList texts = {
        QStringLiteral("暂无数据"),       QStringLiteral("暂无持仓"),         QStringLiteral("暂无持仓商品"),
        QStringLiteral("暂无未成交"),     QStringLiteral("暂无未成交的指价建仓委托"), QStringLiteral("暂无直客"),
        QStringLiteral("暂无流水记录"),   QStringLiteral("暂无公告"),         QStringLiteral("暂无仓单可供选择"),
        QStringLiteral("暂无评论"),       QStringLiteral("暂无记录"),         QStringLiteral("没有该类型的公告"),
        QStringLiteral("没有找到相关商品"), QStringLiteral("没有找到相关市场")};
    return texts.contains(text.trimmed());
}

} // namespace

namespace {
std::atomic<bool> wordFigures{false};
} // namespace

void Gallery::setFiguresAsWords(bool words)
{
    wordFigures = words;
}

bool Gallery::figuresAsWords()
{
    return wordFigures;
}

QStringList Gallery::faultsAtCapture()
{
    QStringList faults;
    // "当前网络不可用", "网络繁忙" and the like: what a failed request tells the trader.
    static const QRegularExpression networkText(QStringLiteral("网络"));
    // A stand-in titled "Issue_BuyOrderVC" or "SaleM3_PickOrderViewController" names the
    // class that should be there.
    static const QRegularExpression className(QStringLiteral(
        "^[A-Za-z][A-Za-z0-9]*(_[A-Za-z0-9]+)+$|^[A-Za-z][A-Za-z0-9_]*(VC|ViewController|Controller|NAV)$"));
    // Captions without values, by screen, told once per screen ("caption without value in ...").
    QMap<QString, QStringList> blankValues;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) continue;
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (QWidget* w : widgets) {
            // A part added to a shown parent stays hidden until shown itself: made after its
            // screen came up, a caption or value is missing from the picture ("never shown: ...").
            // Parts hidden on purpose were hidden by a call, which Qt records.
            if (!w->isVisible()) {
                const QWidget* parent = w->parentWidget();
                if (!w->isWindow() && parent && parent->isVisible() && !w->testAttribute(Qt::WA_WState_ExplicitShowHide))
                    faults << QStringLiteral("never shown: %1 \"%2\" in %3")
                                  .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), screenOf(parent));
                continue;
            }
            // A first-use guide ("guide over ...") veils the screen the picture is of.
            if (firstuseguide::isGuide(w)) {
                faults << QStringLiteral("guide over %1").arg(QString::fromLatin1(w->parentWidget()
                                                                                     ? w->parentWidget()->metaObject()->className()
                                                                                     : "a window"));
            } else if (auto* hud = qobject_cast<ProgressHUD*>(w); hud && hud->mode() == ProgressHUD::Mode::Indeterminate) {
                faults << QStringLiteral("spinner over %1").arg(QString::fromLatin1(hud->parentWidget()
                                                                                       ? hud->parentWidget()->metaObject()->className()
                                                                                       : "a window"));
            } else if (auto* alert = qobject_cast<AlertController*>(w)) {
                // Any alert stands over the screen the picture is of ("获取服务器地址失败!" as much
                // as a network error); one a picture is meant to show is marked by its name.
                const QString said = (alert->title() + u' ' + alert->message()).trimmed();
                faults << (said.contains(networkText) ? QStringLiteral("network alert: %1") : QStringLiteral("alert: %1")).arg(said);
            } else if (w->inherits("qorv::PlaceholderViewController")) {
                const QString title = static_cast<ViewController*>(w)->title();
                if (className.match(title).hasMatch()) faults << QStringLiteral("placeholder: %1").arg(title);
            } else if (w->inherits("qorv::NoDataView") || emptystate::isEmptyState(w)) {
                // The kit's empty-state band or a screen's own marked one ("empty list in ..."); its
                // label is not told again.
                if (showsOnScreen(w)) faults << QStringLiteral("empty list in %1").arg(screenOf(w));
            } else if (auto* label = qobject_cast<Label*>(w); label && isEmptyListText(label->text())) {
                const QWidget* band = label->parentWidget();
                if (showsOnScreen(label) && !(band && (band->inherits("qorv::NoDataView") || emptystate::isEmptyState(band))))
                    faults << QStringLiteral("empty list in %1").arg(screenOf(w));
            } else if (label && label->text().trimmed().isEmpty() && !captionedvalue::captionOf(label).isEmpty() &&
                       showsOnScreen(label)) {
                // A caption over an empty value: the screen's figures never came.
                blankValues[screenOf(label)] << captionedvalue::captionOf(label);
            }
        }
        // A web page whose load failed ("load failure: ..."), even when its screen then put
        // a failure text of its own in the page.
        for (WebPage* page : window->findChildren<WebPage*>()) {
            if (page->widget() && page->widget()->isVisible() && page->loadFailed())
                faults << QStringLiteral("load failure in %1: %2")
                              .arg(screenOf(page->widget()), page->failedUrl().toString(QUrl::RemoveQuery));
        }
    }
    for (auto it = blankValues.cbegin(); it != blankValues.cend(); ++it)
        faults << QStringLiteral("caption without value in %1: %2").arg(it.key(), it.value().join(QStringLiteral(", ")));
    return faults;
}

} // namespace qorv
