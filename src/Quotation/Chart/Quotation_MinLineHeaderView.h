#pragma once
// A row of text tabs, each with an action: the selected tab takes the selection colour
// and is scrolled toward the middle. Tabs that together are wider than the view scroll
// with 15-point gaps; narrower ones share the free width in equal gaps. Every layout pass
// selects the first tab again (running its action unless it was already selected).
#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QScrollArea;

namespace qorv {

class Label;

struct Quotation_MinLineHeaderItem {
    QString itemName;
    std::function<void()> itemBlock;

    static Quotation_MinLineHeaderItem initWithItemName(const QString& name, std::function<void()> block)
    {
        return {name, std::move(block)};
    }
};

class Quotation_MinLineHeaderView : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kScrollGap = 15;
    static constexpr int kTagBase = 1000;

    explicit Quotation_MinLineHeaderView(const QRect& frame, QWidget* parent = nullptr);

    const QList<Quotation_MinLineHeaderItem>& itemArray() const { return items_; }
    void setItemArray(const QList<Quotation_MinLineHeaderItem>& items);
    QColor normalColor() const { return normalColor_; }
    void setNormalColor(const QColor& color) { normalColor_ = color; }
    QColor selectColor() const { return selectColor_; }
    void setSelectColor(const QColor& color) { selectColor_ = color; }
    QColor underLineColor() const { return underLineColor_; }
    void setUnderLineColor(const QColor& color) { underLineColor_ = color; }
    qreal totalWidth() const { return totalWidth_; }
    qreal margin() const { return margin_; }
    const QList<Label*>& labelArray() const { return labels_; }
    Label* selectedLabel() const { return selected_; }
    QScrollArea* contentScrollView() const { return scroll_; }
    QWidget* underLineView() const { return underLine_; }

    // Selects the tab (nothing when it is the selected one) and runs its action.
    void clickLabel(Label* label);
    // Places the tabs for the current width and selects the first.
    void layoutTabs();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveUnderLineViewToLabel();
    void makeLabelCenter();

    QList<Quotation_MinLineHeaderItem> items_;
    QColor normalColor_ = Qt::black;
    QColor selectColor_ = Qt::gray;
    QColor underLineColor_ = Qt::red;
    QScrollArea* scroll_ = nullptr;
    QWidget* content_ = nullptr;
    qreal totalWidth_ = 0;
    qreal margin_ = 0;
    QList<Label*> labels_;
    QWidget* underLine_ = nullptr;
    Label* selected_ = nullptr;
};

} // namespace qorv
