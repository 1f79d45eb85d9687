#pragma once
// The K-line chart's function bar: five image buttons 55 points wide (fold/open, zoom
// in, zoom out, one bar older, one bar newer) that fold into the first one and open
// again, reporting each tap, and each repeat of a held button 1 to 4, by index to its
// delegate. Also the key and text pair of the K-line page's picker rows.
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace qorv {

class Quotation_CustomButton;
class Quotation_FuncationView;

class Quotation_FuncationViewDelegate {
public:
    virtual ~Quotation_FuncationViewDelegate() = default;
    virtual void funcationViewDidSelectIndex(Quotation_FuncationView* view, qint64 index) = 0;
};

class Quotation_FuncationView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kButtonWidth = 55;
    static constexpr int kAnimationMs = 200;

    explicit Quotation_FuncationView(const QRect& frame, QWidget* parent = nullptr);

    bool isOpen() const { return isOpen_; }
    void setIsOpen(bool open);
    Quotation_FuncationViewDelegate* delegate() const { return delegate_; }
    void setDelegate(Quotation_FuncationViewDelegate* delegate) { delegate_ = delegate; }
    const QStringList& imagesArray() const { return images_; }
    // One button per image name of the quotation bundle, after those of earlier calls.
    void setImagesArray(const QStringList& names);
    const QList<Quotation_CustomButton*>& btnArray() const { return buttons_; }

    void funchationViewOpen();
    void funchationViewFold();
    // Places the buttons for the open or folded state at once (a layout pass).
    void layoutButtons();
    // Whether button 0's image is mirrored (the open bar points the other way).
    bool firstMirrored() const { return mirrored_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void tap(Quotation_CustomButton* button);
    void setMirrored(bool mirrored);

    bool isOpen_ = false;
    bool mirrored_ = false;
    QStringList images_;
    Quotation_FuncationViewDelegate* delegate_ = nullptr;
    QList<Quotation_CustomButton*> buttons_;
};

struct Quotation_SelectItem {
    qint64 key = 0;
    QString displayText;
};

} // namespace qorv
