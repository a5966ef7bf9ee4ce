#pragma once
// How every game view draws: the games' font, the two colours of the
// options' scheme, and a game text's bytes as characters.

#include <QColor>
#include <QFont>
#include <QString>

#include <string_view>

namespace qor::gameview {

// Helvetica-Bold 16 (or the nearest installed sans-serif bold).
QFont font();
// Scheme 1: black text on white; any other: yellow text on black.
QColor background(int colors);
QColor ink(int colors);
// A game text's bytes as the views show them: UTF-8 first, Mac OS Roman
// second.
QString shown(std::string_view bytes);

} // namespace qor::gameview
