#pragma once

#include <QImage>

#include <vector>

namespace tessivar::assets::generator {

// The drawings behind every asset. Each returns the picture at its final
// size; the pictures with transparency return ARGB32 whose alpha is already
// 0 or 255, ready for a palette.

// Pale abstract scene with a glossy sphere on a reflecting floor, 400 x 365.
QImage DrawBackground();

// A home computer desk, 500 x 375.
QImage DrawAboutDesk();

// Black bar phone lying tilted, cut out, 312 x 309.
QImage DrawLeftPhone();

// Two black slider phones with a faint reflection, cut out, 200 x 253.
QImage DrawRightPhone();

// Glossy bar behind the link captions, 170 x 30, opaque exactly where
// LinkFaceOpaque() says.
QImage DrawLinkFace();
bool LinkFaceOpaque(int x, int y);

// Smiling ball at `size` x `size` with soft alpha (premultiplied ARGB).
QImage DrawSmiley(int size);

// Pointing hand, one string a row: '#' black, 'o' white, '.' transparent.
std::vector<const char*> HandShape();

}  // namespace tessivar::assets::generator
