#pragma once

// Where the built-in pictures live in Qt's resource system. Every file is
// compiled into the `assets` library; nothing is read from disk at run time.
namespace tessivar::assets {

// Main window background, JPEG 400 x 365, drawn unscaled from the top left.
inline constexpr const char* kBackgroundPicture = ":/tessivar/background.jpg";
// Left phone, GIF 312 x 309 with a transparent surround.
inline constexpr const char* kLeftPhonePicture = ":/tessivar/phone-left.gif";
// Right phone, GIF 200 x 253 with a transparent surround.
inline constexpr const char* kRightPhonePicture = ":/tessivar/phone-right.gif";
// Button face behind both link labels, GIF 170 x 30 with transparent corners.
inline constexpr const char* kLinkFacePicture = ":/tessivar/link-face.gif";
// Pointing hand shown over the link labels, cursor file, hot spot (12, 9).
inline constexpr const char* kHandCursor = ":/tessivar/hand.cur";
// Application icon, ten images from 16 to 256 pixels.
inline constexpr const char* kApplicationIcon = ":/tessivar/tessivar.ico";
// About window picture, JPEG 500 x 375.
inline constexpr const char* kAboutPicture = ":/tessivar/about.jpg";

}  // namespace tessivar::assets
