#pragma once
// A picture in a frame, scaled as the content mode says.
#include <QPixmap>
#include <QWidget>

namespace qorv {

class ImageView : public QWidget {
    Q_OBJECT
public:
    enum class ContentMode { ScaleToFill, AspectFit, AspectFill, Center };
    explicit ImageView(QWidget* parent = nullptr);
    explicit ImageView(const QPixmap& image, QWidget* parent = nullptr);

    QPixmap image() const { return image_; }
    void setImage(const QPixmap& image);
    ContentMode contentMode() const { return mode_; }
    void setContentMode(ContentMode mode);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap image_;
    ContentMode mode_ = ContentMode::ScaleToFill;
};

} // namespace qorv
