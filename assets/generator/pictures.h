#pragma once

#include <QImage>

#include <vector>

// The drawings behind every asset. Each returns the picture at its final
// size; the pictures with transparency return ARGB32 whose alpha is already
// 0 or 255, ready for a palette.

// Pale abstract scene with a glossy sphere on a reflecting floor, 400 x 365.
QImage drawBackground();

// A home computer desk, 500 x 375.
QImage drawAboutDesk();

// Black bar phone lying tilted, cut out, 312 x 309.
QImage drawLeftPhone();

// Two black slider phones with a faint reflection, cut out, 200 x 253.
QImage drawRightPhone();

// Glossy bar behind the link captions, 170 x 30, opaque exactly where
// linkFaceOpaque() says.
QImage drawLinkFace();
bool linkFaceOpaque(int x, int y);

// Smiling ball at `size` x `size` with soft alpha (premultiplied ARGB).
QImage drawSmiley(int size);

// Pointing hand, one string a row: '#' black, 'o' white, '.' transparent.
std::vector<const char *> handShape();
