#pragma once
// The colour scheme of a page style: every quotation drawer takes its colours from the
// memory data's scheme by role, so a newly installed scheme shows at the next paint.
// A scheme never changes after it is built.
#include <QColor>

namespace qorv {

class Quotation_RHColor {
public:
    enum Role {
        clBackGround,
        clIncrease,
        clDecrease,
        clEqual,
        clGrid,
        clMinLine,
        clCursor,
        clProductName,
        clVolume,
        clReserve,
        clNumber,
        clHighlight,
        clPriceChange,   // the same colour as clHighlight
        clItem,
        clMultiQuote_TitleBack,
        clKLineUp,
        clKLineDown,
        clKLineEqual,
        clPolyLine,
        clUSALine,
        clPickViewBG,
        clSeparatorLine,
        clSectionHeaderBG,
        clDetailHeaderBG,
        clKLineButtonBG,
        clKLineButtonText,
        clCommodityCode,
        kRoleCount
    };
    static constexpr int kStyleCount = 6;
    static constexpr int kIndicatorCount = 6;

    // A style outside 0..5 builds the dark style 1.
    explicit Quotation_RHColor(qint64 style);
    static Quotation_RHColor initWithStyle(qint64 style) { return Quotation_RHColor(style); }

    qint64 curStyle() const { return style_; }
    // Opaque device-RGB colours; an invalid QColor where the style leaves a role without
    // one (the highlight of style 0, which nothing reads).
    QColor color(Role role) const;
    // Line colour i (0..5) of the technical indicators.
    QColor clIndicator(int i) const;

    static QColor getColorFromRed(int r, int g, int b, int a = 255) { return QColor(r, g, b, a); }

private:
    int style_;
};

} // namespace qorv
