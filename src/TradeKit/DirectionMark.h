#pragma once
// A record's direction on a card: the module's picture for buy or sell, or, where the
// module's bundle has no such picture, the direction written out (buy or sell, over open
// or close when the record says which) on the side's colour, so that no card shows a
// record without its direction.
#include <QString>

class QWidget;

namespace qorv {

class Bundle;
class ImageView;
class Label;

class DirectionMark {
public:
    // Both views are children of parent, named pictureName and textName.
    DirectionMark(QWidget* parent, const QString& pictureName, const QString& textName);

    // buySign "1" buy, "2" sell; any other side (a word, "3", a blank) shows no mark at all,
    // so a card reused for such a row never keeps the side of the row it showed before.
    // contractTransferSign "1" open, "2" close, else nothing is added. pictureName may be
    // empty (text only).
    void show(const Bundle& bundle, const QString& buySign, const QString& contractTransferSign,
              const QString& pictureName);
    // Neither picture nor text: a row whose side does not read shows no side, never the
    // one the card showed before.
    void clear();
    // The picture's square at (x, y); the text a little larger around it.
    void place(int x, int y, int side = 30);

    ImageView* picture() const { return picture_; }
    Label* text() const { return text_; }

private:
    ImageView* picture_;
    Label* text_;
};

} // namespace qorv
