/*
 * Builds a form whose rules check the typed run of items against the open piece, then turns an
 * accepted form into copy parameters. The rules read the form's text afresh when they run, and the
 * limit at a track's last item applies only while the title means the open piece. A change handler
 * keeps the offset box, the placement and the title in step with each other. Params converts the
 * text without checking it, so it relies on the rules having passed. The rules hold session by
 * reference, so it must outlive the form.
 */
#include "edits/CopyByItemDialog.h"

#include "commands/Session.h"
#include "edits/CopyDialogRules.h"
#include "edits/CopySource.h"
#include "edits/DialogInteger.h"
#include "model/NumericText.h"
#include "ports/DialogForm.h"

namespace sorvanta::CopyByItemDialog {

namespace {

std::optional<FieldRefusal> Refuse(const char* field, std::string reason)
{
    return FieldRefusal{field, std::move(reason), false};
}

// Inside the open piece the items copied must be there; another piece's
// track is not looked into before the copy.
bool FromThisPiece(const DialogForm& form, const Session& session)
{
    return IsOpenPieceTitle(session, form.Value(title));
}

// A track number outside the piece counts as holding 0 items instead of indexing itemCount out of
// range. The item rules then refuse any item from 1 on, since 1 is already beyond 0.
int SourceItemCount(const DialogForm& form, const Session& session)
{
    const int track = DialogInteger(form.Value(fromTrack));
    return track >= 1 && track <= session.piece.TrackCount() ? session.piece.itemCount[track] : 0;
}

}  // namespace

DialogForm Form(const Session& session, int track, int position, UserInterface& ui)
{
    DialogForm form("frmCopyByItem", caption);
    // With 12 items, position 13 is past the last and position 12 is not. The answer is fixed
    // here, and the change handler keeps its own copy.
    const bool pastLast = position > session.piece.itemCount[track];
    CopyDialogRules::AddSourceTitle(form, title, "Title", session, ui);

    DialogField& sourceTrack = form.AddText(fromTrack, "Track", std::to_string(track));
    sourceTrack.optionName = "from-track";
    sourceTrack.help = "the track copied from";
    // The upper limit is the open piece's track count, even when the title names another piece.
    sourceTrack.rule = [&session](const DialogForm& form) -> std::optional<FieldRefusal> {
        const auto value = ParseNumeric(form.Value(fromTrack));
        if (value && *value >= 1 && *value <= session.piece.header.trackCount) {
            return std::nullopt;
        }
        return Refuse(fromTrack, "Track must be a number from 1 to " + std::to_string(session.piece.header.trackCount) + ".");
    };

    DialogField& first = form.AddText(fromItem, "Item");
    first.optionName = "from-item";
    first.help = "the first item copied";
    // ParseNumeric only settles that the text is a number. The range tests use DialogInteger's
    // result, the same value that Params hands on.
    first.rule = [&session](const DialogForm& form) -> std::optional<FieldRefusal> {
        const auto value = ParseNumeric(form.Value(fromItem));
        // Item 0 or below is no item: a copy from there would read before the track.
        if (!value || DialogInteger(form.Value(fromItem)) < 1) {
            return Refuse(fromItem, "Item must be a number from 1 on.");
        }
        if (FromThisPiece(form, session) && DialogInteger(form.Value(fromItem)) > SourceItemCount(form, session)) {
            return Refuse(fromItem, "Item must not be beyond the track's last item.");
        }
        return std::nullopt;
    };

    DialogField& count = form.AddText(noItems, "No. of Items");
    count.optionName = "count";
    count.help = "how many items are copied";
    count.rule = [&session](const DialogForm& form) -> std::optional<FieldRefusal> {
        if (!IsNumericText(form.Value(noItems))) {
            return Refuse(noItems, "No. of Items must be a number.");
        }
        // Items 5 to 7 are a run of 3, as 5 + 3 - 1 = 7. A count of 0 or less passes this test,
        // and CopiedRecords then finds no items to copy.
        const int last = DialogInteger(form.Value(fromItem)) + DialogInteger(form.Value(noItems)) - 1;
        if (FromThisPiece(form, session) && last > SourceItemCount(form, session)) {
            return Refuse(noItems, "The items must not run beyond the track's last item.");
        }
        return std::nullopt;
    };

    DialogField& bars = form.AddCheck(barNumbers, "Copy Bar Numbers");
    bars.optionName = "copy-bar-numbers";
    bars.help = "the copies keep their bar numbers plus Offset (else bar 1)";
    DialogField& shift = form.AddText(offset, "Offset");
    shift.labelName = "lblOffset";
    shift.help = "with --copy-bar-numbers: added to each bar number";
    shift.rule = [](const DialogForm& form) -> std::optional<FieldRefusal> {
        if (IsNumericText(form.Value(offset))) {
            return std::nullopt;
        }
        return Refuse(offset, "Offset must be a number.");
    };

    CopyDialogRules::AddTranspositionLists(form, pitch, octave);
    const std::string& dialogCaption = form.title;
    // Away from the track's end nothing is chosen beforehand, so the placement rule refuses the
    // form until the user picks Insert or Replace.
    CopyDialogRules::AddPlacement(form, placement, {{insert, "&Insert", ""}, {replace, "&Replace", ""}, {add, "&Add", ""}},
                                  pastLast ? add : "", dialogCaption, ui)
        .label = "At current item";

    // The handler is told which field changed by its index, so both indexes are looked up once the
    // fields exist and are captured by value.
    const std::size_t barsIndex = *form.IndexOf(barNumbers);
    const std::size_t placementIndex = *form.IndexOf(placement);
    form.onChange = [barsIndex, placementIndex, pastLast](DialogForm& form, std::size_t changed) {
        DialogField& box = form.Field(offset);
        const bool ticked = form.Checked(barNumbers);
        // The offset is reset only when the tick box itself changed, or for the index -1, which
        // matches no field. Resetting it on other changes would wipe out what the user has typed.
        if (changed == barsIndex || changed == static_cast<std::size_t>(-1)) {
            box.value = ticked ? "0" : "";
        }
        box.enabled = ticked;
        if (changed == barsIndex && ticked) {
            form.focusRequest = offset;  // the offset is typed next
        }
        if (changed == placementIndex) {
            // Add belongs after the last item, Insert and Replace before it;
            // a placement that stands sends the user back to the source.
            const bool addChosen = form.Value(placement) == add;
            // The two flags must agree. At position 13 of a 12-item track, choosing Insert gives
            // false against true, so the choice is cleared and the placement rule will ask again.
            if (addChosen != pastLast) {
                form.Field(placement).value.clear();
            } else if (!form.Value(placement).empty()) {
                form.focusRequest = title;
            }
        }
        // IsOpenPieceTitle compares titles exactly, so the case of the letters decides whether the
        // open piece is recognised.
        const std::string capitals = CopyDialogRules::Capitals(form.Value(title));
        if (capitals != form.Value(title)) {
            form.Field(title).value = capitals;
        }
    };
    return form;
}

CopyItemsParams Params(const DialogForm& form, int track, int position)
{
    CopyItemsParams params;
    params.track = track;
    params.position = position;
    params.sourceTitle = form.Value(title);
    params.sourceTrack = DialogInteger(form.Value(fromTrack));
    params.fromItem = DialogInteger(form.Value(fromItem));
    params.count = DialogInteger(form.Value(noItems));
    params.copyBarNumbers = form.Checked(barNumbers);
    // The handler leaves the offset box empty while the tick box is off, so its text is read only
    // when bar numbers are kept.
    params.offset = params.copyBarNumbers ? DialogInteger(form.Value(offset)) : 0;
    params.transposition = CopyDialogRules::TranspositionOf(form, pitch, octave);
    const std::string& placed = form.Value(placement);
    // Whatever is neither Insert nor Replace becomes Add, even an empty value. Only the placement
    // rule keeps an unchosen placement from arriving here as an Add.
    params.mode = placed == insert ? CopyMode::Insert : placed == replace ? CopyMode::Replace : CopyMode::Add;
    return params;
}

}  // namespace sorvanta::CopyByItemDialog
