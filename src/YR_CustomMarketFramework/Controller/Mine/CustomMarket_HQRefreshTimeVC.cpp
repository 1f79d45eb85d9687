/*
 * Shows the intervals of kRows as buttons with a mark beside each, and holds the pending choice in
 * refreshTime_ until it is confirmed. viewDidLoad reads the current interval from quotation and
 * marks its row; a tap goes through severPushBtnClickHandel, which moves the mark and changes
 * refreshTime_ only. confirmClickHandle writes the value back and closes, while cancelling or
 * pressing outside the panel closes without writing. images_ and buttons_ are filled in the order
 * of kRows, and the row lookups depend on that.
 */
#include "YR_CustomMarketFramework/Controller/Mine/CustomMarket_HQRefreshTimeVC.h"

#include "Quotation/QuotationCommunicate.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_AccountSupport.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_MemoryData.h"
#include "platform/ui/BackKeys.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <array>

namespace qorv {

namespace {
// Tag, interval and row text. Quotation treats -1 like a refresh on request (it has no
// server push), and the first row says so.
struct IntervalRow {
    int tag;
    qint64 seconds;
    const char* textKey;
};
// Tags must run from 1 without gaps in row order, because buttonForTag looks up index tag - 1. The
// intervals must differ from one another, as rowForInterval returns the first match.
constexpr std::array<IntervalRow, 6> kRows{{
    {1, -1, "refreshServerPush"},
    {2, 3, "refreshThreeSeconds"},
    {3, 5, "refreshFiveSeconds"},
    {4, 10, "refreshTenSeconds"},
    {5, 15, "refreshFifteenSeconds"},
    {6, 86400, "refreshOnRequest"},
}};
const char* const kImageName = "qorvImageName";
} // namespace

// A null view is ignored, so a caller may pass lastImageView_ before any row has been marked. The
// name is kept as a property for namedImage to return.
void setNamedImage(ImageView* view, const QString& name)
{
    if (!view) return;
    view->setImage(Bundle::main().image(name));
    view->setProperty(kImageName, name);
}

QString namedImage(const ImageView* view)
{
    return view ? view->property(kImageName).toString() : QString();
}

std::optional<qint64> CustomMarket_HQRefreshTimeVC::intervalForTag(int tag)
{
    for (const IntervalRow& r : kRows)
        if (r.tag == tag) return r.seconds;
    return std::nullopt;
}

// Inverse of intervalForTag, but giving an index from 0: 10 seconds is tag 4 and row 3.
int CustomMarket_HQRefreshTimeVC::rowForInterval(qint64 seconds)
{
    for (int i = 0; i < int(kRows.size()); ++i)
        if (kRows[size_t(i)].seconds == seconds) return i;
    return -1;
}

CustomMarket_HQRefreshTimeVC::CustomMarket_HQRefreshTimeVC(QWidget* parent)
    : CustomMarket_BaseViewController(parent), backgroundView_(new QWidget(this))
{
    backgroundView_->setAutoFillBackground(true);
    QPalette p = backgroundView_->palette();
    p.setColor(QPalette::Window, Qt::white);
    backgroundView_->setPalette(p);
    auto* layout = new QVBoxLayout(backgroundView_);
    layout->setContentsMargins(15, 10, 15, 10);
    auto* title = new Label(accountText(QStringLiteral("refreshTime")), backgroundView_);
    title->setAlignment(Qt::AlignHCenter);
    layout->addWidget(title);
    for (const IntervalRow& r : kRows) {
        auto* line = new QHBoxLayout;
        auto* button = new Button(accountText(QLatin1String(r.textKey)), backgroundView_);
        button->setTitleColor(Qt::black);
        button->setContentAlignment(Qt::AlignLeft);
        button->setFixedHeight(40);
        auto* image = new ImageView(backgroundView_);
        image->setFixedSize(22, 22);
        // All rows start unmarked; the current one is marked in viewDidLoad, once the interval is
        // known.
        setNamedImage(image, QStringLiteral("unSelCheck.png"));
        line->addWidget(button, 1);
        line->addWidget(image);
        layout->addLayout(line);
        images_ << image;
        buttons_ << button;
        connect(button, &Button::clicked, this, [this, tag = r.tag] { severPushBtnClickHandel(tag); });
    }
    auto* actions = new QHBoxLayout;
    cancel_ = new Button(accountText(QStringLiteral("cancelButtonTitle")), backgroundView_);
    confirm_ = new Button(accountText(QStringLiteral("confirmButtonTitile")), backgroundView_);
    for (Button* b : {cancel_, confirm_}) {
        b->setFixedHeight(40);
        b->setTitleColor(QColor(70, 145, 238));
        actions->addWidget(b);
    }
    layout->addLayout(actions);
    connect(confirm_, &Button::clicked, this, &CustomMarket_HQRefreshTimeVC::confirmClickHandle);
    connect(cancel_, &Button::clicked, this, &CustomMarket_HQRefreshTimeVC::cancelClickHandle);
    WayBack::set(this, cancel_);
}

void CustomMarket_HQRefreshTimeVC::viewDidLoad()
{
    CustomMarket_BaseViewController::viewDidLoad();
    setNavigationItemTitle(accountText(QStringLiteral("refreshTime")));
    // The user ID goes in first, an empty one without a logon, and the interval is read after it.
    // Keep this order.
    if (const auto user = CustomMarket_MemoryData::GetInstance()->logonUserInfo) QuotationCommunicate::setUserID(user->userID);
    else QuotationCommunicate::setUserID(QString());
    refreshTime_ = QuotationCommunicate::getCurrentRefreshTime();
    setClickImage();
}

void CustomMarket_HQRefreshTimeVC::setClickImage()
{
    const int row = rowForInterval(refreshTime_);
    // An interval outside the table, say 7, leaves all rows unmarked. refreshTime_ still holds it,
    // so confirming without a tap hands the same 7 back.
    if (row < 0) return;
    lastImageView_ = images_.at(row);
    setNamedImage(lastImageView_, QStringLiteral("selCheck.png"));
}

// The old mark goes first, since setClickImage overwrites lastImageView_. From 5 seconds, tag 4
// clears row 2, sets refreshTime_ to 10 and marks row 3. An unknown tag leaves refreshTime_ as it
// was, and setClickImage puts the old mark back.
void CustomMarket_HQRefreshTimeVC::severPushBtnClickHandel(int tag)
{
    setNamedImage(lastImageView_, QStringLiteral("unSelCheck.png"));
    if (const auto seconds = intervalForTag(tag)) refreshTime_ = *seconds;
    setClickImage();
}

void CustomMarket_HQRefreshTimeVC::confirmClickHandle()
{
    // The setter takes a float, which holds whole numbers of this size exactly, so -1 and 86400
    // arrive unchanged.
    QuotationCommunicate::setRefreshDataTime(static_cast<float>(refreshTime_));
    dismissViewController(false);
}

void CustomMarket_HQRefreshTimeVC::cancelClickHandle()
{
    dismissViewController(false);
}

void CustomMarket_HQRefreshTimeVC::mousePressEvent(QMouseEvent* event)
{
    // The panel is a direct child, so its geometry and the event position share the same
    // coordinates. A press on a blank part of the panel also arrives here and must not close the
    // screen.
    if (!backgroundView_->geometry().contains(event->position().toPoint())) cancelClickHandle();
    else CustomMarket_BaseViewController::mousePressEvent(event);
}

void CustomMarket_HQRefreshTimeVC::resizeEvent(QResizeEvent* event)
{
    CustomMarket_BaseViewController::resizeEvent(event);
    // No layout manages the panel, so it is centred by hand. A width of 375 gives min(335, 320) =
    // 320 with x = 27; a width of 300 gives 260 with x = 20.
    const int w = qMin(width() - 40, 320);
    const int h = backgroundView_->sizeHint().height();
    backgroundView_->setGeometry((width() - w) / 2, (height() - h) / 2, w, h);
}

} // namespace qorv
