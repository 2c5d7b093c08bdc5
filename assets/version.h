#pragma once

// The program's identity, in one place for Qt's application properties and
// for the Windows version record: tessivar.rc includes this file, and the
// resource compiler defines RC_INVOKED, which hides the C++ part from it.

#define TESSIVAR_APP_NAME "Tessivar"
#define TESSIVAR_APP_VERSION "1.00"
#define TESSIVAR_ORGANISATION "Quillart Corporation"
#define TESSIVAR_CREDIT_LINE "Tessivar by brenmolt, December 2026"
#define TESSIVAR_FILE_NAME "Tessivar.exe"
#define TESSIVAR_FIXED_VERSION 1, 0, 0, 0

#ifndef RC_INVOKED
namespace tessivar::assets {

// For QCoreApplication::setApplicationName().
inline constexpr const char* kApplicationName = TESSIVAR_APP_NAME;
// For QCoreApplication::setApplicationVersion().
inline constexpr const char* kApplicationVersion = TESSIVAR_APP_VERSION;
// For QCoreApplication::setOrganizationName().
inline constexpr const char* kOrganisationName = TESSIVAR_ORGANISATION;
// Title, author and date of making, as the version record's comment carries it.
inline constexpr const char* kCreditLine = TESSIVAR_CREDIT_LINE;
// For QGuiApplication::setDesktopFileName(): the installed tessivar.desktop.
inline constexpr const char* kDesktopFileName = "tessivar";

}  // namespace tessivar::assets
#endif
