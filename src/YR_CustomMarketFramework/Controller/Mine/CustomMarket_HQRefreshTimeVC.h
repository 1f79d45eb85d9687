#pragma once
// Choosing quotation's polling interval: six rows on a panel over the dimmed list. A tap
// moves the mark; only confirming hands the choice to quotation.
#include "YR_CustomMarketFramework/Controller/CustomMarket_BaseViewController.h"
#include "platform/ui/ImageView.h"

#include <QPointer>
#include <optional>

namespace qorv {

class Button;

class CustomMarket_HQRefreshTimeVC : public CustomMarket_BaseViewController {
    Q_OBJECT
public:
    explicit CustomMarket_HQRefreshTimeVC(QWidget* parent = nullptr);

    // Interval in seconds of a row's tag (1 to 6): -1 server push, 86400 on request;
    // none for another tag.
    static std::optional<qint64> intervalForTag(int tag);
    // The row (0 to 5) of an interval; -1 when no row has it.
    static int rowForInterval(qint64 seconds);

    ImageView* imageForRow(int row) const { return images_.value(row); }
    Button* buttonForTag(int tag) const { return buttons_.value(tag - 1); }
    QWidget* backgroundView() const { return backgroundView_; }
    Button* confirmButton() const { return confirm_; }
    Button* cancelButton() const { return cancel_; }
    qint64 refreshTime() const { return refreshTime_; }
    ImageView* lastImageView() const { return lastImageView_; }

    void severPushBtnClickHandel(int tag);
    void confirmClickHandle();
    void cancelClickHandle();
    void setClickImage();

protected:
    void viewDidLoad() override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* backgroundView_;
    QList<ImageView*> images_;
    QList<Button*> buttons_;
    Button* confirm_;
    Button* cancel_;
    qint64 refreshTime_ = 0;
    QPointer<ImageView> lastImageView_;
};

// Marks an image view with a picture of the main bundle and remembers the picture's name.
void setNamedImage(ImageView* view, const QString& name);
QString namedImage(const ImageView* view);

} // namespace qorv
