#pragma once
// What the rename and create dialogs share: a centred window with one name field, the
// catalogue's name check as the designer types, and one button that acts only on a name
// the catalogue will take. Quotes and backslashes are refused as well: the level files are
// read by hand and by other tools, and such names are easy to mistype there.
#include <string>

#include "game/editor/BaseWindow.h"

namespace Segwright {

class NameDialog : public BaseWindow {
public:
    void Open() override;
    void DrawWindow(int index) override;
    // Sets `problem` for this name ("Name already in use." for a taken one); empty if fine.
    void RunDuplicateCheck(const std::string& name);

    std::string name;
    std::string problem;

protected:
    NameDialog(const char* title, const char* button);
    virtual bool IsTile() const = 0;
    virtual void Commit() = 0;

private:
    const char* button_;
};

}  // namespace Segwright
