#pragma once
// Choosing quotation's colour scheme from six previews, two to a row. A tap applies the
// style at once.
#include "YR_CustomMarketFramework/Controller/CustomMarket_BaseViewController.h"

#include <QSizeF>
#include <QStringList>

class QScrollArea;

namespace qorv {

class ImageView;
class Label;

class CustomMarket_StyleCollectionViewCell : public QWidget {
    Q_OBJECT
public:
    explicit CustomMarket_StyleCollectionViewCell(QWidget* parent = nullptr);
    ImageView* cellImage() const { return cellImage_; }
    Label* cellLabe() const { return cellLabe_; }
    ImageView* cellCheckMarkImage() const { return cellCheckMarkImage_; }

signals:
    void tapped();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ImageView* cellImage_;
    Label* cellLabe_;
    ImageView* cellCheckMarkImage_;
};

class CustomMarket_HQStyleSetVC : public CustomMarket_BaseViewController {
    Q_OBJECT
public:
    explicit CustomMarket_HQStyleSetVC(QWidget* parent = nullptr);

    static constexpr int kStyleCount = 6;
    // The style keys by index: the localized name, and with ".png" the preview.
    static QStringList styleKeys();
    // Two previews side by side in portrait proportion, between the insets and spacing.
    static QSizeF itemSize(double screenWidth, double lineSpace = 20.0, double colSpace = 10.0);

    const QStringList& cellLabelArray() const { return cellLabelArray_; }
    const QStringList& cellImageArray() const { return cellImageArray_; }
    qint64 currentStyle() const { return currentStyle_; }
    CustomMarket_StyleCollectionViewCell* cell(int item) const { return cells_.value(item); }

    void didSelectItem(int item);
    void reloadData();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutCells();

    QStringList cellLabelArray_;
    QStringList cellImageArray_;
    double lineSpace_ = 20.0;
    double colSpace_ = 10.0;
    qint64 currentStyle_ = 0;
    QScrollArea* styleCollectionView_;
    QWidget* content_;
    QList<CustomMarket_StyleCollectionViewCell*> cells_;
};

} // namespace qorv
