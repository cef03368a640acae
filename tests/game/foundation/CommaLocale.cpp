#include "game/foundation/CommaLocale.h"

#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

bool DecimalIsComma() {
    const std::lconv* lc = std::localeconv();
    return lc && lc->decimal_point && std::string(lc->decimal_point) == ",";
}

bool TryC(const char* name) {
    if (std::setlocale(LC_ALL, name) && DecimalIsComma()) return true;
    std::setlocale(LC_ALL, "C");
    return false;
}

}  // namespace

std::string CommaLocale::findOrBuild() {
    static const char* kNames[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8",
                                   "es_ES.UTF-8", "it_IT.UTF-8"};
    for (const char* n : kNames) {
        if (TryC(n)) {
            std::setlocale(LC_ALL, "C");
            return n;
        }
    }
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path dir = fs::temp_directory_path(ec) / "runner-test-locales";
    fs::path target = dir / "de_DE.UTF-8";
    if (!fs::exists(target, ec) && fs::exists("/usr/share/i18n/locales/de_DE", ec)) {
        // One test process builds it (the one that makes the lock folder); the others wait
        // for it to appear. It is built beside the target and renamed into place, so nobody
        // ever sees half a locale.
        fs::create_directories(dir, ec);
        const fs::path lock = dir / "building.lock";
        if (fs::create_directory(lock, ec)) {
            fs::path temp = dir / ("building-" + std::to_string(::getpid()));
            std::string cmd = "localedef -i de_DE -f UTF-8 '" + temp.string() + "' >/dev/null 2>&1";
            if (std::system(cmd.c_str()) == 0) fs::rename(temp, target, ec);
            fs::remove_all(temp, ec);
            fs::remove(lock, ec);
        } else {
            for (int i = 0; i < 200 && !fs::exists(target, ec) && fs::exists(lock, ec); ++i) ::usleep(50'000);
            // A lock left by a process that died mid-build must not block the next run.
            if (!fs::exists(target, ec)) fs::remove(lock, ec);
        }
    }
    if (fs::exists(target, ec)) {
        ::setenv("LOCPATH", dir.c_str(), 1);
        if (TryC("de_DE.UTF-8")) {
            std::setlocale(LC_ALL, "C");
            return "de_DE.UTF-8";
        }
    }
    return "";
}

CommaLocale::CommaLocale() : previous_(std::locale()) {
    static const std::string name = findOrBuild();
    cName_ = name;
    if (!cName_.empty()) std::setlocale(LC_ALL, cName_.c_str());
    std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
}

CommaLocale::~CommaLocale() {
    std::setlocale(LC_ALL, "C");
    std::locale::global(previous_);
}
