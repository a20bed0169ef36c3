/*
 * Carries box texts from one showing of a dialog to the next: KeepBoxes stores them under a
 * form-and-box key, and RecallKeptBoxes puts them back as default values.
 */
#include "edits/KeptBoxes.h"

#include "ports/DialogForm.h"

namespace sorvanta {

namespace {

std::string KeyOf(const DialogForm& form, const char* box) { return form.objectName + "." + box; }

}  // namespace

void RecallKeptBoxes(DialogForm& form, const KeptBoxes& kept, std::initializer_list<const char*> boxes)
{
    for (const char* box : boxes) {
        // A box with nothing kept retains its own default.
        if (const auto found = kept.find(KeyOf(form, box)); found != kept.end()) {
            form.Field(box).defaultValue = found->second;
        }
    }
}

void KeepBoxes(const DialogForm& form, KeptBoxes& kept, std::initializer_list<const char*> boxes)
{
    for (const char* box : boxes) {
        kept[KeyOf(form, box)] = form.Value(box);
    }
}

}  // namespace sorvanta
