#pragma once
// A text input that grows with its text up to a number of lines and then scrolls, keeps at
// most a number of characters, and shows a grey placeholder while empty. The owner learns
// the height to give it through a callback.
#include <QPlainTextEdit>
#include <functional>

namespace qorv {

class InputTextView : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit InputTextView(QWidget* parent = nullptr);

    void setMaxNumberOfLines(int lines);
    void setMaxNumberOfWord(int words) { maxNumberOfWord_ = words; }
    int maxNumberOfWord() const { return maxNumberOfWord_; }
    void setPlaceholder(const QString& text) { setPlaceholderText(text); }
    // (text, height): the height the view wants now.
    void setTextHeightChangeBlock(std::function<void(const QString&, int)> block);
    // Cuts the text to its limit and measures it again (runs on every change).
    void textDidChange();
    // The last height reported, and whether the text scrolls instead of growing.
    int reportedHeight() const { return reported_; }
    bool isScrolling() const { return verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff; }
    int minTextH() const { return minTextH_; }
    int maxTextH() const { return maxTextH_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int fittingHeight() const;

    int maxNumberOfWord_ = 10000;
    int minTextH_ = 0;
    int maxTextH_ = 0;
    int textH_ = -1;
    int reported_ = 0;
    bool cutting_ = false;
    std::function<void(const QString&, int)> heightBlock_;
};

} // namespace qorv
