#pragma once
// A news row: title, time, picture and introduction; it has no behaviour of its own.
#include "platform/ui/TableView.h"

namespace qorv {

class ImageView;
class Label;

class CustomMarket_NewsListCell : public TableViewCell {
    Q_OBJECT
public:
    explicit CustomMarket_NewsListCell(QWidget* parent = nullptr);
    Label* economicTitle() const { return economicTitle_; }
    Label* createTime() const { return createTime_; }
    ImageView* economicImage() const { return economicImage_; }
    Label* introduce() const { return introduce_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Label* economicTitle_;
    Label* createTime_;
    ImageView* economicImage_;
    Label* introduce_;
};

} // namespace qorv
