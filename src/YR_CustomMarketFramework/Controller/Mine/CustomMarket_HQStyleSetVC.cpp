/*
 * Shows the styles as a scrolling grid of preview cells and passes a tapped one to quotation by
 * its index. viewDidLoad fills the name and picture lists from styleKeys, creates the cells, reads
 * the current style and then draws and places everything. A cell only reports tapped;
 * didSelectItem stores the style, updates currentStyle_ and has reloadData redraw the marks.
 * layoutCells computes all positions from the screen width and runs again on each resize.
 */
#include "YR_CustomMarketFramework/Controller/Mine/CustomMarket_HQStyleSetVC.h"

#include "Quotation/QuotationCommunicate.h"
#include "YR_CustomMarketFramework/Controller/Mine/CustomMarket_HQRefreshTimeVC.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_AccountSupport.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_MemoryData.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include <QMouseEvent>
#include <QScrollArea>
#include <QtMath>

namespace qorv {

// The check mark is created last because it overlaps the preview, and later siblings are stacked
// on top.
CustomMarket_StyleCollectionViewCell::CustomMarket_StyleCollectionViewCell(QWidget* parent)
    : QWidget(parent), cellImage_(new ImageView(this)), cellLabe_(new Label(this)), cellCheckMarkImage_(new ImageView(this))
{
    cellLabe_->setAlignment(Qt::AlignHCenter);
}

void CustomMarket_StyleCollectionViewCell::mouseReleaseEvent(QMouseEvent* event)
{
    // The pressed widget also receives a release that happens outside it, so sliding off the cell
    // before letting go selects nothing.
    if (rect().contains(event->position().toPoint())) emit tapped();
}

void CustomMarket_StyleCollectionViewCell::resizeEvent(QResizeEvent*)
{
    const int labelHeight = 24;
    cellImage_->setGeometry(0, 0, width(), height() - labelHeight);
    cellLabe_->setGeometry(0, height() - labelHeight, width(), labelHeight);
    // The 22-pixel mark sits 6 pixels from the right edge and 6 above the label: in a cell of 157
    // by 210 it starts at (129, 158).
    cellCheckMarkImage_->setGeometry(width() - 28, height() - labelHeight - 28, 22, 22);
}

// The position in this list is the style number given to setPageStyle, so reordering it would pair
// names and previews with other styles. Its length must match kStyleCount.
QStringList CustomMarket_HQStyleSetVC::styleKeys()
{
    return {QStringLiteral("defaultStyle"), QStringLiteral("classicStyle"), QStringLiteral("modernStyle"),
            QStringLiteral("elegantStyle"), QStringLiteral("decentStyle"), QStringLiteral("royalStyle")};
}

QSizeF CustomMarket_HQStyleSetVC::itemSize(double screenWidth, double lineSpace, double colSpace)
{
    const double width = (screenWidth - 2 * lineSpace - 2 * colSpace) * 0.5;
    return {width, width / 0.75};
}

CustomMarket_HQStyleSetVC::CustomMarket_HQStyleSetVC(QWidget* parent)
    : CustomMarket_BaseViewController(parent), styleCollectionView_(new QScrollArea(this)), content_(new QWidget)
{
    styleCollectionView_->setFrameShape(QFrame::NoFrame);
    styleCollectionView_->setWidget(content_);
    // The content keeps the size that layoutCells gives it, so it can be taller than the viewport
    // and scroll. setWidget has made the scroll area its owner.
    styleCollectionView_->setWidgetResizable(false);
    setBackgroundColor(Qt::white);
}

void CustomMarket_HQStyleSetVC::viewDidLoad()
{
    CustomMarket_BaseViewController::viewDidLoad();
    setNavigationItemTitle(accountText(QStringLiteral("setStyle")));
    for (const QString& key : styleKeys()) {
        cellLabelArray_ << accountText(key);
        cellImageArray_ << key + QStringLiteral(".png");
    }
    for (int i = 0; i < kStyleCount; ++i) {
        auto* cell = new CustomMarket_StyleCollectionViewCell(content_);
        connect(cell, &CustomMarket_StyleCollectionViewCell::tapped, this, [this, i] { didSelectItem(i); });
        cells_ << cell;
    }
    if (const auto user = CustomMarket_MemoryData::GetInstance()->logonUserInfo) QuotationCommunicate::setUserID(user->userID);
    else QuotationCommunicate::setUserID(QString());
    currentStyle_ = QuotationCommunicate::getCurrentStyle();
    reloadData();
    // A resize may have come before the cells existed, so they are placed once more here.
    layoutCells();
}

void CustomMarket_HQStyleSetVC::reloadData()
{
    for (int i = 0; i < cells_.size(); ++i) {
        CustomMarket_StyleCollectionViewCell* cell = cells_.at(i);
        setNamedImage(cell->cellImage(), cellImageArray_.value(i));
        cell->cellLabe()->setText(cellLabelArray_.value(i));
        // A stored style outside 0 to 5 matches no cell and leaves all of them unmarked.
        setNamedImage(cell->cellCheckMarkImage(), i == currentStyle_ ? QStringLiteral("selCheck.png") : QStringLiteral("unSelCheck.png"));
    }
}

void CustomMarket_HQStyleSetVC::didSelectItem(int item)
{
    if (item < 0 || item >= kStyleCount) return;
    QuotationCommunicate::setPageStyle(item);
    currentStyle_ = item;
    reloadData();
}

// The gap between columns is lineSpace_ and the one between rows colSpace_. Both columns fit
// because 2 * colSpace_ equals lineSpace_. At width 375 the cells are 157 by 210, at x 20 and 197
// and y 20, 240 and 460.
void CustomMarket_HQStyleSetVC::layoutCells()
{
    const QSizeF size = itemSize(width(), lineSpace_, colSpace_);
    const int w = qFloor(size.width());
    const int h = qFloor(size.height());
    for (int i = 0; i < cells_.size(); ++i) {
        const int col = i % 2;
        const int line = i / 2;
        const int x = qRound(lineSpace_ + col * (w + lineSpace_));
        const int y = qRound(lineSpace_ + line * (h + colSpace_));
        cells_.at(i)->setGeometry(x, y, w, h);
    }
    // Rounds up, so an odd last cell would still get a row. Six cells make 3 rows, and 40 + 3 *
    // 210 + 2 * 10 = 690 pixels of content.
    const int rows = (int(cells_.size()) + 1) / 2;
    content_->resize(width(), qRound(2 * lineSpace_ + rows * h + (rows - 1) * colSpace_));
}

void CustomMarket_HQStyleSetVC::resizeEvent(QResizeEvent* event)
{
    CustomMarket_BaseViewController::resizeEvent(event);
    styleCollectionView_->setGeometry(rect());
    layoutCells();
}

} // namespace qorv
