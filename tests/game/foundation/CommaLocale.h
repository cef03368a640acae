#pragma once
// Puts the whole process (C library and iostreams) into a locale that writes and reads
// a decimal comma, so culture-fixed code can be shown not to lean on the machine's locale.
// When no such locale is installed it compiles one from the system's locale sources into
// a temporary folder (localedef + LOCPATH); when even that fails only iostreams get the
// comma and cLibraryLocale() says so.
#include <locale>
#include <string>

class CommaLocale {
public:
    CommaLocale();   // switches
    ~CommaLocale();  // restores "C"

    // Name of the C library locale in force, empty when only iostreams have a comma.
    const std::string& cLibraryLocale() const { return cName_; }

    static std::string findOrBuild();

private:
    std::string cName_;
    std::locale previous_;
};
