#pragma once
// The Eye-Span games' view: paints what the engine's board holds, the
// start line or the flashed words at their places, in the options' colour
// scheme. Painting changes nothing.

#include "games/EyeSpanGame.h"

#include <QWidget>

namespace qor {

class EyeSpanView : public QWidget {
    Q_OBJECT
public:
    explicit EyeSpanView(const EyeSpanGame& game, QWidget* parent = nullptr);

    // Where the words of the current flash stand in a view of this size.
    std::array<TextPoint, 4> wordPlaces() const;
    QSize sizeHint() const override { return {640, 300}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const EyeSpanGame& m_game;
};

} // namespace qor
