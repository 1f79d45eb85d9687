/*
 * Lays out a news row by fixed offsets on every resize: the picture on the left, three lines of
 * text beside it.
 */
#include "YR_CustomMarketFramework/Controller/News/CustomMarket_NewsListCell.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace qorv {

CustomMarket_NewsListCell::CustomMarket_NewsListCell(QWidget* parent)
    : TableViewCell(QStringLiteral("CustomMarket_NewsListCell"), parent), economicTitle_(new Label(this)), createTime_(new Label(this)),
      economicImage_(new ImageView(this)), introduce_(new Label(this))
{
    createTime_->setTextColor(Qt::gray);
    introduce_->setTextColor(Qt::darkGray);
}

void CustomMarket_NewsListCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    // The text starts at 100 and leaves 12 on the right: a row 375 wide gives labels of 263. The
    // lines span 8 to 30, 32 to 52 and 54 to 72.
    economicImage_->setGeometry(12, 10, 80, 60);
    economicTitle_->setGeometry(100, 8, width() - 112, 22);
    introduce_->setGeometry(100, 32, width() - 112, 20);
    createTime_->setGeometry(100, 54, width() - 112, 18);
}

} // namespace qorv
