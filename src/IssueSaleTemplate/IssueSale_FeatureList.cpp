#include "IssueSaleTemplate/IssueSale_FeatureList.h"

#include "HttpTrade/QorvLog.h"
#include "HttpTrade/RecordCore.h"
#include "HttpTrade/ResponseVO.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/NoDataView.h"
#include "platform/MainQueue.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Style.h"

#include <QFontMetricsF>
#include <QResizeEvent>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace qorv {

QList<std::shared_ptr<Record>> issueSaleListRows(const std::shared_ptr<ResponseVO>& reply)
{
    QList<std::shared_ptr<Record>> rows;
    const Field* holderField = reply ? reply->fieldTable().find(QStringLiteral("RESULTLIST")) : nullptr;
    Record* holder = holderField ? holderField->record(*reply, false) : nullptr;
    const Field* list = holder ? holder->fieldTable().firstList() : nullptr;
    if (!list) return rows;
    for (qsizetype i = 0; i < list->listSize(*holder); ++i) rows.append(std::shared_ptr<Record>(reply, list->listAt(*holder, i)));
    return rows;
}

QString issueSaleFieldText(const Record& record, const char* property)
{
    const Field* f = record.fieldTable().findProperty(QLatin1String(property));
    return f && f->kind == FieldKind::String ? f->stringOf(record) : QString();
}

IssueSale_FieldCell::IssueSale_FieldCell(const Bundle& bundle, const QString& reuseIdentifier,
                                         const QList<Field>& fields, const QStringList& buttonKeys, QWidget* parent)
    : TableViewCell(reuseIdentifier, parent), fields_(fields), buttonOrder_(buttonKeys)
{
    setSelectionStyle(SelectionStyle::None);
    const QFont small = Fonts::system(13);
    for (const Field& f : fields_) {
        auto* caption = new Label(bundle.localizedString(f.captionKey), this);
        caption->setLabelFont(small);
        caption->setTextColor(QColor(120, 120, 120));
        auto* value = new Label(this);
        value->setObjectName(f.key);
        value->setLabelFont(small);
        // A value a little wider than its room (a whole date and time, a long firm ID)
        // shrinks a little before it loses its end.
        value->setAdjustsFontSizeToFitWidth(true);
        value->setMinimumScaleFactor(0.8);
        captions_.insert(f.key, caption);
        labels_.insert(f.key, value);
    }
    for (const QString& key : buttonKeys) {
        auto* b = new Button(bundle.localizedString(key), this);
        b->setObjectName(key);
        b->setTitleColor(Qt::white);
        b->setBackgroundColor(QColor(233, 48, 56));
        connect(b, &QAbstractButton::clicked, this, [this, key] { emit buttonTapped(key, tag_); });
        buttons_.insert(key, b);
    }
}

void IssueSale_FieldCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    const int w = width();
    const int column = (w - 20) / 2;
    const int line = 22;
    // Captions take 78 points, or what the longest of them needs ("数量/未成交" does not fit
    // 78), up to half a column, so that no caption is cut while values keep their room.
    int captionWidth = 78;
    for (const Label* caption : std::as_const(captions_))
        captionWidth = std::max(captionWidth, static_cast<int>(std::ceil(Fonts::textWidth(caption->text(), caption->labelFont()))) + 2);
    captionWidth = std::min(captionWidth, std::max(78, column / 2));
    // A value of several lines takes a text line's height each, not a field line's.
    const int wrappedLine = qCeil(QFontMetricsF(Fonts::system(13)).lineSpacing()) + 1;
    int y = 8, side = 0;
    // The last field when it stands alone on its line: it takes that line's free room.
    Label* lastAlone = nullptr;
    int lastAloneX = 0;
    for (const Field& f : fields_) {
        if (f.besideButtons) continue;
        lastAlone = nullptr;
        if (f.wide && side == 1) y += line, side = 0;
        const int x = 10 + side * column;
        const int span = f.wide ? 2 * column : column;
        const int height = f.lines > 1 ? std::max(line, f.lines * wrappedLine + 2) : line;
        Label* value = labels_.value(f.key);
        value->setNumberOfLines(f.lines > 1 ? 0 : 1);
        captions_.value(f.key)->setGeometry(x, y, captionWidth, line);
        value->setGeometry(x + captionWidth + 2, y, span - captionWidth - 4, height);
        if (!f.wide && side == 0 && f.lines <= 1) lastAlone = value, lastAloneX = x + captionWidth + 2;
        if (f.wide || side == 1) y += height, side = 0;
        else side = 1;
    }
    // Buttons that fit the free half of a last line sit there (a holding card of nine
    // fields keeps its height); else they take a line under the fields.
    const int buttonsWidth = int(buttonOrder_.size()) * 80;
    const bool besideLast = side == 1 && buttonsWidth > 0 && buttonsWidth <= column;
    if (side == 1 && !besideLast) y += line;
    const int buttonsTop = besideLast ? y - 4 : y + 4;
    int x = w - 10;
    for (qsizetype i = buttonOrder_.size() - 1; i >= 0; --i) {
        x -= 80;
        buttons_.value(buttonOrder_.at(i))->setGeometry(x, buttonsTop, 76, 30);
    }
    // A lone last field reaches to the buttons beside it, or across its line when they
    // stand below: a holding's date and time does not fit half a line at the phone's width,
    // and the other half is free.
    const bool marksBeside = std::any_of(fields_.cbegin(), fields_.cend(), [](const Field& f) { return f.besideButtons; });
    if (lastAlone && !marksBeside) {
        const int right = besideLast ? x - 4 : 10 + 2 * column - 4;
        lastAlone->setGeometry(lastAloneX, lastAlone->y(), std::max(lastAlone->width(), right - lastAloneX), lastAlone->height());
    }
    // A mark beside the buttons takes what they leave at the left of their line.
    for (const Field& f : fields_) {
        if (!f.besideButtons) continue;
        Label* caption = captions_.value(f.key);
        const int own = static_cast<int>(std::ceil(Fonts::textWidth(caption->text(), caption->labelFont()))) + 2;
        caption->setGeometry(10, buttonsTop + 4, own, line);
        labels_.value(f.key)->setGeometry(14 + own, buttonsTop + 4, std::max(0, x - 18 - own), line);
    }
}

IssueSale_FeatureListVC::IssueSale_FeatureListVC(IssueSaleProfile profile, QWidget* parent)
    : IssueSale_BaseViewController(std::move(profile), parent), table_(new TableView(this))
{
    table_->setObjectName(QStringLiteral("tableView"));
    table_->setSeparatorStyle(TableView::SeparatorStyle::None);
}

IssueSale_FeatureListVC::~IssueSale_FeatureListVC()
{
    table_->setDataSource(nullptr);
    NotificationCenter::defaultCenter().removeObserver(this);
}

void IssueSale_FeatureListVC::viewDidLoad()
{
    IssueSale_BaseViewController::viewDidLoad();
    setBackgroundColor(QColor(248, 247, 247));
    if (!table_->dataSource()) table_->setDataSource(this);
    table_->setBackgroundColor(QColor(248, 247, 247));
    table_->setRefreshHeader([this] {
        QorvLog::writeToConsole(QStringLiteral("调用下拉刷新\n").toUtf8());
        query();
    });
    table_->setGeometry(rect());
    noData_ = NoDataView::over(this, issueProfile().module.bundle());
}

void IssueSale_FeatureListVC::viewWillAppear(bool animated)
{
    IssueSale_BaseViewController::viewWillAppear(animated);
    if (isFirst_) return;
    isFirst_ = true;
    query();
}

void IssueSale_FeatureListVC::viewDidAppear(bool animated)
{
    IssueSale_BaseViewController::viewDidAppear(animated);
    if (refreshRule_ && refreshRule_->viewDidAppear()) query();
}

void IssueSale_FeatureListVC::viewDidDisappear(bool animated)
{
    IssueSale_BaseViewController::viewDidDisappear(animated);
    if (refreshRule_) refreshRule_->viewDidDisappear();
}

void IssueSale_FeatureListVC::resizeEvent(QResizeEvent* event)
{
    IssueSale_BaseViewController::resizeEvent(event);
    table_->setGeometry(rect());
}

void IssueSale_FeatureListVC::finishQuery(qsizetype rows)
{
    if (noData_) noData_->showForRowCount(rows);
    if (RefreshControl* header = table_->refreshHeader()) header->endRefreshing();
}

void IssueSale_FeatureListVC::requeryOn(const QString& name)
{
    ModuleNotifications::observe(issueProfile().module, name, this, [this](const Notification&) {
        MainQueue::post(this, [this] { query(); });
    });
}

} // namespace qorv
