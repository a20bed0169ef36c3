#include "entry/NoteOptionsDialog.h"

namespace sorvanta {

bool NoteOptionsDialog::Ok()
{
    if (!selected_ || *selected_ < 0 || *selected_ >= static_cast<int>(options.size())) {
        return false;
    }
    dialogStatus_ = options[*selected_].token;
    return true;
}

}  // namespace sorvanta
